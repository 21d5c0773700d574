#pragma once

#include <QString>
#include <QStringList>

// The texts of the systems tree and the project overview that the model, the panel and
// the tests share.
namespace SystemsTreeText {

inline const QString RootWithoutName = QStringLiteral("Project: <No Name>");
inline const QString NoSystemsDefined = QStringLiteral("No Systems Defined");
// A category is the application's name and this.
inline const QString CategorySuffix = QStringLiteral(" Systems");

// Messages and questions.
inline const QString MaximumReached = QStringLiteral("Maximum number of systems reached.");
inline const QString NoSystems = QStringLiteral("No systems have been defined");
inline const QString AddSystemQuestion =
    QStringLiteral("This project does not contain any systems, would you like to add a system "
                   "to the active project?");
inline const QString SelectSystem =
    QStringLiteral("Please select a system by clicking on the \"System Name\"");
inline const QString DeleteQuestion = QStringLiteral("Delete system?");

// The information pages (tpcSystems).
inline const QString NavigationCaption = QStringLiteral("Navigation: ");
// The category page is the application's name and this.
inline const QString ApplicationCaptionSuffix = QStringLiteral(" Systems:");
inline const QString MainSystemDataCaption = QStringLiteral("Main System Data: ");
inline const QString DutyCycleDataCaption = QStringLiteral("Duty Cycle Data: ");

// The project name, or "Project: <No Name>" for an empty one.
QString RootText(const QString &projectName);
// "Fan Systems", "Pump Systems", "Cooling Tower Systems"; empty for another code.
QString CategoryText(int application);
// The heading and the lines of the navigation page; headings end with a colon.
QString NavigationHeading();
QStringList NavigationHelp();

} // namespace SystemsTreeText

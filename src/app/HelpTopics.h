#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class TFeatureSwitches;

// The help topics the program opens: one page each, shipped as a resource.
namespace HelpTopic {
inline const QString MainWindow = QStringLiteral("HLP_CONTENTS");
inline const QString NewProject = QStringLiteral("NEW_PROJECT");
// The workspace without an active step page.
inline const QString Workspace = QStringLiteral("contents");
// "Step_1" to "Step_5".
QString Step(int step);
QStringList All();
} // namespace HelpTopic

// A help page's HTML as this build shows it: a passage between "<!--if NAME-->" and
// "<!--end-->" stays only while the feature switch NAME (CustomLogo ...) is enabled.
QString HelpPageHtml(const QString &html, const TFeatureSwitches &switches);

// The page of `topic`; an unknown topic opens the main window's page.
QUrl HelpPageUrl(const QString &topic);

// The help window's caption for a page titled `pageTitle`: "Wattmere Help", followed by
// the page's title unless that says nothing more (the main page is titled "Wattmere").
QString HelpWindowTitle(const QString &pageTitle);

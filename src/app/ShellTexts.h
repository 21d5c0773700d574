/*
 * Gathers the fixed user-visible strings of the main window and its commands as inline constants
 * in one namespace. Because they are inline, each has a single definition across every file that
 * includes the header. ApplicationTitle is brought in from the global namespace so that callers
 * can reach it through ShellText too. QStringLiteral builds the string data at compile time, so no
 * conversion happens at run time.
 */
#pragma once

#include "widgets/ApplicationTitle.h"

#include <QString>

// Texts of the main window, its commands and its small windows.
namespace ShellText {

using ::ApplicationTitle;
// Also the whole caption that StatusText::MainWindowCaption gives when no active project has a
// file.
inline const QString MainCaption = QStringLiteral("Corvane Wattmere");
// The maker's web site behind "Visit us on the Web" and the links to it.
inline const QString MakerWebAddress = QStringLiteral("https://www.corvane.com");
// The shorter text shown for the link; the address constant above it is the target.
inline const QString MakerWebCaption = QStringLiteral("www.corvane.com");

inline const QString SaveActiveProject = QStringLiteral("Save active project?");
inline const QString FileDoesNotExist = QStringLiteral("File does not exist.");
inline const QString ProjectSaved = QStringLiteral("Project Saved!");
inline const QString ExtensionReplaced = QStringLiteral(
    "The Extension specified does not match the program's file extension, the program will "
    "automatically update the specified extension to the correct extension.");
// Starts with a space because it is appended directly after a file name.
inline const QString AlreadyExists = QStringLiteral(" already exists!");
inline const QString ReplaceQuestion = QStringLiteral("Do you want to replace it");
inline const QString StartNewProjectQuestion =
    QStringLiteral("There is currently no project active. Would you like to start a new project?");
inline const QString DocumentMissing = QStringLiteral("Unable to locate document!");
inline const QString NoDocumentViewer =
    QStringLiteral("No program to show PDF documents was found. Please install a PDF viewer.");
inline const QString NoCalculator = QStringLiteral(
    "No calculator program was found. Please install the calculator of your desktop.");

inline const QString OpenDialogTitle = QStringLiteral("Open Corvane Wattmere File");
inline const QString SaveDialogTitle = QStringLiteral("Save Wattmere File");
// Returned by ProposedSaveName for a project without a file.
inline const QString ProposedProjectName = QStringLiteral("Energy Project");
// ProjectSaveTarget appends or substitutes this. It compares extensions against it without regard
// to case, but always writes it in this case.
inline const QString ProjectExtension = QStringLiteral(".KTRProj");

inline const QString RecentHint = QStringLiteral("Reopen quote");
inline const QString ProductLiterature = QStringLiteral("Product Literature");
inline const QString WebsiteHint = QStringLiteral("Click here to visit our website");

} // namespace ShellText

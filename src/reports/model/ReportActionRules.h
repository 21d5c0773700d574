#pragma once

#include "workspace/finalreport/FinalReportTexts.h"

#include <QString>

// The decisions of the report actions of step 5 (preview, print, export, e-mail) that do
// not need a window.

// The action codes.
enum class TReportActionCode
{
    Email = 0,
    Export = 1,
    Print = 2,
    Preview = 3,
};

namespace ReportActionText {
inline const QString NoActiveProject =
    QStringLiteral("There is currently no active project, click on New under the File menu to "
                   "start a project.");
inline const QString NoSystems = QStringLiteral("Project does not contain any systems.");
} // namespace ReportActionText

// Step 5's action (its link and wait label) of an action code.
TReportAction ReportActionOfCode(TReportActionCode code);

// Why an action cannot start: no active project, or a project without systems; empty
// when it can.
QString ReportActionRefusal(bool projectActive, int systemCount);

// "An error has occurred " and what failed, for action code `code`; empty for a code that
// is no action.
QString ReportFailureText(int code);
QString ReportFailureText(TReportActionCode code);

// The name proposed for exports and given to the e-mailed PDF: the project file's name
// without folder and extension, "Energy Project" while the project has no file.
QString ReportBaseName(const QString &projectFileName);

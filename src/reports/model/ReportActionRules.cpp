/*
 * Makes the report actions' decisions that need no window. These are whether an action may start,
 * the failure text for each action code, the base file name for exports and mail, and the step-5
 * action of a code. The integer overload of ReportFailureText accepts raw codes, so a value
 * outside the enum gives an empty text.
 */
#include "reports/model/ReportActionRules.h"

#include <algorithm>

QString ReportActionRefusal(bool projectActive, int systemCount)
{
    // The project is checked first, so a missing project is reported even when the system count is
    // also zero.
    if (!projectActive)
        return ReportActionText::NoActiveProject;
    if (systemCount <= 0)
        return ReportActionText::NoSystems;
    return QString();
}

QString ReportFailureText(int code)
{
    QString what;
    switch (code) {
    case static_cast<int>(TReportActionCode::Email):
        what = QStringLiteral("while e-mailing.");
        break;
    case static_cast<int>(TReportActionCode::Export):
        what = QStringLiteral("while exporting the active report.");
        break;
    case static_cast<int>(TReportActionCode::Print):
        what = QStringLiteral("while printing.");
        break;
    case static_cast<int>(TReportActionCode::Preview):
        what = QStringLiteral("during print preview.");
        break;
    // Any other integer, such as 4 or -1, gives no text.
    default:
        return QString();
    }
    return QStringLiteral("An error has occurred ") + what;
}

QString ReportFailureText(TReportActionCode code)
{
    return ReportFailureText(static_cast<int>(code));
}

QString ReportBaseName(const QString &projectFileName)
{
    // Either separator: a file name may come from a project saved on Windows.
    const qsizetype folderEnd =
        std::max(projectFileName.lastIndexOf(u'/'), projectFileName.lastIndexOf(u'\\'));
    // Whichever separator comes last ends the folder. With neither, folderEnd is -1 and the whole
    // name is kept. Example: "C:\Proj\plant.v2.nep" gives "plant.v2.nep" here.
    QString name = projectFileName.mid(folderEnd + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last extension goes: "plant.v2.nep" becomes "plant.v2".
    if (dot >= 0)
        name.truncate(dot);
    // An empty file name, or one like ".nep" that is nothing but an extension, falls back to the
    // default name.
    return name.isEmpty() ? QStringLiteral("Energy Project") : name;
}

TReportAction ReportActionOfCode(TReportActionCode code)
{
    switch (code) {
    case TReportActionCode::Email:
        return TReportAction::Email;
    case TReportActionCode::Export:
        return TReportAction::Export;
    case TReportActionCode::Print:
        return TReportAction::Print;
    // Preview shares the return after the switch with any value the switch does not list.
    case TReportActionCode::Preview:
        break;
    }
    return TReportAction::Preview;
}

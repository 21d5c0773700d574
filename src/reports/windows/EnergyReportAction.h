#pragma once

#include "reports/model/ReportActionRules.h"
#include "reports/model/ReportWorkspace.h"
#include "workspace/finalreport/FinalReportTexts.h"

#include <QString>
#include <functional>

class QWidget;
class TEmailReport;

// What the actions need from the program around them.
struct TReportActionHooks
{
    // Shows or hides the action's "Please wait preparing report...." label while the report
    // is prepared (preview, print and e-mail).
    std::function<void(bool shown)> showWait;
    // The format chosen in ExportSelection.
    TExportFormat format = TExportFormat::Pdf;
    // Asks where to save, proposing `baseName` in `format`; empty when the user cancelled.
    std::function<QString(const QString &baseName, TExportFormat format)> askPath;
    // Opens a written file with the program the desktop associates with it (RTF).
    std::function<void(const QString &path)> openFile;
    // The program's e-mail window, which keeps the message text for the run; nullptr: the
    // e-mail brings a window of its own.
    TEmailReport *emailWindow = nullptr;
};

// Step 5's preview, print, export and e-mail of the Energy Savings Estimation Report with
// the workspace's layout choices: refused with a message without a project or systems,
// prepared with a progress window, and any failure reported with the action's failure
// text. Only one report action runs at a time.
void RunEnergyReportAction(TReportActionCode code, const TReportWorkspace &workspace,
                           QWidget *parent, const TReportActionHooks &hooks = {});

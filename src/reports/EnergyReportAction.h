#pragma once

#include "reports/model/ReportActionRules.h"
#include "reports/model/ReportWorkspace.h"

#include <QString>
#include <functional>

class QWidget;

// Asks where to save the PDF, proposing `baseName`; empty when the user cancelled.
using TAskReportPdfPath = std::function<QString(const QString &baseName)>;

// Step 5's preview, print and export as PDF of the Energy Savings Estimation Report with
// the workspace's layout choices: refused with a message without a project or systems,
// prepared with a progress window, and any failure reported with the action's failure
// text. Only one report action runs at a time; `askPath` is used by the export only.
// The e-mail shows the TEmailReport that is a direct child of `parent` (the program
// creates one at start, keeping the message text for the run) or a window of its own.
void RunEnergyReportAction(TReportActionCode code, const TReportWorkspace &workspace,
                           QWidget *parent, const TAskReportPdfPath &askPath = {});

#pragma once

#include "reports/model/ReportLayoutChoices.h"

#include <QCommandLineParser>
#include <QString>

class TFinalReportLayout;

// The report-layout options that the report commands share: --summary | --full,
// --no-system-data, --no-charts, --charts LIST (chart numbers 1 to 6, separated by
// commas) and --economics (the Life-Cycle Economics page). Without them a command follows the
// user's stored step-5 choices.
void AddReportLayoutOptions(QCommandLineParser &parser);

// Why the options cannot be used; empty when they can.
QString CheckReportLayoutOptions(const QCommandLineParser &parser);

// `stored` with the options applied. The duty-cycle chart stays out while the workspace
// does not offer it. `problem` tells why the result cannot be reported (both sections
// left out); empty when it can.
TReportLayoutChoices ApplyReportLayoutOptions(const QCommandLineParser &parser,
                                              const TFinalReportLayout &stored, QString &problem);

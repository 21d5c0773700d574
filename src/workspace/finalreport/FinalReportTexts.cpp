/*
 * Supplies the fixed step-5 data the panel builds from: the four action rows, the export format
 * names and the chart captions.
 */
#include "workspace/finalreport/FinalReportTexts.h"

using namespace Qt::StringLiterals;

const std::array<TReportActionLink, 4> &ReportActions()
{
    // Built once on the first call and returned by reference; the array order is the order of the
    // panel's rows. Export has neither an icon name nor a wait label name, so its icon is only a
    // picture and it gets no wait label.
    static const std::array<TReportActionLink, 4> actions{{
        {TReportAction::Preview, "Url"_L1, "Image3"_L1, u"View Energy Savings Estimation Report"_s,
         u"This option will show a preview of the final Energy Savings Estimation Report."_s,
         "WaitLabel01"_L1},
        {TReportAction::Print, "Link1"_L1, "Image6"_L1, u"Print Energy Savings Estimation Report"_s,
         u"This option will directly print the final Energy Savings Estimation Report."_s,
         "WaitLabel02"_L1},
        {TReportAction::Export,
         "Link2"_L1,
         {},
         u"Export Energy Savings Estimation Report"_s,
         u"This option will export the final Energy Savings Estimation Report in the selected "
         u"format."_s,
         {}},
        {TReportAction::Email,
         "Link3"_L1,
         {},
         u"E-mail Energy Savings Estimation Report"_s,
         u"This option will Email the final Energy Savings Estimation Report as an attachment "
         u"(PDF)."_s,
         "WaitLabel04"_L1},
    }};
    return actions;
}

QStringList ExportSelectionItems()
{
    // Each name's position is its TExportFormat value, index 0 Pdf to index 6 Tif, so both lists
    // must keep the same order.
    return {u"PDF File (Adobe Acrobat Reader)"_s, u"RTF (MS-Word)"_s,
            u"HTML File (Web Browser)"_s,         u"GIF (Graphics Program)"_s,
            u"BMP (Graphics Program)"_s,          u"JPG (Graphics Program)"_s,
            u"TIF (Graphics Program)"_s};
}

QString ReportChartCaption(int chart)
{
    switch (chart) {
    case 1:
        return u"Payback"_s;
    case 2:
        return u"Duty Cycle"_s;
    case 3:
        return u"Power Required"_s;
    case 4:
        return u"Annual Energy Usage"_s;
    case 5:
        return u"CO2 Emissions"_s;
    case 6:
        return u"Annual Energy Savings"_s;
    default:
        return {};
    }
}

/*
 * Describes the step-4 result views as plain data: groups of caption and result-label rows, chart
 * buttons, and the payback analysis grid of label names. The values are not held here; each row or
 * cell names a TResultTexts label, and the window and report look its text up there. Rows and
 * buttons whose feature can be switched off take their visibility from the TFeatureSwitches passed
 * at call time, so a call after a switch changes gives the new layout.
 */
#include "workspace/results/ResultViews.h"

#include "engine/FeatureSwitches.h"
#include "workspace/results/ResultTexts.h"

namespace {

// Shared captions of the present-system and drive rows in several groups.
const QString PresentSystem = QStringLiteral("Present System:");
const QString DriveSystem = QStringLiteral("AFD System:");

} // namespace

std::vector<TResultGroup> OverviewGroups()
{
    // The two carbon footprint rows name their caption label (the fourth field) so the report
    // reads the caption from there. Every other row leaves captionName empty. The last group has
    // no caption, and its single row shows Co2LabelMain.
    return {
        {QStringLiteral("Project Identification:"),
         {{QString(), QStringLiteral("ProjectNameLabel")},
          {QString(), QStringLiteral("WeightLabelMain")}}},
        {QStringLiteral("Energy Usage"),
         {{PresentSystem, QStringLiteral("Tot_Present_Kw3")},
          {DriveSystem, QStringLiteral("Tot_Kw_System3")},
          {QStringLiteral("Energy Saved:"), QStringLiteral("Tot_Kw_Saved3")}}},
        {QStringLiteral("Estimated Carbon Footprint"),
         {{PresentSystem, QStringLiteral("Tot_Present_Co23"), true,
           QStringLiteral("lblStp4_Over_CrbnFtpr_FlowCtrl")},
          {DriveSystem, QStringLiteral("Tot_Co2_System3"), true,
           QStringLiteral("lblStp4_Over_CrbnFtpr_VariSpedDriv")},
          {QStringLiteral("CO2 Savings:"), QStringLiteral("Tot_Co2_Saved3")}}},
        {QStringLiteral("Project Cost/Rebates"),
         {{QStringLiteral("Total Equipment Cost:"), QStringLiteral("Tot_Equipment_Cost3")},
          {QStringLiteral("Total Installation Cost:"), QStringLiteral("Tot_Install_Cost3")},
          {QStringLiteral("Total Utility Rebates:"), QStringLiteral("Tot_Util_Rebate3")}}},
        {QStringLiteral("Estimated Savings"),
         {{QStringLiteral("Yearly Energy Savings:"), QStringLiteral("Tot_Multi3")}}},
        {QStringLiteral("Payback Estimation"),
         {{QStringLiteral("Estimated Payback Time:"), QStringLiteral("PaybackLabel023")}}},
        {QString(), {{QString(), QStringLiteral("Co2LabelMain")}}},
    };
}

std::vector<TChartButton> SystemChartButtons(const TFeatureSwitches &switches)
{
    // Only the duty cycle button depends on a feature switch; the others keep the default visible
    // = true.
    return {
        {QStringLiteral("&Duty Cycle"), QStringLiteral("Show duty cycle graph"),
         QStringLiteral("tasGrph_Syst_DutyCycl"), !switches.IsDisabled(TFeature::DutyCycle)},
        {QStringLiteral("&Payback"), QStringLiteral("Show payback graph"),
         QStringLiteral("tasGrph_Syst_Payb")},
        {QStringLiteral("Power &Required"), QStringLiteral("Show power required graph"),
         QStringLiteral("tasGrph_Syst_PowrRequ")},
        {QStringLiteral("Energy &Usage"), QStringLiteral("Show energy usage graph"),
         QStringLiteral("tasGrph_Syst_AnnuEnrgUsge")},
        {QStringLiteral("Energy Sa&vings"), QStringLiteral("Show energy savings graph"),
         QStringLiteral("tasGrph_Syst_EnrgSvng")},
        {QStringLiteral("C&O2 Emissions"), QStringLiteral("Show CO2 emissions graph"),
         QStringLiteral("tasGrph_Syst_AnnuCo2Emis")},
    };
}

TChartButton ProjectPaybackButton()
{
    // The same hint as the system payback button, but it opens the project's payback sheet.
    return {QStringLiteral("&Payback Graph Total Project"), QStringLiteral("Show payback graph"),
            QStringLiteral("tasGrph_Proj_Payb")};
}

// The type and flow control rows hide when their choice feature is disabled. The note row has no
// valueName and shows only while the utility rebate feature is on.
std::vector<TResultGroup> SystemCalculationGroups(const TFeatureSwitches &switches)
{
    return {
        {QString(),
         {{QStringLiteral("Type:"), QStringLiteral("SystemType"),
           !switches.IsDisabled(TFeature::ApplicationChoice)},
          {QStringLiteral("Flow Control:"), QStringLiteral("FlowType"),
           !switches.IsDisabled(TFeature::FlowControlChoice)},
          {QStringLiteral("System Identification:"), QStringLiteral("SystemIdLabel")}}},
        {QStringLiteral("Operating Info"),
         {{QStringLiteral("Operating Hours:"), QStringLiteral("Tot_Opr_Hours")},
          {PresentSystem, QStringLiteral("Tot_Present_Kw")},
          {DriveSystem, QStringLiteral("Tot_Kw_System")},
          {QStringLiteral("Energy Saved:"), QStringLiteral("Tot_Kw_Saved")}}},
        {QStringLiteral("Estimated Carbon Footprint"),
         {{PresentSystem, QStringLiteral("Tot_Present_Co2")},
          {DriveSystem, QStringLiteral("Tot_Co2_System")},
          {QStringLiteral("CO2 Savings:"), QStringLiteral("Tot_Co2_Saved")}}},
        {QStringLiteral("Estimated Savings"),
         {{QStringLiteral("Yearly Energy Savings:"), QStringLiteral("Tot_Multi")}}},
        {QStringLiteral("Payback Estimation Selected AFD System"),
         {{QStringLiteral("Estimated Payback Time:"), QStringLiteral("PaybackLabel02")},
          {QStringLiteral("Note: Does not include total project utility incentive."), QString(),
           !switches.IsDisabled(TFeature::UtilityRebate)}}},
    };
}

QString TPaybackAnalysisTable::Cell(int row, int column) const
{
    // A row outside the table gives an empty cell. QStringList::value also returns an empty string
    // for a column outside the row, so any bad index reads as "shows nothing".
    if (row < 0 || row >= static_cast<int>(cells.size()))
        return QString();
    return cells[static_cast<std::size_t>(row)].value(column);
}

TPaybackAnalysisTable PaybackAnalysisTable(bool yearlyRebateRows)
{
    TPaybackAnalysisTable table;
    table.rowCaptions = {QStringLiteral("Equipment Cost:"),  QStringLiteral("Installation Cost:"),
                         QStringLiteral("Utility Rebates:"), QStringLiteral("Energy Saved:"),
                         QStringLiteral("Demand Savings:"),  QStringLiteral("Total:")};
    // Six columns: "Year 1" to "Year 5", then "Total".
    for (int year = 1; year <= 5; ++year)
        table.columnCaptions << QStringLiteral("Year ") + QString::number(year);
    table.columnCaptions << QStringLiteral("Total");

    // Year 1 of the rebates is Tot_Util_Rebate. Years 2 to 5 are Tot_Util_Rebate_Year2 to
    // Tot_Util_Rebate_Year5, or empty strings when yearlyRebateRows is false, so the row keeps six
    // cells either way.
    QStringList rebates = {QStringLiteral("Tot_Util_Rebate")};
    QStringList energy;
    QStringList total;
    for (int year = 1; year <= 5; ++year) {
        const QString n = QString::number(year);
        if (year > 1)
            rebates << (yearlyRebateRows ? QStringLiteral("Tot_Util_Rebate_Year") + n : QString());
        energy << QStringLiteral("Tot_Energy_Saved_Year") + n;
        total << QStringLiteral("Net_Cash_Flow_Year") + n;
    }
    // Four empty cells for years 2 to 5 of the rows that only have a year-1 value and a total.
    const QStringList noYears(4);
    // Each row has six cells, e.g. equipment: Tot_Equipment_Cost, four empty cells,
    // Tot_Equipment_Cost_5Years. The fifth row (index 4, DemandSavingsRow) is
    // DemandSavingsNames(): years 1 to 5 and their total, also six.
    table.cells = {
        QStringList{QStringLiteral("Tot_Equipment_Cost")} + noYears +
            QStringList{QStringLiteral("Tot_Equipment_Cost_5Years")},
        QStringList{QStringLiteral("Tot_Install_Cost")} + noYears +
            QStringList{QStringLiteral("Tot_Install_Cost_5Years")},
        rebates + QStringList{QStringLiteral("Tot_Util_Rebate_5Years")},
        energy + QStringList{QStringLiteral("Tot_Energy_Saved_After_5Years")},
        TResultTexts::DemandSavingsNames(),
        total + QStringList{QStringLiteral("Net_Cash_Flow_Total_5Year")},
    };
    return table;
}

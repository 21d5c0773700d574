/*
 * Turns one system's energy, CO2 and money figures, and the project's totals, into formatted texts
 * stored in texts_ under the name of the label that shows each one. Each method reads the system
 * analysis it is given for single-unit and all-units values, and reads analysis_ for the project
 * totals, whose names end in "3". The energy and CO2 methods choose one unit scale for the system
 * rows and a separate one for the project rows. Cost-table columns follow one scheme throughout:
 * year n is column InitialColumn + n, and TotalColumn is read for the five-year labels.
 * FillMoneyTexts also sets demandSavingsRow_ from the demand-savings columns.
 */
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "workspace/results/ResultFormat.h"
#include "workspace/results/Results.h"

namespace {

// Year n sits at column InitialColumn + n, so year 1 is column 2 (FirstYearColumn) and year 5 is
// column 6. TotalColumn 7 feeds every "_5Years", "After_5Years" and "Total_5Year" label.
constexpr int InitialColumn = 1;
constexpr int FirstYearColumn = 2;
constexpr int TotalColumn = 7;

// Divides by the scale's divisor and appends the scale's unit text. For example, 12500 with a
// divisor of 1000 passes 12.5 to NumberText, which rounds it to the requested decimals, and the
// unit follows.
QString Scaled(double value, const TUnitScale &scale, int decimals)
{
    // A divisor of 1 leaves the value exactly as given.
    const double shown = scale.divisor == 1 ? value : value / scale.divisor;
    return NumberText(shown, decimals) + scale.unit;
}

} // namespace

// The unit of the system labels is chosen on the single-unit value, so that a system
// shows the same unit for one unit and for all its units.
void TResults::FillEnergyTexts(const TNrxEnergySystemAnalysis &system)
{
    TResultTexts &t = texts_;
    t.Set(QStringLiteral("Opr_Hours"),
          NumberText(system.AnnualHours(), 0) + QStringLiteral(" Hrs"));
    t.Set(QStringLiteral("Tot_Opr_Hours"),
          NumberText(system.AnnualHoursAllUnits(), 0) + QStringLiteral(" Hrs"));

    // The scale comes from the present-method single-unit energy. The drive-method and savings
    // rows reuse it, so every row of one system reads in the same unit, including the larger
    // all-units totals.
    const bool automatic = project_.Globals.AutoPowerUnit;
    const TUnitScale unit = EnergyLabelUnit(system.AnnualEnergy(PresentMethod), automatic);
    t.Set(QStringLiteral("Present_Kw"), Scaled(system.AnnualEnergy(PresentMethod), unit, 0));
    t.Set(QStringLiteral("Tot_Present_Kw"),
          Scaled(system.AnnualEnergyAllUnits(PresentMethod), unit, 0));
    t.Set(QStringLiteral("Kw_System"), Scaled(system.AnnualEnergy(DriveMethod), unit, 0));
    t.Set(QStringLiteral("Tot_Kw_System"),
          Scaled(system.AnnualEnergyAllUnits(DriveMethod), unit, 0));
    t.Set(QStringLiteral("Kw_Saved"), Scaled(system.EnergySavings(PresentMethod), unit, 0));
    t.Set(QStringLiteral("Tot_Kw_Saved"),
          Scaled(system.EnergySavingsAllUnits(PresentMethod), unit, 0));

    // Project totals get their own scale, chosen from the project's present-method total, so they
    // may show in a different unit from the system rows above.
    const TUnitScale projectUnit =
        EnergyLabelUnit(analysis_.AnnualEnergyTotal(PresentMethod), automatic);
    t.Set(QStringLiteral("Tot_Present_Kw3"),
          Scaled(analysis_.AnnualEnergyTotal(PresentMethod), projectUnit, 0));
    t.Set(QStringLiteral("Tot_Kw_System3"),
          Scaled(analysis_.AnnualEnergyTotal(DriveMethod), projectUnit, 0));
    t.Set(QStringLiteral("Tot_Kw_Saved3"),
          Scaled(analysis_.EnergySavingsTotal(PresentMethod), projectUnit, 0));
}

void TResults::FillCo2Texts(const TNrxEnergySystemAnalysis &system)
{
    TResultTexts &t = texts_;
    // As with energy, one weight scale is chosen from the single-unit present-method CO2 and the
    // metric setting. All six system CO2 labels use it, with two decimals.
    const TUnitScale unit = WeightLabelUnit(system.AnnualCo2(PresentMethod), Metric());
    t.Set(QStringLiteral("Present_Co2"), Scaled(system.AnnualCo2(PresentMethod), unit, 2));
    t.Set(QStringLiteral("Tot_Present_Co2"),
          Scaled(system.AnnualCo2AllUnits(PresentMethod), unit, 2));
    t.Set(QStringLiteral("Co2_System"), Scaled(system.AnnualCo2(DriveMethod), unit, 2));
    t.Set(QStringLiteral("Tot_Co2_System"), Scaled(system.AnnualCo2AllUnits(DriveMethod), unit, 2));
    t.Set(QStringLiteral("Co2_Saved"), Scaled(system.Co2Savings(PresentMethod), unit, 2));
    t.Set(QStringLiteral("Tot_Co2_Saved"),
          Scaled(system.Co2SavingsAllUnits(PresentMethod), unit, 2));

    // The project CO2 totals take their scale from the project's present-method total,
    // independently of the system scale.
    const TUnitScale projectUnit =
        WeightLabelUnit(analysis_.AnnualCo2Total(PresentMethod), Metric());
    t.Set(QStringLiteral("Tot_Present_Co23"),
          Scaled(analysis_.AnnualCo2Total(PresentMethod), projectUnit, 2));
    t.Set(QStringLiteral("Tot_Co2_System3"),
          Scaled(analysis_.AnnualCo2Total(DriveMethod), projectUnit, 2));
    t.Set(QStringLiteral("Tot_Co2_Saved3"),
          Scaled(analysis_.Co2SavingsTotal(PresentMethod), projectUnit, 2));
}

void TResults::FillMoneyTexts(const TNrxEnergySystemAnalysis &system)
{
    TResultTexts &t = texts_;
    const int p = PresentMethod;
    // Formats the value once and writes the same text under two label names, so the two labels
    // cannot disagree.
    auto both = [&](const QString &first, const QString &second, double value) {
        const QString text = Currency(value);
        t.Set(first, text);
        t.Set(second, text);
    };
    both(QStringLiteral("Equipment_Cost"), QStringLiteral("lblStp3_ProjMgmt_DrivPric_Valu"),
         system.DrivePrice());
    both(QStringLiteral("Install_Cost"), QStringLiteral("lblStp3_ProjMgmt_DrivInstCost_Valu"),
         system.DriveInstallationCost());
    // The motor price has only the step-3 label.
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrPric_Valu"), Currency(system.MotorPrice()));
    // The rebate is read from the project analysis, not from the system passed in.
    both(QStringLiteral("Util_Rebate"), QStringLiteral("lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu"),
         analysis_.IncentiveRebate());

    t.Set(QStringLiteral("Energy_Saved"), Currency(system.CostSavings(p)));
    t.Set(QStringLiteral("Tot_Energy_Saved"), Currency(system.CostSavingsAllUnits(p)));
    t.Set(QStringLiteral("Tot_Single"), Currency(system.TotalSavings(p)));
    t.Set(QStringLiteral("Tot_Multi"), Currency(system.TotalSavingsAllUnits(p)));
    t.Set(QStringLiteral("Demand_Saved"), Currency(system.DemandSavings(p)));
    t.Set(QStringLiteral("Tot_Demand_Saved"), Currency(system.DemandSavingsAllUnits(p)));
    t.Set(QStringLiteral("Tot_Multi3"), Currency(analysis_.TotalSavingsTotal(p)));

    // Each cost pairs a first-year column with the five-year total column.
    t.Set(QStringLiteral("Tot_Equipment_Cost"),
          Currency(system.EquipmentCostColumnAllUnits(p, FirstYearColumn)));
    t.Set(QStringLiteral("Tot_Equipment_Cost_5Years"),
          Currency(system.EquipmentCostColumnAllUnits(p, TotalColumn)));
    t.Set(QStringLiteral("Tot_Install_Cost"),
          Currency(system.InstallationCostColumnAllUnits(p, FirstYearColumn)));
    t.Set(QStringLiteral("Tot_Install_Cost_5Years"),
          Currency(system.InstallationCostColumnAllUnits(p, TotalColumn)));
    t.Set(QStringLiteral("Tot_Util_Rebate"),
          Currency(system.RebatesColumnAllUnits(p, FirstYearColumn)));
    // Only years 2 to 5 are written here, because year 1 went to Tot_Util_Rebate. Year 2 reads
    // column 3 and year 5 reads column 6.
    for (int year = 2; year <= 5; ++year)
        t.Set(QStringLiteral("Tot_Util_Rebate_Year") + QString::number(year),
              Currency(system.RebatesColumnAllUnits(p, InitialColumn + year)));
    t.Set(QStringLiteral("Tot_Util_Rebate_5Years"),
          Currency(system.RebatesColumnAllUnits(p, TotalColumn)));
    // Energy savings and net cash flow get all five years. For example, year 3 reads column
    // InitialColumn + 3 = 4.
    for (int year = 1; year <= 5; ++year) {
        const QString n = QString::number(year);
        t.Set(QStringLiteral("Tot_Energy_Saved_Year") + n,
              Currency(system.EnergySavingsColumnAllUnits(p, InitialColumn + year)));
        t.Set(QStringLiteral("Net_Cash_Flow_Year") + n,
              Currency(system.NetCashFlowColumnAllUnits(p, InitialColumn + year)));
    }
    t.Set(QStringLiteral("Tot_Energy_Saved_After_5Years"),
          Currency(system.EnergySavingsColumnAllUnits(p, TotalColumn)));
    // Empty for a system without demand savings: the row is not shown, and files of results
    // do not list it.
    const QStringList &demand = TResultTexts::DemandSavingsNames();
    // Reset before the scan so a previous system's demand row does not carry over. Any nonzero
    // value in columns 2 to 7 turns it on, and the || stops reading columns once one is found.
    demandSavingsRow_ = false;
    for (int column = FirstYearColumn; column <= TotalColumn; ++column)
        demandSavingsRow_ = demandSavingsRow_ || system.DemandSavingsColumnAllUnits(p, column) != 0;
    // Entries 0 to 4 of DemandSavingsNames take years 1 to 5, and the last entry takes the total.
    // With no demand savings all of them are set to an empty string.
    for (int year = 1; year <= 5; ++year)
        t.Set(demand.at(year - 1),
              demandSavingsRow_
                  ? Currency(system.DemandSavingsColumnAllUnits(p, InitialColumn + year))
                  : QString());
    t.Set(demand.last(), demandSavingsRow_
                             ? Currency(system.DemandSavingsColumnAllUnits(p, TotalColumn))
                             : QString());
    t.Set(QStringLiteral("Net_Cash_Flow_Total_5Year"),
          Currency(system.NetCashFlowColumnAllUnits(p, TotalColumn)));

    // The first label is for a single unit, and the next two are for all units.
    t.Set(QStringLiteral("lblStp5_PaybPerYear_Expn_FlowCtrl_Year1"),
          Currency(system.EquipmentAndInstallationColumn(p, FirstYearColumn)));
    t.Set(QStringLiteral("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1"),
          Currency(system.EquipmentAndInstallationColumnAllUnits(p, FirstYearColumn)));
    t.Set(QStringLiteral("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum"),
          Currency(system.EquipmentAndInstallationColumnAllUnits(p, TotalColumn)));

    // These project totals read the total column, but the two savings totals further down read the
    // first-year column.
    t.Set(QStringLiteral("Tot_Equipment_Cost3"),
          Currency(analysis_.EquipmentCostTotal(p, TotalColumn)));
    t.Set(QStringLiteral("Tot_Install_Cost3"),
          Currency(analysis_.InstallationCostTotal(p, TotalColumn)));
    t.Set(QStringLiteral("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"),
          Currency(analysis_.EquipmentAndInstallationTotal(p, TotalColumn)));
    t.Set(QStringLiteral("Tot_Util_Rebate3"), Currency(analysis_.RebatesTotal(p, TotalColumn)));
    t.Set(QStringLiteral("Tot_Energy_Saved3"),
          Currency(analysis_.EnergySavingsColumnTotal(p, FirstYearColumn)));
    t.Set(QStringLiteral("Tot_Demand_Saved3"),
          Currency(analysis_.DemandSavingsColumnTotal(p, FirstYearColumn)));
}

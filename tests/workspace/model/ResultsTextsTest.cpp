/*
 * Checks the label texts, colours and units that TResults writes when ShowResults fills a shown
 * system's page, and what ResetResults and ShowCategory leave behind. Each test builds a fresh
 * TResultsWorld, adds systems and reads the texts back by label name, either through world.Text or
 * through Texts(). The cases cover number and unit formats (kWh or MWh; Lbs, Kg or tons),
 * separators, payback texts and colours, and the system and project totals. Other cases check that
 * showing a system takes the project's tariff and leaves the project unmodified. An invalid slot
 * or invalid parameters make ShowResults return false and change nothing.
 */
#include "ResultsWorld.h"
#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// One expected label text, named by its label.
struct TExpected
{
    const char *label;
    const char *text;
};

// Streams the label with a failure so the mismatched one can be found; the texts are decoded from
// UTF-8 so that signs such as the euro compare correctly.
void ExpectTexts(const TResultsWorld &world, std::initializer_list<TExpected> expected)
{
    for (const TExpected &e : expected)
        EXPECT_EQ(world.Text(QString::fromLatin1(e.label)), QString::fromUtf8(e.text)) << e.label;
}

// Every label but those of the category page (lblApplTypeAggr_) is filled by ShowResults; the
// category labels keep the N/A that a reset leaves.
TEST(ResultsTexts, ShowResultsWritesEveryLabelExceptTheCategoryPage)
{
    TResultsWorld world;
    TNrxEnergySystemAnalysis &system = world.AddSystem(0.72f, 1000);
    system.SetCatalogNumber("AFD-75");
    ASSERT_TRUE(world.results->ShowResults(1));
    for (const QString &name : TResultTexts::Names()) {
        if (name.startsWith(QStringLiteral("lblApplTypeAggr_")))
            EXPECT_EQ(world.Text(name), QStringLiteral("N/A"));
        else
            EXPECT_NE(world.Text(name), QStringLiteral("N/A")) << name.toStdString();
    }
}

TEST(ResultsTexts, SystemDataOfAFan)
{
    TResultsWorld world;
    TNrxEnergySystemAnalysis &system = world.AddSystem(7.5f, 1000);
    system.SetMotorFla(11);
    system.SetMotorRpm(1750);
    // Voltage index 2 is shown as "480 V", as the expectations below state.
    system.SetMotorVoltage(2);
    system.SetMinimumHead(2.5f);
    system.SetMotorPowerRebate(25.5f);
    system.SetMotorPowerRebateInterval(0);
    system.SetIsPeak(2, true);
    system.SetFlowPercentLabel(1, "Full");
    // Hours selection 0 asks for hours per day: 16 h x 5 days x 50 weeks = 4,000, shown as "4,000
    // Hrs".
    system.SetHoursSelection(0);
    system.SetHoursPerDay(16);
    system.SetDaysPerWeek(5);
    system.SetWeeksPerYear(50);
    ASSERT_TRUE(world.results->ShowResults(1));
    ExpectTexts(world, {{"WeightLabelMain", "Weight Units: English"},
                        {"SystemIdLabel", "<No Name>: 001"},
                        {"lblStp3_ProjMgmt_SystIden_Valu", "<No Name>: 001"},
                        {"SystemType", "Fan System"},
                        {"FlowType", "Inlet Vane"},
                        {"FlowControlLabel2", "Flow Control:"},
                        {"CmLabel", "Cumulative (Zero-crossing indicates breakeven point)"},
                        {"lblStp3_ProjMgmt_FlowMiniHead_Valu", "2.5 ft.wg."},
                        {"lblStp3_ProjMgmt_MotrPowr_Valu", "7.5 HP"},
                        {"lblStp3_ProjMgmt_MotrVltg_Valu", "480 V"},
                        {"lblStp3_ProjMgmt_MotrFla_Valu", "11 A."},
                        {"lblStp3_ProjMgmt_MotrEffc_Valu", "74.6 %"},
                        {"lblStp3_ProjMgmt_MotrRpm_Valu", "1,750"},
                        {"lblStp3_ProjMgmt_NumbOfSyst_Valu", "1"},
                        {"lblStp3_ProjMgmt_CataNumb_Valu", "N/A"},
                        {"lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu", "$ 25.5 per HP; Yearly"},
                        {"lblStp3_ProjMgmt_UtilAltrRate1_Valu", "Normal"},
                        {"lblStp3_ProjMgmt_UtilAltrRate2_Valu", "Off-Peak/Alternate"},
                        {"lblStp3_ProjMgmt_FlowPerc2_Valu", "90"},
                        {"lblStp3_ProjMgmt_FlowTime1_Valu", "100"},
                        {"lblStp3_ProjMgmt_FlowPercLabl1_Valu", "Full"},
                        {"lblStp3_ProjMgmt_HorsPerDayOrYear", "Hours per Day:"},
                        {"lblStp3_ProjMgmt_HorsPerDayOrYear_Valu", "16 hours"},
                        {"lblStp3_ProjMgmt_DaysPerWeek_Valu", "5 days"},
                        {"lblStp3_ProjMgmt_WeekPerYear_Valu", "50 weeks"},
                        {"Opr_Hours", "4,000 Hrs"},
                        {"Equipment_Cost", "$ 1,000"},
                        {"lblStp3_ProjMgmt_DrivPric_Valu", "$ 1,000"}});
    // Rebate interval 0 is shown as "Yearly", and the yearly rebate rows become visible.
    EXPECT_TRUE(world.results->YearlyRebateRowsVisible());
}

TEST(ResultsTexts, FlowControlByApplication)
{
    struct TCase
    {
        int application;
        int flowType;
        const char *flowControl;
        const char *caption;
        const char *applicationText;
    };
    const TCase cases[] = {
        {0, 0, "Inlet Vane", "Flow Control:", "Fan System"},
        {0, 4, "None (Across-the-Line)", "Flow Control:", "Fan System"},
        // The custom methods are not offered while the run-time switches hide them.
        {0, 2, "", "", "Fan System"},
        {1, 0, "Throttling Valve", "Flow Control:", "Pump System"},
        {2, 4, "Bypass", "Flow Control:", "Cooling Tower System"},
    };
    // A fresh world for each case, so no case inherits another's system.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.flowControl);
        TResultsWorld world;
        world.AddSystem(10, 1000, 1, c.application, c.flowType);
        ASSERT_TRUE(world.results->ShowResults(1));
        ExpectTexts(world, {{"FlowType", c.flowControl},
                            {"lblStp3_ProjMgmt_FlowType_Valu", c.flowControl},
                            {"FlowControlLabel2", c.caption},
                            {"SystemType", c.applicationText}});
    }
}

// The energy unit is chosen on one unit's present energy, so all six system labels keep
// "kWh" although the system's two units use 1,800 kWh; the project labels choose on the
// project total.
TEST(ResultsTexts, EnergyUnitIsChosenOnTheSingleUnit)
{
    // In the first case, one unit uses 900 kWh and stays in kWh on the system labels, even for the
    // two-unit 1,800. The project labels (suffix 3) choose on 1,800 and show whole MWh, so 360 kWh
    // rounds to "0 MWh". At 8 HP a single unit already uses 10,000 kWh and is shown in MWh. With
    // the automatic unit off, every label stays in kWh.
    struct TCase
    {
        bool automatic;
        float hp;
        std::initializer_list<TExpected> expected;
    };
    const TCase cases[] = {
        {true,
         0.72f,
         {{"Present_Kw", "900 kWh"},
          {"Tot_Present_Kw", "1,800 kWh"},
          {"Kw_System", "720 kWh"},
          {"Tot_Kw_System", "1,440 kWh"},
          {"Kw_Saved", "180 kWh"},
          {"Tot_Kw_Saved", "360 kWh"},
          {"Tot_Present_Kw3", "2 MWh"},
          {"Tot_Kw_System3", "1 MWh"},
          {"Tot_Kw_Saved3", "0 MWh"}}},
        {true,
         8.0f,
         {{"Present_Kw", "10 MWh"},
          {"Tot_Present_Kw", "20 MWh"},
          {"Kw_System", "8 MWh"},
          {"Tot_Kw_Saved3", "4 MWh"}}},
        {false,
         8.0f,
         {{"Present_Kw", "10,000 kWh"},
          {"Tot_Present_Kw", "20,000 kWh"},
          {"Kw_Saved", "2,000 kWh"},
          {"Tot_Present_Kw3", "20,000 kWh"}}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.hp);
        TResultsWorld world;
        world.project.Globals.AutoPowerUnit = c.automatic;
        world.AddSystem(c.hp, 1000, 2);
        ASSERT_TRUE(world.results->ShowResults(1));
        ExpectTexts(world, c.expected);
    }
}

// In metric mode, one unit's 900 Kg keeps the system labels in Kg, even for two units' 1,800 Kg.
// The project total of 1,800 Kg is shown as 1.80 Ton(s), so 1,000 Kg make a ton here, against
// 2,000 Lbs in English units.
TEST(ResultsTexts, Co2UnitIsChosenOnTheSingleUnit)
{
    struct TCase
    {
        int dimensionMode;
        float hp;
        std::initializer_list<TExpected> expected;
    };
    const TCase cases[] = {
        // 1,250 kWh x 2 = 2,500 Lbs present: above a ton of 2,000 Lbs.
        {0,
         1.0f,
         {{"Present_Co2", "1.25 Ton(s)"},
          {"Tot_Present_Co2", "2.50 Ton(s)"},
          {"Co2_System", "1.00 Ton(s)"},
          {"Tot_Co2_System", "2.00 Ton(s)"},
          {"Co2_Saved", "0.25 Ton(s)"},
          {"Tot_Co2_Saved", "0.50 Ton(s)"},
          {"Tot_Present_Co23", "2.50 Ton(s)"},
          {"Co2LabelMain", "Carbon Dioxide (CO2) savings estimation based on electricity "
                           "produced from Coal at 2.000 of CO2/Lbs"}}},
        // 450 kWh x 2 = 900 Lbs: one unit stays in Lbs, two units too.
        {0,
         0.36f,
         {{"Present_Co2", "900.00 Lbs"},
          {"Tot_Present_Co2", "1,800.00 Lbs"},
          {"Tot_Present_Co23", "1,800.00 Lbs"}}},
        {1,
         0.36f,
         {{"Present_Co2", "900.00 Kg"},
          {"Tot_Present_Co2", "1,800.00 Kg"},
          {"Tot_Present_Co23", "1.80 Ton(s)"},
          {"WeightLabelMain", "Weight Units: Metric"},
          {"lblStp3_ProjMgmt_FlowMiniHead_Valu", "0 kPa"}}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.hp);
        TResultsWorld world;
        world.project.Globals.DimensionMode = c.dimensionMode;
        world.AddSystem(c.hp, 1000, 2);
        ASSERT_TRUE(world.results->ShowResults(1));
        ExpectTexts(world, c.expected);
    }
}

// Modes 0 to 3 name the fuel. Mode 3 shows "User Defined" unless a title is set, and then shows
// the title. The factor 0.7054 is written with three decimals, as 0.705.
TEST(ResultsTexts, CarbonFootprintSentenceNamesTheFuel)
{
    struct TCase
    {
        int mode;
        const char *title;
        const char *fuel;
    };
    const TCase cases[] = {{0, "", "Coal"},
                           {1, "", "Natural Gas"},
                           {2, "", "Oil"},
                           {3, "", "User Defined"},
                           {3, "Biogas", "Biogas"}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.fuel);
        TResultsWorld world;
        world.analysis.SetCo2Factor(c.mode, 0.7054);
        world.analysis.SetCarbonMode(c.mode);
        world.project.Globals.CarbonFootprintTitle = QString::fromUtf8(c.title);
        world.AddSystem(1, 1000);
        ASSERT_TRUE(world.results->ShowResults(1));
        EXPECT_EQ(world.Text(QStringLiteral("Co2LabelMain")),
                  QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity "
                                 "produced from ") +
                      QString::fromUtf8(c.fuel) + QStringLiteral(" at 0.705 of CO2/Lbs"));
    }
}

// 100 / 20 = 5 years, shown as "5.000 Years". 100.02 / 20 is just over 5, so the text becomes "> 5
// Years" instead of a number. A price of 0 pays back at once. All three stay blue, and the project
// label (suffix 3) shows the same text as the system.
TEST(ResultsTexts, PaybackTextsOfSystemAndProject)
{
    struct TCase
    {
        float drivePrice;
        const char *system;
        TResultColour colour;
    };
    // The system saves 20 a year (0.09 against 0.07 an hour for 1,000 hours).
    const TCase cases[] = {
        {100, "5.000 Years", TResultColour::Blue},
        {100.02f, "> 5 Years", TResultColour::Blue},
        {0, "Immediately", TResultColour::Blue},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.system);
        TResultsWorld world;
        world.AddSystem(0.72f, 1000).SetDrivePrice(c.drivePrice);
        ASSERT_TRUE(world.results->ShowResults(1));
        const TResultTexts &texts = world.results->Texts();
        EXPECT_EQ(texts.Text(QStringLiteral("PaybackLabel02")), QString::fromUtf8(c.system));
        EXPECT_EQ(texts.Colour(QStringLiteral("PaybackLabel02")), c.colour);
        EXPECT_EQ(texts.Text(QStringLiteral("PaybackLabel023")), QString::fromUtf8(c.system));
    }

    TResultsWorld world;
    // Flow type 4 of a fan is the across-the-line case. It saves nothing, so the payback is
    // "Never", shown in red.
    world.AddSystem(0.72f, 1000, 1, 0, 4);
    ASSERT_TRUE(world.results->ShowResults(1));
    EXPECT_EQ(world.Text(QStringLiteral("PaybackLabel02")), QStringLiteral("Never"));
    EXPECT_EQ(world.results->Texts().Colour(QStringLiteral("PaybackLabel02")), TResultColour::Red);
}

// Year 1: -2,500 of costs + 80 rebate + 40 savings = -2,380; each later year: 80 + 40 = 120; five
// years: -2,500 + 5 x 120 = -1,900. For the project, the one-unit second system adds 1,000 of
// equipment and 20 of savings, and the incentive of 300 adds to the five-year rebate of 400,
// giving 700.
TEST(ResultsTexts, PaybackTableAndProjectTotals)
{
    TResultsWorld world;
    TNrxEnergySystemAnalysis &system = world.AddSystem(0.72f, 1000, 2);
    system.SetDriveInstallationCost(250);
    system.SetMotorPowerRebate(40);
    system.SetMotorPowerRebatePer(1);
    system.SetMotorPowerRebateInterval(0);
    world.AddSystem(0.72f, 1000);
    world.analysis.SetIncentiveRebate(300);
    // Turning the cumulative payback off changes the chart caption to the non-cumulative one
    // checked last.
    world.analysis.SetCumulativePayback(false);
    ASSERT_TRUE(world.results->ShowResults(1));
    // Two units: costs 2 x 1,250, yearly rebate 2 x 40, savings 2 x 20 a year.
    ExpectTexts(world, {{"Install_Cost", "$ 250"},
                        {"Util_Rebate", "$ 300"},
                        {"Energy_Saved", "$ 20"},
                        {"Tot_Energy_Saved", "$ 40"},
                        {"Tot_Single", "$ 20"},
                        {"Tot_Multi", "$ 40"},
                        {"Tot_Multi3", "$ 60"},
                        {"Tot_Equipment_Cost", "$ 2,000"},
                        {"Tot_Equipment_Cost_5Years", "$ 2,000"},
                        {"Tot_Install_Cost", "$ 500"},
                        {"Tot_Util_Rebate", "$ 80"},
                        {"Tot_Util_Rebate_Year3", "$ 80"},
                        {"Tot_Util_Rebate_5Years", "$ 400"},
                        {"Tot_Energy_Saved_Year5", "$ 40"},
                        {"Tot_Energy_Saved_After_5Years", "$ 200"},
                        {"Net_Cash_Flow_Year1", "$ -2,380"},
                        {"Net_Cash_Flow_Year2", "$ 120"},
                        {"Net_Cash_Flow_Total_5Year", "$ -1,900"},
                        {"lblStp5_PaybPerYear_Expn_FlowCtrl_Year1", "$ 1,250"},
                        {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1", "$ 2,500"},
                        {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum", "$ 2,500"},
                        {"Tot_Equipment_Cost3", "$ 3,000"},
                        {"Tot_Install_Cost3", "$ 500"},
                        {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj", "$ 3,500"},
                        {"Tot_Util_Rebate3", "$ 700"},
                        {"Tot_Energy_Saved3", "$ 60"},
                        {"Tot_Demand_Saved3", "$ 0"},
                        {"CmLabel2", "Non-Cumulative (Red Circle indicates breakeven point)"}});
}

// A slot filled in place, as an import fills it, has had no calculation parameters; the
// project totals count it as they count the others.
TEST(ResultsTexts, ProjectTotalsCountSystemsWithoutAppliedParameters)
{
    TResultsWorld world;
    world.AddSystem(0.72f, 1000);
    bool created = false;
    // The system is built directly and copied from slot 1 into a new slot 2, instead of through
    // AddSystem, as an import fills a slot.
    TNrxEnergySystem filled(created);
    filled.Assign(world.analysis.System(1));
    world.analysis.SetSystemCount(2);
    world.analysis.System(2)->Assign(&filled);
    ASSERT_TRUE(world.results->ShowResults(1));
    // Each system: 0.72 kW with the drive, 0.9 kW present, 1000 hours.
    ExpectTexts(world, {{"Tot_Present_Kw3", "1,800 kWh"},
                        {"Tot_Kw_System3", "1,440 kWh"},
                        {"Tot_Kw_Saved3", "360 kWh"}});
}

// The system shown first has a red "Never" payback, so the reset has a colour to undo: every label
// returns to N/A in the window text colour.
TEST(ResultsTexts, ResetShowsNotAvailableInTheWindowTextColour)
{
    TResultsWorld world;
    world.AddSystem(0.72f, 1000, 1, 0, 4);
    ASSERT_TRUE(world.results->ShowResults(1));
    world.results->ResetResults();
    for (const QString &name : TResultTexts::Names()) {
        EXPECT_EQ(world.Text(name), QStringLiteral("N/A"));
        EXPECT_EQ(world.results->Texts().Colour(name), TResultColour::WindowText);
    }
}

TEST(ResultsTexts, AnInvalidSystemLeavesEverythingAsItWas)
{
    TResultsWorld world;
    world.AddSystem(0.72f, 1000);
    ASSERT_TRUE(world.results->ShowResults(1));
    // Snapshots of texts and charts, plus a count of Changed signals, prove that the failed calls
    // below touch nothing.
    const TResultTexts texts = world.results->Texts();
    const TResultCharts charts = world.results->Charts();
    int changes = 0;
    QObject::connect(world.results.get(), &TResults::Changed, [&changes] { ++changes; });
    // Slot 0 and slot 2 are out of range for a project with one system.
    EXPECT_FALSE(world.results->ShowResults(0));
    EXPECT_FALSE(world.results->ShowResults(2));
    // Parameters that cannot be applied: an application without curves.
    world.analysis.System(1)->SetApplicationType(7);
    EXPECT_FALSE(world.results->ShowResults(1));
    EXPECT_EQ(world.results->Texts(), texts);
    EXPECT_EQ(world.results->Charts(), charts);
    EXPECT_EQ(changes, 0);
}

TEST(ResultsTexts, GermanSeparators)
{
    TResultsWorld world;
    // A comma as decimal point and a point as thousands separator. Currency mode 0 shows the euro
    // sign.
    NumberSeparators() = TNumberSeparators{",", "."};
    world.project.Globals.CurrencyMode = 0;
    world.AddSystem(1.0f, 1000, 2).SetMotorPowerHp(1.5f);
    ASSERT_TRUE(world.results->ShowResults(1));
    // 1,875 kWh for one unit gives 3,750 Lbs of CO2, and 3,750 / 2,000 = 1.875 tons is written as
    // 1,88.
    ExpectTexts(world, {{"lblStp3_ProjMgmt_MotrPowr_Valu", "1,5 HP"},
                        {"Tot_Present_Kw", "3.750 kWh"},
                        {"Present_Co2", "1,88 Ton(s)"},
                        {"Equipment_Cost", "\u20ac 1.000"},
                        {"Co2LabelMain", "Carbon Dioxide (CO2) savings estimation based on "
                                         "electricity produced from Coal at 2,000 of CO2/Lbs"}});
}

// The demand charge rebate is each system's own. Its field holds the system the editor
// loaded last; showing another system must neither use nor store that one's rebate.
TEST(ResultsTexts, ShownSystemKeepsItsOwnDemandChargeRebate)
{
    TResultsWorld world;
    world.project.ProjectType = MultiSystemProject;
    world.AddSystem(100.0f, 4000).SetDemandChargeRebate(45.0f);
    world.AddSystem(100.0f, 4000).SetDemandChargeRebate(30.0f);
    // Field 13 holds the text 30.00 from the system loaded last. Showing slot 1 must keep its own
    // 45 and must not mark the project modified.
    world.parameters.Field(13)->SetText(QStringLiteral("30.00"));
    world.project.Modified = false;
    ASSERT_TRUE(world.results->ShowResults(1));
    EXPECT_FLOAT_EQ(world.analysis.System(1)->DemandChargeRebate(), 45.0f);
    EXPECT_FLOAT_EQ(world.analysis.System(2)->DemandChargeRebate(), 30.0f);
    EXPECT_FALSE(world.project.Modified);
}

// Every system computes with the project's tariff, whatever the system or the step-2
// edits hold; the demand charge rebate stays each system's own.
TEST(ResultsTexts, EverySystemComputesWithTheProjectsTariff)
{
    // Both project types take the same path. Field 4 is set to 0.50, yet every system must end up
    // with the project's rate of 0.2.
    for (const int type : {0, MultiSystemProject}) {
        TResultsWorld world;
        world.project.ProjectType = type;
        world.AddSystem(0.72f, 1000);
        world.AddSystem(0.72f, 1000);
        world.analysis.System(2)->SetDemandChargeRebate(12.0f);
        world.parameters.Field(4)->SetText(QStringLiteral("0.50"));
        TUtilityInfo &utility = world.project.Utility;
        utility.UtilityName = QStringLiteral("Grid Co");
        utility.UtilityRate = 0.2f;
        utility.UtilityAlternateRate = 0.15f;
        utility.DemandCharge = 1234.5f;
        utility.DemandChargeUnit = 1;
        world.project.Modified = false;
        ASSERT_TRUE(world.results->ShowResults(1));
        for (int slot : {1, 2}) {
            const TNrxEnergySystemAnalysis &system = *world.analysis.System(slot);
            EXPECT_EQ(system.UtilityName(), "Grid Co");
            EXPECT_FLOAT_EQ(system.UtilityRate(), 0.20f);
            EXPECT_FLOAT_EQ(system.UtilityAlternateRate(), 0.15f);
            EXPECT_FLOAT_EQ(system.DemandCharge(), 1234.5f);
            EXPECT_EQ(system.DemandChargeUnit(), 1);
        }
        EXPECT_FLOAT_EQ(world.analysis.System(2)->DemandChargeRebate(), 12.0f);
        // Copying the tariff into the systems does not count as an edit of the project.
        EXPECT_FALSE(world.project.Modified);
    }
}

TEST(ResultsTexts, CategoryPageCountsTheApplicationsSystems)
{
    TResultsWorld world;
    world.AddSystem(7.5f, 1000);
    world.AddSystem(10, 1000, 1, 1);
    world.AddSystem(5, 1000);
    // Category 0 counts the two systems of application 0, 7.5 + 5 = 12.5 HP; the pump is
    // application 1. Category 2 has no systems and shows 0 and "0 HP".
    world.results->ShowCategory(0);
    EXPECT_EQ(world.Text(QStringLiteral("lblApplTypeAggr_NumbOfSyst_Valu")), QStringLiteral("2"));
    EXPECT_EQ(world.Text(QStringLiteral("lblApplTypeAggr_TotlPowr_Valu")),
              QStringLiteral("12.5 HP"));
    world.results->ShowCategory(2);
    EXPECT_EQ(world.Text(QStringLiteral("lblApplTypeAggr_NumbOfSyst_Valu")), QStringLiteral("0"));
    EXPECT_EQ(world.Text(QStringLiteral("lblApplTypeAggr_TotlPowr_Valu")), QStringLiteral("0 HP"));
}

} // namespace

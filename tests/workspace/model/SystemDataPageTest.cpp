/*
 * Checks what TResults shows for a system built in a TResultsWorld. This covers which rows and
 * groups of the system data page are visible for each application, hours choice and switch, the
 * duty cycle group and the static head texts. It also checks the cell names of the payback table,
 * and that every view names only labels the results write. Each case builds its own world, whose
 * guard puts the switches back when it ends.
 */
#include "ResultsWorld.h"
#include "common/TestEnvironment.h"
#include "workspace/results/ResultViews.h"

#include <gtest/gtest.h>

namespace {

// Row names are the given suffix behind "lblStp3_ProjMgmt_". A missing row fails the test and
// counts as hidden.
bool RowVisible(const TSystemDataPage &page, const char *name)
{
    const TSystemDataRow *row =
        page.Row(QStringLiteral("lblStp3_ProjMgmt_") + QString::fromLatin1(name));
    EXPECT_NE(row, nullptr) << name;
    return row != nullptr && row->visible;
}

TEST(SystemDataPage, RowsFollowApplicationHoursAndSwitches)
{
    struct TCase
    {
        const char *name;
        int application;
        int hoursSelection;
        bool switchesEnabled;
        bool flowControl;
        bool minimumHead;
        bool daysAndWeeks;
    };
    // Cooling towers (application 2) are added with flow type 4 below. hoursSelection replaces the
    // 1 that AddSystem wrote, so only the first cooling tower case keeps 1.
    const TCase cases[] = {
        {"fan", 0, 0, false, true, false, true},
        {"pump, head not offered", 1, 0, false, true, false, true},
        {"pump", 1, 0, true, true, true, true},
        {"fan, head offered", 0, 0, true, true, false, true},
        {"cooling tower", 2, 1, true, false, false, false},
        {"cooling tower, flow control offered", 2, 0, false, false, false, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case. Its guard captured the switches before this case enables any, so
        // the enabling below does not carry into the next case.
        TResultsWorld world;
        if (c.switchesEnabled) {
            FeatureSwitches().Enable(TFeature::MinimumHead);
            FeatureSwitches().Enable(TFeature::NumberOfSystems);
        }
        TNrxEnergySystemAnalysis &system =
            world.AddSystem(10, 1000, 1, c.application, c.application == 2 ? 4 : 0);
        // This must come before ShowSystemData, which builds the page from the record as it stands
        // then.
        system.SetHoursSelection(static_cast<std::int16_t>(c.hoursSelection));
        ASSERT_TRUE(world.results->ShowSystemData(1));
        const TSystemDataPage &page = world.results->SystemDataPage();
        EXPECT_EQ(page.caption, QStringLiteral("Main System Data: "));
        EXPECT_EQ(RowVisible(page, "FlowType"), c.flowControl);
        EXPECT_EQ(RowVisible(page, "FlowMiniHead"), c.minimumHead);
        EXPECT_EQ(RowVisible(page, "DaysPerWeek"), c.daysAndWeeks);
        EXPECT_EQ(RowVisible(page, "WeekPerYear"), c.daysAndWeeks);
        EXPECT_EQ(RowVisible(page, "NumbOfSyst"), c.switchesEnabled);
        // The row caption is the text the results wrote under the same name.
        EXPECT_EQ(page.Row(QStringLiteral("lblStp3_ProjMgmt_HorsPerDayOrYear"))->caption,
                  world.Text(QStringLiteral("lblStp3_ProjMgmt_HorsPerDayOrYear")));
        // Rows that the run-time switches take away, and the drive selection.
        EXPECT_FALSE(RowVisible(page, "MotrVltg"));
        EXPECT_FALSE(RowVisible(page, "MotrPric"));
        EXPECT_FALSE(page.Group(QStringLiteral("pnlStp3_ProjMgmt_DrivSele"))->visible);
        EXPECT_TRUE(RowVisible(page, "MotrPowr"));
        // ShowSystemData also shows the system's results.
        EXPECT_EQ(world.Text(QStringLiteral("SystemIdLabel")), QStringLiteral("<No Name>: 001"));
    }
}

TEST(SystemDataPage, DutyCycleRowsAndAnInvalidSystem)
{
    TResultsWorld world;
    world.AddSystem(10, 1000);
    ASSERT_TRUE(world.results->ShowSystemData(1));
    const TSystemDataGroup *duty =
        world.results->SystemDataPage().Group(QStringLiteral("pnlStp3_ProjMgmt_DutyCycl"));
    ASSERT_NE(duty, nullptr);
    // There are ten duty cycle rows with two-digit captions from "01." to "10.". Value names count
    // from 1, so row 0 holds FlowPerc1.
    ASSERT_EQ(duty->rows.size(), 10u);
    EXPECT_EQ(duty->rows[9].caption, QStringLiteral("10."));
    EXPECT_EQ(duty->rows[0].caption, QStringLiteral("01."));
    EXPECT_EQ(duty->rows[0].valueNames.at(2), QStringLiteral("lblStp3_ProjMgmt_FlowPerc1_Valu"));
    // The alternate rate and the flow labels are not offered at run time.
    EXPECT_FALSE(duty->columns[0].visible);
    EXPECT_FALSE(duty->columns[1].visible);
    EXPECT_TRUE(duty->columns[3].visible);

    // Only one system exists, so slot 2 is refused and the page must stay as it was.
    const TSystemDataPage before = world.results->SystemDataPage();
    EXPECT_FALSE(world.results->ShowSystemData(2));
    EXPECT_EQ(world.results->SystemDataPage(), before);
}

TEST(ResultViews, PaybackAnalysisShowsYearlyRebatesOnlyWhenAsked)
{
    for (bool yearly : {false, true}) {
        SCOPED_TRACE(yearly);
        // Cell(row, column) gives a label name. Columns 0 to 4 are years 1 to 5 and column 5 is
        // the total, as Cell(3, 2) giving Year3 and Cell(0, 5) giving the five-year cost show.
        const TPaybackAnalysisTable table = PaybackAnalysisTable(yearly);
        EXPECT_EQ(table.Cell(0, 0), QStringLiteral("Tot_Equipment_Cost"));
        EXPECT_EQ(table.Cell(0, 1), QString());
        EXPECT_EQ(table.Cell(0, 5), QStringLiteral("Tot_Equipment_Cost_5Years"));
        EXPECT_EQ(table.Cell(2, 0), QStringLiteral("Tot_Util_Rebate"));
        // The rebate row fills its yearly cells only when yearly is true.
        EXPECT_EQ(table.Cell(2, 4), yearly ? QStringLiteral("Tot_Util_Rebate_Year5") : QString());
        EXPECT_EQ(table.Cell(3, 2), QStringLiteral("Tot_Energy_Saved_Year3"));
        EXPECT_EQ(table.rowCaptions.at(TPaybackAnalysisTable::DemandSavingsRow),
                  QStringLiteral("Demand Savings:"));
        EXPECT_EQ(table.Cell(TPaybackAnalysisTable::DemandSavingsRow, 1),
                  QStringLiteral("Tot_Demand_Saved_Year2"));
        EXPECT_EQ(table.Cell(5, 5), QStringLiteral("Net_Cash_Flow_Total_5Year"));
        EXPECT_EQ(table.columnCaptions.last(), QStringLiteral("Total"));
    }
}

// Every value a view shows is a result label (the project name aside, which the flow
// fills), so the window cannot show a label that the results do not write.
TEST(ResultViews, EveryViewShowsResultLabels)
{
    // Overview groups plus the calculation groups for the run-time switches; the calculation
    // groups are kept apart to check their last note below.
    std::vector<TResultGroup> groups = OverviewGroups();
    const std::vector<TResultGroup> calculation =
        SystemCalculationGroups(TFeatureSwitches::RunTime());
    groups.insert(groups.end(), calculation.begin(), calculation.end());
    for (const TResultGroup &group : groups) {
        for (const TResultRow &row : group.rows) {
            // Rows with no value name are skipped.
            if (!row.valueName.isEmpty() && row.valueName != QStringLiteral("ProjectNameLabel")) {
                EXPECT_TRUE(TResultTexts::IsLabel(row.valueName)) << row.valueName.toStdString();
            }
        }
    }
    // Asked with yearly rebates, so the fullest set of cell names is checked.
    const TPaybackAnalysisTable table = PaybackAnalysisTable(true);
    for (const QStringList &row : table.cells) {
        for (const QString &name : row) {
            if (!name.isEmpty()) {
                EXPECT_TRUE(TResultTexts::IsLabel(name)) << name.toStdString();
            }
        }
    }
    // Built with no system, to check the names the page layout itself uses.
    for (const TSystemDataGroup &group : BuildSystemDataPage(nullptr, FeatureSwitches()).groups) {
        for (const TSystemDataRow &row : group.rows) {
            for (const QString &name : row.valueNames)
                EXPECT_TRUE(TResultTexts::IsLabel(name)) << name.toStdString();
        }
    }
    // The note of the system calculation is hidden with the project utility rebate.
    EXPECT_FALSE(calculation.back().rows.back().visible);
}

} // namespace

namespace {

// Fans and pumps show their static head on the system data page, step 4 says why the
// drive saves less; a cooling tower has none, whatever its record holds.
TEST(SystemDataPage, StaticHeadOfFansAndPumps)
{
    struct TCase
    {
        const char *name;
        int application;
        std::int16_t share;
        bool row;
        const char *value;
        const char *line;
    };
    // The cooling tower's record holds 40, yet its page shows no row and its value reads "0 %". A
    // zero share on a fan shows the row but writes no calculation line.
    const TCase cases[] = {
        {"pump", 1, 30, true, "30 %", "Static head: 30 % (drive power follows the system curve)"},
        {"fan without", 0, 0, true, "0 %", ""},
        {"cooling tower", 2, 40, false, "0 %", ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        TResultsWorld world;
        TNrxEnergySystemAnalysis &system =
            world.AddSystem(10, 1000, 1, c.application, c.application == 2 ? 4 : 0);
        // Set before ShowSystemData so the results read this share.
        system.SetStaticHeadShare(c.share);
        ASSERT_TRUE(world.results->ShowSystemData(1));
        EXPECT_EQ(RowVisible(world.results->SystemDataPage(), "StatHeadShar"), c.row);
        EXPECT_EQ(world.Text(StaticHeadLabel::SystemData), QString::fromUtf8(c.value));
        EXPECT_EQ(world.Text(StaticHeadLabel::Calculation), QString::fromUtf8(c.line));
    }
}

} // namespace

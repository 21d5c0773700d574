/*
 * Tests the system editor layout. SystemEditorGroups builds groups of rows from
 * TEditorLayoutInputs, whose switches, application, units and hours decide which rows are visible
 * and what captions, units and hints they carry. FindGroup and FindRow pick single groups or rows
 * out of the result. The duty cycle tests check the fixed ten-row table of control names, and
 * which columns DutyCycleColumns turns on or locks.
 */
#include "workspace/editor/SystemEditorLayout.h"

#include "common/TestEnvironment.h"
#include "workspace/editor/DutyCycleLayout.h"

#include <gtest/gtest.h>

namespace {

// Only the switches and the application are set; the other inputs keep their defaults.
TEditorLayoutInputs Inputs(const TFeatureSwitches &switches,
                           std::optional<TApplicationControls> application)
{
    TEditorLayoutInputs inputs;
    inputs.switches = switches;
    inputs.application = application;
    return inputs;
}

// Captions come in row order, so the expected lists check order as well. A missing group yields an
// empty list.
QStringList VisibleRows(const std::vector<TEditorGroup> &groups, const QString &panel)
{
    QStringList rows;
    const TEditorGroup *group = FindGroup(groups, panel);
    if (group == nullptr)
        return rows;
    for (const TEditorRow &row : group->rows) {
        if (row.visible)
            rows.append(row.caption);
    }
    return rows;
}

TEST(SystemEditorLayoutTest, RowsOfARunningProgram)
{
    // With run-time switches, a pump hides the minimum head, the motor details beyond power and
    // efficiency, and the drive selection.
    const std::vector<TEditorGroup> groups =
        SystemEditorGroups(Inputs(TFeatureSwitches::RunTime(), TApplicationControls::Pump));
    EXPECT_EQ(VisibleRows(groups, EditorPanel::SystemData),
              (QStringList{QStringLiteral("Name:"), QStringLiteral("Type:"),
                           QStringLiteral("Flow Control:"), QStringLiteral("Static Head:")}));
    EXPECT_EQ(VisibleRows(groups, EditorPanel::MotorData),
              (QStringList{QStringLiteral("Power:"), QStringLiteral("Efficiency:")}));
    EXPECT_EQ(VisibleRows(groups, EditorPanel::DriveData),
              (QStringList{QStringLiteral("Drive Cost:"), QStringLiteral("Install Cost:")}));
    EXPECT_TRUE(FindGroup(groups, EditorPanel::DutyCycle)->visible);
    EXPECT_TRUE(FindGroup(groups, EditorPanel::Incentive)->visible);
    EXPECT_FALSE(FindGroup(groups, EditorPanel::DriveSelection)->visible);
    EXPECT_FALSE(FindGroup(groups, EditorPanel::DriveInformation)->visible);
}

TEST(SystemEditorLayoutTest, EveryRowWithAllSwitchesEnabled)
{
    // A default-constructed TFeatureSwitches serves as all switches on. The minimum head, the
    // motor details, and the rebate and system count rows appear as well, yet the drive selection
    // stays hidden.
    const std::vector<TEditorGroup> groups =
        SystemEditorGroups(Inputs(TFeatureSwitches(), TApplicationControls::Pump));
    EXPECT_EQ(VisibleRows(groups, EditorPanel::SystemData),
              (QStringList{QStringLiteral("Name:"), QStringLiteral("Type:"),
                           QStringLiteral("Flow Control:"), QStringLiteral("Static Head:"),
                           QStringLiteral("Min. Head:")}));
    EXPECT_EQ(VisibleRows(groups, EditorPanel::MotorData),
              (QStringList{QStringLiteral("AFD Motor Eff.:"), QStringLiteral("Power:"),
                           QStringLiteral("Efficiency:"), QStringLiteral("Voltage:"),
                           QStringLiteral("FLA:"), QStringLiteral("Times Rewound:"),
                           QStringLiteral("RPM:"), QStringLiteral("Eff. Lost/Rewind:")}));
    EXPECT_EQ(VisibleRows(groups, EditorPanel::DriveData),
              (QStringList{QStringLiteral("Drive Cost:"), QStringLiteral("Utility Rebate:"),
                           QStringLiteral("Install Cost:"), QStringLiteral("# Systems:"),
                           QStringLiteral(":")}));
    // Rows can also be found by field name, and their parameter id and unit come with them.
    EXPECT_EQ(FindRow(groups, QStringLiteral("A195"))->parameterId, 95);
    EXPECT_EQ(FindRow(groups, QStringLiteral("A193"))->unit, QStringLiteral("%"));
    EXPECT_FALSE(FindGroup(groups, EditorPanel::DriveSelection)->visible);
}

TEST(SystemEditorLayoutTest, SwitchesHideTheirGroups)
{
    // FromList names the switches turned off here. The duty cycle, the motor power rebate and the
    // application choice each hide their group or row.
    const std::vector<TEditorGroup> groups = SystemEditorGroups(
        Inputs(TFeatureSwitches::FromList(
                   {TFeature::DutyCycle, TFeature::MotorPowerRebate, TFeature::ApplicationChoice}),
               TApplicationControls::Fan));
    EXPECT_FALSE(FindGroup(groups, EditorPanel::DutyCycle)->visible);
    EXPECT_FALSE(FindGroup(groups, EditorPanel::Incentive)->visible);
    EXPECT_FALSE(FindRow(groups, EditorControl::AppType)->visible);
}

TEST(SystemEditorLayoutTest, ApplicationControlsPerApplication)
{
    const TFeatureSwitches all;
    // Each application turns on its own fields of the view: a fan the first, a pump the second and
    // fourth, a cooling tower only the fifth. The third is on for fans and pumps.
    EXPECT_EQ(ApplicationControlsView(TApplicationControls::Fan, all),
              (TApplicationControlsView{true, false, true, false, false}));
    EXPECT_EQ(ApplicationControlsView(TApplicationControls::Pump, all),
              (TApplicationControlsView{false, true, true, true, false}));
    EXPECT_EQ(ApplicationControlsView(TApplicationControls::CoolingTower, all),
              (TApplicationControlsView{false, false, false, false, true}));
    // Rows whose switch is off stay hidden.
    EXPECT_EQ(ApplicationControlsView(TApplicationControls::Pump, TFeatureSwitches::RunTime()),
              (TApplicationControlsView{false, true, true, false, false}));
    // Turning off the flow control choice clears the third field for a fan, just as the run-time
    // switches clear the pump's fourth.
    EXPECT_EQ(ApplicationControlsView(TApplicationControls::Fan,
                                      TFeatureSwitches::FromList({TFeature::FlowControlChoice})),
              (TApplicationControlsView{true, false, false, false, false}));
    // Application 2 maps to the cooling tower controls and 3 to none.
    EXPECT_EQ(ApplicationControlsFor(2), TApplicationControls::CoolingTower);
    EXPECT_FALSE(ApplicationControlsFor(3).has_value());

    const std::vector<TEditorGroup> cooling =
        SystemEditorGroups(Inputs(all, TApplicationControls::CoolingTower));
    // Even with all switches on, a cooling tower hides the fan flow control and the A136 row.
    EXPECT_FALSE(FindRow(cooling, EditorControl::FanFlowControl)->visible);
    EXPECT_FALSE(FindRow(cooling, QStringLiteral("A136"))->visible);
}

// Fans and pumps show the static head under the flow control; a cooling tower, and the
// editor before its first application, do not.
TEST(SystemEditorLayoutTest, StaticHeadRowForFansAndPumps)
{
    const std::vector<TEditorGroup> pump =
        SystemEditorGroups(Inputs(TFeatureSwitches::RunTime(), TApplicationControls::Pump));
    const TEditorRow *row = FindRow(pump, QStringLiteral("A198"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->visible);
    EXPECT_EQ(row->caption, QStringLiteral("Static Head:"));
    EXPECT_EQ(row->unit, QStringLiteral("%"));
    EXPECT_EQ(row->parameterId, ParameterId::StaticHeadShare);
    EXPECT_EQ(row->hint, QStringLiteral("Share of the full-flow head or pressure that stays when "
                                        "flow falls; 0 follows the cube law"));
    const TEditorGroup *group = FindGroup(pump, EditorPanel::SystemData);
    ASSERT_NE(group, nullptr);
    // FindRow returns a pointer into the same groups. Equal addresses prove the row is the fourth
    // of the system data group, right after Flow Control in the pump's visible order.
    EXPECT_EQ(&group->rows[3], row) << "under the flow control";

    const std::pair<std::optional<TApplicationControls>, bool> cases[] = {
        {TApplicationControls::Fan, true},
        {TApplicationControls::CoolingTower, false},
        {std::nullopt, false},
    };
    for (const auto &[application, visible] : cases) {
        const std::vector<TEditorGroup> groups =
            SystemEditorGroups(Inputs(TFeatureSwitches::RunTime(), application));
        EXPECT_EQ(FindRow(groups, QStringLiteral("A198"))->visible, visible);
    }
}

TEST(SystemEditorLayoutTest, UnitLabelsFollowTheProjectsUnits)
{
    // Default inputs give HP, ft.wg. and $. Each row also names the label that carries its unit
    // text.
    TEditorLayoutInputs inputs = Inputs(TFeatureSwitches(), TApplicationControls::Pump);
    std::vector<TEditorGroup> groups = SystemEditorGroups(inputs);
    EXPECT_EQ(FindRow(groups, QStringLiteral("A108"))->unit, QStringLiteral("HP"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A108"))->unitLabel, QStringLiteral("Power_Label_01"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A136"))->unit, QStringLiteral("ft.wg."));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A136"))->unitLabel, QStringLiteral("MinHeadExt"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A112"))->unit, QStringLiteral("$"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A109"))->unit, QStringLiteral("A"));
    EXPECT_EQ(FindRow(groups, EditorControl::VoltageClass)->unit, QStringLiteral("V"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A101"))->unit, QStringLiteral("Hours"));

    // Units given as {symbol, true, true} switch power to kW, the head to kPa and A114 to the
    // given symbol. That field then takes 7 characters and the system name 45.
    inputs.units = {QStringLiteral("\u00A3"), true, true};
    groups = SystemEditorGroups(inputs);
    EXPECT_EQ(FindRow(groups, QStringLiteral("A108"))->unit, QStringLiteral("kW"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A136"))->unit, QStringLiteral("kPa"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A114"))->unit, QStringLiteral("\u00A3"));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A114"))->maxLength, 7);
    EXPECT_EQ(FindRow(groups, EditorControl::SystemName)->maxLength, 45);
}

TEST(SystemEditorLayoutTest, HoursPanels)
{
    TEditorLayoutInputs inputs = Inputs(TFeatureSwitches::RunTime(), TApplicationControls::Fan);
    // With per-year hours, both choice rows show their captions "1" and "2" with their hints, and
    // field A102 lies on panel Hrs1.
    inputs.hours = THoursEntry::PerYear;
    const std::vector<TEditorGroup> groups = SystemEditorGroups(inputs);
    const TEditorRow *perDay = FindRow(groups, EditorControl::HoursPerDayChoice);
    EXPECT_EQ(perDay->caption, QStringLiteral("1"));
    EXPECT_EQ(perDay->hint, QStringLiteral("Enter operation time in hours, days and weeks"));
    EXPECT_EQ(FindRow(groups, EditorControl::HoursPerYearChoice)->hint,
              QStringLiteral("Enter operation time in total yearly hours"));
    EXPECT_EQ(
        VisibleRows(groups, EditorPanel::HoursOfOperation),
        (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Hours per Year:")}));
    EXPECT_EQ(FindRow(groups, QStringLiteral("A102"))->panel, QStringLiteral("Hrs1"));
}

TEST(DutyCycleLayoutTest, TenRowsInFlowOrder)
{
    // Rows run from the Peak100 box to Peak10. Row 0 pairs flow field A126 with time field A116,
    // and row 9 pairs flow id 35 with time id 25. Label upper case starts at row 3.
    const auto rows = DutyCycleRows();
    EXPECT_EQ(rows[0].labelBox, QStringLiteral("ccbStp3_EditSyst_FlowPercLabl1"));
    EXPECT_EQ(rows[0].alternateBox, QStringLiteral("Peak100"));
    EXPECT_EQ(rows[0].flowField, QStringLiteral("A126"));
    EXPECT_EQ(rows[0].timeField, QStringLiteral("A116"));
    EXPECT_FALSE(rows[2].labelUpperCase);
    EXPECT_TRUE(rows[3].labelUpperCase);
    EXPECT_EQ(rows[9].panel, QStringLiteral("pnlStp3_EditSyst_FlowPercAndFlowTime10"));
    EXPECT_EQ(rows[9].wetBulbLabel, QStringLiteral("lblStp3_EditSyst_WetBulbTemp10"));
    EXPECT_EQ(rows[9].alternateBox, QStringLiteral("Peak10"));
    EXPECT_EQ(rows[9].flowId, 35);
    EXPECT_EQ(rows[9].timeId, 25);
}

TEST(DutyCycleLayoutTest, ColumnsOfARunningProgram)
{
    // With run-time switches and both flags false, labels and the alternate column are off, flow
    // is read-only while time stays editable, and the graph button shows. With every switch on and
    // both flags true, labels, alternate and wet bulb appear, flow becomes editable and the graph
    // button goes.
    const TDutyCycleColumns running = DutyCycleColumns(TFeatureSwitches::RunTime(), false, false);
    EXPECT_FALSE(running.labels);
    EXPECT_FALSE(running.alternate);
    EXPECT_TRUE(running.flowReadOnly);
    EXPECT_FALSE(running.timeReadOnly);
    EXPECT_TRUE(running.graphButton);
    const TDutyCycleColumns all = DutyCycleColumns(TFeatureSwitches(), true, true);
    EXPECT_TRUE(all.labels);
    EXPECT_TRUE(all.alternate);
    EXPECT_TRUE(all.wetBulb);
    EXPECT_FALSE(all.flowReadOnly);
    EXPECT_FALSE(all.graphButton);
    // Without the duty cycle its inputs are locked as well.
    const TDutyCycleColumns off =
        DutyCycleColumns(TFeatureSwitches::FromList({TFeature::DutyCycle}), false, false);
    EXPECT_TRUE(off.timeReadOnly);
    EXPECT_FALSE(off.labels);
}

} // namespace

/*
 * Checks how the system editor moves one system's values between the analysis and its field table.
 * Load pulls a slot into the editor and pushes the values into the fields, and Type from the
 * fixture edits a field's text. StoreEditorIntoSystem writes the fields back and returns whether
 * anything changed. The tests cover round-half-to-even for whole-number fields, change
 * announcements caught by a listener, motor power in kW, cooling-tower and flow-control rules,
 * features that are switched off, the step-two utility link and refused slot numbers.
 */
#include "SystemEditorFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace Id = ParameterId;

// Halves go to the even neighbour on both signs, so 2.5 gives 2, -2.5 gives -2 and 3.5 gives 4.
// Values that are not halves round to the nearest, so 2.6 gives 3. The last two rows are the
// hours-per-year and drive-price cases stored further down.
TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour)
{
    struct
    {
        double value;
        double rounded;
    } const cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},       {3.5, 4},      {-0.5, 0},
                       {-1.5, -2}, {-2.5, -2}, {2.4, 2},       {2.6, 3},      {-2.6, -3},
                       {7, 7},     {0, 0},     {8759.5, 8760}, {4500.5, 4500}};
    // Streaming c.value puts the failing input into the gtest message.
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
}

// Counts the change codes a system announces.
struct TChangeLog
{
    // Each announcement appends its code in order, so an empty vector means nothing was announced
    // and a one-element vector means exactly one announcement.
    std::vector<int> codes;

    // The context is the TChangeLog pointer given to AddListener, so the cast holds only if the
    // same object was registered.
    static void Listener(void *context, TNrxEnergySystem &, int code)
    {
        static_cast<TChangeLog *>(context)->codes.push_back(code);
    }
};

class SystemEditorStoreTest : public SystemEditorFixture
{
protected:
    // ASSERT_TRUE in a void helper returns from the helper only, so the calling test goes on after
    // a failed load. PushValuesIntoFields is what lets Text and Type see the system's values.
    void Load(int index)
    {
        ASSERT_TRUE(editor.LoadSystemIntoEditor(index, step2));
        table.PushValuesIntoFields();
    }

    // Passed by reference to both load and store, and a load can rewrite it (see
    // LoadFillsValuesControlsAndStepTwo).
    TEditorUtilityLink step2;
};

// The first load and store run before the Modified reset and before the listener is added, so only
// the second round trip is measured. It must return false, leave the project unmodified and
// announce nothing.
TEST_F(SystemEditorStoreTest, LoadingThenStoringChangesNothing)
{
    System(1).SetMotorPowerHp(40);
    System(1).SetMotorEfficiency(93.6f);
    System(1).SetHoursPerDay(24);
    Load(1);
    editor.StoreEditorIntoSystem(1, step2);
    project.Modified = false;
    TChangeLog log;
    System(1).AddListener(&TChangeLog::Listener, &log);
    Load(1);
    EXPECT_FALSE(editor.StoreEditorIntoSystem(1, step2));
    EXPECT_FALSE(project.Modified);
    EXPECT_TRUE(log.codes.empty());
}

// The separator in "4,200" is accepted and parsed as 4200. The store returns true, marks the
// project and announces one code.
TEST_F(SystemEditorStoreTest, ARealChangeIsAssignedAndMarksTheProject)
{
    Load(1);
    editor.StoreEditorIntoSystem(1, step2);
    project.Modified = false;
    TChangeLog log;
    System(1).AddListener(&TChangeLog::Listener, &log);
    Type(Id::DrivePrice, QStringLiteral("4,200"));
    EXPECT_TRUE(editor.StoreEditorIntoSystem(1, step2));
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(System(1).DrivePrice(), 4200.0f);
    EXPECT_EQ(log.codes, std::vector<int>{8});
}

// 4500.5 goes to 4500 but 1001.5 goes to 1002. Likewise 12.5 gives 12, 5.5 gives 6, 98.5 gives 98
// and 1.5 gives 2. Only the efficiency field keeps its fraction.
TEST_F(SystemEditorStoreTest, WholeNumberFieldsRoundHalvesToEven)
{
    Load(1);
    Type(Id::DrivePrice, QStringLiteral("4500.5"));
    Type(Id::DriveInstallationCost, QStringLiteral("1001.5"));
    Type(Id::HoursPerDay, QStringLiteral("12.5"));
    Type(Id::DaysPerWeek, QStringLiteral("5.5"));
    Type(Id::HoursPerYear, QStringLiteral("8759.5"));
    Type(Id::FlowPercent(1), QStringLiteral("98.5"));
    Type(Id::FlowTime(1), QStringLiteral("1.5"));
    Type(Id::MotorEfficiency, QStringLiteral("95.25")); // not a whole-number field
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(System(1).DrivePrice(), 4500.0f);
    EXPECT_EQ(System(1).DriveInstallationCost(), 1002.0f);
    EXPECT_EQ(System(1).HoursPerDay(), 12);
    EXPECT_EQ(System(1).DaysPerWeek(), 6);
    EXPECT_EQ(System(1).HoursPerYear(), 8760);
    EXPECT_EQ(System(1).FlowPercent(1), 98);
    EXPECT_EQ(System(1).FlowTime(1), 2);
    EXPECT_EQ(System(1).MotorEfficiency(), 95.25f);
}

// 30 hours in a day passes the store unchanged, and the table keeps 30 as well.
TEST_F(SystemEditorStoreTest, ATypedValueIsStoredAsTypedWithoutARangeCheck)
{
    Load(1);
    Type(Id::HoursPerDay, QStringLiteral("30"));
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(System(1).HoursPerDay(), 30);
    EXPECT_EQ(table.Value(Id::HoursPerDay), 30.0f);
}

// Load formats numbers for display, so 40 shows as 40.0 and 7000 as 7,000. It also copies name,
// application, flow type, labels, peaks and the hours choice into the controls.
TEST_F(SystemEditorStoreTest, LoadFillsValuesControlsAndStepTwo)
{
    TNrxEnergySystem &system = System(2);
    system.SetApplicationType(ApplicationCode::Pump);
    system.SetFlowType(FlowTypeCode::InletVaneOrValve);
    system.SetSystemName("Supply pump");
    // The pull that starts a load gives every system the step-2 utility name.
    system.SetUtilityName("Old Power");
    System(1).SetUtilityName("Old Power");
    // Step 2 keeps the project's tariff, whatever the system holds.
    system.SetDemandChargeUnit(0);
    project.Utility.DemandChargeUnit = 1;
    project.Utility.UtilityName = QStringLiteral("City Power");
    system.SetMotorPowerHp(40);
    system.SetDrivePrice(7000);
    system.SetHoursSelection(1);
    system.SetHoursPerYear(6000);
    system.SetIsPeak(3, true);
    system.SetFlowPercentLabel(2, "Night");
    system.SetMotorPowerRebateInterval(0);
    system.SetAutoSearchChanged(true);
    analysis.SetIncentiveRebateInterval(0);
    analysis.SetIncentiveRebate(150);
    // Set to true here so the load has to overwrite it. Afterwards step2 holds the project's
    // utility name, false and the project's demand charge unit of 1.
    step2.utilityName = QStringLiteral("City Power");
    step2.incentiveOneTime = true;
    Load(2);

    EXPECT_EQ(editor.Controls.AppType.SelectedCode(-1), ApplicationCode::Pump);
    EXPECT_EQ(editor.ApplicationControls(), TApplicationControls::Pump);
    // For a pump, flow type InletVaneOrValve appears as the entry text Throttling Valve.
    EXPECT_EQ(editor.Controls.PumpFlowControl.SelectedText(), QStringLiteral("Throttling Valve"));
    EXPECT_EQ(editor.Controls.SystemIndentification, QStringLiteral("Supply pump"));
    // The controls are zero-based and the system's levels are one-based, so label 2 is
    // FlowLabels[1] and peak 3 is Peaks[2].
    EXPECT_EQ(editor.Controls.FlowLabels[1], QStringLiteral("Night"));
    EXPECT_TRUE(editor.Controls.Peaks[2]);
    EXPECT_FALSE(editor.Controls.IncentiveOneTime);
    // Hours selection 1 loads as per-year entry.
    EXPECT_EQ(editor.HoursEntry(), THoursEntry::PerYear);
    EXPECT_TRUE(editor.AutoSearchChanged());
    EXPECT_EQ(step2, (TEditorUtilityLink{QStringLiteral("City Power"), false, 1}));
    // System 1 was never loaded, yet it takes the new name, because the pull at load time renames
    // every system.
    EXPECT_EQ(System(1).UtilityName(), "City Power");
    EXPECT_EQ(Text(Id::MotorPower), QStringLiteral("40.0"));
    EXPECT_EQ(Text(Id::DrivePrice), QStringLiteral("7,000"));
    EXPECT_EQ(Text(Id::HoursPerYear), QStringLiteral("6,000"));
    EXPECT_EQ(Text(Id::IncentiveRebate), QStringLiteral("150.0"));
}

// In a kW project 100 HP shows as 74.6. Typing 373 kW stores 373 kW, which is 373 / 0.746 = 500
// HP.
TEST_F(SystemEditorStoreTest, MotorPowerTravelsInTheProjectsUnit)
{
    System(1).SetMotorPowerHp(100);
    analysis.SetPowerUnitKw(true);
    Load(1);
    EXPECT_EQ(Text(Id::MotorPower), QStringLiteral("74.6"));
    Type(Id::MotorPower, QStringLiteral("373"));
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_FLOAT_EQ(System(1).MotorPowerKw(), 373.0f);
    EXPECT_NEAR(System(1).MotorPowerHp(), 500.0f, 1e-3);
}

// Under a default TFeatureSwitches set, cooling towers are offered, and Initialise rebuilds the
// controls for that set. The load rewrites the flow type in the system itself, not only in the
// editor.
TEST_F(SystemEditorStoreTest, LoadingACoolingTowerSetsItAcrossTheLine)
{
    TSwitchesGuard all{TFeatureSwitches()};
    editor.Initialise();
    System(2).SetApplicationType(ApplicationCode::CoolingTower);
    System(2).SetFlowType(FlowTypeCode::OutletDamper);
    Load(2);
    EXPECT_EQ(System(2).FlowType(), FlowTypeCode::AcrossTheLine);
    EXPECT_TRUE(editor.DutyColumns().wetBulb);
}

// An outlet damper picked in the fan list is overridden, and across the line is stored both as the
// flow type and as the flag.
TEST_F(SystemEditorStoreTest, StoringACoolingTowerForcesAcrossTheLine)
{
    TSwitchesGuard all{TFeatureSwitches()};
    editor.Initialise();
    Load(1);
    editor.SelectApplication(ApplicationCode::CoolingTower);
    editor.Controls.FanFlowControl.SelectCode(FlowTypeCode::OutletDamper);
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(System(1).ApplicationType(), ApplicationCode::CoolingTower);
    EXPECT_EQ(System(1).FlowType(), FlowTypeCode::AcrossTheLine);
    EXPECT_TRUE(System(1).AcrossTheLine());
}

// Fans store the picked fan code, and across the line also sets the flag. A pump with no
// flow-control selection stores Custom2.
TEST_F(SystemEditorStoreTest, FlowControlOfFansAndPumps)
{
    Load(1);
    editor.SelectApplication(ApplicationCode::Fan);
    editor.Controls.FanFlowControl.SelectCode(FlowTypeCode::OutletDamper);
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(System(1).FlowType(), FlowTypeCode::OutletDamper);
    EXPECT_FALSE(System(1).AcrossTheLine());

    editor.Controls.FanFlowControl.SelectCode(FlowTypeCode::AcrossTheLine);
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_TRUE(System(1).AcrossTheLine());

    editor.SelectApplication(ApplicationCode::Pump);
    editor.Controls.PumpFlowControl.ClearSelection();
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(System(1).ApplicationType(), ApplicationCode::Pump);
    EXPECT_EQ(System(1).FlowType(), FlowTypeCode::Custom2);
}

TEST_F(SystemEditorStoreTest, StepTwoAndEditorChoicesReachProjectAndSystem)
{
    Load(1);
    step2 = {QStringLiteral("Grid Co"), false, 1};
    // The tariff a system takes is the project's, not what an edit holds uncommitted.
    project.Utility = {QStringLiteral("Grid Co"), 0.12f, 0.1f, 0.0f, 1};
    Type(Id::IncentiveRebate, QStringLiteral("500"));
    Type(Id::UtilityRate, QStringLiteral("0.50"));
    editor.Controls.IncentiveOneTime = false;
    editor.Controls.SystemIndentification = QStringLiteral("Tower fan");
    editor.Controls.Peaks[9] = true;
    editor.Controls.FlowLabels[3] = QStringLiteral("PEAK");
    // Chooses per-year hours, which is stored as hours selection 1.
    editor.YearSelect2Click();
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(analysis.IncentiveRebateInterval(), 0);
    EXPECT_EQ(analysis.IncentiveRebate(), 500.0f);
    EXPECT_EQ(System(1).UtilityName(), "Grid Co");
    EXPECT_EQ(System(2).UtilityName(), "Grid Co"); // every pull copies the name
    EXPECT_EQ(System(1).DemandChargeUnit(), 1);
    EXPECT_FLOAT_EQ(System(1).UtilityRate(), 0.12f);
    EXPECT_EQ(System(1).MotorPowerRebateInterval(), 0);
    EXPECT_EQ(System(1).SystemName(), "Tower fan");
    EXPECT_TRUE(System(1).IsPeak(10));
    EXPECT_EQ(System(1).FlowPercentLabel(4), "PEAK");
    EXPECT_EQ(System(1).HoursSelection(), 1);
}

// With the current and voltage inputs switched off, system 2's values, loaded last into the
// editor, must not carry into system 1.
TEST_F(SystemEditorStoreTest, SwitchedOffInputsKeepTheSystemsValues)
{
    System(1).SetMotorFla(30);
    System(1).SetMotorVoltage(1);
    System(2).SetMotorFla(55);
    System(2).SetMotorVoltage(2);
    Load(2);
    editor.StoreEditorIntoSystem(2, step2);
    Load(1);
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(System(1).MotorFla(), 30.0f);
    EXPECT_EQ(System(1).MotorVoltage(), 1);
    EXPECT_EQ(System(2).MotorFla(), 55.0f);
}

// Once enabled, current, voltage class and bypass are stored. The reload then sets Bypass_Option
// back to true from the system.
TEST_F(SystemEditorStoreTest, EnabledInputsAreStored)
{
    TSwitchesGuard enabled{
        RunTimeWith({TFeature::MotorFla, TFeature::MotorVoltage, TFeature::BypassRequired})};
    Load(1);
    Type(Id::MotorFla, QStringLiteral("12.5"));
    editor.Controls.VoltageClass.SelectCode(2);
    editor.Controls.Bypass_Option = true;
    editor.StoreEditorIntoSystem(1, step2);
    EXPECT_EQ(System(1).MotorFla(), 12.5f);
    EXPECT_EQ(System(1).MotorVoltage(), 2);
    EXPECT_EQ(System(1).BypassRequired(), 1);
    editor.Controls.Bypass_Option = false;
    Load(1);
    EXPECT_TRUE(editor.Controls.Bypass_Option);
}

// Both load and store refuse slot 0, and load refuses slot 251; none of these calls marks the
// project modified.
TEST_F(SystemEditorStoreTest, MissingSlotsAreRefused)
{
    EXPECT_FALSE(editor.LoadSystemIntoEditor(0, step2));
    EXPECT_FALSE(editor.LoadSystemIntoEditor(251, step2));
    EXPECT_FALSE(editor.StoreEditorIntoSystem(0, step2));
    EXPECT_FALSE(project.Modified);
}

} // namespace

namespace {

// The static head row carries the system's share both ways; a value typed and not yet
// checked is held to 0..90, and a cooling tower keeps none.
TEST_F(SystemEditorStoreTest, StaticHeadShareTravelsWithinItsLimits)
{
    // The old guard is released before the new one is built. Initialise then rebuilds the controls
    // so that cooling towers are offered.
    switches.reset();
    switches = std::make_unique<TSwitchesGuard>(RunTimeWith({TFeature::CoolingTower}));
    editor.Initialise();
    struct TCase
    {
        int application;
        const char16_t *typed;
        std::int16_t stored;
    };
    const TCase cases[] = {
        {ApplicationCode::Pump, u"35", 35},        {ApplicationCode::Fan, u"0", 0},
        {ApplicationCode::Fan, u"250", 90},        {ApplicationCode::Pump, u"-3", 0},
        {ApplicationCode::CoolingTower, u"40", 0},
    };
    // Each case starts from a share of 20, shown as "20". Typed 250 is held to 90 and -3 to 0, and
    // a cooling tower stores 0 whatever was typed.
    for (const TCase &c : cases) {
        // Tags any failure with the text that was typed.
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        System(1).SetApplicationType(c.application);
        System(1).SetStaticHeadShare(20);
        Load(1);
        EXPECT_EQ(Text(Id::StaticHeadShare), QStringLiteral("20"));
        Type(Id::StaticHeadShare, QString::fromUtf16(c.typed));
        editor.StoreEditorIntoSystem(1, step2);
        // ASSERT stops this case if the store changed the application, since the expected share
        // depends on it.
        ASSERT_EQ(System(1).ApplicationType(), c.application);
        EXPECT_EQ(System(1).StaticHeadShare(), c.stored);
    }
}

} // namespace

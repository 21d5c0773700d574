/*
 * Exercises the system editor's interactive side, without storing into a system. It covers initial
 * selections, duty-cycle checks and their display, restoring an application's standard profile,
 * and the A-numbered Enter/Exit handlers that clamp, reformat and estimate motor values.
 * Incentive-unit limits, key filters, and row and column visibility are covered too. Tests type
 * into fields, call a handler, then check the table text, the messages shown or beeped, and
 * signals counted through QObject::connect. UseSwitches swaps the switch guard and must
 * re-initialise the editor afterwards.
 */
#include "SystemEditorFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Id = ParameterId;

// The profile Restore brings back for a fan: flows fall by 10 from 100 to 10, and the times sum to
// 100.
constexpr std::array<int, 10> StandardFlows{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
constexpr std::array<int, 10> StandardTimes{1, 2, 9, 17, 24, 17, 13, 11, 6, 0};

class SystemEditorTest : public SystemEditorFixture
{
protected:
    // The old guard is released before the new one is built, so the two never coexist, and
    // Initialise rebuilds the controls for the new set.
    void UseSwitches(const TFeatureSwitches &set)
    {
        switches.reset();
        switches = std::make_unique<TSwitchesGuard>(set);
        editor.Initialise();
    }
};

// A new editor selects the first entry of each list: fan, across the line, $/HP and 208. Hours are
// entered per day.
TEST_F(SystemEditorTest, CreationSelectsTheFirstEntries)
{
    EXPECT_EQ(editor.Controls.AppType.SelectedCode(-1), ApplicationCode::Fan);
    EXPECT_EQ(editor.Controls.FanFlowControl.SelectedCode(-1), FlowTypeCode::AcrossTheLine);
    EXPECT_EQ(editor.Controls.IncentiveUnit.SelectedText(), QStringLiteral("$/HP"));
    EXPECT_EQ(editor.Controls.VoltageClass.SelectedText(), QStringLiteral("208"));
    EXPECT_EQ(editor.ApplicationControls(), TApplicationControls::Fan);
    EXPECT_EQ(editor.HoursEntry(), THoursEntry::PerDay);
}

// The standard profile totals 100% and has no duplicate flows, so validation passes without a
// message. The chart has 9 bars.
TEST_F(SystemEditorTest, ValidDutyCycleShowsNothing)
{
    EXPECT_TRUE(editor.ValidateDutyCycle(false));
    EXPECT_TRUE(messages.Shown().empty());
    const TDutyCycleDisplay &display = editor.DutyCycleDisplay();
    EXPECT_EQ(display.total, QStringLiteral("100%"));
    EXPECT_EQ(display.totalColour, TDutyCycleColour::Black);
    EXPECT_EQ(display.duplicateMarker, QString());
    EXPECT_EQ(display.chart.barColour, TDutyCycleColour::Blue);
    EXPECT_EQ(display.chart.chart.bars.size(), 9u);
}

// Level 3's time goes from 9 to 4 and level 10 is already 0, so the total is 100 - 5 = 95%. Silent
// validation fails quietly, loud validation shows one error, and the total and the bars turn red.
TEST_F(SystemEditorTest, WrongTotalIsReportedUnlessSilent)
{
    Type(Id::FlowTime(3), QStringLiteral("4"));
    Type(Id::FlowTime(10), QString()); // empty counts as 0
    EXPECT_FALSE(editor.ValidateDutyCycle(true));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(editor.ValidateDutyCycle(false));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Error);
    EXPECT_EQ(messages.Shown().front().text,
              QStringLiteral("Total Duty Cycle Percentages should equal 100%\n"
                             "Percentages entered currently equal: 95%"));
    EXPECT_EQ(editor.DutyCycleDisplay().total, QStringLiteral("95%"));
    EXPECT_EQ(editor.DutyCycleDisplay().totalColour, TDutyCycleColour::Red);
    EXPECT_EQ(editor.DutyCycleDisplay().chart.barColour, TDutyCycleColour::Red);
}

// Level 7's flow of 50 repeats level 6. Level 1 loses its 1, giving a total of 99%, yet only the
// duplicate message is shown.
TEST_F(SystemEditorTest, DuplicateIsReportedAloneAndMarked)
{
    Type(Id::FlowPercent(7), QStringLiteral("50"));
    Type(Id::FlowTime(1), QStringLiteral("0"));
    EXPECT_FALSE(editor.ValidateDutyCycle(false));
    EXPECT_EQ(messages.ShownTexts(),
              QStringList{QStringLiteral("Duplicate Flow Percentage entered!\n"
                                         "Please re-enter Flow Percentages or click Restore "
                                         "button.")});
    EXPECT_EQ(editor.DutyCycleDisplay().duplicateMarker, QStringLiteral("Duplicate"));
    EXPECT_EQ(editor.DutyCycleDisplay().total, QStringLiteral("99%"));
}

// Peaks[6] is level 7's box, which lets it share 50 with level 6. Ticking level 6's box as well
// makes the two collide again.
TEST_F(SystemEditorTest, TheAltBoxesMakeARepeatedFlowAcceptable)
{
    Type(Id::FlowPercent(7), QStringLiteral("50"));
    editor.Controls.Peaks[6] = true;
    EXPECT_TRUE(editor.ValidateDutyCycle(false));
    editor.Controls.Peaks[5] = true;
    EXPECT_FALSE(editor.ValidateDutyCycle(true));
    EXPECT_EQ(editor.DutyCycleDisplay().duplicateMarker, QStringLiteral("Duplicate"));
}

// 250 is clamped to 100 with one beep, and the total becomes 100 - 1 + 100 = 199% without any
// message.
TEST_F(SystemEditorTest, LeavingADutyCycleFieldClampsAndChecksSilently)
{
    Type(Id::FlowTime(1), QStringLiteral("250"));
    editor.A116Exit(Id::FlowTime(1));
    EXPECT_EQ(Text(Id::FlowTime(1)), QStringLiteral("100"));
    EXPECT_EQ(messages.BeepCount(), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(editor.DutyCycleDisplay().total, QStringLiteral("199%"));
}

// After a custom profile with duplicate flows of 100, Restore writes the standard profile back,
// clears the marker and emits exactly one display change.
TEST_F(SystemEditorTest, RestoreBringsBackTheApplicationsProfile)
{
    SetDutyCycle({100, 100, 0, 0, 0, 0, 0, 0, 0, 0}, {50, 40, 0, 0, 0, 0, 0, 0, 0, 0});
    editor.ValidateDutyCycle(true);
    int shown = 0;
    QObject::connect(&editor, &TSystemEditor::DutyCycleDisplayChanged, [&shown] { ++shown; });
    editor.RestoreButtonClick();
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(Text(Id::FlowPercent(level)), QString::number(StandardFlows[level - 1]));
        EXPECT_EQ(Text(Id::FlowTime(level)), QString::number(StandardTimes[level - 1]));
    }
    EXPECT_EQ(editor.DutyCycleDisplay().duplicateMarker, QString());
    EXPECT_EQ(editor.DutyCycleDisplay().total, QStringLiteral("100%"));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(messages.Shown().empty());
}

// With no application selected there is no profile to bring back, so the typed 7 stays.
TEST_F(SystemEditorTest, RestoreWithoutApplicationDoesNothing)
{
    editor.Controls.AppType.ClearSelection();
    Type(Id::FlowTime(1), QStringLiteral("7"));
    editor.RestoreDutyCycleDefaults();
    EXPECT_EQ(Text(Id::FlowTime(1)), QStringLiteral("7"));
}

// Asking for the controls already shown returns false and emits nothing. AppTypeChange(1) switches
// to pump, so selecting pump again adds no second signal.
TEST_F(SystemEditorTest, ApplicationControlsIgnoreARepeatedRequest)
{
    int applied = 0;
    QObject::connect(&editor, &TSystemEditor::ApplicationControlsChanged,
                     [&applied] { ++applied; });
    EXPECT_FALSE(editor.SetApplicationControls(TApplicationControls::Fan));
    editor.AppTypeChange(1);
    EXPECT_EQ(editor.ApplicationControls(), TApplicationControls::Pump);
    editor.SelectApplication(ApplicationCode::Pump);
    EXPECT_EQ(applied, 1);
    // Not offered while running: the selection and the controls stay.
    editor.SelectApplication(ApplicationCode::CoolingTower);
    EXPECT_EQ(editor.Controls.AppType.SelectedCode(-1), ApplicationCode::Pump);
    EXPECT_EQ(applied, 1);
}

// Under a default switch set, a cooling tower shows the wet-bulb column and hides the flow-control
// row.
TEST_F(SystemEditorTest, WetBulbColumnOnlyForCoolingTowers)
{
    UseSwitches(TFeatureSwitches());
    editor.SelectApplication(ApplicationCode::CoolingTower);
    EXPECT_TRUE(editor.DutyColumns().wetBulb);
    EXPECT_FALSE(editor.ApplicationView().flowControlRow);
    editor.SelectApplication(ApplicationCode::Fan);
    EXPECT_FALSE(editor.DutyColumns().wetBulb);
}

// A second click on the per-year button emits nothing. Per-year shows row A137 and hides A101, and
// going back to per day makes two signals in all.
TEST_F(SystemEditorTest, HoursChoice)
{
    int shown = 0;
    QObject::connect(&editor, &TSystemEditor::HoursEntryChanged, [&shown] { ++shown; });
    editor.YearSelect2Click();
    editor.YearSelect2Click();
    EXPECT_EQ(editor.HoursEntry(), THoursEntry::PerYear);
    const std::vector<TEditorGroup> groups = editor.Groups();
    EXPECT_TRUE(FindRow(groups, QStringLiteral("A137"))->visible);
    EXPECT_FALSE(FindRow(groups, QStringLiteral("A101"))->visible);
    editor.YearSelect1Click();
    EXPECT_EQ(editor.HoursEntry(), THoursEntry::PerDay);
    EXPECT_EQ(shown, 2);
}

class MotorPowerExitTest : public SystemEditorTest
{
protected:
    // Enables motor defaults, current and voltage. Voltage code 2 is the 480 class.
    void SetUp() override
    {
        SystemEditorTest::SetUp();
        UseSwitches(
            RunTimeWith({TFeature::MotorDefaults, TFeature::MotorFla, TFeature::MotorVoltage}));
        editor.Controls.VoltageClass.SelectCode(2); // "480"
    }

    // Wraps the edit in the enter and exit handlers so the exit can compare against the value seen
    // on entry.
    void ChangePower(const QString &text)
    {
        editor.A108Enter();
        Type(Id::MotorPower, text);
        editor.A108Exit();
    }
};

// Going from 20 to 10 HP estimates 91.5% and 13.4 A, and clears the search-changed flag.
TEST_F(MotorPowerExitTest, NewPowerEstimatesEfficiencyAndCurrent)
{
    ASSERT_EQ(Text(Id::MotorPower), QStringLiteral("20.0"));
    editor.SetAutoSearchChanged(true);
    ChangePower(QStringLiteral("10"));
    EXPECT_EQ(Text(Id::MotorPower), QStringLiteral("10.0"));
    EXPECT_EQ(Text(Id::MotorEfficiency), QStringLiteral("91.5"));
    EXPECT_EQ(Text(Id::MotorFla), QStringLiteral("13.4"));
    EXPECT_FALSE(editor.AutoSearchChanged());
}

// Efficiency is still estimated, but the current stays at the 4.0 it showed before the edit.
TEST_F(MotorPowerExitTest, NoCurrentFrom500HorsePower)
{
    ChangePower(QStringLiteral("600"));
    EXPECT_EQ(Text(Id::MotorEfficiency), QStringLiteral("95.8"));
    EXPECT_EQ(Text(Id::MotorFla), QStringLiteral("4.0"));
}

// Retyping the same 20.0 counts as no change, so the typed efficiency and the flag both stay.
TEST_F(MotorPowerExitTest, AnUnchangedPowerEstimatesNothing)
{
    Type(Id::MotorEfficiency, QStringLiteral("97.0"));
    editor.SetAutoSearchChanged(true);
    ChangePower(QStringLiteral("20.0"));
    EXPECT_EQ(Text(Id::MotorEfficiency), QStringLiteral("97.0"));
    EXPECT_TRUE(editor.AutoSearchChanged());
}

// 3730 kW is 3730 / 0.746 = 5000 HP, the clamp that 6000 runs into, with one beep.
TEST_F(MotorPowerExitTest, KilowattProjectClampsAndConverts)
{
    analysis.SetPowerUnitKw(true);
    ChangePower(QStringLiteral("6000"));
    EXPECT_EQ(Text(Id::MotorPower), QStringLiteral("3,730.0"));
    EXPECT_EQ(messages.BeepCount(), 1);
    // 7.5 kW is 10.05 HP: 14.07 A at 460 V, x 0.96.
    ChangePower(QStringLiteral("7.5"));
    EXPECT_EQ(Text(Id::MotorEfficiency), QStringLiteral("91.5"));
    EXPECT_EQ(Text(Id::MotorFla), QStringLiteral("13.5"));
}

TEST_F(SystemEditorTest, MotorDefaultsAreOffWhileRunning)
{
    editor.A108Enter();
    Type(Id::MotorPower, QStringLiteral("10"));
    editor.A108Exit();
    EXPECT_EQ(Text(Id::MotorEfficiency), QStringLiteral("95.0"));
    EXPECT_EQ(Text(Id::MotorFla), QStringLiteral("4.0"));
}

// An unchanged efficiency keeps the flag false. 120 is clamped to 100.0 and sets the flag, and so
// does a new drive price.
TEST_F(SystemEditorTest, ChangedEfficiencyOrCostMarksTheSearchAsChanged)
{
    editor.A110Enter();
    editor.A110Exit(Id::MotorEfficiency);
    EXPECT_FALSE(editor.AutoSearchChanged());
    editor.A110Enter();
    Type(Id::MotorEfficiency, QStringLiteral("120"));
    editor.A110Exit(Id::MotorEfficiency);
    EXPECT_EQ(Text(Id::MotorEfficiency), QStringLiteral("100.0"));
    EXPECT_TRUE(editor.AutoSearchChanged());

    editor.SetAutoSearchChanged(false);
    editor.A112Enter();
    Type(Id::DrivePrice, QStringLiteral("4500"));
    editor.A112Exit(Id::DrivePrice);
    EXPECT_EQ(Text(Id::DrivePrice), QStringLiteral("4,500"));
    EXPECT_TRUE(editor.AutoSearchChanged());
}

// A new current does the opposite of efficiency and clears the flag.
TEST_F(SystemEditorTest, ChangedCurrentAsksForANewSearch)
{
    editor.SetAutoSearchChanged(true);
    editor.A109Enter();
    Type(Id::MotorFla, QStringLiteral("30"));
    editor.A109Exit(Id::MotorFla);
    EXPECT_EQ(Text(Id::MotorFla), QStringLiteral("30.0"));
    EXPECT_FALSE(editor.AutoSearchChanged());
}

class IncentiveUnitTest : public SystemEditorTest
{
protected:
    void SetUp() override
    {
        SystemEditorTest::SetUp();
        UseSwitches(RunTimeWith({TFeature::RebatePerSystem}));
    }
};

// 300 passes as a per-system amount. Switching back to the per-power unit clamps it to 250 with
// one beep.
TEST_F(IncentiveUnitTest, PerPowerUnitAtMost250)
{
    editor.IncentiveUnitChange(1); // "/system"
    Type(Id::MotorPowerRebate, QStringLiteral("300"));
    editor.A112Exit(Id::MotorPowerRebate);
    EXPECT_EQ(Text(Id::MotorPowerRebate), QStringLiteral("300.0"));
    EXPECT_EQ(messages.BeepCount(), 0);
    editor.IncentiveUnitChange(0);
    EXPECT_EQ(Text(Id::MotorPowerRebate), QStringLiteral("250.0"));
    EXPECT_EQ(messages.BeepCount(), 1);
}

// Per-system rebates are capped at 9,999.
TEST_F(IncentiveUnitTest, PerSystemUpTo9999)
{
    editor.IncentiveUnitChange(1);
    Type(Id::MotorPowerRebate, QStringLiteral("12000"));
    editor.A112Exit(Id::MotorPowerRebate);
    EXPECT_EQ(Text(Id::MotorPowerRebate), QStringLiteral("9,999.0"));
}

// A null QChar drops the key: backspace in a combo, and =, [ or ] in a project name. Flow labels
// from level 4 are upper-cased, accented letters included, while level 3 keeps its case.
TEST_F(SystemEditorTest, KeyFilters)
{
    const QChar backspace(0x08);
    EXPECT_EQ(TSystemEditor::ComboLock(backspace), QChar());
    EXPECT_EQ(TSystemEditor::ComboLock(u'a'), QChar(u'a'));
    for (char16_t key : {u'=', u'[', u']'})
        EXPECT_EQ(TSystemEditor::ProjectNameKeyPress(key), QChar());
    EXPECT_EQ(TSystemEditor::ProjectNameKeyPress(u'('), QChar(u'('));
    EXPECT_EQ(TSystemEditor::FlowLabelKeyPress(3, u'a'), QChar(u'a'));
    EXPECT_EQ(TSystemEditor::FlowLabelKeyPress(4, u'a'), QChar(u'A'));
    EXPECT_EQ(TSystemEditor::FlowLabelKeyPress(10, u'\u00e9'), QChar(u'\u00c9'));
}

// The graph opens only on a valid duty cycle, and a failure shows one message. In a multi-system
// project the button is hidden, and a click returns false with no further message.
TEST_F(SystemEditorTest, GraphButtonOnlyInASingleSystemProject)
{
    EXPECT_TRUE(editor.DutyCycleButtonClick());
    Type(Id::FlowTime(1), QStringLiteral("0"));
    EXPECT_FALSE(editor.DutyCycleButtonClick());
    EXPECT_EQ(messages.Shown().size(), 1u);
    project.ProjectType = MultiSystemProject;
    EXPECT_FALSE(editor.DutyColumns().graphButton);
    EXPECT_FALSE(editor.DutyCycleButtonClick());
    EXPECT_EQ(messages.Shown().size(), 1u);
}

// The reset ignores the duplicate made at level 2 and shows "100 %", with a space, in black.
TEST_F(SystemEditorTest, ResetMarkersForLeavingWithoutStoring)
{
    Type(Id::FlowPercent(2), QStringLiteral("100"));
    editor.ValidateDutyCycle(true);
    editor.ResetDutyCycleMarkers();
    EXPECT_EQ(editor.DutyCycleDisplay().duplicateMarker, QString());
    EXPECT_EQ(editor.DutyCycleDisplay().total, QStringLiteral("100 %"));
    EXPECT_EQ(editor.DutyCycleDisplay().totalColour, TDutyCycleColour::Black);
}

// Currency mode 0 with kW gives the €/kW text. Custom method names show only under a set that
// offers them: after UseSwitches, fan entries 3 and 4 become A and B with codes 2 and 3.
TEST_F(SystemEditorTest, UnitTextsFollowTheProject)
{
    project.Globals.CurrencyMode = 0;
    analysis.SetPowerUnitKw(true);
    editor.RefreshIncentiveUnitTexts();
    EXPECT_EQ(editor.Controls.IncentiveUnit.SelectedText(), QStringLiteral("\u20AC/kW"));
    editor.SetCustomMethodNames(QStringLiteral("A"), QStringLiteral("B"));
    UseSwitches(TFeatureSwitches());
    editor.SetCustomMethodNames(QStringLiteral("A"), QStringLiteral("B"));
    const TCodedEntries &fan = editor.Controls.FanFlowControl.Entries();
    EXPECT_EQ(fan.at(3), (TCodedEntry{QStringLiteral("A"), 2}));
    EXPECT_EQ(fan.at(4), (TCodedEntry{QStringLiteral("B"), 3}));
}

} // namespace

/*
 * Drives the system editor's panel as a user does, typing into fields and leaving them, clicking
 * boxes and buttons, and reads back the shown text, the duty-cycle total and its colour, the
 * chart, and the values held by the editor or the system. Most cases start from the fixture's
 * default duty cycle, whose time shares total 100%; the totals traced below show that level 1
 * holds 1 and level 10 holds 0. Loading and storing a system go through LoadSystemIntoEditor and
 * StoreEditorIntoSystem with the same utility link, and the table pushes its values into the
 * fields in between.
 */
#include "SystemEditorPanelFixture.h"
#include "workspace/editor/DutyCycleChartView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

namespace Id = ParameterId;

class SystemEditorPanelTest : public SystemEditorPanelFixture
{
protected:
    // The panel signals the duty-cycle check's result through the colour of the total label's
    // text.
    QColor TotalColour()
    {
        return Control<QLabel>(QStringLiteral("TotalDutyCycle"))
            ->palette()
            .color(QPalette::WindowText);
    }
    QString Total() { return Control<QLabel>(QStringLiteral("TotalDutyCycle"))->text(); }
    QString DuplicateMarker() { return Control<QLabel>(QStringLiteral("DuplicateLabel"))->text(); }
    // Converts a duty-cycle colour through RgbOf so it compares with a palette colour or a grabbed
    // pixel.
    static QColor Rgb(TDutyCycleColour colour)
    {
        return QColor::fromRgb(static_cast<QRgb>(RgbOf(colour)));
    }
};

// Leaving a field checks its range with the project's limits; the value is shown
// clamped and formatted, with a beep.
TEST_F(SystemEditorPanelTest, LeavingAFieldRunsItsRangeCheck)
{
    struct TCase
    {
        int id;
        const char16_t *typed;
        const char16_t *shown;
        bool beeps;
    };
    // MotorPower caps at 5,000; HoursPerDay lifts 0 to 1; the rebate caps at 250; a time share
    // caps at 100; DrivePrice drops the letter, keeps 1234 and does not beep since that is in
    // range.
    const TCase cases[] = {
        {Id::MotorPower, u"6000", u"5,000.0", true}, {Id::MotorPower, u"75", u"75.0", false},
        {Id::HoursPerDay, u"0", u"1", true},         {Id::MotorPowerRebate, u"300", u"250.0", true},
        {Id::FlowTime(3), u"150", u"100", true},     {Id::DrivePrice, u"12x34", u"1,234", false},
    };
    for (const TCase &c : cases) {
        // Beeps are compared before and after each case, as earlier cases in the loop have already
        // beeped.
        const int beeps = messages.BeepCount();
        TypeAndLeave(c.id, QString::fromUtf16(c.typed));
        EXPECT_EQ(Field(c.id)->text(), QString::fromUtf16(c.shown)) << c.id;
        EXPECT_EQ(messages.BeepCount() > beeps, c.beeps) << c.id;
    }
    // The parameter follows at the next pull only.
    EXPECT_FLOAT_EQ(table->Value(Id::MotorPower), 20.0f);
}

TEST_F(SystemEditorPanelTest, PowerLimitFollowsTheProjectsUnit)
{
    analysis.SetPowerUnitKw(true);
    // In kW the 5,000 HP cap becomes 5,000 × 0.746 = 3,730.
    TypeAndLeave(Id::MotorPower, QStringLiteral("6000"));
    EXPECT_EQ(Field(Id::MotorPower)->text(), QStringLiteral("3,730.0"));
}

// The incentive's maximum depends on its unit: changing the unit checks the field again.
TEST_F(SystemEditorPanelTest, IncentiveUnitChangeChecksTheIncentive)
{
    CreateWindow(AllEnabled());
    // Index 0 is $/HP; index 1 allows 300 where $/HP stops at 250.
    auto *unit = Control<QComboBox>(QStringLiteral("cboStp3_EditSyst_UtilMotrPowrRebt_Unit"));
    ASSERT_EQ(unit->count(), 2);
    EXPECT_EQ(unit->itemText(0), QStringLiteral("$/HP"));
    unit->setCurrentIndex(1);
    TypeAndLeave(Id::MotorPowerRebate, QStringLiteral("300"));
    EXPECT_EQ(Field(Id::MotorPowerRebate)->text(), QStringLiteral("300.0"));
    // Switching the unit back reruns the range check on the field's current text, clamping 300 to
    // 250.
    unit->setCurrentIndex(0);
    EXPECT_EQ(editor->Controls.IncentiveUnit.SelectedIndex(), 0);
    EXPECT_EQ(Field(Id::MotorPowerRebate)->text(), QStringLiteral("250.0"));
}

TEST_F(SystemEditorPanelTest, TotalFollowsTheTypedTimeShares)
{
    EXPECT_EQ(Total(), QStringLiteral("100%"));
    EXPECT_EQ(TotalColour(), Rgb(TDutyCycleColour::Black));
    // Level 3 held 9, so 30 there gives 100 − 9 + 30 = 121%; over 100, the label and the chart
    // both turn red.
    TypeAndLeave(Id::FlowTime(3), QStringLiteral("30"));
    EXPECT_EQ(Total(), QStringLiteral("121%"));
    EXPECT_EQ(TotalColour(), Rgb(TDutyCycleColour::Red));
    auto *chart = Control<TDutyCycleChartView>(QStringLiteral("DutyChart"));
    EXPECT_EQ(chart->Chart().barColour, TDutyCycleColour::Red);
    EXPECT_TRUE(messages.Shown().empty()) << "the check on leaving a field is silent";

    // An empty field counts as zero: 121 − 30 = 91%.
    TypeAndLeave(Id::FlowTime(3), QString());
    EXPECT_EQ(Total(), QStringLiteral("91%"));
    // Level 10 started at 0, so 9 there brings the total back to 100% and the chart to blue.
    TypeAndLeave(Id::FlowTime(10), QStringLiteral("9"));
    EXPECT_EQ(Total(), QStringLiteral("100%"));
    EXPECT_EQ(TotalColour(), Rgb(TDutyCycleColour::Black));
    EXPECT_EQ(chart->Chart().barColour, TDutyCycleColour::Blue);
}

// A repeated flow is a duplicate while both rows use the same rate.
TEST_F(SystemEditorPanelTest, DuplicateMarkerFollowsTheAltBoxes)
{
    // All switches are needed, since under the run-time switches the flow fields are read-only.
    CreateWindow(AllEnabled());
    // Level 7 gets 50, which level 6 already holds, so two rows repeat a flow.
    TypeAndLeave(Id::FlowPercent(7), QStringLiteral("50"));
    EXPECT_EQ(DuplicateMarker(), QStringLiteral("Duplicate"));
    auto *peak40 = Control<QCheckBox>(QStringLiteral("Peak40"));
    // Peak40 is level 7's box (110 − 10·7), held in Peaks[6] as that array counts from 0; the two
    // rows now use different rates, so the duplicate clears.
    QTest::mouseClick(peak40, Qt::LeftButton, {}, QPoint(2, peak40->height() / 2));
    EXPECT_TRUE(editor->Controls.Peaks[6]);
    EXPECT_EQ(DuplicateMarker(), QString());
    // Checking level 6's box puts both rows on the same rate again.
    Control<QCheckBox>(QStringLiteral("Peak50"))->setChecked(true);
    EXPECT_EQ(DuplicateMarker(), QStringLiteral("Duplicate"));
    // Flows do not enter the total, which stays at 100%.
    EXPECT_EQ(Total(), QStringLiteral("100%"));
}

TEST_F(SystemEditorPanelTest, RestoreBringsBackTheDefaultProfile)
{
    // Level 1 held 1, so 50 there gives 100 − 1 + 50 = 149%.
    TypeAndLeave(Id::FlowTime(1), QStringLiteral("50"));
    EXPECT_EQ(Total(), QStringLiteral("149%"));
    QTest::mouseClick(Control<QWidget>(QStringLiteral("RestoreButton")), Qt::LeftButton);
    EXPECT_EQ(Field(Id::FlowTime(1))->text(), QStringLiteral("1"));
    EXPECT_EQ(Total(), QStringLiteral("100%"));
}

// The chart is painted in the colour of the check: blue bars for a complete duty cycle,
// red ones otherwise.
TEST_F(SystemEditorPanelTest, ChartIsPaintedInTheColourOfTheCheck)
{
    auto *chart = Control<TDutyCycleChartView>(QStringLiteral("DutyChart"));
    auto countOf = [chart](const QColor &colour) {
        // grab renders the widget, so the count is of pixels actually painted in exactly that
        // colour.
        const QImage image = chart->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    };
    // Nine bars for ten levels: level 10's share starts at zero and a zero share gets no bar, as
    // zeroing level 5 shows next.
    EXPECT_EQ(chart->Chart().chart.bars.size(), 9u);
    EXPECT_GT(countOf(Rgb(TDutyCycleColour::Blue)), 0);
    EXPECT_EQ(countOf(Rgb(TDutyCycleColour::Red)), 0);
    // Level 5 had a bar, so its share was above zero; zeroing it removes the bar and takes the
    // total under 100, turning every bar red.
    TypeAndLeave(Id::FlowTime(5), QStringLiteral("0"));
    EXPECT_EQ(chart->Chart().chart.bars.size(), 8u);
    EXPECT_EQ(countOf(Rgb(TDutyCycleColour::Blue)), 0);
    EXPECT_GT(countOf(Rgb(TDutyCycleColour::Red)), 0);
}

TEST_F(SystemEditorPanelTest, KeyFiltersOfTheInputs)
{
    CreateWindow(AllEnabled());
    struct TCase
    {
        const char16_t *control;
        const char16_t *typed;
        const char16_t *kept;
    };
    // Brackets and = are dropped from the name; in the numbers letters are dropped while digits,
    // the point and the minus are kept.
    const TCase cases[] = {
        {u"SystemIndentification", u"AHU [1]=main", u"AHU 1main"},
        {u"A108", u"1x2.5e", u"12.5"},
        {u"A116", u"-7a", u"-7"},
    };
    for (const TCase &c : cases) {
        auto *edit = Control<QLineEdit>(QString::fromUtf16(c.control));
        Focus(edit);
        edit->clear();
        // keyClicks sends each character as a key event, so each control's key filter applies just
        // as when the user types.
        QTest::keyClicks(edit, QString::fromUtf16(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf16(c.kept));
    }
    // Flow labels from the fourth row on are upper case.
    for (int level : {1, 4}) {
        auto *box =
            Control<QComboBox>(QStringLiteral("ccbStp3_EditSyst_FlowPercLabl%1").arg(level));
        Focus(box->lineEdit());
        QTest::keyClicks(box->lineEdit(), QStringLiteral("peak"));
        // FlowLabels counts from 0, hence level − 1.
        EXPECT_EQ(editor->Controls.FlowLabels[static_cast<std::size_t>(level - 1)],
                  level == 1 ? QStringLiteral("peak") : QStringLiteral("PEAK"));
    }
}

// A system loaded into the editor shows in the widgets; what the user changes there is
// stored back into the system.
TEST_F(SystemEditorPanelTest, LoadAndStoreThroughTheWidgets)
{
    CreateWindow(AllEnabled());
    // Each setter below has a widget checked after loading; SetIsPeak and SetFlowPercentLabel take
    // the level counted from 1, so levels 2 and 3 reach Peak90 and FlowPercLabl3.
    TNrxEnergySystem &system = *analysis.System(1);
    system.SetSystemName("Cooling water");
    system.SetApplicationType(ApplicationCode::Pump);
    system.SetFlowType(FlowTypeCode::InletVaneOrValve);
    system.SetMotorPowerHp(30);
    system.SetHoursSelection(1);
    system.SetHoursPerYear(5000);
    system.SetIsPeak(2, true);
    system.SetFlowPercentLabel(3, "Night");
    system.SetMotorPowerRebateInterval(0);
    TEditorUtilityLink step2;
    ASSERT_TRUE(editor->LoadSystemIntoEditor(1, step2));
    // The number fields such as MotorPower and HoursPerYear are read only after this push.
    table->PushValuesIntoFields();
    editor->ValidateDutyCycle(true);

    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("SystemIndentification"))->text(),
              QStringLiteral("Cooling water"));
    EXPECT_EQ(Control<QComboBox>(QStringLiteral("AppType"))->currentText(), QStringLiteral("Pump"));
    // InletVaneOrValve shows in the pump list as Throttling Valve; index 0 of that list is stored
    // back below as AcrossTheLine.
    EXPECT_EQ(Control<QComboBox>(QStringLiteral("PumpFlowControl"))->currentText(),
              QStringLiteral("Throttling Valve"));
    EXPECT_EQ(Field(Id::MotorPower)->text(), QStringLiteral("30.0"));
    // HoursSelection 1 checks the second radio and shows the Hrs2 row in place of Hrs1.
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("YearSelect2"))->isChecked());
    EXPECT_FALSE(Control<QWidget>(QStringLiteral("Hrs1"))->isVisible());
    EXPECT_TRUE(Control<QWidget>(QStringLiteral("Hrs2"))->isVisible());
    EXPECT_EQ(Field(Id::HoursPerYear)->text(), QStringLiteral("5,000"));
    EXPECT_TRUE(Control<QCheckBox>(QStringLiteral("Peak90"))->isChecked());
    EXPECT_EQ(Control<QComboBox>(QStringLiteral("ccbStp3_EditSyst_FlowPercLabl3"))->currentText(),
              QStringLiteral("Night"));
    // Rebate interval 0 checks the yearly radio; clicking Once below stores 1.
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("rbtStp3_EditSyst_UtilMotrPowrRebt_Year"))
                    ->isChecked());

    Control<QLineEdit>(QStringLiteral("SystemIndentification"))->setText(QStringLiteral("CW 2"));
    Control<QCheckBox>(QStringLiteral("Peak90"))->setChecked(false);
    Control<QRadioButton>(QStringLiteral("YearSelect1"))->click();
    Control<QComboBox>(QStringLiteral("PumpFlowControl"))->setCurrentIndex(0);
    Control<QComboBox>(QStringLiteral("VoltageClass"))->setCurrentIndex(2);
    Control<QRadioButton>(QStringLiteral("rbtStp3_EditSyst_UtilMotrPowrRebt_Once"))->click();
    TypeAndLeave(Id::HoursPerDay, QStringLiteral("16"));
    // Typed and not yet checked: stored as typed.
    Field(Id::DrivePrice)->setText(QStringLiteral("4,500"));
    // DrivePrice is parsed from its text with the separator, so 4,500 is stored as 4500 even
    // though no check ran on it.
    ASSERT_TRUE(editor->StoreEditorIntoSystem(1, step2));

    EXPECT_EQ(system.SystemName(), "CW 2");
    EXPECT_FALSE(system.IsPeak(2));
    EXPECT_EQ(system.HoursSelection(), 0);
    EXPECT_EQ(system.HoursPerDay(), 16);
    EXPECT_EQ(system.FlowType(), FlowTypeCode::AcrossTheLine);
    EXPECT_EQ(system.MotorVoltage(), 2);
    EXPECT_EQ(system.MotorPowerRebateInterval(), 1);
    EXPECT_FLOAT_EQ(system.DrivePrice(), 4500.0f);
    // Values left alone come back as they were loaded.
    EXPECT_FLOAT_EQ(system.MotorPowerHp(), 30.0f);
    EXPECT_EQ(system.FlowPercentLabel(3), "Night");
    EXPECT_FALSE(editor->StoreEditorIntoSystem(1, step2)) << "nothing changed since";
}

TEST_F(SystemEditorPanelTest, GraphIsRequestedOnlyForACompleteDutyCycle)
{
    // Counts each emission of the panel's graph request.
    int requests = 0;
    QObject::connect(panel, &TSystemEditorPanel::DutyCycleGraphRequested,
                     [&requests] { ++requests; });
    auto *graph = Control<QWidget>(QStringLiteral("DutyCycleButton"));
    ASSERT_TRUE(graph->isVisible());
    // With the default total of 100%, a click requests the graph.
    QTest::mouseClick(graph, Qt::LeftButton);
    EXPECT_EQ(requests, 1);
    // Level 1 goes from 1 to 5, a total of 104%, so the next click requests nothing and one
    // message is shown instead.
    TypeAndLeave(Id::FlowTime(1), QStringLiteral("5"));
    QTest::mouseClick(graph, Qt::LeftButton);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(messages.Shown().size(), 1u);
}

} // namespace

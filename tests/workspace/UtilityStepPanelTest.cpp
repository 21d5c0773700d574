/*
 * Exercises the utility step on page 2: range checks when a number edit is left, the name filter
 * and choices reaching the project and the step, loading a project's values, Restore, rows taken
 * away by switches, and currency labels. SetUp shows step 2; tests that rebuild the window with
 * CreateWindow show it again on the new window. Leaving an edit is done by moving focus to the
 * UtilityName edit, so that edit is never itself passed to TypeAndLeave.
 */
#include "StepPanelsFixture.h"
#include "workspace/model/WorkspaceSwitchTable.h"
#include "workspace/utility/UtilityInfoFields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;
using namespace ParameterId;

class UtilityStepPanelTest : public StepPanelsFixture
{
protected:
    void SetUp() override
    {
        StepPanelsFixture::SetUp();
        ShowStep(2);
    }

    // Focusing UtilityName is what makes the typed edit lose focus and run its check.
    void TypeAndLeave(const QString &name, const QString &text)
    {
        Type(Edit(name), text);
        Focus(Edit(u"UtilityName"_s));
    }

    QComboBox *Unit() { return Control<QComboBox>(u"KvaKw"_s); }
    QRadioButton *OneTime() { return Control<QRadioButton>(u"Incentive01"_s); }
    QRadioButton *Yearly() { return Control<QRadioButton>(u"Incentive02"_s); }
};

// Leaving a number edit clamps it to its parameter's limits with a beep; the parameter
// value follows at the next pull only.
TEST_F(UtilityStepPanelTest, LeavingANumberRunsItsRangeCheck)
{
    CreateWindow(AllEnabled());
    ShowStep(2);
    struct TCase
    {
        const char16_t *edit;
        const char16_t *typed;
        const char16_t *shown;
        bool beeps;
    };
    // A104 keeps four decimals and caps at 10; A106 rounds to two (0.125 to 0.13) and lifts
    // negatives to 0; A107 caps at 99,999.0.
    const TCase cases[] = {
        {u"A104", u"20", u"10.00", true},        {u"A104", u"0.08734", u"0.0873", false},
        {u"A106", u"0.125", u"0.13", false},     {u"A106", u"-5", u"0.00", true},
        {u"A107", u"123456", u"99,999.0", true},
    };
    for (const TCase &c : cases) {
        const int beeps = messages.BeepCount();
        const QString name = QString::fromUtf16(c.edit);
        TypeAndLeave(name, QString::fromUtf16(c.typed));
        EXPECT_EQ(Edit(name)->text(), QString::fromUtf16(c.shown)) << name.toStdString();
        EXPECT_EQ(messages.BeepCount() > beeps, c.beeps) << name.toStdString();
    }
    // Leaving a field commits it: the rate left last is the project's.
    EXPECT_FLOAT_EQ(table->Value(UtilityRate), 0.0873f);
}

TEST_F(UtilityStepPanelTest, ChoicesAndNameReachTheStep)
{
    CreateWindow(AllEnabled());
    ShowStep(2);
    // Brackets are filtered out, and without leaving the edit the name already reaches the project
    // and marks it modified.
    Type(Edit(u"UtilityName"_s), u"City [Power]"_s);
    EXPECT_EQ(project.Utility.UtilityName, u"City Power"_s);
    EXPECT_TRUE(project.Modified);

    // Index 1 is KVA.
    Unit()->setCurrentIndex(1);
    EXPECT_EQ(utility->DemandChargeUnit(), DemandChargeUnitKva);
    // The radios exclude each other, so Yearly unchecks OneTime.
    QTest::mouseClick(Yearly(), Qt::LeftButton);
    EXPECT_FALSE(utility->IncentiveOneTime());
    EXPECT_FALSE(OneTime()->isChecked());
}

// An opened project's values come into the edits and choices.
TEST_F(UtilityStepPanelTest, LoadShowsTheProjectsValues)
{
    project.Utility.UtilityName = u"City Power"_s;
    project.Utility.UtilityRate = 0.12f;
    project.Utility.DemandChargeUnit = 1;
    // Interval 0 checks Yearly, as it does in the system editor.
    analysis.SetIncentiveRebateInterval(0);
    utility->Load(TLoadedProjectInfo{});
    EXPECT_EQ(Edit(u"UtilityName"_s)->text(), u"City Power"_s);
    EXPECT_EQ(Edit(u"A104"_s)->text(), u"0.12"_s);
    EXPECT_EQ(Unit()->currentText(), u"KVA"_s);
    EXPECT_TRUE(Yearly()->isChecked());
}

// "Restore": "One-time", "KW", no utility name and the built-in defaults in the edits.
TEST_F(UtilityStepPanelTest, RestoreShowsTheDefaults)
{
    CreateWindow(AllEnabled());
    ShowStep(2);
    Type(Edit(u"UtilityName"_s), u"City Power"_s);
    Unit()->setCurrentIndex(1);
    QTest::mouseClick(Yearly(), Qt::LeftButton);
    TypeAndLeave(u"A104"_s, u"0.5"_s);
    TypeAndLeave(u"A105"_s, u"0.3"_s);
    TypeAndLeave(u"A106"_s, u"12"_s);
    TypeAndLeave(u"A107"_s, u"2500"_s);

    Control<QPushButton>(u"bibStp2_Rstr"_s)->click();
    EXPECT_TRUE(Edit(u"UtilityName"_s)->text().isEmpty());
    EXPECT_TRUE(project.Utility.UtilityName.isEmpty());
    EXPECT_EQ(Unit()->currentText(), u"KW"_s);
    EXPECT_TRUE(OneTime()->isChecked());
    // The defaults differ in decimals: A104 to A106 show two, A107 one.
    const std::pair<const char16_t *, const char16_t *> defaults[] = {
        {u"A104", u"0.10"}, {u"A105", u"0.10"}, {u"A106", u"0.00"}, {u"A107", u"0.0"}};
    for (const auto &[name, text] : defaults)
        EXPECT_EQ(Edit(QString::fromUtf16(name))->text(), QString::fromUtf16(text));
}

// Rows the switches take away are hidden and the visible ones stack without gaps.
TEST_F(UtilityStepPanelTest, SwitchedRowsLeaveNoGaps)
{
    for (const TFeatureSwitches &switches : {TFeatureSwitches::RunTime(), AllEnabled()}) {
        CreateWindow(switches);
        ShowStep(2);
        const QWidget *previous = nullptr;
        // The gap is taken from the first visible pair; every later pair must match it.
        int gap = -1;
        for (const TUtilityRowLayout &row : UtilityRowLayouts(switches)) {
            auto *panel = Control<QWidget>(row.RowName);
            ASSERT_NE(panel, nullptr);
            // Each row is shown exactly when IsControlHidden says it is not hidden under these
            // switches.
            EXPECT_EQ(panel->isVisible(), !IsControlHidden(row.RowName, switches))
                << panel->objectName().toStdString();
            if (!panel->isVisible())
                continue;
            if (previous != nullptr) {
                // Distance from one row's last pixel row to the next row's first.
                const int between = panel->y() - previous->geometry().bottom() - 1;
                if (gap < 0)
                    gap = between;
                EXPECT_EQ(between, gap) << panel->objectName().toStdString();
            }
            previous = panel;
        }
        // OneTime shows only when the rebate interval is visible and the rebate row is not hidden.
        EXPECT_EQ(OneTime()->isVisible(),
                  RebateIntervalVisible(switches) &&
                      !IsControlHidden(SwitchedRow::Step2UtilityRebate, switches));
    }
}

TEST_F(UtilityStepPanelTest, CurrencyLabelsShowTheProjectsSymbol)
{
    const QStringList labels{u"Curr_01"_s, u"Curr_02"_s, u"Curr_03"_s, u"Curr_04"_s};
    for (const QString &label : labels)
        EXPECT_EQ(Control<QLabel>(label)->text(), u"$"_s);
    // CurrencyMode 0 gives a different symbol from the $ shown first; RefreshCurrency rewrites all
    // four labels with it.
    project.Globals.CurrencyMode = 0;
    utilityPanel->RefreshCurrency();
    for (const QString &label : labels)
        EXPECT_EQ(Control<QLabel>(label)->text(), u"\u20AC"_s);
}

} // namespace

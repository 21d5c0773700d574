/*
 * Tests TFormulaBook, which keeps field texts, values and result texts for a set of engineering
 * formulas in English and metric units. Tests drive a book as the window would: Show fills
 * defaults and results, Leave models leaving an edited field, and Press models a formula's button.
 * SetPressureUnit and SetAcCalculation model the choice boxes. Each call gets all field texts from
 * FieldTexts with at most one entry changed. The fixture sets point-and-comma separators and
 * restores the old ones afterwards, while a scripted messages object records shown messages and
 * beeps.
 */
#include "tools/FormulaBook.h"

#include "common/ScriptedUserMessages.h"
#include "engine/NumberText.h"
#include "tools/FormulaTables.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
using enum TFormulaField;
using TResults = std::vector<std::pair<TFormula, std::string>>;

class FormulaBookTest : public ::testing::Test
{
protected:
    // NumberSeparators is global, so it is saved here and restored in the destructor to keep tests
    // from affecting each other.
    FormulaBookTest() : savedSeparators_(NumberSeparators()) { NumberSeparators() = {".", ","}; }
    ~FormulaBookTest() override { NumberSeparators() = savedSeparators_; }

    // Types `text` into `field` of the shown book and leaves the field.
    void Leave(TFormulaBook &book, TFormulaField field, const std::string &text)
    {
        // Starts from every field's current text, so only the one field changes.
        TFormulaBook::TFieldTexts texts = book.FieldTexts();
        texts[Index(field)] = text;
        book.LeaveField(field, texts);
    }

    // Like Leave, but calls Calculate for one formula instead of leaving the field.
    void Press(TFormulaBook &book, TFormula formula, TFormulaField field, const std::string &text)
    {
        TFormulaBook::TFieldTexts texts = book.FieldTexts();
        texts[Index(field)] = text;
        book.Calculate(formula, texts);
    }

    // A failure names the formula by its result name.
    static void ExpectResults(const TFormulaBook &book, const TResults &expected)
    {
        for (const auto &[formula, text] : expected)
            EXPECT_EQ(book.ResultText(formula), text) << FormulaInfo(formula).resultName;
    }

    TScriptedUserMessages messages_;
    // Declared after messages_, so it is built after it and destroyed before it while installing
    // it for the fixture's lifetime.
    TUserMessagesScope scope_{messages_};
    TFormulaBook english_{TUnitSystem::English};
    TFormulaBook metric_{TUnitSystem::Metric};

private:
    TNumberSeparators savedSeparators_;
};

TEST_F(FormulaBookTest, EnglishDefaultsOnShow)
{
    english_.Show();
    ExpectResults(english_, {
                                {TFormula::FanPower, "1.59  HP"},
                                {TFormula::PumpPower, "2.66  HP"},
                                {TFormula::RotatingPower, "3.33  HP"},
                                {TFormula::LinearPower, "3.03  HP"},
                                {TFormula::TorqueFromPower, "300.11  LbFt"},
                                {TFormula::TorqueFromForce, "1,000.00  LbFt"},
                                {TFormula::AccelerationTorque, "45.00  LbFt"},
                                {TFormula::SynchronousSpeed, "1,800.00  RPM"},
                                {TFormula::MotorSlip, "2.78  %"},
                                {TFormula::Resistance, "2.40  Ohm(s)"},
                                {TFormula::Current, "10.00  Amp(s)"},
                                {TFormula::Voltage, "24.00  Volt(s)"},
                                {TFormula::ThreePhase, "184.58  A."},
                            });
    // Fields show grouping and two decimals; the pole count shows as a whole number.
    EXPECT_EQ(english_.FieldText(F1), "1,000.00");
    EXPECT_EQ(english_.FieldText(SPEED1), "1,750.00");
    EXPECT_EQ(english_.FieldText(FANEFF1), "0.95");
    EXPECT_EQ(english_.FieldText(POLES), "4");
    // Index 0 is the first entry of the fan's pressure box.
    EXPECT_EQ(english_.PressureUnit(TPressureBox::Fan), 0);
    EXPECT_EQ(english_.AcCalculation(), TAcCalculation::Amperes);
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_EQ(messages_.BeepCount(), 0);
}

TEST_F(FormulaBookTest, MetricDefaultsOnShow)
{
    metric_.Show();
    // Worked out in FormulaMathTest; the metric acceleration torque of 100, 50 and
    // 10 Nm is (10 + 50 + 75) / 3.
    ExpectResults(metric_, {
                               {TFormula::FanPower, "85.89  kW"},
                               {TFormula::PumpPower, "17.19  kW"},
                               {TFormula::RotatingPower, "1.57  kW"},
                               {TFormula::LinearPower, "1.67  kW"},
                               {TFormula::TorqueFromPower, "636.61  Nm"},
                               {TFormula::TorqueFromForce, "1,000.00  Nm"},
                               {TFormula::AccelerationTorque, "45.00  Nm"},
                               {TFormula::SynchronousSpeed, "1,500.00  RPM"},
                               {TFormula::MotorSlip, "2.80  %"},
                               {TFormula::Resistance, "2.40  Ohm(s)"},
                               {TFormula::ThreePhase, "191.04  A."},
                           });
    // Metric defaults differ from English ones, e.g. 400 volts.
    EXPECT_EQ(metric_.FieldText(VOLT5), "400.00");
    EXPECT_EQ(metric_.FieldText(HP5), "90.00");
}

TEST_F(FormulaBookTest, PressureUnitsChangeTheConstant)
{
    english_.Show();
    // Each unit choice recalculates fan power with that unit's constant.
    english_.SetPressureUnit(TPressureBox::Fan, 1, english_.FieldTexts());
    EXPECT_EQ(english_.ResultText(TFormula::FanPower), "229.83  HP");
    english_.SetPressureUnit(TPressureBox::Fan, 2, english_.FieldTexts());
    EXPECT_EQ(english_.ResultText(TFormula::FanPower), "8.28  HP");
    // The pump box has two entries; a third index is ignored.
    english_.SetPressureUnit(TPressureBox::Pump, 2, english_.FieldTexts());
    EXPECT_EQ(english_.PressureUnit(TPressureBox::Pump), 0);

    metric_.Show();
    metric_.SetPressureUnit(TPressureBox::Fan, 2, metric_.FieldTexts());
    EXPECT_EQ(metric_.ResultText(TFormula::FanPower), "875.82  kW");
    // The metric pump box does accept index 3.
    metric_.SetPressureUnit(TPressureBox::Pump, 3, metric_.FieldTexts());
    EXPECT_EQ(metric_.ResultText(TFormula::PumpPower), "17.53  kW");
}

TEST_F(FormulaBookTest, PumpWithPsiIgnoresTheFanEfficiency)
{
    english_.Show();
    Leave(english_, PUMPEFF1, "0.5");
    // Choosing psi recalculates the pump with the efficiency left just before.
    english_.SetPressureUnit(TPressureBox::Pump, 1, english_.FieldTexts());
    // 1000 x 10 x 1 / (0.5 x 1713)
    EXPECT_EQ(english_.ResultText(TFormula::PumpPower), "11.68  HP");
    // The pump calculation leaves the fan efficiency at its default.
    EXPECT_DOUBLE_EQ(english_.Value(FANEFF1), 0.95);
}

TEST_F(FormulaBookTest, EfficienciesAreClampedWithABeepWhenLeft)
{
    struct TCase
    {
        TFormulaField field;
        std::string typed;
        std::string shown;
        int beeps;
    };
    // Efficiencies and power factor are held between 0.10 and 1.00 with one beep when changed.
    // Text that does not parse, like abc, reads as 0 and is raised to 0.10.
    const std::vector<TCase> cases{
        {FANEFF1, "0.05", "0.10", 1}, {FANEFF1, "1.5", "1.00", 1}, {PUMPEFF1, "0", "0.10", 1},
        {PF5, "2", "1.00", 1},        {EFF5, "0.09", "0.10", 1},   {EFF5, "0.5", "0.50", 0},
        {PUMPEFF1, "abc", "0.10", 1},
    };
    english_.Show();
    for (const TCase &c : cases) {
        // Cleared per case, so each beep count belongs to that case alone.
        messages_.Clear();
        Leave(english_, c.field, c.typed);
        EXPECT_EQ(english_.FieldText(c.field), c.shown) << FieldInfo(c.field).name << c.typed;
        EXPECT_EQ(messages_.BeepCount(), c.beeps) << FieldInfo(c.field).name << c.typed;
    }
}

TEST_F(FormulaBookTest, ClampedValueFeedsTheFormula)
{
    english_.Show();
    Leave(english_, FANEFF1, "0.05");
    // 1000 x 50 / (0.1 x 33000)
    EXPECT_EQ(english_.ResultText(TFormula::FanPower), "15.15  HP");
    // A speed of 0 is raised to 1.00, adding a second beep.
    Leave(english_, SPEED2, "0");
    EXPECT_EQ(english_.FieldText(SPEED2), "1.00");
    EXPECT_EQ(messages_.BeepCount(), 2);
    // 100 x 5252 / 1
    EXPECT_EQ(english_.ResultText(TFormula::TorqueFromPower), "525,200.00  LbFt");
}

TEST_F(FormulaBookTest, FanAndPumpKeepTheirResultWhenTheyFail)
{
    english_.Show();
    // The button does not clamp, so the efficiency of 0 reaches the division.
    Press(english_, TFormula::FanPower, FANEFF1, "0");
    EXPECT_EQ(english_.ResultText(TFormula::FanPower), "1.59  HP");
    // The failed press still stores the typed value and formats its field.
    EXPECT_DOUBLE_EQ(english_.Value(FANEFF1), 0.0);
    EXPECT_EQ(english_.FieldText(FANEFF1), "0.00");
    Press(english_, TFormula::PumpPower, PUMPEFF1, "0");
    EXPECT_EQ(english_.ResultText(TFormula::PumpPower), "2.66  HP");
    EXPECT_EQ(messages_.BeepCount(), 0);
    EXPECT_TRUE(messages_.Shown().empty());

    // Before any success there is nothing to keep.
    Press(metric_, TFormula::FanPower, FANEFF1, "0");
    EXPECT_EQ(metric_.ResultText(TFormula::FanPower), "");
}

TEST_F(FormulaBookTest, FailingFormulasShowTheirErrorText)
{
    english_.Show();
    Press(english_, TFormula::TorqueFromPower, SPEED2, "0");
    // A speed of 0 makes the torque division fail.
    EXPECT_EQ(english_.ResultText(TFormula::TorqueFromPower), "Error!");
    // 0 / 0 fails without the warning, which is only for a full load speed that is larger.
    Press(english_, TFormula::MotorSlip, FULLSPEED, "0");
    Press(english_, TFormula::MotorSlip, SYNCSPEED, "0");
    EXPECT_EQ(english_.ResultText(TFormula::MotorSlip), "Error!");
    EXPECT_TRUE(messages_.Shown().empty());
    Press(english_, TFormula::ThreePhase, VOLT5, "0");
    // The three-phase error text has a leading space and no exclamation mark, unlike the others.
    EXPECT_EQ(english_.ResultText(TFormula::ThreePhase), " Error");
}

TEST_F(FormulaBookTest, OhmsLawFormulasUseTheirOwnFields)
{
    english_.Show();
    // Resistance is volts over amps, 24 / 10 by default, so 0 amps makes it fail.
    Leave(english_, AMPS, "0");
    EXPECT_EQ(english_.ResultText(TFormula::Resistance), "Error");
    EXPECT_DOUBLE_EQ(english_.Value(AMPS), 0.0);
    Leave(english_, RES1, "5");
    // 24 / 5; the voltage formula keeps its own 2.4 Ohm.
    EXPECT_EQ(english_.ResultText(TFormula::Current), "4.80  Amp(s)");
    // Voltage is recalculated and still gives 24, while resistance keeps its error.
    english_.Calculate(TFormula::Voltage, english_.FieldTexts());
    EXPECT_EQ(english_.ResultText(TFormula::Voltage), "24.00  Volt(s)");
    EXPECT_EQ(english_.ResultText(TFormula::Resistance), "Error");
}

TEST_F(FormulaBookTest, PoleCountIsCorrectedAndWrittenBack)
{
    struct TCase
    {
        std::string typed;
        std::string poles;
        std::string speed;
    };
    // 60 x 120 / poles
    const std::vector<TCase> cases{
        {"5", "6", "1,200.00  RPM"},   {"99", "98", "73.47  RPM"}, {"0", "2", "3,600.00  RPM"},
        {"4.4", "4", "1,800.00  RPM"}, {"8", "8", "900.00  RPM"},
    };
    english_.Show();
    for (const TCase &c : cases) {
        // Corrected to an even count of at least 2 without a beep: 5 gives 6, 99 gives 98, 0 gives
        // 2, 4.4 gives 4.
        Leave(english_, POLES, c.typed);
        EXPECT_EQ(english_.FieldText(POLES), c.poles) << c.typed;
        EXPECT_EQ(english_.ResultText(TFormula::SynchronousSpeed), c.speed) << c.typed;
    }
    EXPECT_EQ(messages_.BeepCount(), 0);
}

TEST_F(FormulaBookTest, SlipWarnsWhenFullLoadSpeedExceedsSynchronousSpeed)
{
    english_.Show();
    // 1,850 is above the default synchronous speed of 1,800 RPM.
    Leave(english_, FULLSPEED, "1,850");
    EXPECT_EQ(english_.ResultText(TFormula::MotorSlip), "Error!");
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown()[0].kind, TMessageKind::Warning);
    EXPECT_EQ(messages_.Shown()[0].buttons, TMessageButtons::Ok);
    EXPECT_EQ(messages_.Shown()[0].text,
              QStringLiteral("Synchronous Speed must to be greater or equal to Full Load RPM!"));

    // Shown again with the same stored values, the window warns again.
    english_.Show();
    EXPECT_EQ(messages_.Shown().size(), 2u);

    // An equal speed is allowed, giving 0.00 % and no new warning.
    Leave(english_, FULLSPEED, "1800");
    EXPECT_EQ(english_.ResultText(TFormula::MotorSlip), "0.00  %");
    EXPECT_EQ(messages_.Shown().size(), 2u);
}

TEST_F(FormulaBookTest, FieldsAreReadBackWithTheirSeparators)
{
    english_.Show();
    // Grouping separators in typed text are accepted.
    Leave(english_, SPEED1, "2,000");
    EXPECT_EQ(english_.FieldText(SPEED1), "2,000.00");
    // 2000 x 10 / 5252
    EXPECT_EQ(english_.ResultText(TFormula::RotatingPower), "3.81  HP");
    // Reading the formatted fields again changes nothing.
    english_.Calculate(TFormula::RotatingPower, english_.FieldTexts());
    EXPECT_DOUBLE_EQ(english_.Value(SPEED1), 2000.0);

    Leave(english_, F1, "1,234,567.89");
    EXPECT_EQ(english_.FieldText(F1), "1,234,567.89");

    // Unparseable volts read as 0, and 0 volts over the default amps gives 0.00 rather than an
    // error.
    Leave(english_, VOLTS, "abc");
    EXPECT_EQ(english_.FieldText(VOLTS), "0.00");
    EXPECT_EQ(english_.ResultText(TFormula::Resistance), "0.00  Ohm(s)");
}

TEST_F(FormulaBookTest, GermanSeparators)
{
    // Comma decimals and point grouping; the fixture restores the separators afterwards.
    NumberSeparators() = {",", "."};
    english_.Show();
    EXPECT_EQ(english_.FieldText(SPEED2), "1.750,00");
    EXPECT_EQ(english_.ResultText(TFormula::TorqueFromPower), "300,11  LbFt");
    Leave(english_, SPEED2, "3.500,00");
    // 100 x 5252 / 3500
    EXPECT_EQ(english_.ResultText(TFormula::TorqueFromPower), "150,06  LbFt");
    // Parsed as one half, inside the range, so no beep.
    Leave(english_, FANEFF1, "0,5");
    EXPECT_DOUBLE_EQ(english_.Value(FANEFF1), 0.5);
    EXPECT_EQ(messages_.BeepCount(), 0);
}

TEST_F(FormulaBookTest, AcChoiceSelectsTheCalculation)
{
    // V 460, I 150, P 100 kW, PF 0.8, E 0.85; worked out in FormulaMathTest.
    const std::vector<std::pair<TAcCalculation, std::string>> cases{
        {TAcCalculation::Amperes, "184.58  A."},  {TAcCalculation::Efficiency, "1.05"},
        {TAcCalculation::PowerFactor, "0.98"},    {TAcCalculation::HorsePower, "108.93  HP"},
        {TAcCalculation::Kilowatts, "81.27  kW"}, {TAcCalculation::VoltAmperes, "119.51  KVA"},
    };
    english_.Show();
    for (const auto &[calculation, text] : cases) {
        // Each choice recalculates the three-phase result from the same fields.
        english_.SetAcCalculation(calculation, english_.FieldTexts());
        EXPECT_EQ(english_.ResultText(TFormula::ThreePhase), text);
    }
    // After the last choice, volt-amperes, the horsepower and power factor fields are disabled and
    // the current field enabled.
    EXPECT_FALSE(english_.IsEnabled(HP5));
    EXPECT_FALSE(english_.IsEnabled(PF5));
    EXPECT_TRUE(english_.IsEnabled(CURR5));
}
} // namespace

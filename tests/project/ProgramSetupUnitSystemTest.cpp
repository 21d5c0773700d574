// The CO2 factors across a change of the unit system: they are kept in the weight unit
// shown beside them, so a change to metric units converts them from pounds to kilograms
// (and back), when the user agrees.
#include "ProgramSetupWorld.h"
#include "common/TestEnvironment.h"

#include <optional>
#include <vector>

namespace {

using namespace SettingSection;
using namespace Qt::StringLiterals;

constexpr double Tolerance = 1e-6;

// The four factor edits in the order of Co2FactorIds: user defined, coal, gas, oil.
using TFactorTexts = std::array<QString, 4>;

const TFactorTexts PoundTexts{u"1.000"_s, u"0.705"_s, u"0.419"_s, u"0.550"_s};
const TFactorTexts KilogramTexts{u"0.4536"_s, u"0.3198"_s, u"0.1901"_s, u"0.2495"_s};

const QString ToKilograms = u"Convert the CO2 factors from lb to kg per kWh?"_s;
const QString ToPounds = u"Convert the CO2 factors from kg to lb per kWh?"_s;

class ProgramSetupUnitSystemTest : public ProgramSetupTest
{
protected:
    TFactorTexts FactorTexts() const
    {
        TFactorTexts texts;
        for (std::size_t i = 0; i < Co2FactorIds.size(); ++i)
            texts[i] = setup_.EditText(Co2FactorIds[i]);
        return texts;
    }

    // "&Ok" as the window runs it, with `metric` chosen.
    void Ok(bool metric)
    {
        setup_.Controls.Metric = metric;
        setup_.ConvertCo2FactorEdits();
        setup_.ApplySettings();
    }
};

struct TSwitchCase
{
    const char *name;
    bool toMetric;
    std::optional<TMessageAnswer> answer; // none: the default button
    TFactorTexts before;
    TFactorTexts after;
};

TEST_F(ProgramSetupUnitSystemTest, OkAsksWhetherToConvertTheFactorsWhenTheUnitSystemChanges)
{
    const std::vector<TSwitchCase> cases{
        {"to metric, default answer", true, std::nullopt, PoundTexts, KilogramTexts},
        {"to metric, yes", true, TMessageAnswer::Yes, PoundTexts, KilogramTexts},
        {"to metric, no", true, TMessageAnswer::No, PoundTexts, PoundTexts},
        {"to English, yes", false, TMessageAnswer::Yes, KilogramTexts, PoundTexts},
        {"to English, no", false, TMessageAnswer::No, KilogramTexts, KilogramTexts},
    };
    int run = 0;
    for (const TSwitchCase &c : cases) {
        TSetupWorld world(dir_.filePath(QStringLiteral("run%1.ini").arg(++run)));
        world.setup.ReloadAllFromStore();
        world.setup.Controls.Metric = !c.toMetric;
        world.setup.ApplySettings();
        for (std::size_t i = 0; i < Co2FactorIds.size(); ++i)
            world.setup.SetEditText(Co2FactorIds[i], c.before[i]);
        messages_.Clear();
        if (c.answer)
            messages_.QueueAnswer(*c.answer);

        world.setup.Controls.Metric = c.toMetric;
        world.setup.ConvertCo2FactorEdits();
        world.setup.ApplySettings();

        ASSERT_EQ(messages_.Shown().size(), 1u) << c.name;
        EXPECT_EQ(messages_.Shown().front().text, c.toMetric ? ToKilograms : ToPounds) << c.name;
        EXPECT_EQ(messages_.Shown().front().buttons, TMessageButtons::YesNo) << c.name;
        for (std::size_t i = 0; i < Co2FactorIds.size(); ++i) {
            EXPECT_EQ(world.setup.EditText(Co2FactorIds[i]), c.after[i]) << c.name << ' ' << i;
            // Modes 0 to 2 are coal, gas and oil; mode 3 the user-defined fuel.
            const int mode = i == 0 ? 3 : static_cast<int>(i) - 1;
            EXPECT_NEAR(world.analysis.Co2Factor(mode), c.after[i].toDouble(), Tolerance)
                << c.name << ' ' << i;
        }
        EXPECT_EQ(world.setup.WeightLabel(), c.toMetric ? u"Kg"_s : u"Lbs"_s) << c.name;
    }
}

TEST_F(ProgramSetupUnitSystemTest, NoQuestionWhileTheUnitSystemStays)
{
    setup_.ReloadAllFromStore();
    setup_.Controls.Currency = 3;
    setup_.Controls.CurrCustom = u"CHF"_s;
    Ok(false);
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_EQ(FactorTexts(), PoundTexts);
}

// What was typed beside "Lbs" before switching is pounds: it is converted with the rest.
TEST_F(ProgramSetupUnitSystemTest, AFactorTypedBeforeTheSwitchIsConvertedToo)
{
    setup_.ReloadAllFromStore();
    setup_.SetEditText(ParameterId::Co2FactorNaturalGas, u"0.5"_s);
    Ok(true);
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorNaturalGas), u"0.2268"_s);
    EXPECT_NEAR(analysis_.Co2Factor(1), 0.2268, Tolerance);
}

// A kilogram factor beyond what the pound edits take stops at their limit, with a beep.
TEST_F(ProgramSetupUnitSystemTest, AConvertedFactorStaysWithinTheLimits)
{
    store_.WriteBool(Program, "DS", true);
    setup_.ReloadAllFromStore();
    setup_.SetEditText(ParameterId::Co2FactorUserDefined, u"1.5"_s);
    Ok(false);
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorUserDefined), u"2.000"_s);
    EXPECT_EQ(messages_.BeepCount(), 1);
}

// A metric user's factors are kilograms from the first run on, in the program, in the
// edits, after "&Reset" and in the store after "&Ok"; the next run reads them back.
TEST_F(ProgramSetupUnitSystemTest, AFirstRunInMetricStartsFromTheBuiltInFactorsInKilograms)
{
    store_.WriteBool(Program, "DS", true);
    setup_.ReloadAllFromStore();
    EXPECT_EQ(FactorTexts(), KilogramTexts);
    EXPECT_NEAR(analysis_.Co2Factor(0), 0.3198, Tolerance);
    EXPECT_NEAR(analysis_.Co2Factor(3), 0.4536, Tolerance);

    setup_.SetEditText(ParameterId::Co2FactorCoal, u"0.9"_s);
    setup_.ResetCarbonFootprint();
    EXPECT_EQ(FactorTexts(), KilogramTexts);

    Ok(true);
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_EQ(store_.ReadString(Carbon, "CBFPCONV1", {}), u"0.3198"_s);
    TSetupWorld next(IniFile());
    next.setup.ReloadAllFromStore();
    EXPECT_NEAR(next.analysis.Co2Factor(2), 0.2495, Tolerance);
}

// An unreadable factor left in an edit falls back to the built-in one of the unit shown.
TEST_F(ProgramSetupUnitSystemTest, AnUnreadableFactorFallsBackToTheDefaultOfTheUnitShown)
{
    store_.WriteBool(Program, "DS", true);
    setup_.ReloadAllFromStore();
    setup_.SetEditText(ParameterId::Co2FactorOil, u"x"_s);
    setup_.CarbonFactorExit(ParameterId::Co2FactorOil);
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorOil), u"0.2495"_s);
}

// The windows hear of every load, apply and reset that changes what they show.
TEST_F(ProgramSetupUnitSystemTest, LoadsAppliesAndCurveResetsAnnounceTheChangedSettings)
{
    int announced = 0;
    QObject::connect(&setup_, &TProgramSetup::SettingsChanged, [&] { ++announced; });
    setup_.ReloadAllFromStore();
    setup_.RefreshFromStore();
    setup_.ApplySettings();
    setup_.ResetEfficiencySetup();
    setup_.ResetCustomEfficiency();
    EXPECT_EQ(announced, 5);
    // The factor edits alone change nothing the windows show.
    setup_.ResetCarbonFootprint();
    EXPECT_EQ(announced, 5);
}

} // namespace

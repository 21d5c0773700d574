/*
 * Tests how TParameterTable turns values into field text and back, using the English and the
 * German number separators. Values go to the fields with PushValuesIntoFields() or ShowValue() and
 * come back with PullFieldsIntoValues(); CheckRange() works only on field text, clamping it to the
 * limits and beeping. Each test calls InitLocaleSeparators before Build() so that the table is
 * built with those separators. Further tests cover unknown ids, rebinding workspace fields to a
 * new window, and the rounding of rates to up to four decimals.
 */
#include "ParameterTableFixture.h"
#include "common/TestEnvironment.h"

#include <QLocale>

namespace {
namespace P = ParameterId;

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

struct TTextCase
{
    int id;
    const char *english;
    const char *german;
};
} // namespace

// The empty subclass only gives these tests their own suite name.
class ParameterTable : public ParameterTableFixture
{
};

TEST_F(ParameterTable, DefaultTextsUseTheLocaleSeparatorsAndTheDecimals)
{
    const std::vector<TTextCase> cases = {
        {P::HoursPerDay, "24", "24"},
        {P::UtilityRate, "0.10", "0,10"},
        {P::IncentiveRebate, "0.0", "0,0"},
        {P::MotorPower, "20.0", "20,0"},
        {P::DriveEfficiency, "97.0", "97,0"},
        {P::DrivePrice, "3,000", "3.000"},
        {P::HoursPerYear, "8,760", "8.760"},
        {P::Co2FactorCoal, "0.705", "0,705"},
        {P::Co2FactorOil, "0.550", "0,550"},
        {P::OutletDamperEfficiency1 + 1, "0.7683", "0,7683"},
        {P::InletVaneEfficiency1 + 7, "0.0910", "0,0910"},
        {P::FlowTime1, "1", "1"},
        {P::FlowPercent1, "100", "100"},
        {P::MinimumHead, "10.0", "10,0"},
    };
    // Build() is done again for each locale, so both runs start from defaults formatted with that
    // locale's separators.
    for (const auto &[locale, german] : {std::pair{English, false}, std::pair{German, true}}) {
        InitLocaleSeparators(locale);
        Build();
        for (const TTextCase &c : cases) {
            // The decimals come from each definition: UtilityRate has 2 and gives "0.10";
            // DrivePrice has 0 and a group separator, "3,000". German swaps the two separators.
            EXPECT_EQ(table.DefaultText(c.id), QLatin1String(german ? c.german : c.english))
                << c.id << (german ? " German" : " English");
        }
    }
}

TEST_F(ParameterTable, PushFormatsWorkspaceFieldsOnly)
{
    InitLocaleSeparators(German);
    Build();
    // 1234567 fits exactly in a float, so the text shows the whole number with German group dots.
    table.SetValue(P::DrivePrice, 1234567.0f);
    // 0.125 and 7.25 are exact in binary, so they are true ties, and they are shown rounded up:
    // "0,13" at two decimals and "7,3" at one.
    table.SetValue(P::DemandCharge, 0.125f);
    table.SetValue(P::MotorPower, 7.25f);
    table.SetValue(P::DriveEfficiency, 95.5f);
    table.PushValuesIntoFields();

    EXPECT_EQ(WorkspaceText(P::DrivePrice), QStringLiteral("1.234.567"));
    EXPECT_EQ(WorkspaceText(P::DemandCharge), QStringLiteral("0,13"));
    EXPECT_EQ(WorkspaceText(P::MotorPower), QStringLiteral("7,3"));
    EXPECT_EQ(WorkspaceText(P::HoursPerDay), QStringLiteral("24"));
    EXPECT_EQ(WorkspaceText(P::HoursPerYear), QStringLiteral("8.760"));
    // Setup fields are shown by the setup window itself.
    EXPECT_EQ(setup->Field(QStringLiteral("VfdE100"))->Text(), QString());
    // ShowValue writes a single value even to a setup field, which pushing leaves alone.
    table.ShowValue(P::DriveEfficiency);
    EXPECT_EQ(setup->Field(QStringLiteral("VfdE100"))->Text(), QStringLiteral("95,5"));
}

TEST_F(ParameterTable, PullReadsWorkspaceFieldsWithTheLocale)
{
    struct TPullCase
    {
        int id;
        QString text;
        float expected;
    };
    // Spaces around the number are ignored; text that is no number, and empty text, both give 0.
    const std::vector<TPullCase> english = {
        {P::DrivePrice, QStringLiteral("1,234,567"), 1234567.0f},
        {P::UtilityRate, QStringLiteral("0.07"), 0.07f},
        {P::MotorPower, QStringLiteral(" 15.5 "), 15.5f},
        {P::MotorFla, QStringLiteral("abc"), 0.0f},
        {P::MotorEfficiency, QString(), 0.0f},
        // Out-of-range text is taken as it is; only leaving the field clamps.
        {P::HoursPerDay, QStringLiteral("30"), 30.0f},
    };
    const std::vector<TPullCase> german = {
        {P::DrivePrice, QStringLiteral("1.234.567"), 1234567.0f},
        {P::UtilityRate, QStringLiteral("0,07"), 0.07f},
        {P::MotorPower, QStringLiteral("1.234,5"), 1234.5f},
        // English text in German: "." is dropped as a thousands separator.
        {P::MotorFla, QStringLiteral("1,234.5"), 1.2345f},
    };
    for (const auto &[locale, cases] : {std::pair{English, english}, std::pair{German, german}}) {
        InitLocaleSeparators(locale);
        Build();
        // This setup field text is never read: after the pull, Co2FactorCoal still holds its
        // default, because pulling reads workspace fields only.
        setup->Field(QStringLiteral("CfpLbs1"))->SetText(QStringLiteral("1"));
        for (const TPullCase &c : cases)
            SetWorkspaceText(c.id, c.text);
        table.PullFieldsIntoValues();
        for (const TPullCase &c : cases)
            EXPECT_FLOAT_EQ(table.Value(c.id), c.expected) << c.id << " " << c.text.toStdString();
        EXPECT_FLOAT_EQ(table.Value(P::Co2FactorCoal), 0.705f);
    }
}

TEST_F(ParameterTable, PushThenPullKeepsTheValuesAtTheirDecimals)
{
    InitLocaleSeparators(German);
    Build();
    // With one decimal, 1234.56 is shown as "1.234,6" and read back as 1234.6; 0.04 is shown as
    // "0,0", which gives 0.
    table.SetValue(P::MotorPower, 1234.56f);
    table.SetValue(P::MinimumHead, 0.04f);
    table.PushValuesIntoFields();
    table.PullFieldsIntoValues();
    EXPECT_FLOAT_EQ(table.Value(P::MotorPower), 1234.6f);
    EXPECT_FLOAT_EQ(table.Value(P::MinimumHead), 0.0f);
    // HoursPerDay was never set, so it goes through push and pull unchanged at its default.
    EXPECT_FLOAT_EQ(table.Value(P::HoursPerDay), 24.0f);
}

namespace {
// One CheckRange case: the text typed into the field, the unit choices, the text left after the
// check, and whether it beeped.
struct TRangeCase
{
    const char *name;
    int id;
    QString typed;
    TRangeInputs inputs;
    QString shown;
    bool beeps;
};

// By the cases, the first flag lowers the MotorPower cap from 5000 to 3730, and the second lowers
// the MotorPowerRebate cap from 9999 to 250. PerSystem has the same values as Hp and only names
// the incentive case.
const TRangeInputs Hp{false, false};
const TRangeInputs Kw{true, false};
const TRangeInputs PerPowerUnit{false, true};
const TRangeInputs PerSystem{false, false};
} // namespace

TEST_F(ParameterTable, CheckRangeClampsWithABeep)
{
    InitLocaleSeparators(English);
    Build();
    // Even without clamping, the text is rewritten at the id's decimals ("4,000" becomes
    // "4,000.0"). Text that is no number reads as 0 and is clamped to the minimum, so HoursPerDay
    // shows "1". Empty text reads as 0, which is inside the range, so there is no beep. Rounding
    // to the decimals alone ("0.125" to "0.13") is not a clamp and does not beep.
    const std::vector<TRangeCase> cases = {
        {"power above the HP limit", P::MotorPower, QStringLiteral("6000"), Hp,
         QStringLiteral("5,000.0"), true},
        {"power above the kW limit", P::MotorPower, QStringLiteral("6000"), Kw,
         QStringLiteral("3,730.0"), true},
        {"power at the kW limit", P::MotorPower, QStringLiteral("3730"), Kw,
         QStringLiteral("3,730.0"), false},
        {"power between the limits in kW", P::MotorPower, QStringLiteral("4000"), Kw,
         QStringLiteral("3,730.0"), true},
        {"power in HP", P::MotorPower, QStringLiteral("4,000"), Hp, QStringLiteral("4,000.0"),
         false},
        {"power below the minimum", P::MotorPower, QStringLiteral("0.1"), Hp, QStringLiteral("0.2"),
         true},
        {"power at the minimum", P::MotorPower, QStringLiteral("0.2"), Hp, QStringLiteral("0.2"),
         false},
        {"kW limit is for power only", P::MotorFla, QStringLiteral("2500"), Kw,
         QStringLiteral("2,000.0"), true},
        {"kW limit leaves FLA alone", P::MotorFla, QStringLiteral("1500"), Kw,
         QStringLiteral("1,500.0"), false},
        {"incentive per unit above 250", P::MotorPowerRebate, QStringLiteral("300"), PerPowerUnit,
         QStringLiteral("250.0"), true},
        {"incentive per unit at 250", P::MotorPowerRebate, QStringLiteral("250"), PerPowerUnit,
         QStringLiteral("250.0"), false},
        {"incentive per system", P::MotorPowerRebate, QStringLiteral("300"), PerSystem,
         QStringLiteral("300.0"), false},
        {"incentive per system at the limit", P::MotorPowerRebate, QStringLiteral("9999"),
         PerSystem, QStringLiteral("9,999.0"), false},
        {"incentive per system above", P::MotorPowerRebate, QStringLiteral("10000"), PerSystem,
         QStringLiteral("9,999.0"), true},
        {"250 is for the incentive only", P::IncentiveRebate, QStringLiteral("300"), PerPowerUnit,
         QStringLiteral("300.0"), false},
        {"hours per day zero", P::HoursPerDay, QStringLiteral("0"), Hp, QStringLiteral("1"), true},
        {"hours per day above", P::HoursPerDay, QStringLiteral("25"), Hp, QStringLiteral("24"),
         true},
        {"text that is no number", P::HoursPerDay, QStringLiteral("abc"), Hp, QStringLiteral("1"),
         true},
        {"empty rate", P::DemandCharge, QString(), Hp, QStringLiteral("0.00"), false},
        {"negative rate", P::UtilityRate, QStringLiteral("-1"), Hp, QStringLiteral("0.00"), true},
        {"charge rounded to its decimals", P::DemandCharge, QStringLiteral("0.125"), Hp,
         QStringLiteral("0.13"), false},
        {"drive cost with separators", P::DrivePrice, QStringLiteral("1,000,001"), Hp,
         QStringLiteral("1,000,000"), true},
        {"efficiency of a rewind", P::MotorEfficiencyLostPerRewind, QStringLiteral("5"), Hp,
         QStringLiteral("5"), false},
        {"drive motor efficiency in percent", P::DriveMotorEfficiency, QStringLiteral("96.5"), Hp,
         QStringLiteral("96.5"), false},
    };
    for (const TRangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        SetWorkspaceText(c.id, c.typed);
        // The return value is true exactly when the text had to be clamped, and each clamp beeps
        // once; no message is shown.
        EXPECT_EQ(table.CheckRange(c.id, c.inputs), c.beeps);
        EXPECT_EQ(WorkspaceText(c.id), c.shown);
        EXPECT_EQ(messages.BeepCount(), c.beeps ? 1 : 0);
        EXPECT_TRUE(messages.Shown().empty());
    }
}

TEST_F(ParameterTable, CheckRangeWithGermanSeparators)
{
    InitLocaleSeparators(German);
    Build();
    // "6.000" in German reads as 6000, so it is clamped to the HP cap.
    SetWorkspaceText(P::MotorPower, QStringLiteral("6.000"));
    EXPECT_TRUE(table.CheckRange(P::MotorPower, Hp));
    EXPECT_EQ(WorkspaceText(P::MotorPower), QStringLiteral("5.000,0"));
    SetWorkspaceText(P::MotorPower, QStringLiteral("6000"));
    EXPECT_TRUE(table.CheckRange(P::MotorPower, Kw));
    EXPECT_EQ(WorkspaceText(P::MotorPower), QStringLiteral("3.730,0"));
    SetWorkspaceText(P::UtilityRate, QStringLiteral("0,5"));
    EXPECT_FALSE(table.CheckRange(P::UtilityRate, Hp));
    EXPECT_EQ(WorkspaceText(P::UtilityRate), QStringLiteral("0,50"));
    // The two clamps beep; the rate that was only reformatted does not.
    EXPECT_EQ(messages.BeepCount(), 2);
}

TEST_F(ParameterTable, LeavingAFieldChangesTheValueOnlyAtTheNextPull)
{
    InitLocaleSeparators(English);
    Build();
    SetWorkspaceText(P::MotorPower, QStringLiteral("6000"));
    table.CheckRange(P::MotorPower, Hp);
    // CheckRange changed only the text, so the value keeps its default until the next pull reads
    // the clamped 5000.
    EXPECT_FLOAT_EQ(table.Value(P::MotorPower), 20.0f);
    table.PullFieldsIntoValues();
    EXPECT_FLOAT_EQ(table.Value(P::MotorPower), 5000.0f);
}

TEST_F(ParameterTable, UnknownIdsAreNeutral)
{
    Build();
    // 0 and -1 are below the first id, and 99 and 1000 above the last; every call on them does
    // nothing and gives neutral results.
    for (int id : {0, -1, 99, 1000}) {
        table.SetValue(id, 5);
        EXPECT_FLOAT_EQ(table.Value(id), 0.0f);
        EXPECT_EQ(table.DefaultText(id), QString());
        EXPECT_EQ(table.Field(id), nullptr);
        EXPECT_FALSE(table.CheckRange(id, Hp));
    }
    EXPECT_EQ(messages.BeepCount(), 0);
}

// A window created after the table takes over from the plain-text fields that stood in
// for it, showing what they showed; one that lacks a field leaves the table as it was.
TEST_F(ParameterTable, RebindingHandsTheTextsToTheNewFields)
{
    Build();
    table.SetValue(P::MotorPower, 75.0f);
    table.ShowValue(P::MotorPower);
    // This text is typed but not pulled; it reaches the new window as the text, not as a formatted
    // value.
    SetWorkspaceText(P::UtilityRate, QStringLiteral("0.15"));

    auto window = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    ASSERT_TRUE(table.RebindFields(TParameterOwner::Workspace, *window));
    // The old field showed "75.0", and that text is what the new field gets.
    EXPECT_EQ(window->Field(WorkspaceFieldName(P::MotorPower))->Text(), QStringLiteral("75.0"));
    EXPECT_EQ(window->Field(WorkspaceFieldName(P::UtilityRate))->Text(), QStringLiteral("0.15"));
    EXPECT_EQ(table.Field(P::MotorPower), window->Field(WorkspaceFieldName(P::MotorPower)));
    // The setup's own fields are not the window's.
    EXPECT_NE(table.Field(P::Co2FactorCoal), nullptr);
    EXPECT_EQ(table.Field(P::Co2FactorCoal), setup->Field(table.FieldName(P::Co2FactorCoal)));

    TTextParameterFieldSource lacking;
    // A source with no fields fails on the first lookup and shows one error, while the table keeps
    // its binding to the window's fields.
    EXPECT_FALSE(table.RebindFields(TParameterOwner::Workspace, lacking));
    EXPECT_EQ(messages.ShownTexts().size(), 1);
    EXPECT_TRUE(table.ErrorText().startsWith(QStringLiteral("Default.New_Prm(): FindComponent()")));
    EXPECT_EQ(table.Field(P::MotorPower), window->Field(WorkspaceFieldName(P::MotorPower)));
}

// Rates show two decimals unless they have more, up to four: leaving the field rounds
// what was typed to that, the value is what the field shows, and showing the value again
// gives the same text.
TEST_F(ParameterTable, RatesTakeUpToFourDecimals)
{
    struct TRateCase
    {
        const QLocale &locale;
        const char *typed;
        const char *shown;
        float value;
    };
    // A rate keeps its own decimals between two and four: "0.087" stays at three, a trailing zero
    // is dropped, and ".08" gains its leading zero. Rounding to four decimals can carry over:
    // 0.09996 gives "0.10", and 9.99999 gives "10.00", which is still within the maximum of 10. In
    // German, "1.234" reads as 1234 and is clamped to "10,00".
    const TRateCase cases[] = {
        {English, "0.08734", "0.0873", 0.0873f}, {English, "0.087", "0.087", 0.087f},
        {English, "0.0870", "0.087", 0.087f},    {English, ".08", "0.08", 0.08f},
        {English, "0.1", "0.10", 0.1f},          {English, "0.00004", "0.00", 0.0f},
        {English, "0.09996", "0.10", 0.1f},      {English, "9.99999", "10.00", 10.0f},
        {German, "0,08734", "0,0873", 0.0873f},  {German, "1.234", "10,00", 10.0f},
    };
    for (const TRateCase &c : cases) {
        SCOPED_TRACE(c.typed);
        InitLocaleSeparators(c.locale);
        Build();
        // Both rate ids get the same text, so that the alternate rate can be compared again after
        // push.
        for (const int id : {P::UtilityRate, P::UtilityAlternateRate}) {
            SetWorkspaceText(id, QString::fromLatin1(c.typed));
            table.CheckRange(id, Hp);
            EXPECT_EQ(WorkspaceText(id), QString::fromLatin1(c.shown)) << id;
        }
        table.PullFieldsIntoValues();
        // The comparison is exact: the pulled float has to equal the float of the text the field
        // shows.
        EXPECT_EQ(table.Value(P::UtilityRate), c.value);
        table.PushValuesIntoFields();
        // Pushing the pulled value has to give the same text again, so show and read agree.
        EXPECT_EQ(WorkspaceText(P::UtilityAlternateRate), QString::fromLatin1(c.shown));
    }
}

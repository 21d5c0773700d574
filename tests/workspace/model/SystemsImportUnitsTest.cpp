// The currency and units a systems table names: a new project takes them, an existing one
// refuses another currency or weight unit and converts another power unit, with a word.
#include "engine/NrxEnergySystem.h"
#include "workspace/exchange/SystemsImport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Runs ImportSystems over small tables, one UnitsCase each, into a project that uses dollars,
// pounds and HP. For each case it checks the exact error, the warnings and, through an optional
// callback, the units and systems that came back. Each table is raw bytes, while the expected
// texts are QStrings, so the euro case also shows that the header bytes were read into the euro
// sign. When an error is expected, the test also requires that no systems were returned, so a
// refused table imports nothing. The newProject flag decides whether the header's units are
// adopted or compared with the project's. CurrencyModeOf is checked separately.
struct UnitsCase
{
    // The name generator at the end of INSTANTIATE_TEST_SUITE_P uses this as the test name, so it
    // must be a valid gtest identifier and unique among the cases.
    const char *name;
    // The table as the file holds it: a header row, then one row per system.
    QByteArray bytes;
    // True imports into a new project, which takes the units the table names. False compares those
    // units with the project's dollars, pounds and HP.
    bool newProject;
    // Empty when the table is taken.
    QString error = {};
    // Compared as a whole and in order, so an empty list demands that no warning was given.
    QStringList warnings = {};
    // Further checks on the result. They run only when set, so cases that test just the error and
    // the warnings leave it empty.
    std::function<void(const TSystemsImportResult &)> check = {};
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const UnitsCase &c, std::ostream *os)
{
    *os << c.name;
}

class SystemsImportUnits : public testing::TestWithParam<UnitsCase>
{
};

// Into a project in dollars, pounds and HP.
TEST_P(SystemsImportUnits, FollowTheRule)
{
    const UnitsCase &c = GetParam();
    // These are the project's own units: with the kg and kW flags off, the project uses pounds and
    // HP, the units every message below calls the project's.
    TSystemsImportOptions options;
    options.currency = u"$"_s;
    options.weightKg = false;
    options.powerUnitKw = false;
    options.newProject = c.newProject;
    const TSystemsImportResult result = ImportSystems(c.bytes, options);
    // Compared exactly, so the wording of each message is part of what is tested.
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.warnings, c.warnings);
    // A refusal must leave nothing behind, not even the systems that came before the offending
    // column.
    if (!c.error.isEmpty()) {
        EXPECT_TRUE(result.systems.empty());
    }
    if (c.check)
        c.check(result);
}

// The lambda at the end names each instance after its case, e.g.
// Tables/SystemsImportUnits.FollowTheRule/IntoAProjectInAnotherPowerUnit.
INSTANTIATE_TEST_SUITE_P(
    Tables, SystemsImportUnits,
    testing::Values(
        UnitsCase{"ANewProjectTakesTheHeadersUnits",
                  "APP,MHP (kW),Energy Cost Savings (\xE2\x82\xAC),CO2 Saved (Kg)\nA,7.46,1,2\n",
                  true,
                  {},
                  {},
                  [](const TSystemsImportResult &r) {
                      // ASSERT returns from the lambda if any of the three units is missing,
                      // before the dereferences below.
                      ASSERT_TRUE(r.units.currency && r.units.weight && r.units.power);
                      EXPECT_EQ(r.units.currency->unit, u"\u20AC"_s);
                      EXPECT_TRUE(r.units.WeightKg());
                      EXPECT_TRUE(r.units.PowerKw());
                      ASSERT_EQ(r.systems.size(), 1u);
                      // 7.46 kW divided by 0.746 kW per HP gives 10 HP, so the motor power is
                      // stored in HP even when a new project adopts kW.
                      EXPECT_FLOAT_EQ(r.systems.front()->MotorPowerHp(), 10.0f);
                  }},
        UnitsCase{"IntoAProjectInAnotherCurrency", "APP,Total Savings (\xE2\x82\xAC)\nA,1\n", false,
                  u"COLUMN 2 (\"Total Savings (\u20AC)\") names the currency \u20AC, the "
                  "project's is $: amounts know no exchange rate. Nothing was imported."_s},
        UnitsCase{"IntoAProjectInAnotherWeightUnit", "APP,CO2 Saved (Kg)\nA,1\n", false,
                  u"COLUMN 2 (\"CO2 Saved (Kg)\") names the weight unit Kg, the project's is "
                  "Lbs. Nothing was imported."_s},
        UnitsCase{"IntoAProjectInAnotherPowerUnit",
                  "APP,MHP (kW)\nA,7.46\n",
                  false,
                  {},
                  {u"COLUMN 2 (\"MHP (kW)\") gives the motor power in kW, the project's unit is "
                   "HP: the powers were converted (1 HP = 0.746 kW)."_s},
                  [](const TSystemsImportResult &r) {
                      ASSERT_EQ(r.systems.size(), 1u);
                      // The same arithmetic as for a new project, 7.46 kW to 10 HP, but here the
                      // conversion also draws the warning above.
                      EXPECT_FLOAT_EQ(r.systems.front()->MotorPowerHp(), 10.0f);
                  }},
        UnitsCase{"IntoAProjectInTheSameUnits",
                  "APP,Total Savings ($),CO2 Saved (lbs),MHP (HP)\nA,1,2,10\n", false},
        UnitsCase{"HeadersThatDisagree",
                  "APP,Energy Cost Savings (\xE2\x82\xAC),Total Savings ($)\nA,1,2\n", true,
                  u"COLUMN 3 (\"Total Savings ($)\") names the currency $, COLUMN 2 (\"Energy "
                  "Cost Savings (\u20AC)\") names \u20AC. Nothing was imported."_s},
        UnitsCase{"ACurrencyLongerThanOneOfYourOwn", "APP,Total Savings (Euro)\nA,1\n", true,
                  u"COLUMN 2 (\"Total Savings (Euro)\") names the currency Euro; a currency of "
                  "your own has at most 3 characters. Nothing was imported."_s},
        UnitsCase{"AWeightUnitNoProjectHas",
                  "APP,CO2 Saved (t)\nA,1\n",
                  false,
                  {},
                  {u"COLUMN 2 (\"CO2 Saved (t)\") names the weight unit t, which is neither Lbs "
                   "nor Kg: the project keeps Lbs."_s}},
        // A table of several projects names them on each row: a new project takes the first
        // row's, rows in another currency are named.
        UnitsCase{"ANewProjectTakesTheFirstRowsOfSeveralProjects",
                  "Project,Currency,CO2 Unit,APP\nNorth,kr,Kg,A\nSouth,$,Lbs,B\n",
                  true,
                  {},
                  {u"ROW 3 names the currency $, the project's is kr: its amounts are taken as "
                   "they are, without conversion."_s},
                  [](const TSystemsImportResult &r) {
                      // The first data row's kr and Kg become the project's. South's $ draws the
                      // ROW 3 warning, because the header counts as row 1.
                      ASSERT_TRUE(r.units.currency && r.units.weight);
                      EXPECT_EQ(r.units.currency->unit, u"kr"_s);
                      EXPECT_TRUE(r.units.WeightKg());
                  }},
        UnitsCase{"SeveralProjectsIntoAnExistingOne",
                  "Project,Currency,CO2 Unit,APP\nNorth,kr,Kg,A\nSouth,$,Lbs,B\n",
                  false,
                  {},
                  {u"ROW 2 names the currency kr, the project's is $: its amounts are taken as "
                   "they are, without conversion."_s}}),
    [](const testing::TestParamInfo<UnitsCase> &info) { return std::string(info.param.name); });

TEST(SystemsImportUnitsCurrency, TheProgramsCurrenciesAndYourOwn)
{
    // The program's three currencies map to modes 0, 1 and 2, and any other text falls to
    // OwnCurrencyMode.
    EXPECT_EQ(CurrencyModeOf(u"\u20AC"_s), 0);
    EXPECT_EQ(CurrencyModeOf(u"$"_s), 1);
    EXPECT_EQ(CurrencyModeOf(u"\u00A3"_s), 2);
    // kr has 2 characters, within the limit of 3 that the Euro case above enforces for a currency
    // of one's own.
    EXPECT_EQ(CurrencyModeOf(u"kr"_s), OwnCurrencyMode);
}

} // namespace

/*
 * Tests how TProgramSetup moves program settings between a key/value store, its dialog controls
 * and edit texts, the project's globals and the energy analysis. Each fixture test shares one
 * store_, project_, analysis_ and setup_. A test seeds the store, calls ReloadAllFromStore or
 * RefreshFromStore, and checks what reached each side. For ApplySettings, a test changes controls
 * or edit texts and then checks both the store and the project. A second TSetupWorld built over
 * the same IniFile() stands for the program's next run, reading back what an apply wrote.
 * ProjectSettingsActive decides whether project-level values come from the store or stay with the
 * project.
 */
#include "ProgramSetupWorld.h"
#include "common/TestEnvironment.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace SettingSection;

// Ten points of the default outlet damper curve, point 1 first; the pump throttling valve curve
// loads with the same numbers.
const std::array<double, 10> DamperDefaults{1,      0.7683, 0.5725, 0.4098, 0.2789,
                                            0.1767, 0.1012, 0.049,  0.0179, 0.0033};
// Ten points of the default fan inlet vane curve, point 1 first.
const std::array<double, 10> InletVaneDefaults{1,    0.81, 0.64,  0.49, 0.36,
                                               0.25, 0.16, 0.091, 0.04, 0.01};

// Curve values pass through single precision on their way from text.
constexpr double Tolerance = 1e-6;

// Compares all ten points of one analysis curve with expected[point - 1], so a failure names the
// exact application, method and point.
void ExpectCurve(const TNrxEnergyProjectAnalysis &analysis, int application, int method,
                 const std::array<double, 10> &expected)
{
    // Curve points are numbered from 1, while the array is indexed from 0.
    for (int point = 1; point <= 10; ++point)
        EXPECT_NEAR(analysis.CurveValue(application, method, point), expected[point - 1], Tolerance)
            << "application " << application << " method " << method << " point " << point;
}

// Builds a flat curve, as loaded for the custom methods (1) and for the drive (97).
std::array<double, 10> Filled(double value)
{
    std::array<double, 10> values;
    values.fill(value);
    return values;
}

// An empty store must still yield a complete, usable setup, and loading must not write the
// defaults back.
TEST_F(ProgramSetupTest, ReloadFromAnEmptyStoreGivesTheProgramDefaults)
{
    // Set beforehand so the test proves that a full reload clears the flag.
    project_.ProjectSettingsActive = true;
    setup_.ReloadAllFromStore();

    EXPECT_FALSE(project_.ProjectSettingsActive);
    // Co2Factor indices follow the parameter entries: 0 coal, 1 natural gas, 2 oil, 3 user
    // defined, as the other tests pair them.
    EXPECT_NEAR(analysis_.Co2Factor(0), 0.705, Tolerance);
    EXPECT_NEAR(analysis_.Co2Factor(1), 0.419, Tolerance);
    EXPECT_NEAR(analysis_.Co2Factor(2), 0.550, Tolerance);
    EXPECT_NEAR(analysis_.Co2Factor(3), 1.000, Tolerance);
    EXPECT_EQ(analysis_.CarbonMode(), 0);
    EXPECT_FALSE(analysis_.PowerUnitKw());
    EXPECT_TRUE(analysis_.CumulativePayback());

    // Fan method 4 and pump method 3 share the damper numbers, and methods 5 and 6 are flat 1.
    // Method 1 is the drive at 97 for every application, and pump method 4 has no default so it
    // reads 0.
    ExpectCurve(analysis_, Fan, 4, DamperDefaults);
    ExpectCurve(analysis_, Fan, 3, InletVaneDefaults);
    ExpectCurve(analysis_, Pump, 3, DamperDefaults);
    for (int method : {5, 6}) {
        ExpectCurve(analysis_, Fan, method, Filled(1));
        ExpectCurve(analysis_, Pump, method, Filled(1));
    }
    for (int application : {Fan, Pump, CoolingTower})
        ExpectCurve(analysis_, application, 1, Filled(97));
    ExpectCurve(analysis_, Pump, 4, Filled(0));

    // Edit texts use fixed decimals per entry kind: one for the drive, three for CO2 factors, four
    // for curve points. OutletDamperEfficiency1 + 1 is point 2, hence 0.7683.
    EXPECT_EQ(setup_.EditText(ParameterId::DriveEfficiency), QStringLiteral("97.0"));
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorCoal), QStringLiteral("0.705"));
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorOil), QStringLiteral("0.550"));
    EXPECT_EQ(setup_.EditText(ParameterId::OutletDamperEfficiency1 + 1), QStringLiteral("0.7683"));
    EXPECT_EQ(setup_.EditText(ParameterId::Custom2Efficiency1 + 9), QStringLiteral("1.0000"));

    const TProgramSetupControls &c = setup_.Controls;
    EXPECT_TRUE(c.L1 && c.L2 && c.L3);
    EXPECT_FALSE(c.L4 || c.L50 || c.Kw || c.Metric);
    EXPECT_EQ(c.Currency, 1);
    EXPECT_EQ(c.CurrCustom, QStringLiteral("-"));
    EXPECT_EQ(c.Carbon, 0);
    EXPECT_EQ(c.CustomTitle1, QStringLiteral("Custom 1"));
    EXPECT_EQ(c.CustomTitle2, QStringLiteral("Custom 2"));
    EXPECT_TRUE(c.DamperSelect && c.InletVaneSelect && c.ValveSelect);
    EXPECT_FALSE(c.Cust1Select || c.Cust2Select);
    // Globals must equal a default-constructed TProjectGlobals, so no stale project value survives
    // the reload.
    EXPECT_EQ(project_.Globals, TProjectGlobals{});
    EXPECT_EQ(setup_.WeightLabel(), QStringLiteral("Lbs"));

    // Missing values read as their defaults without being written.
    EXPECT_FALSE(store_.ValueExists(Carbon, "CBFPCONV1"));
    EXPECT_FALSE(store_.ValueExists(Efficiency, "DE90"));
}

// Seeds one value per store section and checks that each one reaches the globals, the analysis and
// the controls.
TEST_F(ProgramSetupTest, ReloadTakesTheStoredValues)
{
    // CS is the currency mode, CC the custom currency, PS the power unit and DS the unit system.
    // L3 drives cumulative payback and L4 the automatic power unit.
    store_.WriteString(Program, "CS", QStringLiteral("3"));
    store_.WriteString(Program, "CC", QStringLiteral("CHFX"));
    store_.WriteString(Program, "PS", QStringLiteral("1"));
    store_.WriteString(Program, "DS", QStringLiteral("1"));
    store_.WriteString(Program, "L1", QStringLiteral("0"));
    store_.WriteString(Program, "L3", QStringLiteral("0"));
    store_.WriteString(Program, "L4", QStringLiteral("1"));
    store_.WriteString(Carbon, "CBFPCONV1", QStringLiteral("0.800"));
    store_.WriteString(Carbon, "CFP", QStringLiteral("2"));
    store_.WriteString(Carbon, "CFPDES", QStringLiteral("Peat"));
    // DE90 is point 2 of the damper curve, since store names count down as 110 - 10 * point. C1E50
    // is point 6 of Custom 1, which fan and pump share.
    store_.WriteString(Efficiency, "DE90", QStringLiteral("0.5"));
    store_.WriteString(Efficiency, "C1E50", QStringLiteral("0.6"));
    store_.WriteString(Efficiency, "CUSTOM1", QStringLiteral("1"));
    store_.WriteString(Efficiency, "DAMPER", QStringLiteral("0"));
    store_.WriteString(Efficiency, "CUSTOM1TITLE",
                       QStringLiteral("Variable pitch blades, long title"));
    // Stored multi-line text uses CR LF with a trailing line break.
    store_.WriteString(User, "PREP", QStringLiteral("Jo\r\nSales\r\n"));
    store_.WriteString(CustomReport, "LOGOFN", QStringLiteral("logo.png"));

    setup_.ReloadAllFromStore();

    EXPECT_EQ(project_.Globals.CurrencyMode, 3);
    // Only the first three characters of the stored custom currency are kept, so "CHFX" becomes
    // "CHF".
    EXPECT_EQ(project_.Globals.CustomCurrency, QStringLiteral("CHF"));
    EXPECT_EQ(project_.CurrencySymbol(), QStringLiteral("CHF"));
    EXPECT_EQ(setup_.Controls.Currency, 3);
    EXPECT_EQ(setup_.Controls.CurrCustom, QStringLiteral("CHF"));
    EXPECT_TRUE(analysis_.PowerUnitKw());
    EXPECT_TRUE(setup_.Controls.Kw);
    EXPECT_EQ(project_.Globals.DimensionMode, 1);
    EXPECT_TRUE(setup_.Controls.Metric);
    EXPECT_EQ(setup_.WeightLabel(), QStringLiteral("Kg"));
    EXPECT_FALSE(setup_.Controls.L1);
    EXPECT_FALSE(analysis_.CumulativePayback());
    EXPECT_TRUE(project_.Globals.AutoPowerUnit);

    EXPECT_NEAR(analysis_.Co2Factor(0), 0.8, Tolerance);
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorCoal), QStringLiteral("0.800"));
    EXPECT_EQ(analysis_.CarbonMode(), 2);
    EXPECT_EQ(setup_.Controls.Carbon, 2);
    EXPECT_EQ(project_.Globals.CarbonFootprintTitle, QStringLiteral("Peat"));
    EXPECT_EQ(setup_.Controls.CfpDes, QStringLiteral("Peat"));

    EXPECT_NEAR(analysis_.CurveValue(Fan, 4, 2), 0.5, Tolerance);
    EXPECT_EQ(setup_.EditText(ParameterId::OutletDamperEfficiency1 + 1), QStringLiteral("0.5000"));
    EXPECT_NEAR(analysis_.CurveValue(Fan, 5, 6), 0.6, Tolerance);
    EXPECT_NEAR(analysis_.CurveValue(Pump, 5, 6), 0.6, Tolerance);
    EXPECT_TRUE(project_.Globals.Custom1Selected);
    EXPECT_FALSE(project_.Globals.DamperSelected);
    EXPECT_FALSE(setup_.Controls.DamperSelect);
    // The custom title is cut to 30 characters: "Variable pitch blades, long ti".
    EXPECT_EQ(project_.Globals.Custom1Title, QStringLiteral("Variable pitch blades, long ti"));

    // On load, CR LF becomes LF and the final line break is dropped.
    EXPECT_EQ(setup_.Controls.PrBy, QStringLiteral("Jo\nSales"));
    EXPECT_EQ(setup_.LogoFileName(), QStringLiteral("logo.png"));
    EXPECT_EQ(setup_.Controls.LogoFileN, QStringLiteral("logo.png"));
}

// Refresh leaves an active project's own values alone, but program preferences such as L2 still
// follow the store.
TEST_F(ProgramSetupTest, RefreshKeepsTheActiveProjectsSettings)
{
    store_.WriteInteger(Program, "CS", 2);
    store_.WriteBool(Program, "L2", false);
    store_.WriteString(Efficiency, "DE90", QStringLiteral("0.5"));

    project_.ProjectSettingsActive = true;
    setup_.RefreshFromStore();
    EXPECT_EQ(project_.Globals.CurrencyMode, 1);
    // The fixture's analysis starts with zero curves, so 0.0 shows the stored DE90 was not taken.
    EXPECT_EQ(analysis_.CurveValue(Fan, 4, 2), 0.0);
    EXPECT_FALSE(setup_.Controls.L2);
    EXPECT_TRUE(project_.ProjectSettingsActive);

    // Once the project no longer holds its own settings, the same refresh takes the stored
    // currency and curve point.
    project_.ProjectSettingsActive = false;
    setup_.RefreshFromStore();
    EXPECT_EQ(project_.Globals.CurrencyMode, 2);
    EXPECT_NEAR(analysis_.CurveValue(Fan, 4, 2), 0.5, Tolerance);
}

// With no project settings active, apply must write everything, so a fresh setup over the same
// file restores identical controls and globals.
TEST_F(ProgramSetupTest, ApplyWithoutAProjectStoresEverythingForTheNextRun)
{
    setup_.ReloadAllFromStore();
    TProgramSetupControls &c = setup_.Controls;
    c.Currency = 0;
    c.CurrCustom = QStringLiteral("kr");
    c.Kw = true;
    c.Metric = true;
    c.Carbon = 3;
    c.CfpDes = QStringLiteral("Biogas");
    c.CustomTitle2 = QStringLiteral("Louvers");
    c.Cust2Select = true;
    c.DamperSelect = false;
    c.L2 = false;
    c.L3 = false;
    c.L50 = true;
    c.PrBy = QStringLiteral("A\nB");
    c.LogoFileN = QStringLiteral("c.png");
    // CO2 factors are set as text, so apply must parse them before storing.
    setup_.SetEditText(ParameterId::Co2FactorUserDefined, QStringLiteral("1.250"));
    setup_.SetEditText(ParameterId::OutletDamperEfficiency1 + 1, QStringLiteral("0.6000"));
    setup_.SetEditText(ParameterId::DriveEfficiency, QStringLiteral("95.5"));
    setup_.SetEditText(ParameterId::Custom2Efficiency1 + 9, QStringLiteral("0.9"));

    ASSERT_TRUE(setup_.ApplySettings());

    // Values are stored as text. A curve point keeps the text as typed ("0.6000"), and the drive
    // value goes under VFDE10.
    EXPECT_EQ(store_.ReadString(Program, "CS", {}), QStringLiteral("0"));
    EXPECT_EQ(store_.ReadString(Efficiency, "DE90", {}), QStringLiteral("0.6000"));
    EXPECT_EQ(store_.ReadString(Efficiency, "VFDE10", {}), QStringLiteral("95.5"));
    // On save, each line of the report text ends with CR LF, the last one included.
    EXPECT_EQ(store_.ReadString(User, "PREP", {}), QStringLiteral("A\r\nB\r\n"));

    // A second world over the same ini file stands for the next start of the program.
    TSetupWorld next(IniFile());
    next.setup.ReloadAllFromStore();
    EXPECT_EQ(next.setup.Controls, c);
    EXPECT_EQ(next.project.Globals, project_.Globals);
    EXPECT_EQ(next.project.CurrencySymbol(), QString(QChar(0x20AC)));
    EXPECT_TRUE(next.analysis.PowerUnitKw());
    EXPECT_FALSE(next.analysis.CumulativePayback());
    EXPECT_EQ(next.analysis.CarbonMode(), 3);
    EXPECT_NEAR(next.analysis.Co2Factor(3), 1.25, Tolerance);
    EXPECT_NEAR(next.analysis.CurveValue(Fan, 4, 2), 0.6, Tolerance);
    // The drive entry fills method 1 for every application, so the cooling tower sees 95.5 at
    // point 7 as well.
    EXPECT_NEAR(next.analysis.CurveValue(CoolingTower, 1, 7), 95.5, Tolerance);
    EXPECT_NEAR(next.analysis.CurveValue(Pump, 6, 10), 0.9, Tolerance);
    EXPECT_EQ(next.setup.LogoFileName(), QStringLiteral("c.png"));
    EXPECT_EQ(next.setup.EditText(ParameterId::OutletDamperEfficiency1 + 1),
              QStringLiteral("0.6000"));
}

// With an active project, project-level values go to the project and the analysis and mark it
// modified. Only program preferences and report texts are written to the store.
TEST_F(ProgramSetupTest, ApplyWithAnActiveProjectWritesOnlyPreferencesAndReportTexts)
{
    setup_.ReloadAllFromStore();
    project_.ProjectSettingsActive = true;
    setup_.Controls.Currency = 2;
    setup_.Controls.Kw = true;
    setup_.Controls.L2 = false;
    setup_.Controls.CompanyInfo = QStringLiteral("Acme");
    setup_.SetEditText(ParameterId::OutletDamperEfficiency1 + 1, QStringLiteral("0.6"));
    setup_.SetEditText(ParameterId::Co2FactorCoal, QStringLiteral("0.9"));

    ASSERT_TRUE(setup_.ApplySettings());

    EXPECT_EQ(project_.CurrencySymbol(), QString(QChar(0x00A3)));
    EXPECT_TRUE(project_.Modified);
    EXPECT_TRUE(analysis_.PowerUnitKw());
    EXPECT_NEAR(analysis_.Co2Factor(0), 0.9, Tolerance);
    EXPECT_NEAR(analysis_.CurveValue(Fan, 4, 2), 0.6, Tolerance);
    // The fixture's store starts empty, so an absent key proves apply did not write it.
    for (const char *name : {"CS", "CC", "PS", "DS"})
        EXPECT_FALSE(store_.ValueExists(Program, name)) << name;
    for (const char *name : {"CBFPCONV1", "CFP", "CFPDES"})
        EXPECT_FALSE(store_.ValueExists(Carbon, name)) << name;
    for (const char *name : {"DE90", "VFDE100", "C1E10", "DAMPER", "CUSTOM1TITLE"})
        EXPECT_FALSE(store_.ValueExists(Efficiency, name)) << name;
    EXPECT_EQ(store_.ReadString(Program, "L2", {}), QStringLiteral("0"));
    // The company info gains a trailing CR LF on save.
    EXPECT_EQ(store_.ReadString(User, "CPINFO", {}), QStringLiteral("Acme\r\n"));
}

// ShowEfficiencyTable and ShowEntryValue load a project file's values into the edits; the
// following apply moves them into the analysis without storing them.
TEST_F(ProgramSetupTest, FileSettingsAreAppliedThroughTheShowOperations)
{
    setup_.ReloadAllFromStore();
    project_.ProjectSettingsActive = true;
    setup_.ShowEfficiencyTable(MethodKind::InletVane, Filled(0.5));
    setup_.ShowEfficiencyTable(MethodKind::Drive, Filled(94));
    setup_.ShowEntryValue(ParameterId::Co2FactorNaturalGas, 0.333);
    setup_.Controls.Carbon = 1;

    ASSERT_TRUE(setup_.ApplySettings());

    ExpectCurve(analysis_, Fan, 3, Filled(0.5));
    ExpectCurve(analysis_, CoolingTower, 1, Filled(94));
    EXPECT_NEAR(analysis_.Co2Factor(1), 0.333, Tolerance);
    EXPECT_EQ(analysis_.CarbonMode(), 1);
    // IVE50 is point 6 of the inlet vane table, which the active project keeps out of the store.
    EXPECT_FALSE(store_.ValueExists(Efficiency, "IVE50"));
}

// With these two features switched off, the stored L3 and logo are ignored on load. The apply, and
// the logo pick before it, leave the stored values and the logo name unchanged.
TEST_F(ProgramSetupTest, DisabledSwitchesKeepPaybackAndLogoOutOfTheStore)
{
    FeatureSwitches() =
        TFeatureSwitches::FromList({TFeature::CumulativePaybackChoice, TFeature::CustomLogo});
    store_.WriteBool(Program, "L3", false);
    store_.WriteString(CustomReport, "LOGOFN", QStringLiteral("old.png"));

    setup_.ReloadAllFromStore();
    EXPECT_TRUE(analysis_.CumulativePayback());
    EXPECT_TRUE(setup_.LogoFileName().isEmpty());

    setup_.Controls.L3 = true;
    setup_.Controls.LogoFileN = QStringLiteral("new.png");
    setup_.TakeLogo(QStringLiteral("picked.png"));
    setup_.ApplySettings();
    EXPECT_EQ(store_.ReadString(Program, "L3", {}), QStringLiteral("0"));
    EXPECT_EQ(store_.ReadString(CustomReport, "LOGOFN", {}), QStringLiteral("old.png"));
    EXPECT_TRUE(setup_.LogoFileName().isEmpty());
}

// One row per edit: a label for failure output, the change made to a freshly loaded setup, and
// whether apply should then flag the project as modified.
struct TModifiedCase
{
    const char *change;
    std::function<void(TProgramSetup &)> apply;
    bool modified;
};

// Only project-level values count: currency, power unit, unit system, carbon mode and title, and
// CO2 factors. Efficiency points, drive efficiency, titles, selections, preferences and report
// texts do not mark the project.
TEST_F(ProgramSetupTest, ApplyMarksTheProjectModifiedExactlyWhenAProjectSettingChanged)
{
    const std::vector<TModifiedCase> cases{
        {"nothing", [](TProgramSetup &) {}, false},
        {"currency", [](TProgramSetup &s) { s.Controls.Currency = 0; }, true},
        {"custom currency", [](TProgramSetup &s) { s.Controls.CurrCustom = QStringLiteral("kr"); },
         true},
        {"power unit", [](TProgramSetup &s) { s.Controls.Kw = true; }, true},
        {"unit system", [](TProgramSetup &s) { s.Controls.Metric = true; }, true},
        {"carbon mode", [](TProgramSetup &s) { s.Controls.Carbon = 2; }, true},
        {"carbon title", [](TProgramSetup &s) { s.Controls.CfpDes = QStringLiteral("Peat"); },
         true},
        {"CO2 factor",
         [](TProgramSetup &s) { s.SetEditText(ParameterId::Co2FactorOil, QStringLiteral("0.6")); },
         true},
        {"efficiency point",
         [](TProgramSetup &s) {
             s.SetEditText(ParameterId::OutletDamperEfficiency1 + 1, QStringLiteral("0.6"));
         },
         false},
        {"drive efficiency",
         [](TProgramSetup &s) {
             s.SetEditText(ParameterId::DriveEfficiency, QStringLiteral("90"));
         },
         false},
        {"custom title", [](TProgramSetup &s) { s.Controls.CustomTitle1 = QStringLiteral("X"); },
         false},
        {"selection", [](TProgramSetup &s) { s.Controls.DamperSelect = false; }, false},
        {"preference", [](TProgramSetup &s) { s.Controls.L2 = false; }, false},
        {"report text", [](TProgramSetup &s) { s.Controls.PrBy = QStringLiteral("Me"); }, false},
    };
    // Each case builds its own world so that no earlier change carries into the next comparison.
    for (const TModifiedCase &c : cases) {
        TSetupWorld world(IniFile());
        world.setup.ReloadAllFromStore();
        world.project.ProjectSettingsActive = true;
        // Cleared after the reload so that only ApplySettings can set it.
        world.project.Modified = false;
        c.apply(world.setup);
        world.setup.ApplySettings();
        EXPECT_EQ(world.project.Modified, c.modified) << c.change;
    }
}

// One row for ReadRealSetting: the stored text (nullopt when the key is absent), whether a project
// is active, the expected value, and the text expected in the store afterwards (nullopt when it
// must stay absent).
struct TRealCase
{
    std::optional<QString> stored;
    bool projectActive;
    double value;
    std::optional<QString> storedAfter;
};

// A non-negative number, even with spaces around it, is returned and left as stored. Text that is
// not a non-negative number with a point as separator yields the default 0.705, and the default is
// written back, unless a project is active. An absent key yields the default and stays absent.
TEST_F(ProgramSetupTest, ReadRealSettingRepairsTextThatIsNotANumber)
{
    const std::vector<TRealCase> cases{
        {QStringLiteral("0.9"), false, 0.9, QStringLiteral("0.9")},
        {QStringLiteral(" 1.2 "), false, 1.2, QStringLiteral(" 1.2 ")},
        {QStringLiteral("abc"), false, 0.705, QStringLiteral("0.705")},
        {QStringLiteral("1,5"), false, 0.705, QStringLiteral("0.705")},
        {QStringLiteral(""), false, 0.705, QStringLiteral("0.705")},
        {QStringLiteral("-1"), false, 0.705, QStringLiteral("0.705")},
        {QStringLiteral("-1.000"), false, 0.705, QStringLiteral("0.705")},
        {QStringLiteral("abc"), true, 0.705, QStringLiteral("abc")},
        {std::nullopt, false, 0.705, std::nullopt},
    };
    for (const TRealCase &c : cases) {
        const std::string label = c.stored.value_or(QStringLiteral("(missing)")).toStdString();
        // Starts every case from a known state, since an earlier case may have repaired the key.
        store_.DeleteValue(Carbon, "CBFPCONV1");
        if (c.stored)
            store_.WriteString(Carbon, "CBFPCONV1", *c.stored);
        project_.ProjectSettingsActive = c.projectActive;
        EXPECT_NEAR(setup_.ReadRealSetting(Carbon, "CBFPCONV1", ParameterId::Co2FactorCoal),
                    c.value, Tolerance)
            << label;
        EXPECT_EQ(store_.ValueExists(Carbon, "CBFPCONV1"), c.storedAfter.has_value()) << label;
        if (c.storedAfter) {
            EXPECT_EQ(store_.ReadString(Carbon, "CBFPCONV1", {}), *c.storedAfter) << label;
        }
    }
}

// The currency mode accepts 0 to 3. Any other whole number, text that is not a number, or a
// missing key all load as mode 1.
TEST_F(ProgramSetupTest, StoredChoiceOutsideItsRangeLoadsAsTheDefault)
{
    const std::vector<std::pair<QString, int>> cases{
        {QStringLiteral("0"), 0}, {QStringLiteral("3"), 3},  {QStringLiteral("4"), 1},
        {QStringLiteral("7"), 1}, {QStringLiteral("-1"), 1}, {QStringLiteral("x"), 1},
    };
    for (const auto &[stored, expected] : cases) {
        store_.WriteString(Program, "CS", stored);
        setup_.ReloadAllFromStore();
        EXPECT_EQ(setup_.Project().Globals.CurrencyMode, expected) << stored.toStdString();
    }
    store_.DeleteValue(Program, "CS");
    setup_.ReloadAllFromStore();
    EXPECT_EQ(setup_.Project().Globals.CurrencyMode, 1);
}

} // namespace

namespace {

// Years must be a whole number within range. The discount rate is clamped to 0 to 50 and the
// escalation rate to -10 to 20. For example, "31", "60", "25" loads as {10, 50, 20}, and "-3",
// "-30" load as 0 and -10.
TEST_F(ProgramSetupTest, EconomicsSettingsComeFromTheStoreWithinTheirLimits)
{
    setup_.ReloadAllFromStore();
    EXPECT_EQ(setup_.Economics(), TEconomicsSettings{});

    // One row: the three stored texts and the settings they must load as.
    struct TStoredCase
    {
        const char *years;
        const char *discount;
        const char *escalation;
        TEconomicsSettings expected;
    };
    const TStoredCase cases[] = {
        {"25", "7.5", "-1.5", {25, 7.5, -1.5}},
        // Whole years outside the range, or reals that are not a number: the defaults.
        {"31", "60", "25", {10, 50, 20}},
        {"0", "x", "", {10, 5, 2}},
        {"12", "-3", "-30", {12, 0, -10}},
    };
    for (const TStoredCase &c : cases) {
        // Puts the years text into every failure message of this iteration.
        SCOPED_TRACE(c.years);
        store_.WriteString(Program, "ECY", QString::fromLatin1(c.years));
        store_.WriteString(Program, "ECD", QString::fromLatin1(c.discount));
        store_.WriteString(Program, "ECE", QString::fromLatin1(c.escalation));
        setup_.ReloadAllFromStore();
        EXPECT_EQ(setup_.Economics(), c.expected);
        EXPECT_EQ(setup_.Controls.Economics, c.expected);
    }
}

// Economics are program settings, so apply stores them even while a project holds its own
// settings.
TEST_F(ProgramSetupTest, ApplyStoresEconomicsEvenWithAProjectsOwnSettings)
{
    setup_.ReloadAllFromStore();
    project_.ProjectSettingsActive = true;
    setup_.Controls.Economics = {15, 6.25, 45};
    ASSERT_TRUE(setup_.ApplySettings());
    // Apply rounds the discount rate to one decimal (6.25 becomes 6.3) and clamps the escalation
    // rate of 45 to 20.
    EXPECT_EQ(setup_.Economics(), (TEconomicsSettings{15, 6.3, 20}));
    EXPECT_EQ(store_.ReadString(Program, "ECY"), QStringLiteral("15"));
    EXPECT_EQ(store_.ReadString(Program, "ECD"), QStringLiteral("6.3"));
    // Years are stored as whole numbers, and the rates with one decimal.
    EXPECT_EQ(store_.ReadString(Program, "ECE"), QStringLiteral("20.0"));
    // Program settings, not the project's: the project stays unmodified.
    EXPECT_FALSE(project_.Modified);
}

} // namespace

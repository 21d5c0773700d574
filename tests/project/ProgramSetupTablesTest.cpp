/*
 * Tests how efficiency tables travel between the edit texts, the parameter table, the analysis
 * curves and the store, selected per method kind. It also tests method names, the three resets,
 * clamping of CO2 factors on leaving an edit, caption signals and the logo. TableCases describes
 * each kind's primary curve, the curves that receive copies, a neighbour that must stay unchanged,
 * and the store prefix and entries. EntryOf, CaseValue and StoreName derive the entry, value and
 * store key for each point of a case. Most tests use the fixture's shared world; some build their
 * own TSetupWorld over the same IniFile().
 */
#include "ProgramSetupWorld.h"
#include "SeparatorsGuard.h"
#include "common/TestEnvironment.h"

#include <QLocale>
#include <vector>

namespace {

using namespace SettingSection;

constexpr double Tolerance = 1e-6;

// Names one analysis curve by application and method number.
struct TCurveRef
{
    int application;
    int method;
};

// One method kind with its table: the parameter kind, the curve it fills, and the prefix of its
// ten store keys.
struct TTableCase
{
    int kind;
    TCurveRef curve;
    std::vector<int> copies; // applications that receive the same curve
    TCurveRef untouched;     // a neighbouring curve that must keep its value
    const char *prefix;
    int firstEntry; // None: the drive efficiency at every point
};

// Built once on first call. The two custom kinds and the drive also copy their curve to other
// applications, while the others fill a single curve.
const std::vector<TTableCase> &TableCases()
{
    static const std::vector<TTableCase> cases{
        {MethodKind::Custom1,
         {Fan, 5},
         {Pump},
         {CoolingTower, 5},
         "C1E",
         ParameterId::Custom1Efficiency1},
        {MethodKind::Custom2,
         {Fan, 6},
         {Pump},
         {CoolingTower, 6},
         "C2E",
         ParameterId::Custom2Efficiency1},
        {MethodKind::InletVane, {Fan, 3}, {}, {Pump, 3}, "IVE", ParameterId::InletVaneEfficiency1},
        {MethodKind::OutletDamper,
         {Fan, 4},
         {},
         {Pump, 4},
         "DE",
         ParameterId::OutletDamperEfficiency1},
        {MethodKind::ThrottlingValve,
         {Pump, 3},
         {},
         {Fan, 3},
         "VAE",
         ParameterId::ThrottlingValveEfficiency1},
        {MethodKind::Drive, {Fan, 1}, {Pump, CoolingTower}, {Fan, 7}, "VFDE", ParameterId::None},
    };
    return cases;
}

int EntryOf(const TTableCase &c, int point)
{
    // The drive has a single entry that serves every point. Other kinds have ten consecutive
    // entries, so point 3 of the damper is OutletDamperEfficiency1 + 2.
    return c.firstEntry == ParameterId::None ? ParameterId::DriveEfficiency
                                             : c.firstEntry + point - 1;
}

// The value a case puts at a point: distinct per point, except for the drive's single entry.
double CaseValue(const TTableCase &c, int point)
{
    // Point 4 gives 0.54, so a point stored in the wrong slot shows up as a mismatch.
    return c.firstEntry == ParameterId::None ? 95.5 : 0.5 + point / 100.0;
}

QString StoreName(const TTableCase &c, int point)
{
    // Point 1 maps to "100" and point 10 to "10"; for example, point 2 of the damper is "DE90".
    return QLatin1StringView(c.prefix) + QString::number(110 - 10 * point);
}

TEST_F(ProgramSetupTest, EditsGoIntoTheTablesCurveAndItsCopiesAndIntoTheStore)
{
    for (const TTableCase &c : TableCases()) {
        TSetupWorld world(IniFile());
        // Read before any change so the end of the test can show that the neighbour kept its
        // value.
        const double untouched =
            world.analysis.CurveValue(c.untouched.application, c.untouched.method, 1);
        // Typed through FormatValue so that each edit parses back to exactly CaseValue.
        for (int point = 1; point <= 10; ++point)
            world.setup.SetEditText(EntryOf(c, point), world.parameters.FormatValue(
                                                           EntryOf(c, point), CaseValue(c, point)));

        // Edits first go into the curves and parameters, then a separate call stores the table
        // from the edits.
        world.setup.TransferEfficiencyTable(c.kind, TEfficiencyTransfer::Edits);
        world.setup.StoreEfficiencyTable(c.kind, TEfficiencySource::Edits);

        // The primary application followed by every copy must carry identical points.
        std::vector<int> applications{c.curve.application};
        applications.insert(applications.end(), c.copies.begin(), c.copies.end());
        for (int point = 1; point <= 10; ++point) {
            for (int application : applications)
                EXPECT_NEAR(world.analysis.CurveValue(application, c.curve.method, point),
                            CaseValue(c, point), Tolerance)
                    << "kind " << c.kind << " application " << application << " point " << point;
            EXPECT_NEAR(world.parameters.Value(EntryOf(c, point)), CaseValue(c, point), Tolerance);
            EXPECT_EQ(world.store.ReadString(Efficiency, StoreName(c, point), {}),
                      world.parameters.FormatValue(EntryOf(c, point), CaseValue(c, point)))
                << "kind " << c.kind << " point " << point;
        }
        EXPECT_EQ(world.analysis.CurveValue(c.untouched.application, c.untouched.method, 1),
                  untouched)
            << "kind " << c.kind;
    }
}

// Taking a table from the parameters fills the curve and the store but never rewrites the edits.
TEST_F(ProgramSetupTest, ParametersGoIntoTheCurveAndTheStoreWithoutTouchingTheEdits)
{
    TParameterTable &parameters = world_.parameters;
    for (int point = 1; point <= 10; ++point)
        parameters.SetValue(ParameterId::OutletDamperEfficiency1 + point - 1, 0.25f);
    // Not a number, so a path that read the edits would fail; the text must survive untouched.
    setup_.SetEditText(ParameterId::OutletDamperEfficiency1 + 1, QStringLiteral("typed"));

    setup_.TransferEfficiencyTable(MethodKind::OutletDamper, TEfficiencyTransfer::Parameters);
    setup_.StoreEfficiencyTable(MethodKind::OutletDamper, TEfficiencySource::Parameters);

    EXPECT_NEAR(analysis_.CurveValue(Fan, 4, 2), 0.25, Tolerance);
    EXPECT_EQ(setup_.EditText(ParameterId::OutletDamperEfficiency1 + 1), QStringLiteral("typed"));
    // The parameter value is stored with four decimals.
    EXPECT_EQ(store_.ReadString(Efficiency, "DE90", {}), QStringLiteral("0.2500"));
}

// Show runs the other way, from the curve into the parameters and the edits.
TEST_F(ProgramSetupTest, ShowPutsTheCurveIntoEntriesAndEdits)
{
    // Sets point 4 of the pump throttling valve curve, which is entry ThrottlingValveEfficiency1 +
    // 3.
    analysis_.SetCurveValue(Pump, 3, 0.3333, 4);
    setup_.TransferEfficiencyTable(MethodKind::ThrottlingValve, TEfficiencyTransfer::Show);
    EXPECT_EQ(setup_.EditText(ParameterId::ThrottlingValveEfficiency1 + 3),
              QStringLiteral("0.3333"));
    EXPECT_NEAR(world_.parameters.Value(ParameterId::ThrottlingValveEfficiency1 + 3), 0.3333,
                Tolerance);
    // Show changes no curve, so the fan's inlet vane curve stays empty.
    EXPECT_EQ(analysis_.CurveValue(Fan, 3, 4), 0.0);
}

// A comma typed under a German locale is read as a decimal separator, but the store always gets a
// point. The repair of a bad stored value likewise writes "0.705".
TEST_F(ProgramSetupTest, StoredTextsUseAPointWhateverTheUsersLocale)
{
    // Restores the process-wide separators when the test ends.
    TSeparatorsGuard guard;
    InitLocaleSeparators(QLocale(QLocale::German, QLocale::Germany));
    TSetupWorld world(IniFile());

    world.setup.SetEditText(ParameterId::OutletDamperEfficiency1 + 1, QStringLiteral("0,55"));
    world.setup.TransferEfficiencyTable(MethodKind::OutletDamper, TEfficiencyTransfer::Edits);
    world.setup.StoreEfficiencyTable(MethodKind::OutletDamper, TEfficiencySource::Edits);
    EXPECT_NEAR(world.analysis.CurveValue(Fan, 4, 2), 0.55, Tolerance);
    EXPECT_EQ(world.store.ReadString(Efficiency, "DE90", {}), QStringLiteral("0.55"));

    world.store.WriteString(Carbon, "CBFPCONV1", QStringLiteral("x"));
    EXPECT_NEAR(world.setup.ReadRealSetting(Carbon, "CBFPCONV1", ParameterId::Co2FactorCoal), 0.705,
                Tolerance);
    EXPECT_EQ(world.store.ReadString(Carbon, "CBFPCONV1", {}), QStringLiteral("0.705"));
}

// Kinds -1, across-the-line and 7 have no table, so every transfer and store call must do nothing.
// The settings for across-the-line report themselves invalid.
TEST_F(ProgramSetupTest, KindsWithoutATableChangeNothing)
{
    for (int kind : {-1, MethodKind::AcrossTheLine, 7}) {
        for (TEfficiencyTransfer operation :
             {TEfficiencyTransfer::Defaults, TEfficiencyTransfer::Edits,
              TEfficiencyTransfer::Store}) {
            setup_.TransferEfficiencyTable(kind, operation);
        }
        setup_.StoreEfficiencyTable(kind, TEfficiencySource::Edits);
    }
    for (int application : {Fan, Pump, CoolingTower})
        for (int method = 1; method <= 6; ++method)
            EXPECT_EQ(analysis_.CurveValue(application, method, 5), 0.0);
    EXPECT_FALSE(
        TMultEfficiencySettings::ForKind(MethodKind::AcrossTheLine, world_.parameters).IsValid());
}

// A custom kind shows its title and falls back to "Custom N" when the title is empty. The fixed
// kinds have fixed names, and unknown kinds give an empty string.
TEST_F(ProgramSetupTest, MethodNames)
{
    const std::vector<std::pair<int, QString>> cases{
        {MethodKind::Custom1, QStringLiteral("Blades")},
        {MethodKind::Custom2, QStringLiteral("Custom 2")},
        {MethodKind::InletVane, QStringLiteral("Inlet Vane")},
        {MethodKind::AcrossTheLine, QStringLiteral("None (Across-the-Line)")},
        {MethodKind::OutletDamper, QStringLiteral("Outlet Damper")},
        {MethodKind::ThrottlingValve, QStringLiteral("Throttling Valve")},
        {MethodKind::Drive, QStringLiteral("Adjustable Frequency Drive")},
        {7, QString()},
        {-1, QString()},
    };
    setup_.Controls.CustomTitle1 = QStringLiteral("Blades");
    setup_.Controls.CustomTitle2.clear();
    for (const auto &[kind, name] : cases)
        EXPECT_EQ(setup_.MethodName(kind), name) << kind;
}

// Apply emits both custom names, using the same fallback for an empty title.
TEST_F(ProgramSetupTest, ApplyHandsTheCustomMethodNamesToTheWorkspace)
{
    QStringList names;
    QObject::connect(&setup_, &TProgramSetup::MethodNamesChanged,
                     [&](const QString &first, const QString &second) {
                         names = {first, second};
                     });
    setup_.Controls.CustomTitle1 = QStringLiteral("Blades");
    setup_.Controls.CustomTitle2.clear();
    setup_.ApplySettings();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Blades"), QStringLiteral("Custom 2")}));
}

// Resetting the efficiency setup puts the default damper, inlet vane, valve and drive curves into
// the analysis and the edits at once. The custom curves and the store keep the applied 0.3.
TEST_F(ProgramSetupTest, EfficiencyResetPutsTheDefaultCurvesIntoTheAnalysisAtOnce)
{
    setup_.ReloadAllFromStore();
    for (int entry :
         {ParameterId::DriveEfficiency, ParameterId::OutletDamperEfficiency1 + 1,
          ParameterId::InletVaneEfficiency1 + 1, ParameterId::ThrottlingValveEfficiency1 + 1,
          ParameterId::Custom1Efficiency1 + 1})
        setup_.SetEditText(entry, QStringLiteral("0.3"));
    setup_.ApplySettings();

    setup_.ResetEfficiencySetup();

    EXPECT_NEAR(analysis_.CurveValue(Fan, 4, 2), 0.7683, Tolerance);
    EXPECT_NEAR(analysis_.CurveValue(Fan, 3, 2), 0.81, Tolerance);
    EXPECT_NEAR(analysis_.CurveValue(Pump, 3, 2), 0.7683, Tolerance);
    EXPECT_NEAR(analysis_.CurveValue(CoolingTower, 1, 2), 97, Tolerance);
    EXPECT_EQ(setup_.EditText(ParameterId::OutletDamperEfficiency1 + 1), QStringLiteral("0.7683"));
    EXPECT_EQ(setup_.EditText(ParameterId::DriveEfficiency), QStringLiteral("97.0"));
    // The custom curves and the store wait for their own reset and for "Ok".
    EXPECT_NEAR(analysis_.CurveValue(Fan, 5, 2), 0.3, Tolerance);
    EXPECT_EQ(store_.ReadString(Efficiency, "DE90", {}), QStringLiteral("0.3"));
}

// Resetting the custom methods sets both custom curves to flat 1 for fan and pump, and restores
// their titles and selections. Other curves, such as the damper at 0.2, stay as applied.
TEST_F(ProgramSetupTest, CustomResetRestoresCurvesTitlesAndSelections)
{
    setup_.ReloadAllFromStore();
    setup_.SetEditText(ParameterId::Custom1Efficiency1 + 1, QStringLiteral("0.3"));
    setup_.SetEditText(ParameterId::Custom2Efficiency1 + 1, QStringLiteral("0.4"));
    setup_.SetEditText(ParameterId::OutletDamperEfficiency1 + 1, QStringLiteral("0.2"));
    setup_.Controls.CustomTitle1 = QStringLiteral("Blades");
    setup_.Controls.Cust2Select = true;
    setup_.ApplySettings();

    setup_.ResetCustomEfficiency();

    for (int application : {Fan, Pump}) {
        EXPECT_EQ(analysis_.CurveValue(application, 5, 2), 1.0);
        EXPECT_EQ(analysis_.CurveValue(application, 6, 2), 1.0);
    }
    EXPECT_EQ(setup_.EditText(ParameterId::Custom1Efficiency1 + 1), QStringLiteral("1.0000"));
    EXPECT_EQ(project_.Globals.Custom1Title, QStringLiteral("Custom 1"));
    EXPECT_EQ(setup_.Controls.CustomTitle1, QStringLiteral("Custom 1"));
    EXPECT_FALSE(setup_.Controls.Cust2Select);
    // The project's selected flags follow the check boxes at once, like the titles.
    EXPECT_FALSE(project_.Globals.Custom2Selected);
    EXPECT_NEAR(analysis_.CurveValue(Fan, 4, 2), 0.2, Tolerance);
}

// Resetting the carbon footprint refills only the edits with the default factors; the analysis
// keeps the applied 1.5 until the next apply.
TEST_F(ProgramSetupTest, CarbonResetChangesOnlyTheEditsUntilApply)
{
    setup_.ReloadAllFromStore();
    setup_.SetEditText(ParameterId::Co2FactorUserDefined, QStringLiteral("1.500"));
    setup_.SetEditText(ParameterId::Co2FactorNaturalGas, QStringLiteral("0.100"));
    setup_.ApplySettings();

    setup_.ResetCarbonFootprint();
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorUserDefined), QStringLiteral("1.000"));
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorNaturalGas), QStringLiteral("0.419"));
    EXPECT_NEAR(analysis_.Co2Factor(3), 1.5, Tolerance);

    setup_.ApplySettings();
    EXPECT_NEAR(analysis_.Co2Factor(3), 1.0, Tolerance);
    EXPECT_NEAR(analysis_.Co2Factor(1), 0.419, Tolerance);
}

// One row: the typed text, the text and entry value expected after leaving the edit, and whether a
// beep is expected.
struct TClampCase
{
    QString typed;
    QString shown;
    double value;
    bool beep;
};

// Leaving a CO2 edit clamps it to 0 through 2 and beeps only when it had to clamp. Exactly 2
// passes silently, and a non-number becomes the default 0.705 without a beep. Every exit marks the
// project modified.
TEST_F(ProgramSetupTest, LeavingACarbonFactorClampsItToItsLimits)
{
    const std::vector<TClampCase> cases{
        {QStringLiteral("5"), QStringLiteral("2.000"), 2.0, true},
        {QStringLiteral("-0.5"), QStringLiteral("0.000"), 0.0, true},
        {QStringLiteral("0.8"), QStringLiteral("0.800"), 0.8, false},
        {QStringLiteral("2"), QStringLiteral("2.000"), 2.0, false},
        {QStringLiteral("abc"), QStringLiteral("0.705"), 0.705, false},
    };
    for (const TClampCase &c : cases) {
        messages_.Clear();
        // Cleared each round so the final check proves this exit set it.
        project_.Modified = false;
        setup_.SetEditText(ParameterId::Co2FactorCoal, c.typed);
        setup_.CarbonFactorExit(ParameterId::Co2FactorCoal);
        EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorCoal), c.shown) << c.typed.toStdString();
        EXPECT_NEAR(world_.parameters.Value(ParameterId::Co2FactorCoal), c.value, Tolerance)
            << c.typed.toStdString();
        EXPECT_EQ(messages_.BeepCount(), c.beep ? 1 : 0) << c.typed.toStdString();
        EXPECT_TRUE(project_.Modified);
    }
    // The analysis takes the factor only on "Ok".
    EXPECT_EQ(analysis_.Co2Factor(0), 0.0);
}

// Deactivation parses each carbon edit into its entry. A non-number sets the entry to 0 and leaves
// the edit text as typed.
TEST_F(ProgramSetupTest, DeactivatingTakesTheCarbonEditsIntoTheEntries)
{
    setup_.SetEditText(ParameterId::Co2FactorUserDefined, QStringLiteral("1.25"));
    setup_.SetEditText(ParameterId::Co2FactorCoal, QStringLiteral("abc"));
    world_.parameters.SetValue(ParameterId::Co2FactorCoal, 0.7f);
    setup_.Deactivate();
    EXPECT_NEAR(world_.parameters.Value(ParameterId::Co2FactorUserDefined), 1.25, Tolerance);
    EXPECT_EQ(world_.parameters.Value(ParameterId::Co2FactorCoal), 0.0f);
    EXPECT_EQ(setup_.EditText(ParameterId::Co2FactorCoal), QStringLiteral("abc"));
}

// Apply emits each caption signal once for these changes. The rebate unit items combine the
// currency symbol with "/kW" and "/system".
TEST_F(ProgramSetupTest, CaptionsFollowPowerUnitCurrencyAndUnitSystem)
{
    int powerCaptions = 0;
    int weightCaptions = 0;
    QObject::connect(&setup_, &TProgramSetup::PowerUnitCaptionsChanged, [&] { ++powerCaptions; });
    QObject::connect(&setup_, &TProgramSetup::WeightCaptionsChanged, [&] { ++weightCaptions; });
    setup_.Controls.Kw = true;
    setup_.Controls.Metric = true;
    setup_.Controls.Currency = 2;
    setup_.ApplySettings();

    EXPECT_EQ(setup_.PowerUnitText(), QStringLiteral("kW"));
    EXPECT_EQ(setup_.MotorPowerRebateUnitItems(),
              (QStringList{QString(QChar(0x00A3)) + QStringLiteral("/kW"),
                           QString(QChar(0x00A3)) + QStringLiteral("/system")}));
    EXPECT_EQ(setup_.WeightLabel(), QStringLiteral("Kg"));
    EXPECT_EQ(powerCaptions, 1);
    EXPECT_EQ(weightCaptions, 1);

    // With RebatePerSystem switched off, only the per-kW rebate unit remains.
    FeatureSwitches() = TFeatureSwitches::FromList({TFeature::RebatePerSystem});
    EXPECT_EQ(setup_.MotorPowerRebateUnitItems().size(), 1);
}

// The picked logo path fills the file name, its control and its hint; clearing the logo empties
// all three.
TEST_F(ProgramSetupTest, LogoSelectionAndClear)
{
    setup_.TakeLogo(QStringLiteral("/logos/acme.png"));
    EXPECT_EQ(setup_.LogoFileName(), QStringLiteral("/logos/acme.png"));
    EXPECT_EQ(setup_.Controls.LogoFileN, QStringLiteral("/logos/acme.png"));
    EXPECT_EQ(setup_.Controls.LogoFileNHint, QStringLiteral("/logos/acme.png"));
    setup_.ClearLogo();
    EXPECT_TRUE(setup_.LogoFileName().isEmpty());
    EXPECT_TRUE(setup_.Controls.LogoFileN.isEmpty());
    EXPECT_TRUE(setup_.Controls.LogoFileNHint.isEmpty());
}

} // namespace

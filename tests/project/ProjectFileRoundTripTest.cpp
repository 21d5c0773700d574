/*
 * Saves a project and opens it again to check that each value comes back. The fixture subclass
 * fills settings through the setup controls, the customer and utility through the project, and
 * three system slots with values that differ from defaults. SaveAndReopen writes the file, resets
 * globals, customer, store-backed setup and slots, and then opens it, so any value that returns
 * came from the file. BuildProject also copies the slots in tree order into expected_, which the
 * tests compare with the reopened slots. Further tests check the text written for rates and
 * amounts, a motor typed in kW, and the zip line.
 */
#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"
#include "engine/LifeCycleEconomics.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/MultEfficiencySettings.h"
#include "project/ProjectFileKeys.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

using TTable = std::array<double, TMultEfficiencySettings::PointCount>;

// Adds to the project-file fixture the builders of a full project and the helpers that set and
// read one key's amount.
class ProjectFileRoundTripTest : public ProjectFileTest
{
protected:
    // Settings that differ from every program default, taken in as the setup does.
    void SetNonDefaultSettings()
    {
        project_.ProjectSettingsActive = true;
        TProgramSetupControls &controls = setup_.Controls;
        controls.Kw = true;
        controls.Metric = true;
        controls.Currency = 3;
        controls.CurrCustom = QStringLiteral("CHF");
        controls.Carbon = 3;
        controls.CfpDes = QStringLiteral("Peat");
        // Only the first custom table is selected; the round trip expects Custom2Selected false.
        controls.Cust1Select = true;
        controls.CustomTitle1 = QStringLiteral("Vortex");
        controls.CustomTitle2 = QStringLiteral("Swirl \u00e4");
        // These calls fill the setup's entries; ApplySettings then takes them together with the
        // controls.
        setup_.ShowEntryValue(ParameterId::Co2FactorUserDefined, 1.234);
        setup_.ShowEntryValue(ParameterId::Co2FactorCoal, 0.811);
        setup_.ShowEntryValue(ParameterId::Co2FactorNaturalGas, 0.422);
        setup_.ShowEntryValue(ParameterId::Co2FactorOil, 0.6);
        setup_.ShowEntryValue(ParameterId::DriveEfficiency, 95.5);
        setup_.ShowEfficiencyTable(MethodKind::OutletDamper, Table(0.9));
        setup_.ShowEfficiencyTable(MethodKind::InletVane, Table(0.8));
        setup_.ShowEfficiencyTable(MethodKind::ThrottlingValve, Table(0.7));
        setup_.ShowEfficiencyTable(MethodKind::Custom1, Table(0.6));
        setup_.ShowEfficiencyTable(MethodKind::Custom2, Table(0.5));
        setup_.ApplySettings();
    }

    // Point p of a table: start x 0.9^(p-1), to four decimals.
    static TTable Table(double start)
    {
        TTable table{};
        double value = start;
        for (double &point : table) {
            // Rounding keeps each point exact at four decimals: Table(0.9) gives 0.9, 0.81, 0.729,
            // 0.6561, then 0.59049 stored as 0.5905.
            point = std::round(value * 10000) / 10000;
            value *= 0.9;
        }
        return table;
    }

    void SetCustomerAndUtility()
    {
        TCustomerInfo &customer = project_.Customer;
        customer.ProjectName = QStringLiteral("North Plant \u20ac");
        customer.Contact = QStringLiteral("Ren\u00e9e Doe");
        customer.Company = QStringLiteral("Acme");
        customer.Title = QStringLiteral("Engineer");
        customer.Address = QStringLiteral("1 Main St.");
        customer.City = QStringLiteral("Springfield");
        customer.StateCode = QStringLiteral("IL");
        customer.Zip = QStringLiteral("62701");
        customer.Country = QStringLiteral("USA");
        customer.TelArea = QStringLiteral("217");
        customer.TelNum = QStringLiteral("555-0100");
        customer.FaxNum = QStringLiteral("555-0101");
        customer.Email = QStringLiteral("renee@example.com");
        // Project-wide utility values; FillSystem repeats them in each system.
        project_.Utility.UtilityName = QStringLiteral("Grid & Co");
        project_.Utility.UtilityRate = 0.13f;
        project_.Utility.UtilityAlternateRate = 0.07f;
        project_.Utility.DemandCharge = 11.25f;
        project_.Utility.DemandChargeUnit = 1;
        analysis_.SetIncentiveRebate(1500.5f);
        // Interval 0 differs from the value 1 that a reset staging record holds.
        analysis_.SetIncentiveRebateInterval(0);
    }

    // A system whose every field differs from the defaults; values exact in the file's
    // decimals, project-wide utility values as the workspace copies them in.
    void FillSystem(TNrxEnergySystem &system, int variant)
    {
        // The literal is split because a hex escape runs on through every hex digit, and 'f' would
        // otherwise join \xbc.
        system.SetSystemName("L\xc3\xbc"
                             "fter " +
                             std::to_string(variant));
        system.SetCatalogNumber("CAT-" + std::to_string(variant));
        // Slot 1 gets application 1, slot 2 gets 2, slot 3 gets 0.
        system.SetApplicationType(variant % 3);
        // Only slot 2 gets flow type 4 together with across-the-line, the pair the reader links.
        system.SetFlowType(variant == 2 ? 4 : 1);
        system.SetAcrossTheLine(variant == 2);
        system.SetAutoSearchChanged(true);
        system.SetAutoSearchDrive(true);
        system.SetBypassRequired(1);
        system.SetDriveInstallationCost(1500.0f + variant);
        system.SetDriveMotorEfficiency(88.5f);
        system.SetDrivePrice(4200.0f + variant);
        system.SetMinimumHead(12.5f);
        system.SetMotorEfficiency(93.5f);
        system.SetMotorEfficiencyLostPerRewind(2);
        system.SetMotorFla(45.5f);
        system.SetNumberOfTimesRewound(3);
        system.SetMotorPowerHp(60.5f + variant);
        system.SetMotorPrice(800);
        system.SetMotorRpm(1750);
        system.SetMotorVoltage(3);
        system.SetNumberOfSystems(std::int16_t(2 + variant));
        system.SetDaysPerWeek(5);
        system.SetHoursPerDay(16);
        system.SetHoursPerYear(4000);
        system.SetHoursSelection(1);
        system.SetWeeksPerYear(50);
        system.SetDemandChargeRebate(3.25f);
        system.SetMotorPowerRebate(12.5f);
        system.SetMotorPowerRebateInterval(0);
        system.SetMotorPowerRebatePer(1);
        system.SetUtilityName("Grid & Co");
        system.SetUtilityRate(0.13f);
        system.SetUtilityAlternateRate(0.07f);
        system.SetDemandCharge(11.25f);
        system.SetDemandChargeUnit(1);
        // The ten times sum to 100, the total the reader accepts.
        const std::array<std::int16_t, 10> time = {5, 5, 10, 10, 20, 20, 10, 10, 5, 5};
        for (int point = 1; point <= 10; ++point) {
            // Flow percents run 95, 85, ... 5; points 3, 6 and 9 are peaks; the labels are lower
            // case, and the reader upper-cases them.
            system.SetFlowPercent(point, std::int16_t(105 - 10 * point));
            system.SetFlowTime(point, time[static_cast<std::size_t>(point - 1)]);
            system.SetIsPeak(point, point % 3 == 0);
            system.SetFlowPercentLabel(point, "lvl " + std::to_string(point));
        }
    }

    // The project reopened in a program that starts from its defaults again.
    bool SaveAndReopen()
    {
        // Returns false without resetting anything if the write fails.
        const QString path = Path(QStringLiteral("round.KTRProj"));
        if (!Write(path))
            return false;
        // Everything the file should restore goes back to a fresh state first; system count 0
        // leaves no slot counted before Open.
        project_.ProjectSettingsActive = false;
        project_.Globals = TProjectGlobals{};
        project_.Customer = TCustomerInfo{};
        setup_.ReloadAllFromStore();
        for (int slot = 1; slot <= 3; ++slot)
            Slot(slot).SetDefaults();
        analysis_.SetSystemCount(0);
        return Open(path);
    }

    void BuildProject()
    {
        SetNonDefaultSettings();
        SetCustomerAndUtility();
        for (int slot = 1; slot <= 3; ++slot)
            FillSystem(Slot(slot), slot);
        // All three filled slots count as systems.
        analysis_.SetSystemCount(3);
        // The tree shows slot 3 first: reading renumbers the slots in file order.
        project_.SystemTreeOrder = [] { return std::vector<int>{3, 1, 2}; };
        // expected_[0] copies slot 3, [1] slot 1 and [2] slot 2, the order the file will hold them
        // after renumbering.
        for (int position = 0; position < 3; ++position) {
            bool created = false;
            expected_[position] = std::make_unique<TNrxEnergySystem>(created);
            expected_[position]->Assign(&Slot(position == 0 ? 3 : position));
        }
    }

    // A key's amount where the writer takes it: the project's utility values, the
    // analysis's incentive rebate, else the system of slot 1.
    void SetAmount(TItemKey key, float value)
    {
        // ART, DCH and URT go to the project's utility and URB to the analysis; every other key
        // goes through its system field on slot 1, index 0.
        switch (key) {
        case TItemKey::ART:
            project_.Utility.UtilityAlternateRate = value;
            break;
        case TItemKey::DCH:
            project_.Utility.DemandCharge = value;
            break;
        case TItemKey::URT:
            project_.Utility.UtilityRate = value;
            break;
        case TItemKey::URB:
            analysis_.SetIncentiveRebate(value);
            break;
        default:
            SystemFieldInfo(*ItemKeyInfo(key).Field).SetAmount(Slot(1), 0, value);
            break;
        }
    }

    // The amount the last load gave a key: the system's where it has one; the project's
    // values also in the staging record.
    float AmountRead(TItemKey key) const
    {
        // The utility values must agree between slot 1 and loaded_; URB is read only from the
        // staging record.
        switch (key) {
        case TItemKey::ART:
            EXPECT_EQ(Slot(1).UtilityAlternateRate(), loaded_.UtilityAlternateRate);
            return loaded_.UtilityAlternateRate;
        case TItemKey::DCH:
            EXPECT_EQ(Slot(1).DemandCharge(), loaded_.DemandCharge);
            return loaded_.DemandCharge;
        case TItemKey::URT:
            EXPECT_EQ(Slot(1).UtilityRate(), loaded_.UtilityRate);
            return loaded_.UtilityRate;
        case TItemKey::URB:
            return loaded_.IncentiveRebate;
        default:
            return SystemFieldInfo(*ItemKeyInfo(key).Field).Amount(Slot(1), 0);
        }
    }

    // The figures of step 4: the energy with the drive and with the present control, the
    // cost savings and the net present value.
    std::array<double, 4> Results() const
    {
        return {analysis_.AnnualEnergyTotal(1), analysis_.AnnualEnergyTotal(3),
                analysis_.CostSavingsTotal(3), ProjectEconomics(analysis_, setup_.Economics()).Npv};
    }

    // Copies of the slots taken before saving, in file order.
    std::array<std::unique_ptr<TNrxEnergySystem>, 3> expected_;
};

TEST_F(ProjectFileRoundTripTest, EveryValueComesBackWithEveryFeatureEnabled)
{
    EnableAllFeatures();
    BuildProject();
    // Copied because SaveAndReopen clears project_.Customer.
    const TCustomerInfo customer = project_.Customer;
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_TRUE(messages_.Shown().empty()) << messages_.ShownTexts().join(u'|').toStdString();

    // Settings.
    EXPECT_TRUE(analysis_.PowerUnitKw());
    EXPECT_EQ(project_.Globals.CurrencyMode, 3);
    EXPECT_EQ(project_.Globals.CustomCurrency, QStringLiteral("CHF"));
    EXPECT_EQ(project_.Globals.DimensionMode, 1);
    EXPECT_EQ(analysis_.CarbonMode(), 3);
    EXPECT_EQ(project_.Globals.CarbonFootprintTitle, QStringLiteral("Peat"));
    EXPECT_TRUE(project_.Globals.Custom1Selected);
    EXPECT_FALSE(project_.Globals.Custom2Selected);
    EXPECT_EQ(project_.Globals.Custom1Title, QStringLiteral("Vortex"));
    EXPECT_EQ(project_.Globals.Custom2Title, QStringLiteral("Swirl \u00e4"));
    EXPECT_NEAR(analysis_.Co2Factor(3), 1.234, 1e-6);
    EXPECT_NEAR(analysis_.Co2Factor(0), 0.811, 1e-6);
    EXPECT_NEAR(analysis_.Co2Factor(1), 0.422, 1e-6);
    EXPECT_NEAR(analysis_.Co2Factor(2), 0.6, 1e-6);
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::DriveEfficiency), 95.5f);
    // Each table's first parameter id with its start; the loop reads the ten points as consecutive
    // ids.
    const std::array<std::pair<int, double>, 5> tables = {
        {{ParameterId::OutletDamperEfficiency1, 0.9},
         {ParameterId::InletVaneEfficiency1, 0.8},
         {ParameterId::ThrottlingValveEfficiency1, 0.7},
         {ParameterId::Custom1Efficiency1, 0.6},
         {ParameterId::Custom2Efficiency1, 0.5}}};
    for (const auto &[first, start] : tables) {
        const TTable table = Table(start);
        for (int point = 0; point < 10; ++point)
            EXPECT_FLOAT_EQ(parameters_.Value(first + point), static_cast<float>(table[point]))
                << first + point;
    }
    // The inlet vane table is the fan's method 3, the drive the fan's method 1.
    EXPECT_NEAR(analysis_.CurveValue(1, 3, 2), 0.72, 1e-6);
    // Like the 0.72 above, which is point 2 of Table(0.8) (0.8 x 0.9), this reads the entered 95.5
    // drive efficiency at point 7.
    EXPECT_NEAR(analysis_.CurveValue(1, 1, 7), 95.5, 1e-5);

    // Staging record.
    const TLoadedProjectInfo &loaded = loaded_;
    // The customer returns whole in the staging record.
    EXPECT_EQ(loaded.Customer, customer);
    EXPECT_EQ(loaded.UtilityName, QStringLiteral("Grid & Co"));
    EXPECT_FLOAT_EQ(loaded.UtilityRate, 0.13f);
    EXPECT_FLOAT_EQ(loaded.UtilityAlternateRate, 0.07f);
    EXPECT_FLOAT_EQ(loaded.DemandCharge, 11.25f);
    EXPECT_EQ(loaded.DemandChargeUnit, 1);
    EXPECT_FLOAT_EQ(loaded.DemandChargeRebate, 3.25f);
    EXPECT_FLOAT_EQ(loaded.IncentiveRebate, 1500.5f);
    EXPECT_EQ(loaded.IncentiveRebateInterval, 0);
    EXPECT_FLOAT_EQ(loaded.MotorPowerRebate, 12.5f);
    EXPECT_EQ(loaded.MotorPowerRebateInterval, 0);
    EXPECT_EQ(loaded.MotorPowerRebatePer, 1);
    EXPECT_EQ(loaded.ProjectType, MultiSystemProject);

    // Systems, renumbered in tree order, labels upper-cased.
    ASSERT_EQ(analysis_.SystemCount(), 3);
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        TNrxEnergySystem &expected = *expected_[slot - 1];
        // The file gives labels back upper-cased, so the expected copies are changed to match
        // before SameAs.
        for (int point = 1; point <= 10; ++point)
            expected.SetFlowPercentLabel(point, "LVL " + std::to_string(point));
        bool compared = false;
        // SameAs also reports through compared that a comparison took place; both must hold.
        EXPECT_TRUE(Slot(slot).SameAs(&expected, compared));
        EXPECT_TRUE(compared);
    }
    EXPECT_EQ(Slot(1).SystemName(), "L\xc3\xbc"
                                    "fter 3");
    // Slot 1 is now the system built as slot 3: 60.5 + 3 = 63.5 HP, times 0.746 kW per HP.
    EXPECT_FLOAT_EQ(Slot(1).MotorPowerKw(), 63.5f * 0.746f);
}

TEST_F(ProjectFileRoundTripTest, RunTimeSwitchesSkipTheHiddenInputs)
{
    // Without EnableAllFeatures the run-time switches apply to both save and open; slot 2's
    // application type 2 is changed because the run-time switches refuse it, as the reader table's
    // CoolingTowerNotOffered case shows.
    BuildProject();
    // Cooling towers are not offered at run time.
    Slot(2).SetApplicationType(1);
    ASSERT_TRUE(SaveAndReopen()) << messages_.ShownTexts().join(u'|').toStdString();
    ASSERT_EQ(analysis_.SystemCount(), 3);
    // Tree order 3, 1, 2 puts the system built as slot 1 into slot 2: name "Lüfter 1", 60.5 + 1 =
    // 61.5 HP, flow time 20 at point 5.
    const TNrxEnergySystem &system = Slot(2);
    // Read back.
    EXPECT_EQ(system.SystemName(), "L\xc3\xbc"
                                   "fter 1");
    EXPECT_FLOAT_EQ(system.MotorPowerHp(), 61.5f);
    EXPECT_EQ(system.FlowTime(5), 20);
    EXPECT_EQ(system.HoursPerYear(), 4000);
    EXPECT_FLOAT_EQ(system.MotorPowerRebate(), 12.5f);
    EXPECT_EQ(system.MotorPowerRebateInterval(), 0);
    // Skipped, so at their defaults: bypass, drive motor efficiency, peak flags, minimum
    // head, flow percentages, labels, rewinds, FLA, motor price and rpm, voltage, the
    // alternate rate, demand charges, the rebate unit.
    EXPECT_EQ(system.BypassRequired(), 0);
    EXPECT_FLOAT_EQ(system.DriveMotorEfficiency(), 0.0f);
    EXPECT_FALSE(system.IsPeak(3));
    EXPECT_FLOAT_EQ(system.MinimumHead(), 0.0f);
    EXPECT_EQ(system.FlowPercent(1), 100);
    EXPECT_EQ(system.FlowPercentLabel(1), "");
    EXPECT_FLOAT_EQ(system.NumberOfTimesRewound(), 0.0f);
    EXPECT_FLOAT_EQ(system.MotorFla(), 0.0f);
    EXPECT_FLOAT_EQ(system.MotorPrice(), 0.0f);
    EXPECT_EQ(system.MotorRpm(), 0);
    EXPECT_EQ(system.MotorVoltage(), 0);
    EXPECT_FLOAT_EQ(system.UtilityAlternateRate(), 0.0f);
    EXPECT_FLOAT_EQ(system.DemandCharge(), 0.0f);
    EXPECT_FLOAT_EQ(system.DemandChargeRebate(), 0.0f);
    EXPECT_EQ(system.MotorPowerRebatePer(), 0);
    // Custom tables are not taken while the custom controls are off.
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::Custom1Efficiency1), 1.0f);
}

// A rate keeps two decimals unless it has more, and then those it has; it reads back as the
// value written, and saving the opened file gives the same bytes.
TEST_F(ProjectFileRoundTripTest, RatesKeepTheirDecimals)
{
    struct TRateCase
    {
        float rate;
        const char *line;
        float readBack;
    };
    // For example, 0.1 is written with two decimals as 0.10 and 9.5 as 9.50, while 0.08734 keeps
    // its five.
    const TRateCase cases[] = {
        {0.1f, "0.10", 0.1f},         {0.08f, "0.08", 0.08f},          {0.087f, "0.087", 0.087f},
        {0.0873f, "0.0873", 0.0873f}, {0.08734f, "0.08734", 0.08734f}, {9.5f, "9.50", 9.5f},
    };
    EnableAllFeatures();
    const QString path = Path(QStringLiteral("rates.KTRProj"));
    // Each rate is written and checked between CRLF line ends, then read back exactly; writing
    // again from the values read must give the same bytes.
    for (const TRateCase &c : cases) {
        SCOPED_TRACE(c.line);
        Slot(1).SetDefaults();
        analysis_.SetSystemCount(1);
        project_.Utility.UtilityRate = c.rate;
        project_.Utility.UtilityAlternateRate = c.rate;
        ASSERT_TRUE(Write(path));
        const QByteArray written = ReadBytes(path);
        EXPECT_TRUE(written.contains("\r\nURT=" + QByteArray(c.line) + "\r\n"));
        EXPECT_TRUE(written.contains("\r\nART=" + QByteArray(c.line) + "\r\n"));

        // The utility is cleared, so the values compared can come only from the file.
        project_.Utility = TUtilityInfo{};
        ASSERT_TRUE(Open(path)) << messages_.ShownTexts().join(u'|').toStdString();
        EXPECT_EQ(loaded_.UtilityRate, c.readBack);
        EXPECT_EQ(loaded_.UtilityAlternateRate, c.readBack);
        EXPECT_EQ(Slot(1).UtilityRate(), c.readBack);
        project_.Utility.UtilityRate = loaded_.UtilityRate;
        project_.Utility.UtilityAlternateRate = loaded_.UtilityAlternateRate;
        ASSERT_TRUE(Write(path));
        EXPECT_EQ(ReadBytes(path), written);
    }
}

// Every amount is written with its key's decimals when that reads back the same, else with
// the decimals it needs: rounded, each of these would change the results (a drive motor
// efficiency of 0.0 means "as the motor's").
TEST_F(ProjectFileRoundTripTest, AmountsFinerThanTheirKeysDecimalsComeBackTheSame)
{
    struct TAmountCase
    {
        TItemKey key;
        float value;
        const char *line;
    };
    const TAmountCase cases[] = {
        {TItemKey::INC, 1500.5f, "INC=1500.5"},   {TItemKey::DME, 0.04f, "DME=0.04"},
        {TItemKey::SPR, 4200.25f, "SPR=4200.25"}, {TItemKey::MHR, 12.125f, "MHR=12.125"},
        {TItemKey::MEF, 93.45f, "MEF=93.45"},     {TItemKey::MEL, 1.25f, "MEL=1.25"},
        {TItemKey::MFL, 45.55f, "MFL=45.55"},     {TItemKey::MNR, 2.5f, "MNR=2.5"},
        {TItemKey::MHP, 60.35f, "MHP=60.35"},     {TItemKey::MPR, 800.75f, "MPR=800.75"},
        {TItemKey::ART, 0.07125f, "ART=0.07125"}, {TItemKey::DCH, 11.255f, "DCH=11.255"},
        {TItemKey::DMR, 45.125f, "DMR=45.125"},   {TItemKey::URB, 1500.55f, "URB=1500.55"},
        {TItemKey::UMR, 12.75f, "UMR=12.75"},     {TItemKey::URT, 0.08734f, "URT=0.08734"},
    };
    // Every key of Real format must have a case here, so a new Real key without one fails the
    // test.
    for (const TItemKeyInfo &info : ItemKeys()) {
        const bool covered =
            std::any_of(std::begin(cases), std::end(cases),
                        [&info](const TAmountCase &c) { return c.key == info.Key; });
        EXPECT_TRUE(covered || info.Format != TItemKeyFormat::Real) << info.Name.data();
    }
    EnableAllFeatures();
    const QString path = Path(QStringLiteral("amounts.KTRProj"));
    for (const TAmountCase &c : cases) {
        SCOPED_TRACE(c.line);
        Slot(1).SetDefaults();
        analysis_.SetSystemCount(1);
        SetAmount(c.key, c.value);
        ASSERT_TRUE(Write(path));
        const QByteArray written = ReadBytes(path);
        EXPECT_TRUE(written.contains("\r\n" + QByteArray(c.line) + "\r\n"));

        project_.Utility = TUtilityInfo{};
        // Both the utility and slot 1 are reset, so the amount read comes only from the file.
        Slot(1).SetDefaults();
        ASSERT_TRUE(Open(path)) << messages_.ShownTexts().join(u'|').toStdString();
        // Exact equality: the written text must give back the same float.
        EXPECT_EQ(AmountRead(c.key), c.value);
    }
}

// A motor typed in kW is held in HP, which the file keeps: rounded to a tenth of an HP,
// 45 kW came back as 44.97 kW with other savings.
TEST_F(ProjectFileRoundTripTest, KilowattMotorComesBackWithTheSameResults)
{
    project_.ProjectSettingsActive = true;
    setup_.Controls.Kw = true;
    setup_.ApplySettings();
    Slot(1).SetDefaults();
    // The 45 kW is held in HP; the exact HP is captured after ApplySystemParameters so the reopen
    // can be compared with ==.
    Slot(1).SetMotorPowerKw(45.0f);
    analysis_.SetSystemCount(1);
    ASSERT_TRUE(analysis_.ApplySystemParameters(1));
    const float horsePower = Slot(1).MotorPowerHp();
    const std::array<double, 4> before = Results();

    ASSERT_TRUE(SaveAndReopen()) << messages_.ShownTexts().join(u'|').toStdString();
    ASSERT_TRUE(analysis_.PowerUnitKw());
    // Exact comparisons: the HP, the kW and all four results must equal those before saving.
    EXPECT_EQ(Slot(1).MotorPowerHp(), horsePower);
    EXPECT_EQ(Slot(1).MotorPowerKw(), 45.0f);
    EXPECT_EQ(Results(), before);
}

// The zip line holds city, state and zip together, as many characters as its field takes.
TEST_F(ProjectFileRoundTripTest, ZipLineComesBackWhole)
{
    // The second zip fills 43 characters.
    for (const QString &zip : {QStringLiteral("Springfield, IL 62701"),
                               QStringLiteral("Springfield, IL 62701-1234, United States o")}) {
        SCOPED_TRACE(zip.toStdString());
        project_.Customer.Zip = zip;
        ASSERT_TRUE(SaveAndReopen()) << messages_.ShownTexts().join(u'|').toStdString();
        EXPECT_EQ(loaded_.Customer.Zip, zip);
    }
}

} // namespace

/*
 * Opens the two older file generations from the test data, and a written file in the single-system
 * layout, and checks what reaches the customer record, the systems, the units and the parameter
 * table. SetMetricEuroKw first switches to kW, metric units and currency 0 and asserts that they
 * took effect, so the expectations show the file's values replacing the previous project's
 * settings. A check pass alone leaves the analysis with no systems; only Open, meaning the check
 * pass followed by the load pass, fills slots and `loaded_`.
 */
#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"

#include <QFile>

namespace {

QString DataFile(const char *name)
{
    return QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/") + QString::fromLatin1(name);
}

class ProjectFileLegacyTest : public ProjectFileTest
{
protected:
    // Settings of the previous project that an old file must not keep.
    void SetMetricEuroKw()
    {
        // Settings must be active before ApplySettings, and the asserts below prove the switch
        // took effect, so the later checks cannot pass merely because nothing changed.
        project_.ProjectSettingsActive = true;
        setup_.Controls.Kw = true;
        setup_.Controls.Metric = true;
        setup_.Controls.Currency = 0;
        setup_.ApplySettings();
        ASSERT_TRUE(analysis_.PowerUnitKw());
        ASSERT_EQ(project_.Globals.DimensionMode, 1);
    }
};

TEST_F(ProjectFileLegacyTest, SingleSystemGenerationOpensAsSingleSystemProject)
{
    SetMetricEuroKw();
    const QString path = DataFile("legacy-single-system.KTR");
    ASSERT_TRUE(QFile::exists(path));
    // Any message shown is joined with '|' into the failure text.
    ASSERT_TRUE(Open(path)) << messages_.ShownTexts().join(u'|').toStdString();
    EXPECT_TRUE(messages_.Shown().empty());

    EXPECT_EQ(loaded_.ProjectType, SingleSystemProject);
    EXPECT_EQ(analysis_.SystemCount(), 1);
    EXPECT_TRUE(analysis_.PowerUnitKw());
    // Currency mode comes from the file, not from the Currency 0 set before the open.
    EXPECT_EQ(project_.Globals.CurrencyMode, 2);
    EXPECT_EQ(project_.Globals.DimensionMode, 0);

    // The customer block, line by line; the blank fifth line empties the zip code.
    const TCustomerInfo &customer = loaded_.Customer;
    EXPECT_EQ(customer.Contact, QStringLiteral("H\u00e9l\u00e8ne Dubois"));
    EXPECT_EQ(customer.Title, QStringLiteral("Plant Manager"));
    EXPECT_EQ(customer.Company, QStringLiteral("Papeterie S\u00fcd"));
    EXPECT_EQ(customer.Address, QStringLiteral("12 Rue du Moulin"));
    EXPECT_EQ(customer.Zip, QString());
    EXPECT_EQ(customer.Country, QStringLiteral("France"));
    EXPECT_EQ(customer.TelNum, QStringLiteral("555-0199"));
    EXPECT_EQ(customer.FaxNum, QStringLiteral("555-0198"));
    EXPECT_EQ(customer.Email, QStringLiteral("helene@example.com"));
    EXPECT_EQ(customer.ProjectName, QStringLiteral("Boiler House \u20ac"));
    EXPECT_EQ(project_.Globals.Custom1Title, QStringLiteral("Spiral"));
    EXPECT_EQ(project_.Globals.Custom2Title, QStringLiteral("Cone"));

    // The one system, read outside any item.
    const TNrxEnergySystemAnalysis &system = Slot(1);
    EXPECT_EQ(system.ApplicationType(), 1);
    EXPECT_EQ(system.HoursPerDay(), 20);
    EXPECT_EQ(system.DaysPerWeek(), 6);
    EXPECT_EQ(system.WeeksPerYear(), 48);
    // Annual hours follow the three values read: 20 × 6 × 48 = 5760.
    EXPECT_DOUBLE_EQ(system.AnnualHours(), 20.0 * 6 * 48);
    EXPECT_FLOAT_EQ(system.UtilityRate(), 0.09f);
    EXPECT_FLOAT_EQ(system.MotorPowerHp(), 40.0f);
    EXPECT_FLOAT_EQ(system.MotorEfficiency(), 92.5f);
    EXPECT_FLOAT_EQ(system.MotorPowerRebate(), 10.0f);
    EXPECT_EQ(system.MotorPowerRebateInterval(), 0);
    EXPECT_FLOAT_EQ(system.DrivePrice(), 5200.0f);
    // Time shares of this section are not checked against 100.
    for (int point = 1; point <= 10; ++point)
        EXPECT_EQ(system.FlowTime(point), point <= 6 ? 20 : 0) << point;
    // The staging record holds the same rate and rebate as the slot.
    EXPECT_FLOAT_EQ(loaded_.UtilityRate, 0.09f);
    EXPECT_FLOAT_EQ(loaded_.MotorPowerRebate, 10.0f);
    EXPECT_EQ(loaded_.MotorPowerRebateInterval, 0);

    // Settings of the section: drive efficiency, valve table, custom choices and the
    // carbon factors, the custom one above the limit of the key table.
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::DriveEfficiency), 96.5f);
    // Offsets from the first entry: +1 is the second point and +9 the tenth; the same 0.55 appears
    // as curve value 10 of application 2, method 3.
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::ThrottlingValveEfficiency1 + 1), 0.95f);
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::ThrottlingValveEfficiency1 + 9), 0.55f);
    EXPECT_NEAR(analysis_.CurveValue(2, 3, 10), 0.55, 1e-6);
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::Custom2Efficiency1), 1.0f)
        << "custom tables stay while custom controls are off";
    EXPECT_TRUE(project_.Globals.Custom1Selected);
    EXPECT_FALSE(project_.Globals.Custom2Selected);
    EXPECT_NEAR(analysis_.Co2Factor(3), 3.5, 1e-6);
    // The three factors besides the custom one come from the same section.
    EXPECT_NEAR(analysis_.Co2Factor(0), 0.8, 1e-6);
    EXPECT_NEAR(analysis_.Co2Factor(1), 0.45, 1e-6);
    EXPECT_NEAR(analysis_.Co2Factor(2), 0.6, 1e-6);
}

TEST_F(ProjectFileLegacyTest, OldestGenerationKnowsOnlyDollarsEnglishUnitsAndHp)
{
    SetMetricEuroKw();
    // A name left in slot 1 from before; the oldest file creates no system, so the count must drop
    // to 0 regardless.
    Slot(1).SetSystemName("left from before");
    const QString path = DataFile("legacy-oldest.KTR");
    ASSERT_TRUE(Open(path)) << messages_.ShownTexts().join(u'|').toStdString();
    EXPECT_TRUE(messages_.Shown().empty());

    EXPECT_EQ(analysis_.SystemCount(), 0);
    // No project type is read from this generation, so the staging record holds -1.
    EXPECT_EQ(loaded_.ProjectType, -1);
    // HP, currency mode 1, dimension mode 0 and "$" replace the kW, metric and currency-0 settings
    // made just before the open.
    EXPECT_FALSE(analysis_.PowerUnitKw());
    EXPECT_EQ(project_.Globals.CurrencyMode, 1);
    EXPECT_EQ(project_.Globals.DimensionMode, 0);
    EXPECT_EQ(project_.CurrencySymbol(), QStringLiteral("$"));

    const TCustomerInfo &customer = loaded_.Customer;
    EXPECT_EQ(customer.Contact, QStringLiteral("Al Smith"));
    EXPECT_EQ(customer.Company, QStringLiteral("Smith & Sons"));
    EXPECT_EQ(customer.Zip, QStringLiteral("30301"));
    EXPECT_EQ(customer.FaxNum, QString());
    EXPECT_EQ(customer.ProjectName, QStringLiteral("Old Mill"));
    EXPECT_EQ(project_.Globals.Custom1Title, QString());
    EXPECT_EQ(project_.Globals.Custom2Title, QStringLiteral("Cone"));

    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::DriveEfficiency), 95.0f);
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::OutletDamperEfficiency1 + 1), 0.8f);
    // The tenth point keeps a value as small as 0.005.
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::OutletDamperEfficiency1 + 9), 0.005f);
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::InletVaneEfficiency1 + 1), 0.85f);
    // The curves match the parameters: 0.8 is outlet damper +1, 0.85 is inlet vane +1, and 95 at
    // method 1, point 5 equals the drive efficiency.
    EXPECT_NEAR(analysis_.CurveValue(1, 4, 2), 0.8, 1e-6);
    EXPECT_NEAR(analysis_.CurveValue(1, 3, 2), 0.85, 1e-6);
    EXPECT_NEAR(analysis_.CurveValue(1, 1, 5), 95.0, 1e-6);
    EXPECT_NEAR(analysis_.Co2Factor(0), 0.7, 1e-6);
}

TEST_F(ProjectFileLegacyTest, CheckPassAcceptsBothGenerations)
{
    // Only the check pass runs here: nothing is shown and no slot is filled.
    EXPECT_TRUE(Check(DataFile("legacy-single-system.KTR")));
    EXPECT_TRUE(Check(DataFile("legacy-oldest.KTR")));
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_EQ(analysis_.SystemCount(), 0);
}

TEST_F(ProjectFileLegacyTest, SingleSystemGenerationKeepsTheLastItemRead)
{
    // Two items in the older layout, with no dimension mode or project type.
    const QString path = WriteFixture(
        QStringLiteral("items.KTR"),
        QStringLiteral(
            "[POWER]\nHP\n[CURRENCY MODE]\n1\n[SYSTEM ITEM START]\nAPP=First\n[SYSTEM ITEM END]\n"
            "[SYSTEM ITEM START]\nAPP=Second\nMHP=30.0\n[SYSTEM ITEM END]\n"));
    ASSERT_TRUE(Open(path));
    // Only one slot is used, and it holds the second item's name and 30 hp.
    EXPECT_EQ(analysis_.SystemCount(), 1);
    EXPECT_EQ(Slot(1).SystemName(), "Second");
    EXPECT_FLOAT_EQ(Slot(1).MotorPowerHp(), 30.0f);
    EXPECT_EQ(loaded_.ProjectType, SingleSystemProject);
}

} // namespace

#include "engine/NrxEnergySystemFields.h"

#include "EngineTestSupport.h"
#include "engine/NrxEnergySystem.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using Kind = TSystemFieldKind;

// A value of the row's kind that no field holds after SetDefaults, stored through the
// row at `point`.
void StoreDistinct(const TSystemFieldInfo &row, TNrxEnergySystem &system, int point)
{
    switch (row.Kind) {
    case Kind::Flag:
        row.SetInteger(system, point, 1);
        break;
    case Kind::Integer16:
    case Kind::Integer32:
        row.SetInteger(system, point, 3);
        break;
    case Kind::Amount:
        row.SetAmount(system, point, 7.5f);
        break;
    case Kind::Text:
        row.SetText(system, point, "Distinct");
        break;
    }
}

// Every row reaches its own field: what a row stores, the same row reads back, the setter
// announces the row's change code, SameAs notices it and Copy carries it over. A row
// that paired the getter of one field with the setter of another, or named a wrong
// code, fails here.
TEST(NrxEnergySystemFields, EachRowReachesItsOwnField)
{
    for (const TSystemFieldInfo &row : SystemFields()) {
        SCOPED_TRACE(std::string(row.Name));
        bool created = false;
        TNrxEnergySystem defaults(created);
        TNrxEnergySystem system(created);
        defaults.SetDefaults();
        system.SetDefaults();
        TChangeLog log;
        system.AddListener(&TChangeLog::Record, &log);
        const int point = row.PerPoint ? 3 : 0;

        StoreDistinct(row, system, point);
        switch (row.Kind) {
        case Kind::Flag:
            EXPECT_EQ(row.Integer(system, point), 1);
            break;
        case Kind::Integer16:
        case Kind::Integer32:
            EXPECT_EQ(row.Integer(system, point), 3);
            break;
        case Kind::Amount:
            EXPECT_EQ(row.Amount(system, point), 7.5f);
            break;
        case Kind::Text:
            EXPECT_EQ(row.Text(system, point), "Distinct");
            break;
        }
        const std::vector<int> announced = row.ChangeCode == ChangeCode::None
                                               ? std::vector<int>{}
                                               : std::vector<int>{row.ChangeCode};
        EXPECT_EQ(log.codes, announced);
        EXPECT_FALSE(row.Same(system, defaults));
        bool compared = false;
        EXPECT_FALSE(system.SameAs(&defaults, compared));

        row.Copy(defaults, system, point);
        EXPECT_TRUE(row.Same(system, defaults));
        row.Clear(system, point);
        EXPECT_EQ(row.Integer(system, point), 0);
        EXPECT_EQ(row.Amount(system, point), 0.0f);
        EXPECT_EQ(row.Text(system, point), "");
    }
}

TEST(NrxEnergySystemFields, AccessorsOfAnotherKindAnswerNothingAndStoreNothing)
{
    bool created = false;
    TNrxEnergySystem system(created);
    system.SetDefaults();
    system.SetSystemName("Fan");
    system.SetDrivePrice(100);
    system.SetDaysPerWeek(5);
    const TSystemFieldInfo &name = SystemFieldInfo(TSystemField::SystemName);
    const TSystemFieldInfo &price = SystemFieldInfo(TSystemField::DrivePrice);
    const TSystemFieldInfo &days = SystemFieldInfo(TSystemField::DaysPerWeek);

    EXPECT_EQ(name.Integer(system, 0), 0);
    EXPECT_EQ(price.Text(system, 0), "");
    EXPECT_EQ(days.Amount(system, 0), 0.0f);
    name.SetAmount(system, 0, 5);
    price.SetText(system, 0, "5");
    days.SetText(system, 0, "6");
    EXPECT_EQ(system.SystemName(), "Fan");
    EXPECT_EQ(system.DrivePrice(), 100.0f);
    EXPECT_EQ(system.DaysPerWeek(), 5);
}

// Through a row the setter's rules hold: a 16-bit field keeps the low 16 bits, a flag
// takes any value other than 0, an amount refuses a negative value, points outside 1..10
// are ignored.
TEST(NrxEnergySystemFields, RowsKeepTheRulesOfTheSetters)
{
    bool created = false;
    TNrxEnergySystem system(created);
    system.SetDefaults();
    SystemFieldInfo(TSystemField::HoursPerYear).SetInteger(system, 0, 65535);
    EXPECT_EQ(system.HoursPerYear(), -1);
    SystemFieldInfo(TSystemField::AutoSearchDrive).SetInteger(system, 0, -2);
    EXPECT_TRUE(system.AutoSearchDrive());
    SystemFieldInfo(TSystemField::DrivePrice).SetAmount(system, 0, -1);
    EXPECT_EQ(system.DrivePrice(), 0.0f);
    SystemFieldInfo(TSystemField::FlowTime).SetInteger(system, 11, 5);
    EXPECT_EQ(SystemFieldInfo(TSystemField::FlowTime).Integer(system, 11), 0);
    EXPECT_EQ(SystemFieldInfo(TSystemField::FlowPercent).Integer(system, 1), 100);
}

TEST(NrxEnergySystemFields, OneRowPerFieldWithItsKindAndPoints)
{
    const auto fields = SystemFields();
    ASSERT_EQ(fields.size(), static_cast<std::size_t>(SystemFieldCount));
    std::set<std::string_view> names;
    for (const TSystemFieldInfo &row : fields) {
        EXPECT_EQ(&SystemFieldInfo(row.Field), &row);
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
    }
    EXPECT_EQ(SystemFieldInfo(TSystemField::MotorRpm).Kind, Kind::Integer32);
    EXPECT_EQ(SystemFieldInfo(TSystemField::BypassRequired).Kind, Kind::Integer16);
    EXPECT_EQ(SystemFieldInfo(TSystemField::MinimumHead).Kind, Kind::Amount);
    EXPECT_EQ(SystemFieldInfo(TSystemField::IsPeak).Kind, Kind::Flag);
    EXPECT_TRUE(SystemFieldInfo(TSystemField::FlowPercentLabel).PerPoint);
    EXPECT_FALSE(SystemFieldInfo(TSystemField::UtilityName).PerPoint);
}

} // namespace

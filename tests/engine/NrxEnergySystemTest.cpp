/*
 * Tests for the energy-system record. Setters store a value only when it differs from the stored
 * one, and for fields with a change code they then call each registered listener with that code.
 * Amount setters refuse negative and NaN values, and flow points outside 1..10 are ignored. The
 * fixture registers a TChangeLog on a freshly created record, so most tests clear log.codes and
 * then compare it with the exact sequence of codes expected. Later tests cover SetDefaults, Reset
 * and Assign with their fixed announcement orders, SameAs, and a destroyed record that answers
 * zero and takes no input.
 */
#include "engine/NrxEnergySystem.h"

#include "EngineTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Each test gets a new record with one TChangeLog listener already registered, so every announced
// code lands in log.codes.
class NrxEnergySystemTest : public ::testing::Test
{
protected:
    // Both assertions stop the test early if the constructor did not report creation or the
    // listener was refused, since later code checks would otherwise be meaningless.
    void SetUp() override
    {
        ASSERT_TRUE(created);
        ASSERT_TRUE(system.AddListener(&TChangeLog::Record, &log));
    }

    // created must stay declared before system: members are initialised in declaration order, so a
    // later declaration would overwrite with false the value that system's constructor has written
    // into it.
    bool created = false;
    TNrxEnergySystem system{created};
    TChangeLog log;
};

// Pairs a float setter and getter through member pointers with the change code that the setter is
// expected to announce.
struct TAmountField
{
    const char *name;
    void (TNrxEnergySystem::*set)(float);
    float (TNrxEnergySystem::*get)() const;
    int code;
};

// Every amount field whose setter announces a change, with its code; the same codes reappear in
// the Assign and Reset order tests below.
const TAmountField AmountFields[] = {
    {"DriveInstallationCost", &TNrxEnergySystem::SetDriveInstallationCost,
     &TNrxEnergySystem::DriveInstallationCost, 6},
    {"DriveMotorEfficiency", &TNrxEnergySystem::SetDriveMotorEfficiency,
     &TNrxEnergySystem::DriveMotorEfficiency, 7},
    {"DrivePrice", &TNrxEnergySystem::SetDrivePrice, &TNrxEnergySystem::DrivePrice, 8},
    {"MotorEfficiency", &TNrxEnergySystem::SetMotorEfficiency, &TNrxEnergySystem::MotorEfficiency,
     17},
    {"MotorEfficiencyLostPerRewind", &TNrxEnergySystem::SetMotorEfficiencyLostPerRewind,
     &TNrxEnergySystem::MotorEfficiencyLostPerRewind, 18},
    {"NumberOfTimesRewound", &TNrxEnergySystem::SetNumberOfTimesRewound,
     &TNrxEnergySystem::NumberOfTimesRewound, 20},
    {"MotorPrice", &TNrxEnergySystem::SetMotorPrice, &TNrxEnergySystem::MotorPrice, 23},
    {"UtilityAlternateRate", &TNrxEnergySystem::SetUtilityAlternateRate,
     &TNrxEnergySystem::UtilityAlternateRate, 32},
    {"DemandCharge", &TNrxEnergySystem::SetDemandCharge, &TNrxEnergySystem::DemandCharge, 33},
    {"DemandChargeRebate", &TNrxEnergySystem::SetDemandChargeRebate,
     &TNrxEnergySystem::DemandChargeRebate, 34},
    {"MotorPowerRebate", &TNrxEnergySystem::SetMotorPowerRebate,
     &TNrxEnergySystem::MotorPowerRebate, 37},
    {"UtilityRate", &TNrxEnergySystem::SetUtilityRate, &TNrxEnergySystem::UtilityRate, 41},
};

// Per field: 12.5 is stored and announced; 12.5 again is no change; -5 and NaN are refused, so the
// value stays 12.5; 0 is a real change. That gives exactly two codes.
TEST_F(NrxEnergySystemTest, AmountSettersStoreOnlyRealNonNegativeChanges)
{
    for (const TAmountField &field : AmountFields) {
        SCOPED_TRACE(field.name);
        // Cleared per field so that each field's codes are checked on their own, not mixed with
        // those of the fields before it.
        log.codes.clear();
        (system.*field.set)(12.5f);
        EXPECT_EQ((system.*field.get)(), 12.5f);
        (system.*field.set)(12.5f);
        (system.*field.set)(-5.0f);
        (system.*field.set)(std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ((system.*field.get)(), 12.5f);
        (system.*field.set)(0.0f);
        EXPECT_EQ((system.*field.get)(), 0.0f);
        EXPECT_EQ(log.codes, (std::vector<int>{field.code, field.code}));
    }
}

// std::function lets setters with different parameter types (int, bool, 16-bit, or with a point
// index) share one table behind an int-taking wrapper.
struct TIntegerField
{
    const char *name;
    std::function<void(TNrxEnergySystem &, int)> set;
    std::function<int(const TNrxEnergySystem &)> get;
    int code;
};

// Flag entries map v to v != 0, 16-bit entries narrow through i16, and per-point entries fix one
// point (4, 3 or 10) inside the range 1..10.
std::vector<TIntegerField> IntegerFields()
{
    using S = TNrxEnergySystem;
    auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    return {
        {"ApplicationType", [](S &s, int v) { s.SetApplicationType(v); },
         [](const S &s) { return s.ApplicationType(); }, 1},
        {"AcrossTheLine", [](S &s, int v) { s.SetAcrossTheLine(v != 0); },
         [](const S &s) { return int{s.AcrossTheLine()}; }, 9},
        {"IsPeak(4)", [](S &s, int v) { s.SetIsPeak(4, v != 0); },
         [](const S &s) { return int{s.IsPeak(4)}; }, 10},
        {"FlowPercent(3)", [=](S &s, int v) { s.SetFlowPercent(3, i16(v)); },
         [](const S &s) { return int{s.FlowPercent(3)}; }, 12},
        {"FlowTime(10)", [=](S &s, int v) { s.SetFlowTime(10, i16(v)); },
         [](const S &s) { return int{s.FlowTime(10)}; }, 14},
        {"FlowType", [](S &s, int v) { s.SetFlowType(v); }, [](const S &s) { return s.FlowType(); },
         15},
        {"DemandChargeUnit", [](S &s, int v) { s.SetDemandChargeUnit(v); },
         [](const S &s) { return s.DemandChargeUnit(); }, 16},
        {"MotorRpm", [](S &s, int v) { s.SetMotorRpm(v); }, [](const S &s) { return s.MotorRpm(); },
         24},
        {"NumberOfSystems", [=](S &s, int v) { s.SetNumberOfSystems(i16(v)); },
         [](const S &s) { return int{s.NumberOfSystems()}; }, 26},
        {"DaysPerWeek", [=](S &s, int v) { s.SetDaysPerWeek(i16(v)); },
         [](const S &s) { return int{s.DaysPerWeek()}; }, 27},
        {"HoursPerDay", [=](S &s, int v) { s.SetHoursPerDay(i16(v)); },
         [](const S &s) { return int{s.HoursPerDay()}; }, 28},
        {"HoursPerYear", [=](S &s, int v) { s.SetHoursPerYear(i16(v)); },
         [](const S &s) { return int{s.HoursPerYear()}; }, 29},
        {"HoursSelection", [=](S &s, int v) { s.SetHoursSelection(i16(v)); },
         [](const S &s) { return int{s.HoursSelection()}; }, 30},
        {"WeeksPerYear", [=](S &s, int v) { s.SetWeeksPerYear(i16(v)); },
         [](const S &s) { return int{s.WeeksPerYear()}; }, 31},
        {"MotorPowerRebateInterval", [=](S &s, int v) { s.SetMotorPowerRebateInterval(i16(v)); },
         [](const S &s) { return int{s.MotorPowerRebateInterval()}; }, 38},
        {"MotorPowerRebatePer", [](S &s, int v) { s.SetMotorPowerRebatePer(v); },
         [](const S &s) { return s.MotorPowerRebatePer(); }, 39},
    };
}

// Setting 1 twice announces once, and then 0 announces again, so each field must log its code
// exactly twice.
TEST_F(NrxEnergySystemTest, IntegerSettersAnnounceEachRealChangeWithTheirCode)
{
    for (const TIntegerField &field : IntegerFields()) {
        SCOPED_TRACE(field.name);
        log.codes.clear();
        field.set(system, 1);
        field.set(system, 1);
        EXPECT_EQ(field.get(system), 1);
        field.set(system, 0);
        EXPECT_EQ(field.get(system), 0);
        EXPECT_EQ(log.codes, (std::vector<int>{field.code, field.code}));
    }
}

// MotorRpm keeps 1750 and announces nothing for -1, while DaysPerWeek stores -1. So only codes 24
// and 27 appear.
TEST_F(NrxEnergySystemTest, OnlyTheRpmRefusesNegativeIntegers)
{
    system.SetMotorRpm(1750);
    system.SetMotorRpm(-1);
    EXPECT_EQ(system.MotorRpm(), 1750);
    system.SetDaysPerWeek(-1);
    EXPECT_EQ(system.DaysPerWeek(), -1);
    EXPECT_EQ(log.codes, (std::vector<int>{24, 27}));
}

// The two power units are kept in step at 0.746 kW per hp. Setting hp announces only 21 even
// though kW changes too, and setting kW announces only 22.
TEST_F(NrxEnergySystemTest, MotorPowerUnitsFollowEachOtherWithOneCode)
{
    system.SetMotorPowerHp(100);
    EXPECT_EQ(system.MotorPowerKw(), 74.6f);
    EXPECT_EQ(log.codes, std::vector<int>{21});

    log.codes.clear();
    // Clearing hp first makes the following kW setting a real change, and 74.6 kW converts back to
    // 100 hp.
    system.SetMotorPowerHp(0);
    system.SetMotorPowerKw(74.6f);
    EXPECT_EQ(system.MotorPowerHp(), 100.0f);
    EXPECT_EQ(log.codes, (std::vector<int>{21, 22}));

    log.codes.clear();
    // A negative power is refused in either unit, leaving 100 hp and announcing nothing.
    system.SetMotorPowerKw(-1);
    system.SetMotorPowerHp(-1);
    EXPECT_EQ(system.MotorPowerHp(), 100.0f);
    EXPECT_TRUE(log.codes.empty());
}

// The caller hands in the project's unit; both directions take the matching setter.
TEST_F(NrxEnergySystemTest, MotorPowerInTheUnitHandedIn)
{
    // MotorPower(true) reads kW and MotorPower(false) reads hp.
    system.SetMotorPowerHp(100);
    EXPECT_EQ(system.MotorPower(false), 100.0f);
    EXPECT_EQ(system.MotorPower(true), 74.6f);

    log.codes.clear();
    // The true flag routes to the kW setter (code 22) and false to the hp setter (code 21), which
    // gives the order 22, 21.
    system.SetMotorPower(7.46f, true);
    EXPECT_EQ(system.MotorPowerKw(), 7.46f);
    EXPECT_EQ(system.MotorPowerHp(), 10.0f);
    system.SetMotorPower(20, false);
    EXPECT_EQ(system.MotorPowerHp(), 20.0f);
    EXPECT_EQ(log.codes, (std::vector<int>{22, 21}));
}

// A listener called during SetMotorPowerHp already reads the converted kW, so both units are
// stored before any listener runs.
TEST_F(NrxEnergySystemTest, ListenersSeeTheStoredBothUnits)
{
    float seenKw = 0;
    // The context pointer comes back as void*, and the static Listen matches the listener
    // signature (context, record, code).
    struct TProbe
    {
        float *seenKw;
        static void Listen(void *context, TNrxEnergySystem &s, int)
        {
            *static_cast<TProbe *>(context)->seenKw = s.MotorPowerKw();
        }
    } probe{&seenKw};
    ASSERT_TRUE(system.AddListener(&TProbe::Listen, &probe));
    system.SetMotorPowerHp(10);
    EXPECT_EQ(seenKw, 7.46f);
}

// Points 0, 11 and -1 are ignored by each flow setter without a code, and getters asked for such
// points answer 0, false or an empty string.
TEST_F(NrxEnergySystemTest, FlowPointsOutsideOneToTenAreIgnored)
{
    system.SetFlowTime(11, 5);
    system.SetFlowTime(0, 5);
    system.SetFlowPercent(11, 5);
    system.SetIsPeak(-1, true);
    system.SetFlowPercentLabel(11, "x");
    EXPECT_TRUE(log.codes.empty());
    EXPECT_EQ(system.FlowPercent(0), 0);
    EXPECT_EQ(system.FlowPercent(11), 0);
    EXPECT_EQ(system.FlowTime(11), 0);
    EXPECT_FALSE(system.IsPeak(11));
    EXPECT_EQ(system.FlowPercentLabel(0), "");
}

// Labels compare case-sensitively: a second "High" is no change, but "high" is one, so the log
// holds 13 twice.
TEST_F(NrxEnergySystemTest, LabelsDifferingInLetterCaseAreAChange)
{
    system.SetFlowPercentLabel(2, "High");
    system.SetFlowPercentLabel(2, "High");
    system.SetFlowPercentLabel(2, "high");
    EXPECT_EQ(system.FlowPercentLabel(2), "high");
    EXPECT_EQ(log.codes, (std::vector<int>{13, 13}));
}

// These setters store their values but announce no code, so the log stays empty while the getters
// return the new values.
TEST_F(NrxEnergySystemTest, SilentFieldsAreStoredWithoutTellingAnyone)
{
    system.SetSystemName("AHU 1");
    system.SetCatalogNumber("X-100");
    system.SetUtilityName("City Power");
    system.SetMotorVoltage(3);
    system.SetMinimumHead(12);
    system.SetMotorFla(40);
    system.SetBypassRequired(1);
    system.SetAutoSearchDrive(true);
    system.SetAutoSearchChanged(true);
    EXPECT_TRUE(log.codes.empty());
    EXPECT_EQ(system.SystemName(), "AHU 1");
    EXPECT_EQ(system.MotorFla(), 40.0f);
    EXPECT_EQ(system.BypassRequired(), 1);
}

// Registering the same function and context twice still returns true, but first receives code 8
// only once. A null function is refused.
TEST(NrxEnergySystemListeners, ASamePairIsRegisteredOnceAndOthersInOrder)
{
    bool created = false;
    TNrxEnergySystem system(created);
    TChangeLog first, second;
    EXPECT_TRUE(system.AddListener(&TChangeLog::Record, &first));
    EXPECT_TRUE(system.AddListener(&TChangeLog::Record, &first));
    EXPECT_TRUE(system.AddListener(&TChangeLog::Record, &second));
    EXPECT_FALSE(system.AddListener(nullptr, &first));

    std::vector<int> order;
    struct TOrder
    {
        static void Listen(void *context, TNrxEnergySystem &, int code)
        {
            // Codes are multiplied by 10 so that this listener's entries cannot be mistaken for a
            // TChangeLog's.
            static_cast<std::vector<int> *>(context)->push_back(code * 10);
        }
    };
    system.AddListener(&TOrder::Listen, &order);
    system.SetDrivePrice(1);
    EXPECT_EQ(first.codes, std::vector<int>{8});
    EXPECT_EQ(second.codes, std::vector<int>{8});
    EXPECT_EQ(order, std::vector<int>{80});
}

// A new record starts in StateReady, and Destroy moves it to StateUnusable.
TEST(NrxEnergySystemState, AnUnusableRecordAnswersNothingAndTakesNothing)
{
    bool created = false;
    TNrxEnergySystem system(created);
    ASSERT_TRUE(created);
    EXPECT_EQ(system.State(), TNrxEnergySystem::StateReady);
    system.SetDefaults();
    system.SetMotorPowerHp(50);
    system.Destroy();
    EXPECT_EQ(system.State(), TNrxEnergySystem::StateUnusable);

    // After Destroy, getters answer zero even for the 50 hp set earlier, setters store nothing,
    // and AddListener, Reset and SetDefaults all return false.
    TChangeLog log;
    EXPECT_FALSE(system.AddListener(&TChangeLog::Record, &log));
    EXPECT_EQ(system.MotorPowerHp(), 0.0f);
    EXPECT_EQ(system.FlowPercent(1), 0);
    EXPECT_EQ(system.NumberOfSystems(), 0);
    system.SetDrivePrice(10);
    EXPECT_EQ(system.DrivePrice(), 0.0f);
    EXPECT_FALSE(system.Reset());
    EXPECT_FALSE(system.SetDefaults());
}

// SetDefaults first clears the record, as the codes 21, 13 and 10 from the cleared hp, label and
// peak flag show, then sets the non-zero defaults checked below.
TEST_F(NrxEnergySystemTest, DefaultsGiveOneUnitAOneTimeRebateAndTheStandardDutyCycle)
{
    system.SetMotorPowerHp(40);
    system.SetFlowPercentLabel(1, "Max");
    system.SetIsPeak(3, true);
    system.SetSystemName("old");
    log.codes.clear();
    ASSERT_TRUE(system.SetDefaults());

    EXPECT_EQ(system.MotorPowerHp(), 0.0f);
    EXPECT_EQ(system.MotorPowerKw(), 0.0f);
    EXPECT_EQ(system.FlowPercentLabel(1), "");
    EXPECT_FALSE(system.IsPeak(3));
    EXPECT_EQ(system.SystemName(), "");
    EXPECT_EQ(system.NumberOfSystems(), 1);
    EXPECT_EQ(system.MotorPowerRebateInterval(), 1);
    // The default flow percents run from 100 down to 10 in steps of 10, and the default times at
    // those points add up to 100.
    EXPECT_EQ(system.FlowPercentValues(),
              (std::array<float, 10>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    const auto times = system.FlowTimeValues();
    EXPECT_EQ(times, (std::array<float, 10>{1, 2, 9, 17, 24, 17, 13, 11, 6, 0}));
    EXPECT_EQ(std::accumulate(times.begin(), times.end(), 0.0f), 100.0f);
    // Reset announced the cleared inputs through the setters.
    for (int code : {21, 13, 10})
        EXPECT_NE(std::find(log.codes.begin(), log.codes.end(), code), log.codes.end()) << code;
}

// A source in which every field and every flow point differs from the defaults.
void FillDistinct(TNrxEnergySystem &s)
{
    // Every value set here differs from its default. For example, rebate interval 0 against 1,
    // four systems against one, and at point 10 percent 13 and time 5 against 10 and 0.
    s.SetDefaults();
    s.SetUtilityAlternateRate(0.05f);
    s.SetSystemName("Pump 7");
    s.SetApplicationType(1);
    s.SetAutoSearchChanged(true);
    s.SetAutoSearchDrive(true);
    s.SetBypassRequired(1);
    s.SetCatalogNumber("C-17");
    s.SetDaysPerWeek(5);
    s.SetDemandCharge(9);
    s.SetDemandChargeRebate(3);
    s.SetDriveMotorEfficiency(93);
    s.SetDrivePrice(4000);
    s.SetMotorFla(28);
    s.SetFlowType(4);
    s.SetAcrossTheLine(true);
    s.SetMinimumHead(15);
    s.SetHoursPerDay(16);
    s.SetHoursPerYear(3000);
    s.SetHoursSelection(1);
    s.SetDriveInstallationCost(900);
    s.SetDemandChargeUnit(1);
    s.SetMotorEfficiencyLostPerRewind(1.5f);
    s.SetNumberOfTimesRewound(2);
    s.SetMotorPrice(700);
    s.SetMotorRpm(1780);
    s.SetMotorEfficiency(94);
    s.SetMotorPowerHp(50);
    s.SetNumberOfSystems(4);
    s.SetMotorPowerRebate(25);
    s.SetMotorPowerRebateInterval(0);
    s.SetMotorPowerRebatePer(1);
    s.SetUtilityName("Grid Co");
    s.SetUtilityRate(0.11f);
    s.SetMotorVoltage(2);
    s.SetWeeksPerYear(50);
    for (int j = 1; j <= 10; ++j) {
        s.SetFlowPercent(j, static_cast<std::int16_t>(j + 3));
        s.SetFlowPercentLabel(j, "P" + std::to_string(j));
        s.SetFlowTime(j, static_cast<std::int16_t>(j == 10 ? 5 : 11 - j));
        s.SetIsPeak(j, true);
    }
}

// Assign copies field by field through the setters, so each copied field announces its code in
// Assign's own fixed order.
TEST_F(NrxEnergySystemTest, AssignCopiesEveryFieldInTheFixedOrder)
{
    bool created2 = false;
    TNrxEnergySystem source(created2);
    FillDistinct(source);
    system.SetDefaults();
    log.codes.clear();

    ASSERT_TRUE(system.Assign(&source));
    // The horsepower copy announces only 21, with no 22. The per-point order 12, 13, 14, 10
    // differs from Reset's 12, 14, 13, 10.
    std::vector<int> expected{32, 1,  27, 33, 34, 7,  8,  15, 9,  28, 29, 30, 6,
                              16, 18, 20, 23, 24, 17, 21, 26, 37, 38, 39, 41, 31};
    for (int j = 1; j <= 10; ++j)
        expected.insert(expected.end(), {12, 13, 14, 10});
    EXPECT_EQ(log.codes, expected);

    bool compared = false;
    // compared reports that a comparison was actually made; it is false when the other record is
    // unusable, as shown at the end of the last SameAs test.
    EXPECT_TRUE(system.SameAs(&source, compared));
    EXPECT_TRUE(compared);
    EXPECT_EQ(system.CatalogNumber(), "C-17");
    EXPECT_EQ(system.MotorVoltage(), 2);
    EXPECT_TRUE(system.AutoSearchChanged());
    EXPECT_EQ(system.MinimumHead(), 15.0f);
}

// Fields without a change code are cleared and copied as well; checked through their
// getters, apart from SameAs.
TEST_F(NrxEnergySystemTest, ResetAndAssignReachTheSilentFields)
{
    bool created2 = false;
    TNrxEnergySystem source(created2);
    FillDistinct(source);
    source.SetMotorFla(28.5f);
    // Silent fields announce nothing, so only their getters show that Assign and Reset reached
    // them.
    ASSERT_TRUE(system.Assign(&source));
    EXPECT_EQ(system.SystemName(), "Pump 7");
    EXPECT_EQ(system.CatalogNumber(), "C-17");
    EXPECT_EQ(system.UtilityName(), "Grid Co");
    EXPECT_TRUE(system.AutoSearchChanged());
    EXPECT_TRUE(system.AutoSearchDrive());
    EXPECT_EQ(system.BypassRequired(), 1);
    EXPECT_EQ(system.MotorVoltage(), 2);
    EXPECT_EQ(system.MinimumHead(), 15.0f);
    EXPECT_EQ(system.MotorFla(), 28.5f);

    // Reset clears every silent field to zero, false or an empty string, with no defaults applied,
    // unlike SetDefaults.
    ASSERT_TRUE(system.Reset());
    EXPECT_EQ(system.SystemName(), "");
    EXPECT_EQ(system.CatalogNumber(), "");
    EXPECT_EQ(system.UtilityName(), "");
    EXPECT_FALSE(system.AutoSearchChanged());
    EXPECT_FALSE(system.AutoSearchDrive());
    EXPECT_EQ(system.BypassRequired(), 0);
    EXPECT_EQ(system.MotorVoltage(), 0);
    EXPECT_EQ(system.MinimumHead(), 0.0f);
    EXPECT_EQ(system.MotorFla(), 0.0f);
}

// Reset announces in the record's declared order, the flow points last, point by point.
TEST_F(NrxEnergySystemTest, ResetAnnouncesEachClearedInputInTheRecordsOrder)
{
    FillDistinct(system);
    log.codes.clear();
    ASSERT_TRUE(system.Reset());
    // Reset's field order, followed by 12, 14, 13, 10 for each point from 1 to 10.
    std::vector<int> expected{9,  1,  15, 16, 24, 39, 6,  7,  8,  17, 18, 20, 21,
                              23, 32, 33, 34, 37, 41, 26, 27, 28, 29, 30, 31};
    for (int j = 1; j <= 10; ++j)
        expected.insert(expected.end(), {12, 14, 13, 10});
    EXPECT_EQ(log.codes, expected);
}

// Only kW is set on the source. The target must then hold exactly 1.0 kW and the source's own hp
// value, not a kW recomputed from the copied horsepower.
TEST_F(NrxEnergySystemTest, AssignEndsWithTheSourcesKwValue)
{
    bool created2 = false;
    TNrxEnergySystem source(created2);
    source.SetMotorPowerKw(1.0f);
    ASSERT_TRUE(system.Assign(&source));
    EXPECT_EQ(system.MotorPowerKw(), 1.0f);
    EXPECT_EQ(system.MotorPowerHp(), source.MotorPowerHp());
}

// A failed Assign, whether from a null or a destroyed source, returns false and leaves the
// target's 123 in place.
TEST_F(NrxEnergySystemTest, AssignRefusesAMissingOrUnusableSource)
{
    system.SetDrivePrice(123);
    EXPECT_FALSE(system.Assign(nullptr));
    bool created2 = false;
    TNrxEnergySystem source(created2);
    source.Destroy();
    EXPECT_FALSE(system.Assign(&source));
    EXPECT_EQ(system.DrivePrice(), 123.0f);
}

// Each change alters one field of an exact copy, so SameAs must see that single difference and
// still report that it compared.
TEST_F(NrxEnergySystemTest, SameAsNoticesASingleDifferenceAndUnusableRecords)
{
    bool created2 = false;
    TNrxEnergySystem other(created2);
    FillDistinct(other);
    system.Assign(&other);
    bool compared = false;
    ASSERT_TRUE(system.SameAs(&other, compared));

    // The changes cover a trailing space, letter case, a float off by 0.001 and silent fields
    // without change codes.
    const std::vector<std::function<void(TNrxEnergySystem &)>> changes{
        [](TNrxEnergySystem &s) { s.SetFlowPercentLabel(7, "P7 "); },
        [](TNrxEnergySystem &s) { s.SetIsPeak(10, false); },
        [](TNrxEnergySystem &s) { s.SetMotorFla(28.001f); },
        [](TNrxEnergySystem &s) { s.SetCatalogNumber("c-17"); },
        [](TNrxEnergySystem &s) { s.SetBypassRequired(0); },
        [](TNrxEnergySystem &s) { s.SetAutoSearchChanged(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        bool created3 = false;
        TNrxEnergySystem changed(created3);
        changed.Assign(&other);
        changes[i](changed);
        EXPECT_FALSE(changed.SameAs(&other, compared));
        EXPECT_TRUE(compared);
    }

    // Against a destroyed record, SameAs answers false with compared false, so the two results
    // tell "different" apart from "not comparable".
    other.Destroy();
    EXPECT_FALSE(system.SameAs(&other, compared));
    EXPECT_FALSE(compared);
}

} // namespace

/*
 * Tests the report's operating-hours helpers on one system set to its defaults. They cover the
 * yearly hour count under each hours entry, with the FullYearHours feature on or off, and the
 * hours text at one flow point. They also cover the zero answers outside the duty cycle or without
 * a system, and the operating-time texts. The fixture saves the process-wide number separators and
 * puts them back when each test ends.
 */
#include "reports/model/ReportOperatingHours.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystem.h"
#include "engine/NumberText.h"
#include "project/ParameterDefinitions.h"

#include <gtest/gtest.h>

namespace {

struct THoursCase
{
    const char *what;
    int hoursPerDay;
    int daysPerWeek;
    int weeksPerYear;
    // 0 takes hours per day times days times weeks; any other value takes the typed hours per
    // year.
    int hoursSelection;
    int hoursPerYear;
    bool fullYearOff;
    std::int64_t yearly;
    // At a time share of 25 %.
    const char *quarter;
};

class ReportOperatingHoursTest : public ::testing::Test
{
protected:
    ReportOperatingHoursTest() { system.SetDefaults(); }
    ~ReportOperatingHoursTest() override { NumberSeparators() = separators; }

    TNumberSeparators separators = NumberSeparators();
    bool created = false;
    // `created` is declared first, so it is initialized before the system's constructor receives
    // it.
    TNrxEnergySystem system{created};
};

// 52 weeks round the clock fall a day short of a year: they count as 8760 hours while
// full-year hours are on, also when typed as hours per year.
TEST_F(ReportOperatingHoursTest, YearlyHoursAndTheHoursAtAFlowPoint)
{
    // Default separators give a comma for thousands, as in '2,190'.
    NumberSeparators() = TNumberSeparators{};
    const THoursCase cases[] = {
        {"52 weeks", 24, 7, 52, 0, 0, false, 8760, "2,190"},
        {"51 weeks", 24, 7, 51, 0, 0, false, 8568, "2,142"},
        {"52 weeks, full year off", 24, 7, 52, 0, 0, true, 8736, "2,184"},
        {"8736 per year", 0, 0, 0, 1, 8736, false, 8760, "2,190"},
        {"per year", 24, 7, 52, 1, 5000, false, 5000, "1,250"},
        {"any non-zero entry is per year", 24, 7, 52, 2, 4002, false, 4002, "1,001"},
        {"one shift", 8, 5, 50, 0, 0, false, 2000, "500"},
        {"rounded", 1, 1, 2, 0, 0, false, 2, "1"},
    };
    for (const THoursCase &c : cases) {
        SCOPED_TRACE(c.what);
        system.SetHoursPerDay(static_cast<std::int16_t>(c.hoursPerDay));
        system.SetDaysPerWeek(static_cast<std::int16_t>(c.daysPerWeek));
        system.SetWeeksPerYear(static_cast<std::int16_t>(c.weeksPerYear));
        system.SetHoursSelection(static_cast<std::int16_t>(c.hoursSelection));
        system.SetHoursPerYear(static_cast<std::int16_t>(c.hoursPerYear));
        // Point 4 gets a 25 % time share, so its hours are a rounded quarter of the year: 4002 / 4
        // = 1000.5 prints as '1,001', and 2 / 4 = 0.5 prints as '1'.
        system.SetFlowTime(4, 25);
        // Fresh switches for each case, so disabling full-year hours for one row does not carry
        // into the next.
        TFeatureSwitches switches = TFeatureSwitches::RunTime();
        if (c.fullYearOff)
            switches.Disable(TFeature::FullYearHours);
        EXPECT_EQ(ReportYearlyHours(&system, switches), c.yearly);
        EXPECT_EQ(FlowPointHoursText(&system, 4, switches), QLatin1StringView(c.quarter));
    }
}

TEST_F(ReportOperatingHoursTest, PointsOutsideTheDutyCycleAndNoRecordHaveNoHours)
{
    const TFeatureSwitches switches = TFeatureSwitches::RunTime();
    // Only points 1 to 10 have hours; 0, 11 and -1 give '0'.
    for (int point : {0, 11, -1})
        EXPECT_EQ(FlowPointHoursText(&system, point, switches), QStringLiteral("0")) << point;
    EXPECT_EQ(FlowPointHoursText(nullptr, 1, switches), QStringLiteral("0"));
    EXPECT_EQ(ReportYearlyHours(nullptr, switches), 0);
}

// The field texts go in as typed; only the per-day total is computed.
TEST_F(ReportOperatingHoursTest, OperatingTimeTextsFollowTheHoursEntry)
{
    NumberSeparators() = TNumberSeparators{};
    // Returns the typed text for each hours field; any other id gives '?', which would surface in
    // a wrong label or value.
    const auto field = [](int id) {
        switch (id) {
        case ParameterId::HoursPerDay:
            return QStringLiteral("24");
        case ParameterId::DaysPerWeek:
            return QStringLiteral("7");
        case ParameterId::WeeksPerYear:
            return QStringLiteral("52");
        case ParameterId::HoursPerYear:
            return QStringLiteral("5000");
        default:
            return QStringLiteral("?");
        }
    };
    const TFeatureSwitches switches = TFeatureSwitches::RunTime();
    system.SetHoursPerDay(24);
    system.SetDaysPerWeek(7);
    system.SetWeeksPerYear(52);

    system.SetHoursSelection(1);
    system.SetHoursPerYear(5000);
    TOperatingTimeTexts perYear;
    perYear.operation = {QStringLiteral("5000 Hours"), QStringLiteral(" "), QStringLiteral(" ")};
    perYear.labels = {QStringLiteral("Hours per Year of Operation:"), QStringLiteral(" "),
                      QStringLiteral(" ")};
    // The per-year total repeats the typed field text with a short unit, so it has no thousands
    // separator, unlike the computed totals.
    perYear.totalHours = QStringLiteral("5000 Hrs");
    perYear.totalHoursLabel = QStringLiteral("Total Hours:");
    EXPECT_EQ(OperatingTimeTexts(&system, field, switches), perYear);

    system.SetHoursSelection(0);
    TOperatingTimeTexts perDay;
    perDay.operation = {QStringLiteral("24 Hours"), QStringLiteral("7 Days"),
                        QStringLiteral("52 Weeks")};
    perDay.labels = {QStringLiteral("Hours per Day of Operation:"),
                     QStringLiteral("Days per Week of Operation:"),
                     QStringLiteral("Weeks per Year of Operation:")};
    // 24 x 7 x 52 is 8736, but full-year hours are on in the runtime switches, so the total reads
    // 8,760.
    perDay.totalHours = QStringLiteral("8,760 Hours/Year");
    perDay.totalHoursLabel = QStringLiteral("Total Hours:");
    EXPECT_EQ(OperatingTimeTexts(&system, field, switches), perDay);

    // A per-year entry other than 1 counts the typed hours but prints the per-day texts.
    system.SetHoursSelection(2);
    EXPECT_EQ(OperatingTimeTexts(&system, field, switches).totalHours,
              QStringLiteral("5,000 Hours/Year"));
}

} // namespace

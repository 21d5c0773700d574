/*
 * Counts a system's yearly operating hours from its own entries and turns them into the texts of
 * the operation block and the flow-point hours. ReportYearlyHours is the one count behind both:
 * FlowPointHoursText scales it by a point's time share, and the per-day block prints it as its
 * total, so the two agree. A feature switch decides whether 52 weeks round the clock count as a
 * full year.
 */
#include "reports/model/ReportOperatingHours.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystem.h"
#include "project/ParameterDefinitions.h"
#include "workspace/results/ResultFormat.h"

namespace {

constexpr std::int64_t WeeklyRoundTheClockHours = 8736;
constexpr std::int64_t YearRoundTheClockHours = 8760;
constexpr std::int16_t HoursPerYearEntry = 1;

const QString Blank = QStringLiteral(" ");

} // namespace

std::int64_t ReportYearlyHours(const TNrxEnergySystem *system, const TFeatureSwitches &switches)
{
    // With no system the count is 0, so every flow point also prints 0 hours.
    if (system == nullptr)
        return 0;
    std::int64_t hours = 0;
    if (system->HoursSelection() != 0)
        hours = system->HoursPerYear();
    else
        hours =
            std::int64_t{system->HoursPerDay()} * system->DaysPerWeek() * system->WeeksPerYear();
    // 8736 is 24 x 7 x 52 and 8760 is 24 x 365. Only that exact product is raised to a full year.
    if (!switches.IsDisabled(TFeature::FullYearHours) && hours == WeeklyRoundTheClockHours)
        hours = YearRoundTheClockHours;
    return hours;
}

QString FlowPointHoursText(const TNrxEnergySystem *system, int point,
                           const TFeatureSwitches &switches)
{
    // FlowTime is a percentage: a share of 25 out of 8760 hours gives 2190.
    const double share = system != nullptr ? system->FlowTime(point) : 0;
    const double hours = static_cast<double>(ReportYearlyHours(system, switches));
    return NumberText(share / 100.0 * hours, 0);
}

TOperatingTimeTexts OperatingTimeTexts(const TNrxEnergySystem *system,
                                       const std::function<QString(int)> &parameterText,
                                       const TFeatureSwitches &switches)
{
    namespace Id = ParameterId;
    TOperatingTimeTexts texts;
    texts.totalHoursLabel = QStringLiteral("Total Hours:");
    // This test is for the value 1, while ReportYearlyHours counts any non-zero selection as per
    // year.
    const bool perYear = system != nullptr && system->HoursSelection() == HoursPerYearEntry;
    if (perYear) {
        // With per-year entry only the hours-per-year field prints, and the other two lines are
        // blank. The total is the typed text, not the counted hours.
        const QString hours = parameterText(Id::HoursPerYear);
        texts.operation = {hours + QStringLiteral(" Hours"), Blank, Blank};
        texts.labels = {QStringLiteral("Hours per Year of Operation:"), Blank, Blank};
        texts.totalHours = hours + QStringLiteral(" Hrs");
        return texts;
    }
    texts.operation = {parameterText(Id::HoursPerDay) + QStringLiteral(" Hours"),
                       parameterText(Id::DaysPerWeek) + QStringLiteral(" Days"),
                       parameterText(Id::WeeksPerYear) + QStringLiteral(" Weeks")};
    texts.labels = {QStringLiteral("Hours per Day of Operation:"),
                    QStringLiteral("Days per Week of Operation:"),
                    QStringLiteral("Weeks per Year of Operation:")};
    // Here the total is counted by ReportYearlyHours, so 24 hours, 7 days and 52 weeks print as
    // 8760 while full-year hours are on.
    texts.totalHours = NumberText(static_cast<double>(ReportYearlyHours(system, switches)), 0) +
                       QStringLiteral(" Hours/Year");
    return texts;
}

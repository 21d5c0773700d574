#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class TFeatureSwitches;
class TNrxEnergySystem;

// The operating time of the reported system as the report's duty-cycle table and
// "Operation" block print it. The report counts the hours itself, from the record, so
// that a flow point's hours add up to the yearly hours it prints.

// Hours per year when the record's hours entry is per year (HoursSelection non-zero),
// else hours per day x days per week x weeks per year. 52 weeks round the clock fall a
// day short of a year: 8736 hours count as 8760 unless full-year hours are switched off.
std::int64_t ReportYearlyHours(const TNrxEnergySystem *system, const TFeatureSwitches &switches);

// The hours at flow point `point` (1 to 10): its time share of the yearly hours, with
// thousands separators and no decimals. A record that is not ready or a point outside 1
// to 10 has no time share.
QString FlowPointHoursText(const TNrxEnergySystem *system, int point,
                           const TFeatureSwitches &switches);

// The texts of the "Operation" block.
struct TOperatingTimeTexts
{
    std::array<QString, 3> operation; // Field_Operation01 to 03
    std::array<QString, 3> labels;    // Field_Opr_Label1 to 3
    QString totalHours;               // Field_TotalHours
    QString totalHoursLabel;          // Field_TotHours_Label

    bool operator==(const TOperatingTimeTexts &) const = default;
};

// `parameterText` gives the text of a parameter's field (hours per day 1, days per week
// 2, weeks per year 3, hours per year 37), as typed.
TOperatingTimeTexts OperatingTimeTexts(const TNrxEnergySystem *system,
                                       const std::function<QString(int)> &parameterText,
                                       const TFeatureSwitches &switches);

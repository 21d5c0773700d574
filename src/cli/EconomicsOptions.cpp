/*
 * Defines the --years, --discount and --escalation options, checks their values, and lays them
 * over stored economics settings. CheckEconomicsOptions and ApplyEconomicsOptions parse through
 * the same Years and Percent helpers, so a value that passes the check is the value that gets
 * applied. UseEconomicsOptions reads the program setup's economics, applies the options and stores
 * the result back in the setup, so the options hold for whatever project the setup serves next.
 */
#include "EconomicsOptions.h"

#include "project/ProgramSetup.h"

#include <QLocale>
#include <optional>

namespace {

const QString YearsOption = QStringLiteral("years");
const QString DiscountOption = QStringLiteral("discount");
const QString EscalationOption = QStringLiteral("escalation");

using TSettings = TEconomicsSettings;

// Parses --years as a whole number. Text such as "10.5" or "abc", or a number outside the
// settings' minimum and maximum, gives std::nullopt, so callers treat an unparsable value and an
// out-of-range value the same way.
std::optional<int> Years(const QCommandLineParser &parser)
{
    bool ok = false;
    // The value is trimmed first, so " 12 " reads as 12.
    const int years = parser.value(YearsOption).trimmed().toInt(&ok);
    if (!ok || years < TSettings::MinimumYears || years > TSettings::MaximumYears)
        return std::nullopt;
    return years;
}

// A percentage with "." as the decimal point, within minimum..maximum.
std::optional<double> Percent(const QCommandLineParser &parser, const QString &option,
                              double minimum, double maximum)
{
    bool ok = false;
    // QLocale::c() fixes "." as the decimal point whatever the user's locale, so "7.5" reads as
    // 7.5 and "7,5" fails.
    const double value = QLocale::c().toDouble(parser.value(option).trimmed(), &ok);
    // The range test is written negated so that NaN, which fails every comparison, is refused
    // along with values out of range.
    if (!ok || !(value >= minimum && value <= maximum))
        return std::nullopt;
    return value;
}

} // namespace

void AddEconomicsOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        YearsOption, QStringLiteral("Life-cycle analysis period in whole years, 1 to 30."),
        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(
        DiscountOption, QStringLiteral("Discount rate in percent per year, 0 to 50."),
        QStringLiteral("D")));
    parser.addOption(QCommandLineOption(
        EscalationOption, QStringLiteral("Energy price escalation in percent per year, -10 to 20."),
        QStringLiteral("E")));
}

QString CheckEconomicsOptions(const QCommandLineParser &parser)
{
    // Each option is parsed only when it is given. The first bad value found is reported, and the
    // message quotes it exactly as it was typed.
    if (parser.isSet(YearsOption) && !Years(parser))
        return QStringLiteral("--years takes a whole number of years from 1 to 30, not \"%1\".")
            .arg(parser.value(YearsOption));
    if (parser.isSet(DiscountOption) &&
        !Percent(parser, DiscountOption, TSettings::MinimumDiscountRate,
                 TSettings::MaximumDiscountRate))
        return QStringLiteral("--discount takes a percentage from 0 to 50, not \"%1\".")
            .arg(parser.value(DiscountOption));
    if (parser.isSet(EscalationOption) &&
        !Percent(parser, EscalationOption, TSettings::MinimumEscalation,
                 TSettings::MaximumEscalation))
        return QStringLiteral("--escalation takes a percentage from -10 to 20, not \"%1\".")
            .arg(parser.value(EscalationOption));
    return {};
}

TEconomicsSettings ApplyEconomicsOptions(const QCommandLineParser &parser,
                                         const TEconomicsSettings &stored)
{
    TEconomicsSettings settings = stored;
    // An option that is absent, or whose value does not parse, leaves the stored value in place
    // instead of failing.
    if (const std::optional<int> years = parser.isSet(YearsOption) ? Years(parser) : std::nullopt)
        settings.Years = *years;
    if (parser.isSet(DiscountOption)) {
        if (const auto discount = Percent(parser, DiscountOption, TSettings::MinimumDiscountRate,
                                          TSettings::MaximumDiscountRate))
            settings.DiscountRate = *discount;
    }
    if (parser.isSet(EscalationOption)) {
        if (const auto escalation = Percent(parser, EscalationOption, TSettings::MinimumEscalation,
                                            TSettings::MaximumEscalation))
            settings.Escalation = *escalation;
    }
    // The whole result goes through Clamped, so stored values are included, not only the ones the
    // options replaced.
    return settings.Clamped();
}

void UseEconomicsOptions(const QCommandLineParser &parser)
{
    // ProgramSetup() is called twice: once to read the current economics as the base, and once to
    // store the merged result.
    ProgramSetup().SetEconomics(ApplyEconomicsOptions(parser, ProgramSetup().Economics()));
}

QString EconomicsHelpNotes()
{
    return QStringLiteral(
        "Life-cycle economics: year 0 (the equipment and installation, less one-time\n"
        "rebates) is not discounted; years 1 to N (the savings, rising with the escalation\n"
        "from year 2 on, and the yearly rebates) count at the end of each year. The net\n"
        "present value discounts them at the discount rate. The internal rate of return is\n"
        "the rate, from -99 % to 1,000,000 %, at which the net present value is 0; when\n"
        "several rates give 0 (costs late in the period), the one nearest the discount\n"
        "rate; none without one. The discounted payback is when the running discounted sum\n"
        "gets back to 0 for good: 0 when it is never below 0, none when it is below 0 at\n"
        "the end.\n");
}

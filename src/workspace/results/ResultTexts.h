#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The colour a result label is drawn in. Only the payback texts leave the window text
// colour.
enum class TResultColour
{
    WindowText,
    Red,
    Blue,
};

// The text and colour of every result label of the workspace, by the label's design
// name. The window copies them into its labels; the report and the command line read
// them from here, so all three always agree. A new object holds "N/A" everywhere, as
// after ResetResults.
class TResultTexts
{
public:
    TResultTexts();

    // Every label name, in the order of the results table, but those of the static head and
    // of the demand savings row.
    static const QStringList &Names();
    // The labels of a system's static head (StaticHeadLabel), listed by files of results
    // only for a system that has one.
    static const QStringList &StaticHeadNames();
    // The payback analysis's demand savings, years 1 to 5 and their total: empty, and listed
    // by files of results, only for a system that saves on demand charges.
    static const QStringList &DemandSavingsNames();
    static bool IsLabel(const QString &name);

    // Empty text and the window text colour for a name that is not a result label.
    QString Text(const QString &name) const;
    TResultColour Colour(const QString &name) const;
    // False (and nothing stored) for a name that is not a result label.
    bool Set(const QString &name, const QString &text,
             TResultColour colour = TResultColour::WindowText);

    // Every label shows "N/A" in the window text colour.
    void Reset();

    bool operator==(const TResultTexts &) const = default;

private:
    struct TEntry
    {
        QString text;
        TResultColour colour = TResultColour::WindowText;
        bool operator==(const TEntry &) const = default;
    };

    std::vector<TEntry> entries_;
};

// The labels of a system's static head: its row of the step-3 system data ("30 %"), the
// line of the step-4 system calculation and the report's line, the lines empty for a
// system without one. Files of results
// list them only for systems with a static head, so that those of the other systems read
// as they always have.
// Constants, not QStrings: tables of other files may ask for them while the program is
// still being initialised.
namespace StaticHeadLabel {
inline constexpr QLatin1StringView SystemData{"lblStp3_ProjMgmt_StatHeadShar_Valu"};
inline constexpr QLatin1StringView Calculation{"lblStp4_SystCalc_StatHead"};
// The report's line beside the system data.
inline constexpr QLatin1StringView Report{"StaticHeadReport"};
} // namespace StaticHeadLabel

// The text every result label shows while there is nothing to show.
inline const QString NotAvailableText = QStringLiteral("N/A");

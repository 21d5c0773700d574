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

    // Every label name, in the order of the results table.
    static const QStringList &Names();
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

// The text every result label shows while there is nothing to show.
inline const QString NotAvailableText = QStringLiteral("N/A");

/*
 * Builds, once, the table of system columns that import and export share, and answers lookups on
 * it and on result-column headers. BuildColumns walks the item keys that carry a system field: a
 * plain key gives one column named by its key, and a list key gives one column per duty-cycle
 * point with the point number appended. A plain column's other captions come from fixed step-2
 * names and from the captions of the system editor's rows, which KeyOfRow ties to keys; a list
 * column gets at most one generated caption per point. SystemColumns keeps the built vector in a
 * function-local static, so the pointers FindSystemColumn returns stay valid for the program's
 * life. The header helpers split off a trailing unit in parentheses, tell result columns and their
 * unit kind apart, and shorten text for messages.
 */
#include "workspace/exchange/SystemColumns.h"

#include "engine/NrxEnergySystem.h"
#include "project/ParameterDefinitions.h"
#include "workspace/editor/SystemEditorLayout.h"

#include <map>
#include <utility>

namespace {

// A caption without its colon: "Power:" -> "Power".
QString CaptionName(const QString &caption)
{
    // The text is trimmed before and after the chop, so " Power : " becomes "Power :", then "Power
    // ", then "Power".
    QString name = caption.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

// The key that holds the value of an editor row; nullptr for rows without a system value.
const TItemKeyInfo *KeyOfRow(const TEditorRow &row)
{
    // Rows without a parameter id are matched by their control name. Fan and pump flow control
    // both map to FLW, so both of their captions land on the one FLW column.
    static const std::vector<std::pair<QString, TItemKey>> controls = {
        {EditorControl::SystemName, TItemKey::APP},
        {EditorControl::AppType, TItemKey::ATP},
        {EditorControl::FanFlowControl, TItemKey::FLW},
        {EditorControl::PumpFlowControl, TItemKey::FLW},
        {EditorControl::VoltageClass, TItemKey::MVL},
        {EditorControl::CatalogNumber, TItemKey::CAT},
        {EditorControl::Bypass, TItemKey::BYR},
    };
    // A parameter row takes the first non-list key whose Entry equals its id. List keys are
    // skipped because their columns get per-point captions in BuildColumns, not the editor's
    // heading.
    if (row.parameterId != ParameterId::None) {
        for (const TItemKeyInfo &info : ItemKeys()) {
            if (info.Entry == row.parameterId && !IsListKey(info.Format))
                return &info;
        }
        // A parameter row with no matching key is not tried by control name as well.
        return nullptr;
    }
    for (const auto &[control, key] : controls) {
        if (control == row.control)
            return &ItemKeyInfo(key);
    }
    return nullptr;
}

std::vector<TSystemColumn> BuildColumns()
{
    // Captions of step 2 for the project values each item carries, and the duty-cycle
    // columns, which the editor heads only with "Flow", "Time" and "Alt.".
    std::map<TItemKey, QStringList> captions = {
        {TItemKey::URT, {QStringLiteral("Cost per kWh")}},
        {TItemKey::ART, {QStringLiteral("Alternate Rate")}},
        {TItemKey::DCH, {QStringLiteral("Demand Charge")}},
        {TItemKey::UNM, {QStringLiteral("Utility Name")}},
    };
    // The layout is built with the initial feature switches, so captions come only from the rows
    // that this layout yields.
    TEditorLayoutInputs inputs;
    inputs.switches = TFeatureSwitches::Initial();
    for (const TEditorGroup &group : SystemEditorGroups(inputs)) {
        for (const TEditorRow &row : group.rows) {
            const TItemKeyInfo *key = KeyOfRow(row);
            const QString caption = CaptionName(row.caption);
            // captions[...] creates an empty list for a new key. A caption already present is not
            // added again, so each caption appears once, in the order it is first met.
            if (key != nullptr && !caption.isEmpty() && !captions[key->Key].contains(caption))
                captions[key->Key].append(caption);
        }
    }
    const std::map<TItemKey, QString> pointCaptions = {
        {TItemKey::FTC, QStringLiteral("Flow %1")},
        {TItemKey::DTC, QStringLiteral("Time %1")},
        {TItemKey::PRS, QStringLiteral("Alt. %1")},
        {TItemKey::FPL, QStringLiteral("Label %1")},
    };

    std::vector<TSystemColumn> columns;
    // Columns follow the order of ItemKeys(), and keys without a system field give no column.
    for (const TItemKeyInfo &info : ItemKeys()) {
        if (!info.Field)
            continue;
        if (!IsListKey(info.Format)) {
            // A plain key with no caption still gets a column; its list is empty, so only its key
            // name finds it.
            columns.push_back({QString(info.Name), &info, 0, captions[info.Key]});
            continue;
        }
        // For FTC at point 3 this gives the name "FTC3" and the caption "Flow 3". A list key
        // missing from pointCaptions gets no caption, so only the numbered key name finds it.
        for (int point = 1; point <= TNrxEnergySystem::PointCount; ++point) {
            QStringList names;
            if (pointCaptions.count(info.Key) != 0)
                names.append(pointCaptions.at(info.Key).arg(point));
            columns.push_back({QString(info.Name) + QString::number(point), &info, point, names});
        }
    }
    return columns;
}

} // namespace

const std::vector<TSystemColumn> &SystemColumns()
{
    // The static is built on the first call only, so every later call returns the same vector, and
    // pointers into it never dangle.
    static const std::vector<TSystemColumn> columns = BuildColumns();
    return columns;
}

const TSystemColumn *FindSystemColumn(const QString &header)
{
    const QString name = header.trimmed();
    // All key names are checked before any caption. A header that is one column's name and another
    // column's caption therefore goes to the named column.
    for (const TSystemColumn &column : SystemColumns()) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    }
    for (const TSystemColumn &column : SystemColumns()) {
        for (const QString &caption : column.captions) {
            if (caption.compare(name, Qt::CaseInsensitive) == 0)
                return &column;
        }
    }
    return nullptr;
}

bool IsResultColumn(const QString &header)
{
    static const QStringList names = {
        ResultColumn::Project,          ResultColumn::Currency,      ResultColumn::Co2Unit,
        ResultColumn::EnergyPresent,    ResultColumn::EnergyDrive,   ResultColumn::EnergySaved,
        ResultColumn::CostSavings,      ResultColumn::DemandSavings, ResultColumn::TotalSavings,
        ResultColumn::Co2Present,       ResultColumn::Co2Drive,      ResultColumn::Co2Saved,
        ResultColumn::Payback,          ResultColumn::Npv,           ResultColumn::Irr,
        ResultColumn::DiscountedPayback};
    // The unit is split off first, so "Annual Energy Present (kWh)" matches on its name alone.
    return names.contains(SplitHeaderUnit(header).name, Qt::CaseInsensitive);
}

QString ShownText(const QString &text, qsizetype longest)
{
    // Control characters are replaced only in the kept part. "..." is added only when text was
    // cut: 45 characters with longest 40 give the first 40 and "...".
    QString shown = text.left(longest);
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return text.size() > longest ? shown + QStringLiteral("...") : shown;
}

THeaderUnit SplitHeaderUnit(const QString &header)
{
    const QString text = header.trimmed();
    // The last "(" is used, so "Flow (max) (kW)" splits into "Flow (max)" and "kW". A header that
    // starts with "(" (open 0) keeps its whole text as its name.
    const qsizetype open = text.lastIndexOf(u'(');
    if (open <= 0 || !text.endsWith(u')'))
        return {text, {}};
    // For "Power (kW)": open is 6 and the size is 10, so mid(7, 2) gives "kW".
    return {text.left(open).trimmed(), text.mid(open + 1, text.size() - open - 2).trimmed()};
}

TResultUnitKind ResultUnitKind(const QString &name)
{
    static const QStringList money = {ResultColumn::CostSavings, ResultColumn::DemandSavings,
                                      ResultColumn::TotalSavings, ResultColumn::Npv};
    static const QStringList weights = {ResultColumn::Co2Present, ResultColumn::Co2Drive,
                                        ResultColumn::Co2Saved};
    // The match ignores case. Every other name, Payback among them, is Other.
    if (money.contains(name, Qt::CaseInsensitive))
        return TResultUnitKind::Currency;
    if (weights.contains(name, Qt::CaseInsensitive))
        return TResultUnitKind::Weight;
    return TResultUnitKind::Other;
}

/*
 * Reads a CSV systems table into new system records. The header is matched to system columns, and
 * the application column is moved first so that flow-control texts can be resolved against it.
 * Totals rows are dropped and the row count is checked against the project limit before any cell
 * is read. Each data row starts from NewDefaultSystem; TRowReader then stores each non-empty cell,
 * checking numbers against parameter limits and texts against the editor's lists. After that the
 * duty cycle gets the editor's check. The first failure discards every record and returns only the
 * error.
 */
#include "workspace/model/SystemsImport.h"

#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/ParameterDefinitions.h"
#include "workspace/model/DutyCycle.h"
#include "workspace/model/EditorLists.h"
#include "workspace/model/SystemColumns.h"
#include "workspace/model/SystemsCsv.h"
#include "workspace/model/SystemsTreeTexts.h"

#include <cmath>
#include <optional>

namespace {

// Checked before any row is read; TooManySystemsMessage quotes it.
constexpr int MaxProjectSystems = 250;
constexpr int Points = TNrxEnergySystem::PointCount;

// A value is accepted when it lies in minimum..maximum, bounds included; fallback is the built-in
// default.
struct TLimits
{
    double minimum = 0;
    double maximum = 0;
    double fallback = 0;
};

// The limits and built-in default of a parameter.
std::optional<TLimits> LimitsOf(int id)
{
    // A definition may cover several ids, each taking the default at its own position. When there
    // are fewer defaults than ids, the last default serves the rest: with two defaults, the id at
    // position 4 gets the second one.
    for (const TParameterDefinition &definition : ParameterDefinitions()) {
        const std::vector<int> ids = IdsOf(definition);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != id)
                continue;
            const double fallback = i < definition.defaults.size() ? definition.defaults[i]
                                                                   : definition.defaults.back();
            return TLimits{definition.minimum, definition.maximum, fallback};
        }
    }
    return std::nullopt;
}

// The parameter whose limits apply to a column.
int EntryOf(const TSystemColumn &column)
{
    // The duty-cycle columns repeat once per point, so their parameter is chosen by the column's
    // point instead of the fixed Entry.
    if (column.key->Key == TItemKey::FTC)
        return ParameterId::FlowPercent(column.point);
    if (column.key->Key == TItemKey::DTC)
        return ParameterId::FlowTime(column.point);
    return column.key->Entry;
}

// A new record as the editor starts one: the record's defaults, then the parameters'.
std::unique_ptr<TNrxEnergySystem> NewDefaultSystem()
{
    // The constructor reports through `created`, which is not read here.
    bool created = false;
    auto system = std::make_unique<TNrxEnergySystem>(created);
    // The record's own defaults come first; for each column that has a parameter and a field, the
    // parameter's default then overrides them.
    system->SetDefaults();
    for (const TSystemColumn &column : SystemColumns()) {
        const int entry = EntryOf(column);
        if (entry == ParameterId::None || !column.key->Field)
            continue;
        const std::optional<TLimits> limits = LimitsOf(entry);
        if (!limits)
            continue;
        const TSystemFieldInfo &field = SystemFieldInfo(*column.key->Field);
        // Amounts take the default as a float; other fields take it rounded to the nearest
        // integer, halves away from zero (2.5 gives 3).
        if (field.Kind == TSystemFieldKind::Amount)
            field.SetAmount(*system, column.point, static_cast<float>(limits->fallback));
        else
            field.SetInteger(*system, column.point,
                             static_cast<std::int32_t>(std::lround(limits->fallback)));
    }
    return system;
}

// Stores cells into a record for one import. It keeps the options, the file's decimal point and
// the text of the last failure.
class TRowReader
{
public:
    TRowReader(const TSystemsImportOptions &options, QChar decimalPoint)
        : options_(options), decimalPoint_(decimalPoint)
    {
    }

    // Stores one cell; false, with `error_` set, when it is bad.
    bool Store(TNrxEnergySystem &system, const TSystemColumn &column, const QString &cell, int row,
               int columnNumber)
    {
        const TItemKeyInfo &info = *column.key;
        const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
        // The trimmed text is used for parsing; Text and LabelList cells are stored exactly as
        // read, spaces included.
        const QString text = cell.trimmed();
        switch (info.Format) {
        case TItemKeyFormat::Text:
        case TItemKeyFormat::LabelList:
            field.SetText(system, column.point, cell.toStdString());
            return true;
        case TItemKeyFormat::Real: {
            const std::optional<double> value = Number(text);
            const std::optional<TLimits> limits = LimitsOf(info.Entry);
            // A Real column whose parameter has no definition fails on every value, because there
            // are no limits to pass.
            if (!value || !limits || *value < limits->minimum || *value > limits->maximum)
                return Fail(info, row, columnNumber);
            field.SetAmount(system, column.point, static_cast<float>(*value));
            return true;
        }
        default:
            break;
        }
        // Integer-like formats accept a list text, matched without regard to case, and otherwise a
        // whole number.
        std::optional<int> value = ListCode(system, info.Key, text);
        if (!value)
            value = WholeNumber(text);
        double minimum = info.Minimum;
        double maximum = info.Maximum;
        // A column tied to a parameter uses that parameter's rounded limits instead of the item's
        // own; without a definition the range is 0..0, so only 0 passes.
        if (const int entry = EntryOf(column); entry != ParameterId::None) {
            const std::optional<TLimits> limits = LimitsOf(entry);
            minimum = limits ? std::round(limits->minimum) : 0;
            maximum = limits ? std::round(limits->maximum) : 0;
        }
        // Flags and peak lists are always 0 or 1, whatever the other limits say.
        if (info.Format == TItemKeyFormat::Flag || info.Format == TItemKeyFormat::PeakList) {
            minimum = 0;
            maximum = 1;
        }
        if (!value || *value < minimum || *value > maximum)
            return Fail(info, row, columnNumber);
        // An application code must be in range and also one that the current switches offer.
        if (info.Key == TItemKey::ATP && !ApplicationOffered(*value))
            return Fail(info, row, columnNumber);
        field.SetInteger(system, column.point, *value);
        // Storing the flow type also sets the across-the-line state, true only for
        // FlowTypeCode::AcrossTheLine.
        if (info.Key == TItemKey::FLW)
            system.SetAcrossTheLine(*value == FlowTypeCode::AcrossTheLine);
        return true;
    }

    const QString &Error() const { return error_; }

private:
    bool Fail(const TItemKeyInfo &info, int row, int column)
    {
        // For example "<label> Error: ROW 3, COLUMN 5."; the caller passes both numbers counted
        // from 1.
        error_ =
            QStringLiteral("%1 Error: ROW %2, COLUMN %3.").arg(info.Label).arg(row).arg(column);
        return false;
    }

    std::optional<double> Number(const QString &text) const
    {
        QString plain = text;
        plain.remove(u' ');
        // With a decimal point other than ".", a "." in the text is refused rather than read. With
        // "," as the point, "1,5" gives 1.5 but "1.5" fails.
        if (decimalPoint_ != u'.') {
            if (plain.contains(u'.'))
                return std::nullopt;
            plain.replace(decimalPoint_, u'.');
        }
        bool ok = false;
        const double value = plain.toDouble(&ok);
        // Infinite and NaN results are refused, so no such value reaches a record.
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    std::optional<int> WholeNumber(const QString &text) const
    {
        const std::optional<double> value = Number(text);
        // Fractions and magnitudes over 1e9 are refused before the cast to int: "3.0" gives 3,
        // "3.5" gives nothing.
        if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e9)
            return std::nullopt;
        return static_cast<int>(*value);
    }

    // Application and flow control may be given by the texts of the editor's lists.
    std::optional<int> ListCode(const TNrxEnergySystem &system, TItemKey key,
                                const QString &text) const
    {
        TCodedEntries entries;
        // The flow-control list depends on the application already stored in this record, which is
        // why ImportSystems moves the application column first. Keys other than ATP and FLW keep
        // an empty list.
        if (key == TItemKey::ATP)
            entries = AppTypeEntries(options_.switches);
        else if (key == TItemKey::FLW && system.ApplicationType() == ApplicationCode::Pump)
            entries = PumpFlowControlEntries(options_.switches, options_.custom1, options_.custom2);
        else if (key == TItemKey::FLW)
            entries = FanFlowControlEntries(options_.switches, options_.custom1, options_.custom2);
        for (const TCodedEntry &entry : entries) {
            if (entry.text.compare(text, Qt::CaseInsensitive) == 0)
                return entry.code;
        }
        return std::nullopt;
    }

    bool ApplicationOffered(int code) const
    {
        for (const TCodedEntry &entry : AppTypeEntries(options_.switches)) {
            if (entry.code == code)
                return true;
        }
        return false;
    }

    // A reference: the options must outlive the reader, as they do inside ImportSystems.
    const TSystemsImportOptions &options_;
    QChar decimalPoint_;
    QString error_;
};

// The editor's duty-cycle check; empty when the duty cycle passes.
QString DutyCycleError(const TNrxEnergySystem &system, int row)
{
    // Copies each point, counted from 1, into its slot, counted from 0, with flow, time and peak
    // flag. Only the first message is reported, with the row appended.
    TDutyCycleLevels levels;
    for (int point = 1; point <= Points; ++point) {
        TDutyCycleLevel &level = levels[static_cast<std::size_t>(point - 1)];
        level.flow = system.FlowPercent(point);
        level.time = system.FlowTime(point);
        level.alternate = system.IsPeak(point);
    }
    const QStringList messages = DutyCycleMessages(CheckDutyCycle(levels));
    if (messages.isEmpty())
        return {};
    return messages.first() + QStringLiteral("\nROW %1.").arg(row);
}

// The totals row that export writes after the systems: "Total" as the name and no input.
bool IsTotalsRow(const QStringList &cells,
                 const std::vector<std::pair<int, const TSystemColumn *>> &columns)
{
    // A row counts as totals only when its APP cell, trimmed, is exactly "Total" and every other
    // mapped cell is empty; missing cells count as empty. Without an APP column no row qualifies.
    bool named = false;
    for (const auto &[c, column] : columns) {
        const QString cell = c < cells.size() ? cells.at(c).trimmed() : QString();
        if (column->key->Key == TItemKey::APP)
            named = cell == QStringLiteral("Total");
        else if (!cell.isEmpty())
            return false;
    }
    return named;
}

} // namespace

QString TooManySystemsMessage(int existing, int rows)
{
    return SystemsTreeText::MaximumReached +
           QStringLiteral("\nThe project holds %1 systems and the file %2; a project takes at "
                          "most %3. Nothing was imported.")
               .arg(existing)
               .arg(rows)
               .arg(MaxProjectSystems);
}

TSystemsImportResult ImportSystems(const QByteArray &bytes, const TSystemsImportOptions &options)
{
    TSystemsImportResult result;
    TCsvTable table;
    // A parse failure leaves ParseCsv's error in the result.
    if (!ParseCsv(DecodeCsvText(bytes), table, result.error))
        return result;
    if (table.rows.isEmpty()) {
        result.error = QStringLiteral("The file has no header row.");
        return result;
    }

    // The header: which column feeds which input. The application goes first, because the
    // flow control's list texts depend on it.
    std::vector<std::pair<int, const TSystemColumn *>> columns;
    const QStringList &header = table.rows.first();
    for (int c = 0; c < header.size(); ++c) {
        const QString &name = header.at(c);
        const TSystemColumn *column = FindSystemColumn(name);
        if (column == nullptr) {
            // Result columns of an exported file are skipped silently; any other unknown,
            // non-blank header is warned about, counted from 1.
            if (!name.trimmed().isEmpty() && !IsResultColumn(name))
                result.warnings.append(QStringLiteral("Unknown column ignored: \"%1\" (COLUMN %2).")
                                           .arg(name)
                                           .arg(c + 1));
            continue;
        }
        // Skipped item keys are dropped silently, so their cells are never read.
        if (IsItemKeySkipped(*column->key))
            continue;
        if (column->key->Key == TItemKey::ATP)
            columns.insert(columns.begin(), {c, column});
        else
            columns.emplace_back(c, column);
    }

    // Totals rows of an exported file are no systems.
    for (qsizetype r = table.rows.size() - 1; r >= 1; --r) {
        // Walking from the end keeps the indexes still to be checked valid after removeAt. Row 0,
        // the header, is never checked.
        if (IsTotalsRow(table.rows.at(r), columns))
            table.rows.removeAt(r);
    }
    // Data rows left after the totals are removed. For example, 240 existing systems and 12 rows
    // make 252, which is over the limit, so nothing is read.
    const int rows = static_cast<int>(table.rows.size()) - 1;
    if (options.existingSystems + rows > MaxProjectSystems) {
        result.error = TooManySystemsMessage(options.existingSystems, rows);
        return result;
    }

    TRowReader reader(options, table.decimalPoint);
    std::vector<std::unique_ptr<TNrxEnergySystem>> systems;
    // Row r of the table is spreadsheet row r + 1, because the header is row 1.
    for (int r = 1; r <= rows; ++r) {
        const QStringList &cells = table.rows.at(r);
        auto system = NewDefaultSystem();
        for (const auto &[c, column] : columns) {
            // A missing or blank cell keeps the default from NewDefaultSystem.
            if (c >= cells.size() || cells.at(c).trimmed().isEmpty())
                continue;
            // The first bad cell ends the import; the records built so far go with the local
            // vector.
            if (!reader.Store(*system, *column, cells.at(c), r + 1, c + 1)) {
                result.error = reader.Error();
                return result;
            }
        }
        if (QString error = DutyCycleError(*system, r + 1); !error.isEmpty()) {
            result.error = error;
            return result;
        }
        systems.push_back(std::move(system));
    }
    // Records reach the result only after every row has passed.
    result.systems = std::move(systems);
    return result;
}

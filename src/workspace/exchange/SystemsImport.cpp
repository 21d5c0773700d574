/*
 * Turns a systems table file into new system records, or into an error with no systems.
 * ImportSystems reads the table, maps the header cells to system columns, drops totals rows,
 * checks the system limit, and reads and judges the units the headers name. It then builds one
 * record per data row: each record starts from NewDefaultSystem, and TRowReader stores every
 * non-empty mapped cell according to its key's format and limits. After each row the duty cycle is
 * checked and warned on, and a share of static head that the record does not use is dropped.
 * Utility values and currency disagreements are gathered across rows and reported once at the end;
 * the first bad cell or duty cycle stops the import and returns only its error and the warnings so
 * far.
 */
#include "workspace/exchange/SystemsImport.h"

#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"
#include "engine/Units.h"
#include "project/ParameterDefinitions.h"
#include "project/Project.h"
#include "workspace/editor/DutyCycle.h"
#include "workspace/editor/EditorLists.h"
#include "workspace/exchange/SystemColumns.h"
#include "workspace/exchange/SystemsImportColumns.h"
#include "workspace/exchange/SystemsImportTable.h"
#include "workspace/exchange/SystemsImportUtility.h"
#include "workspace/exchange/TableNumbers.h"
#include "workspace/systemstree/SystemsTreeTexts.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

constexpr int Points = TNrxEnergySystem::PointCount;
// The editor's name field and the utility name of step 2 hold this many characters.
constexpr int NameLength = 45;

struct TLimits
{
    // The range a parameter's value must fall in, and the value a new record gets.
    double minimum = 0;
    double maximum = 0;
    double fallback = 0;
};

// The limits and built-in default of a parameter.
std::optional<TLimits> LimitsOf(int id)
{
    // The first definition holding the id wins. When a definition has fewer defaults than ids, the
    // last default serves the rest: with three defaults, the fifth id takes defaults[2].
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
    // FTC and DTC use one key for every point, so their limits come from the per-point parameter
    // ids. Other keys use their Entry, which may be None.
    if (column.key->Key == TItemKey::FTC)
        return ParameterId::FlowPercent(column.point);
    if (column.key->Key == TItemKey::DTC)
        return ParameterId::FlowTime(column.point);
    return column.key->Entry;
}

// A new record as the editor starts one: the record's defaults, then the parameters'.
std::unique_ptr<TNrxEnergySystem> NewDefaultSystem()
{
    bool created = false;
    auto system = std::make_unique<TNrxEnergySystem>(created);
    // The record's own defaults come first. Columns that have a parameter are then overwritten
    // with its default, and the rest keep the record's.
    system->SetDefaults();
    for (const TSystemColumn &column : SystemColumns()) {
        const int entry = EntryOf(column);
        if (entry == ParameterId::None || !column.key->Field)
            continue;
        const std::optional<TLimits> limits = LimitsOf(entry);
        if (!limits)
            continue;
        const TSystemFieldInfo &field = SystemFieldInfo(*column.key->Field);
        // Integer fields take the default rounded to the nearest whole number, with halves away
        // from zero, so 2.5 gives 3.
        if (field.Kind == TSystemFieldKind::Amount)
            field.SetAmount(*system, column.point, static_cast<float>(limits->fallback));
        else
            field.SetInteger(*system, column.point,
                             static_cast<std::int32_t>(std::lround(limits->fallback)));
    }
    return system;
}

// The editor's filters: the name and catalogue fields swallow "=", "[" and "]", a list
// item of the flow labels cannot hold "," or ";", and no line edit holds a line break
// (a pasted one becomes a blank).
QString FilteredText(TItemKey key, const QString &text)
{
    QString filtered;
    filtered.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            filtered.append(u' ');
        else if (key == TItemKey::FPL ? (c == u',' || c == u';')
                                      : (c == u'=' || c == u'[' || c == u']'))
            continue;
        else
            filtered.append(c);
    }
    return filtered;
}

// Holds, for all rows of one import, the options, the table, each number column's decimal mark and
// the shared warning list. error_ keeps the message of the last failed Store and is read through
// Error().
class TRowReader
{
public:
    TRowReader(const TSystemsImportOptions &options, const TImportTable &table,
               std::map<int, QChar> marks, QStringList &warnings)
        : options_(options), table_(table), marks_(std::move(marks)), warnings_(warnings)
    {
    }

    // Stores one cell; false, with `error_` set, when it is bad.
    bool Store(TNrxEnergySystem &system, const TImportColumn &mapped, const QString &cell, int row)
    {
        const TSystemColumn &column = *mapped.column;
        const TItemKeyInfo &info = *column.key;
        const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
        // mapped.index is 0-based into the cells; messages name columns from 1.
        const int columnNumber = mapped.index + 1;
        const QString text = cell.trimmed();
        switch (info.Format) {
        case TItemKeyFormat::Text:
        case TItemKeyFormat::LabelList:
            // Text formats get the untrimmed cell, because StoreText filters it itself.
            return StoreText(system, mapped, cell, row);
        case TItemKeyFormat::Real: {
            const std::optional<double> value = Number(text, mapped.index);
            const std::optional<TLimits> limits = LimitsOf(info.Entry);
            if (!value)
                return FailNumber(info.Label, row, mapped.index, text);
            // A negative value fails for every real column, whatever the parameter's minimum. A
            // real key without a parameter definition never imports.
            if (!limits || *value < 0)
                return Fail(info.Label, row, columnNumber);
            // The project file holds the motor power in HP.
            const double fileValue = mapped.kw ? *value / HpToKwRating : *value;
            if (fileValue > limits->maximum)
                return Fail(info.Label, row, columnNumber);
            if (mapped.kw) {
                // A kW power is stored through SetMotorPowerKw as typed, without the rounding
                // below.
                system.SetMotorPowerKw(static_cast<float>(*value));
            } else {
                // A rate keeps the decimals its step-2 field keeps: 0.08734 per kWh is
                // 0.0873 whether typed or imported. Other values stay as the file gives them.
                const TDecimalsRange decimals = ParameterDecimalsRange(info.Entry);
                const double kept =
                    decimals.most > decimals.fewest ? decimals.Rounded(*value) : *value;
                field.SetAmount(system, column.point, static_cast<float>(kept));
            }
            return true;
        }
        default:
            break;
        }
        // The remaining formats first try the cell as a list entry. Only ATP and FLW have lists;
        // every other key gets no code here.
        std::optional<int> value = ListCode(system, info.Key, text);
        // A text that is no entry of a list is named as it is.
        const bool listed = info.Key == TItemKey::ATP || info.Key == TItemKey::FLW;
        // For ATP and FLW an unknown text is no number error. WholeNumber then gives nothing, and
        // the plain range failure below names the column. A non-whole number such as 2.5 passes
        // this check, but WholeNumber refuses it.
        if (!value && !listed && !Number(text, mapped.index))
            return FailNumber(info.Label, row, mapped.index, text);
        if (!value)
            value = WholeNumber(text, mapped.index);
        // What a project file takes: the fixed limits, or the parameter's maximum; 0 is
        // taken too, as a file that leaves the key out gives the record's 0.
        double minimum = info.Minimum;
        double maximum = info.Maximum;
        // A column with a parameter drops the key's fixed limits for 0 up to the rounded parameter
        // maximum. Without a definition the maximum is 0, so only 0 passes.
        if (const int entry = EntryOf(column); entry != ParameterId::None) {
            const std::optional<TLimits> limits = LimitsOf(entry);
            minimum = 0;
            maximum = limits ? std::round(limits->maximum) : 0;
        }
        // Flags and peak-list points take only 0 or 1, overriding any parameter range.
        if (info.Format == TItemKeyFormat::Flag || info.Format == TItemKeyFormat::PeakList) {
            minimum = 0;
            maximum = 1;
        }
        if (!value || *value < minimum || *value > maximum)
            return Fail(info.Label, row, columnNumber);
        // A code in range must also be one that the current switches offer.
        if (info.Key == TItemKey::ATP && !ApplicationOffered(*value))
            return Fail(info.Label, row, columnNumber);
        field.SetInteger(system, column.point, *value);
        // ListCode reads the application already stored in this record, so pump flow texts match
        // only when the application cell was stored earlier. Otherwise the record's current
        // application decides.
        if (info.Key == TItemKey::FLW)
            system.SetAcrossTheLine(*value == FlowTypeCode::AcrossTheLine);
        return true;
    }

    const QString &Error() const { return error_; }

private:
    bool StoreText(TNrxEnergySystem &system, const TImportColumn &mapped, const QString &cell,
                   int row)
    {
        const TSystemColumn &column = *mapped.column;
        const TItemKey key = column.key->Key;
        const QString text = FilteredText(key, cell);
        const bool name = key == TItemKey::APP || key == TItemKey::UNM;
        // Only system and utility names have this limit. It is counted after filtering, so removed
        // characters do not count.
        if (name && text.size() > NameLength) {
            error_ = QStringLiteral("%1 Error: ROW %2, COLUMN %3.\nA name has at most %4 "
                                    "characters; this one has %5.")
                         .arg(key == TItemKey::APP ? QStringLiteral("System Name")
                                                   : QStringLiteral("Utility Name"))
                         .arg(row)
                         .arg(mapped.index + 1)
                         .arg(NameLength)
                         .arg(text.size());
            return false;
        }
        // The warning comes only when filtering changed the cell. The quoted text is cut at
        // NameLength.
        if (text != cell)
            warnings_.append(QStringLiteral("ROW %1, COLUMN %2: characters that the editor does "
                                            "not take were left out: \"%3\".")
                                 .arg(row)
                                 .arg(mapped.index + 1)
                                 .arg(text.size() > NameLength
                                          ? text.left(NameLength) + QStringLiteral("...")
                                          : text));
        SystemFieldInfo(*column.key->Field).SetText(system, column.point, text.toStdString());
        return true;
    }

    bool Fail(QLatin1StringView label, int row, int column)
    {
        error_ = QStringLiteral("%1 Error: ROW %2, COLUMN %3.").arg(label).arg(row).arg(column);
        return false;
    }

    // A cell that is no number: how the table was read may be the cause.
    bool FailNumber(QLatin1StringView label, int row, int index, const QString &text)
    {
        // The message of Fail is extended with the cell, cut to 20 characters, and with the
        // table's note on how that column's decimal mark was read.
        Fail(label, row, index + 1);
        constexpr qsizetype Longest = 20;
        error_ += QStringLiteral("\n\"%1\" is no number. ").arg(ShownText(text, Longest)) +
                  table_.ReadingNote(MarkOf(index));
        return false;
    }

    QChar MarkOf(int index) const
    {
        const auto found = marks_.find(index);
        // A column without a detected mark is read with ".".
        return found == marks_.end() ? QChar(u'.') : found->second;
    }

    std::optional<double> Number(const QString &text, int index) const
    {
        return TableNumber(text, MarkOf(index));
    }

    std::optional<int> WholeNumber(const QString &text, int index) const
    {
        const std::optional<double> value = Number(text, index);
        // Only whole numbers up to 1e9 in size pass, so the cast cannot overflow: 3.0 gives 3 and
        // 3.5 gives nothing.
        if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e9)
            return std::nullopt;
        return static_cast<int>(*value);
    }

    // Application and flow control may be given by the texts of the editor's lists.
    std::optional<int> ListCode(const TNrxEnergySystem &system, TItemKey key,
                                const QString &text) const
    {
        TCodedEntries entries;
        if (key == TItemKey::ATP)
            entries = AppTypeEntries(options_.switches);
        else if (key == TItemKey::FLW && system.ApplicationType() == ApplicationCode::Pump)
            entries = PumpFlowControlEntries(options_.switches, options_.custom1, options_.custom2);
        else if (key == TItemKey::FLW)
            entries = FanFlowControlEntries(options_.switches, options_.custom1, options_.custom2);
        // The whole trimmed text must equal an entry, ignoring case.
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

    const TSystemsImportOptions &options_;
    const TImportTable &table_;
    std::map<int, QChar> marks_;
    QStringList &warnings_;
    QString error_;
};

// What a project file takes of a duty cycle: ten shares that add up to at most 100. The
// editor's stricter checks (exactly 100, no flow twice) only warn.
QString DutyCycleError(const TNrxEnergySystem &system, int row)
{
    // The shares are summed over every point: 60 and 50 give 110, which fails.
    int total = 0;
    for (int point = 1; point <= Points; ++point)
        total += system.FlowTime(point);
    if (total <= 100)
        return {};
    return QStringLiteral("Flow Time Error: ROW %1.\nThe duty cycle adds up to %2%; at most "
                          "100% is taken.")
        .arg(row)
        .arg(total);
}

QString DutyCycleWarning(const TNrxEnergySystem &system, int row)
{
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
    // Only the first message of the check is reported for each row.
    return QStringLiteral("ROW %1: ").arg(row) + messages.first();
}

// A cooling tower has no static head; the editor offers none, so a share in its row is
// dropped, and said so.
QString StaticHeadWarning(TNrxEnergySystem &system, int row)
{
    // A share that differs from its effective value is one the record does not use, so it is
    // cleared.
    if (system.StaticHeadShare() == system.EffectiveStaticHeadShare())
        return {};
    system.SetStaticHeadShare(0);
    return QStringLiteral("ROW %1: a cooling tower has no static head; its share was left out.")
        .arg(row);
}

// Rows that name a currency other than the project's; amounts know no exchange rate.
class TCurrencyCheck
{
public:
    TCurrencyCheck(const QStringList &header, const QString &currency) : currency_(currency)
    {
        // Without a project currency no column is looked for, so Take never counts. When several
        // headers match, the last one is used.
        for (int c = 0; c < header.size() && !currency.isEmpty(); ++c) {
            if (header.at(c).trimmed().compare(ResultColumn::Currency, Qt::CaseInsensitive) == 0)
                column_ = c;
        }
    }

    void Take(const QStringList &cells, int row)
    {
        const QString cell =
            column_ >= 0 && column_ < cells.size() ? cells.at(column_).trimmed() : QString();
        // Each row with another non-empty currency is counted, but only the first such row and its
        // currency, cut to 8 characters, are kept. Rows 3, 5 and 9 naming another currency give
        // "ROW 3 (and 2 more rows)".
        if (cell.isEmpty() || cell == currency_ || others_++ > 0)
            return;
        firstRow_ = row;
        firstCurrency_ = cell.left(8);
    }

    QString Warning() const
    {
        if (others_ == 0)
            return {};
        QString rows = QStringLiteral("ROW %1").arg(firstRow_);
        if (others_ > 1)
            rows += QStringLiteral(" (and %1 more rows)").arg(others_ - 1);
        return QStringLiteral("%1 names the currency %2, the project's is %3: its amounts are "
                              "taken as they are, without conversion.")
            .arg(rows, firstCurrency_, currency_);
    }

private:
    QString currency_;
    int column_ = -1;
    int others_ = 0;
    int firstRow_ = 0;
    QString firstCurrency_;
};

// The totals row that export writes after the systems: "Total" as the name and no input.
bool IsTotalsRow(const QStringList &cells, const std::vector<TImportColumn> &columns)
{
    bool named = false;
    // Only mapped cells are looked at. The name must be exactly "Total" after trimming, with case
    // kept, and when several name columns exist, the last one decides.
    for (const TImportColumn &mapped : columns) {
        const QString cell =
            mapped.index < cells.size() ? cells.at(mapped.index).trimmed() : QString();
        if (mapped.column->key->Key == TItemKey::APP)
            named = cell == QStringLiteral("Total");
        else if (!cell.isEmpty())
            return false;
    }
    return named;
}

} // namespace

QString TooManySystemsMessage(int existing, int rows)
{
    // The tree's maximum message comes first, then the counts. MaxSystems is the same limit that
    // ImportSystems checks.
    return SystemsTreeText::MaximumReached +
           QStringLiteral("\nThe project holds %1 systems and the file %2; a project takes at "
                          "most %3. Nothing was imported.")
               .arg(existing)
               .arg(rows)
               .arg(MaxSystems);
}

TSystemsImportResult ImportSystems(const QByteArray &bytes, const TSystemsImportOptions &options)
{
    TSystemsImportResult result;
    TImportTable table;
    if (!ReadImportTable(bytes, table, result.error))
        return result;
    if (table.rows.isEmpty()) {
        result.error = QStringLiteral("The file has no header row.");
        return result;
    }

    std::vector<TImportColumn> columns;
    if (!MapImportColumns(table.rows.first(), options.powerUnitKw, options.switches,
                          table.HeaderNote(), columns, result.warnings, result.error))
        return result;

    // Totals rows of an exported file are no systems.
    for (qsizetype r = table.rows.size() - 1; r >= 1; --r) {
        if (IsTotalsRow(table.rows.at(r), columns)) {
            table.rows.removeAt(r);
            table.lines.removeAt(r);
        }
    }
    // The limit is checked on data rows after totals are dropped and before any row is read, so an
    // excess imports nothing.
    const int rows = static_cast<int>(table.rows.size()) - 1;
    if (options.existingSystems + rows > MaxSystems) {
        result.error = TooManySystemsMessage(options.existingSystems, rows);
        return result;
    }

    TTableUnits units;
    const QStringList firstRow = rows > 0 ? table.rows.at(1) : QStringList();
    if (!ReadTableUnits(table.rows.first(), firstRow, rows > 0 ? table.lines.at(1) : 0, columns,
                        units, result.error))
        return result;
    const TProjectUnits project{options.currency, options.weightKg, options.powerUnitKw};
    if (!JudgeTableUnits(units, project, options.newProject, result.warnings, result.error))
        return result;

    // Decimal marks are detected only over the columns that hold numbers.
    std::vector<int> numberColumns;
    for (const TImportColumn &mapped : columns) {
        const TItemKeyFormat format = mapped.column->key->Format;
        if (format != TItemKeyFormat::Text && format != TItemKeyFormat::LabelList)
            numberColumns.push_back(mapped.index);
    }

    TUtilityCollector utility;
    // A new project's currency is the table's own.
    const QString currencyOfProject =
        options.newProject && units.currency ? units.currency->unit : options.currency;
    TCurrencyCheck currency(table.rows.first(), currencyOfProject);
    TRowReader reader(options, table, DecimalMarks(table, numberColumns), result.warnings);
    std::vector<std::unique_ptr<TNrxEnergySystem>> systems;
    for (int r = 1; r <= rows; ++r) {
        const QStringList &cells = table.rows.at(r);
        const int line = table.lines.at(r);
        // Currencies are checked on every data row, stored cells or not, and are reported by file
        // line.
        currency.Take(cells, line);
        auto system = NewDefaultSystem();
        for (const TImportColumn &mapped : columns) {
            // A missing or blank cell keeps the value of NewDefaultSystem.
            if (mapped.index >= cells.size() || cells.at(mapped.index).trimmed().isEmpty())
                continue;
            if (!reader.Store(*system, mapped, cells.at(mapped.index), line)) {
                result.error = reader.Error();
                return result;
            }
            // The utility collector sees each cell right after it is stored, with the record as it
            // stands then.
            utility.Take(*system, mapped, line);
        }
        // The duty cycle is checked only after the whole row, because its shares can sit in any
        // columns.
        if (QString error = DutyCycleError(*system, line); !error.isEmpty()) {
            result.error = error;
            return result;
        }
        if (QString warning = DutyCycleWarning(*system, line); !warning.isEmpty())
            result.warnings.append(warning);
        if (QString warning = StaticHeadWarning(*system, line); !warning.isEmpty())
            result.warnings.append(warning);
        systems.push_back(std::move(system));
    }
    result.warnings.append(utility.Disagreements());
    if (QString warning = currency.Warning(); !warning.isEmpty())
        result.warnings.append(warning);
    result.utility = utility.Values();
    result.units = units;
    // Systems are handed over only when every row was stored without error.
    result.systems = std::move(systems);
    return result;
}

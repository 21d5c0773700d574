/*
 * Builds a project file's text and writes it to disk. Content assembles everything in text_ in
 * file order: the file-info header, the settings sections, the customer and efficiency sections,
 * then one block per system in the project's system order, and finally encodes the whole text in
 * code page 1252. Values written through AppendSection and AppendKey pass through Storable, which
 * makes them fit the file and records in changed_ each one the file will hold differently.
 * WriteContent writes the bytes line by line through a TOutputFile and commits only when every
 * step succeeds; a test hook can fail any step.
 */
#include "project/ProjectFileWriter.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/FileErrorReport.h"
#include "project/OutputFile.h"
#include "project/ParameterDefinitions.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/ProjectFileKeyValues.h"
#include "project/ProjectFileSections.h"
#include "project/ProjectFileText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

using S = TFileSection;

constexpr int PointCount = TNrxEnergySystem::PointCount;

const QString LineEnd = QStringLiteral("\r\n");

std::function<bool(TSaveStep, int)> &SaveFault()
{
    // Empty unless a test sets one, so Faulted is false in normal use.
    static std::function<bool(TSaveStep, int)> fault;
    return fault;
}

bool Faulted(TSaveStep step, int line = 0)
{
    // True only when a hook is set and asks this step to fail; for lines it also gets the 1-based
    // line number.
    return SaveFault() && SaveFault()(step, line);
}

// A line break inside a value would split it into lines that the reader takes for
// structure, so it becomes a blank.
QString SingleLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Number(long long value)
{
    return QString::number(value);
}

// 16-bit fields are written as unsigned numbers.
QString Unsigned16(std::int16_t value)
{
    return QString::number(static_cast<std::uint16_t>(value));
}

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void SetSaveFaultForTesting(std::function<bool(TSaveStep step, int line)> fault)
{
    // Passing an empty function removes the hook.
    SaveFault() = std::move(fault);
}

// The date and locale are taken once here, so every Content call on one writer writes the same
// date.
TProjectFileWriter::TProjectFileWriter(TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                                       const TParameterTable &parameters)
    : project_(project), analysis_(analysis), parameters_(parameters), date_(QDate::currentDate()),
      locale_(QLocale::system())
{
}

QByteArray TProjectFileWriter::Content()
{
    // Must run before SystemOrder is read below.
    project_.BuildSystemOrder(analysis_);
    text_.clear();
    changed_.clear();
    text_.reserve(2048 + analysis_.SystemCount() * 900);
    AppendHeader();
    AppendSettings();
    AppendCustomer();
    const int count = analysis_.SystemCount();
    // Systems past MaxSystems are not written, and a position whose system lookup gives null is
    // skipped.
    for (int position = 0; position < count && position < MaxSystems; ++position) {
        const TNrxEnergySystem *system =
            analysis_.System(project_.SystemOrder[static_cast<std::size_t>(position)]);
        if (system != nullptr)
            AppendSystem(*system);
    }
    QByteArray bytes = EncodeCp1252(text_);
    // The text is emptied after encoding; the next Content call rebuilds it from the start.
    text_.clear();
    return bytes;
}

bool TProjectFileWriter::Write(const QString &path)
{
    return WriteContent(path, Content());
}

bool TProjectFileWriter::WriteContent(const QString &path, const QByteArray &bytes)
{
    TOutputFile file(path);
    // Reported with the system's reason, when it gave one (a fault injected by a test has
    // none); without a commit the old file stays as it was.
    const auto failed = [&file, &path](bool ok) {
        if (ok)
            return false;
        file.Cancel();
        return ReportFileError(true, path, file.Cause());
    };
    // The Open fault is checked before the file is opened, so a test can fail this step without
    // touching the file.
    if (failed(!Faulted(TSaveStep::Open) && file.Open()))
        return false;
    if (failed(WriteLines(file.Device(), bytes)))
        return false;
    // The Flush and Commit faults are checked after all lines are written and before the real
    // commit, so a test can fail a save whose data went out in full.
    if (failed(!Faulted(TSaveStep::Flush) && !Faulted(TSaveStep::Commit)))
        return false;
    return !failed(file.Commit());
}

bool TProjectFileWriter::WriteLines(QIODevice &file, const QByteArray &bytes)
{
    // Each chunk runs up to and including its LF, and the last chunk may have none, so together
    // the chunks are exactly the bytes. Lines are counted from 1 for the fault hook. A write that
    // takes fewer bytes than asked fails the save.
    int line = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (Faulted(TSaveStep::Line, ++line))
            return false;
        if (file.write(bytes.constData() + start, next - start) != next - start)
            return false;
        start = next;
    }
    return true;
}

void TProjectFileWriter::AppendLine(const QString &line)
{
    text_ += line;
    text_ += LineEnd;
}

void TProjectFileWriter::AppendSection(const QString &header, const QString &value)
{
    // The header is written even for an empty value, so the section is still present, with nothing
    // under it.
    AppendLine(header);
    if (!value.isEmpty())
        AppendLine(Storable(value, true));
}

void TProjectFileWriter::AppendKey(const QString &key, const QString &value, bool list)
{
    // An empty value leaves out the whole line, key name included.
    if (value.isEmpty())
        return;
    text_ += key;
    text_ += u'=';
    text_ += Storable(value, false);
    // A list key's line ends in ";", as in "KEY=1,2,3;".
    if (list)
        text_ += u';';
    text_ += LineEnd;
}

QString TProjectFileWriter::Storable(const QString &value, bool ownLine)
{
    QString written = SingleLine(value);
    // On a line of its own, a value like "[EMAIL]" would open that section when read.
    if (ownLine &&
        FileSectionOfHeader(UpperCaseFileText(TrimSpaces(written))) != TFileSection::None) {
        // Example: "  [email]" trims and upper-cases to "[EMAIL]", which is a header, so it is
        // written as "  (email)". Only spaces were trimmed, so the first "[" and the last "]" are
        // the header's brackets.
        written[written.indexOf(u'[')] = u'(';
        written[written.lastIndexOf(u']')] = u')';
    }
    const bool beyondAscii =
        std::any_of(written.cbegin(), written.cend(), [](QChar c) { return c.unicode() >= 0x80; });
    if (beyondAscii)
        written = DecodeCp1252(EncodeCp1252(written));
    // Records the original and the written value of each one the file holds differently; Content
    // clears the list at each call.
    if (written != value)
        changed_.push_back({value, written});
    return written;
}

void TProjectFileWriter::AppendHeader()
{
    AppendLine(FileSectionHeader(S::FileInfo));
    AppendLine(QStringLiteral("FILE TYPE  : WATTMERE FILE 2.11.00"));
    // Uses the system locale's short date format, so the text differs between locales.
    AppendLine(QStringLiteral("DATE       : ") + locale_.toString(date_, QLocale::ShortFormat));
}

void TProjectFileWriter::AppendSettings()
{
    const TProjectGlobals &globals = project_.Globals;
    AppendSection(FileSectionHeader(S::Project), project_.Customer.ProjectName);
    AppendSection(FileSectionHeader(S::Power),
                  analysis_.PowerUnitKw() ? QStringLiteral("KW") : QStringLiteral("HP"));
    AppendSection(FileSectionHeader(S::CurrencyMode), Number(globals.CurrencyMode));
    AppendSection(FileSectionHeader(S::CustomCurrency), globals.CustomCurrency);
    // Writes 1 only for mode 1, and 0 for any other mode.
    AppendSection(FileSectionHeader(S::DimensionMode), Flag(globals.DimensionMode == 1));
    AppendSection(FileSectionHeader(S::CarbonFootprintMode), Number(analysis_.CarbonMode()));
    AppendSection(FileSectionHeader(S::CarbonFootprintTitle), globals.CarbonFootprintTitle);
    // Coal, natural gas, oil, user defined.
    for (const int index : {1, 2, 3, 0})
        AppendCo2Factor(index);
    AppendSection(FileSectionHeader(S::DriveEfficiency), EntryValue(ParameterId::DriveEfficiency));
    AppendSection(FileSectionHeader(S::ProjectType), Flag(project_.IsMultiSystem()));
}

void TProjectFileWriter::AppendCo2Factor(int index)
{
    // Indexed like Co2FactorIds, so the caller's order 1, 2, 3, 0 writes Cfp01, Cfp02, Cfp03 and
    // then Cfpc1.
    static constexpr std::array<TFileSection, 4> Sections = {S::Cfpc1, S::Cfp01, S::Cfp02,
                                                             S::Cfp03};
    const QString header = FileSectionHeader(Sections[static_cast<std::size_t>(index)]);
    const QString value = EntryValue(Co2FactorIds[static_cast<std::size_t>(index)]);
    float factor = 0;
    // The parse result is not checked: text that does not parse leaves factor 0 and is written in
    // its own section.
    ParseFileReal(value, factor);
    // Only a factor above Co2FactorLimit takes the other path; a factor equal to the limit stays
    // in its section.
    if (!(factor > Co2FactorLimit)) {
        AppendSection(header, value);
        return;
    }
    // Only the old parameter section carries a factor above the limit.
    AppendLine(header);
    // The factor's own section header stays empty, and its value goes into this section as a
    // legacy parameter line.
    AppendLine(FileSectionHeader(S::DataEnergySaver));
    AppendLine(LegacyParameterLine(LegacyCo2FactorNumber(index), value));
}

void TProjectFileWriter::AppendCustomer()
{
    const TCustomerInfo &customer = project_.Customer;
    AppendSection(FileSectionHeader(S::Contact), customer.Contact);
    AppendSection(FileSectionHeader(S::Company), customer.Company);
    AppendSection(FileSectionHeader(S::Title), customer.Title);
    AppendSection(FileSectionHeader(S::Address), customer.Address);
    AppendSection(FileSectionHeader(S::City), customer.City);
    AppendSection(FileSectionHeader(S::State), customer.StateCode);
    AppendSection(FileSectionHeader(S::Zip), customer.Zip);
    AppendSection(FileSectionHeader(S::Country), customer.Country);
    AppendSection(FileSectionHeader(S::TelArea), customer.TelArea);
    AppendSection(FileSectionHeader(S::TelNum), customer.TelNum);
    AppendSection(FileSectionHeader(S::FaxNum), customer.FaxNum);
    AppendSection(FileSectionHeader(S::Email), customer.Email);

    const TProjectGlobals &globals = project_.Globals;
    AppendSection(FileSectionHeader(S::Custom1EfficiencySelected), Flag(globals.Custom1Selected));
    AppendSection(FileSectionHeader(S::Custom2EfficiencySelected), Flag(globals.Custom2Selected));
    AppendSection(FileSectionHeader(S::Custom1Title), globals.Custom1Title);
    AppendSection(FileSectionHeader(S::Custom2Title), globals.Custom2Title);
    // Written in TEfficiencyTable order, each section holding PointCount comma-separated entries
    // starting at the table's first entry.
    for (int table = 0; table < EfficiencyTableCount; ++table) {
        const auto kind = static_cast<TEfficiencyTable>(table);
        AppendSection(FileSectionHeader(EfficiencyTableSection(kind)),
                      EntryList(EfficiencyTableFirstEntry(kind)));
    }
}

void TProjectFileWriter::AppendSystem(const TNrxEnergySystem &system)
{
    AppendLine(FileSectionHeader(S::SystemItemStart));
    QStringList legacyLines;
    // Keys are written in ItemKeys order; legacy lines are gathered and come after all key lines.
    for (const TItemKeyInfo &info : ItemKeys()) {
        if (IsAddedItemKey(info.Key)) {
            AppendAddedKey(info, system);
            continue;
        }
        const QString value = KeyValue(info, system);
        // An empty value passes here, but AppendKey writes nothing for it.
        if (value.isEmpty() || ItemKeyValueAccepted(info, UpperCaseFileText(value), parameters_)) {
            AppendKey(QString(info.Name), value, IsListKey(info.Format));
            continue;
        }
        // A value the key line cannot carry came from a file that did not check it: an
        // absent key (the record's default) or the old parameter section. It is written
        // the way it came, so that the file opens with the same values again.
        // A drive motor efficiency of 0 ("as the motor") is written when the motor has
        // one: the reader gives an item without the key the motor's value instead.
        const bool zeroDriveMotorEfficiency = info.Key == TItemKey::DME &&
                                              system.DriveMotorEfficiency() == 0 &&
                                              system.MotorEfficiency() != 0;
        // A system-scope value equal to the default record's is left out, except a zero drive
        // motor efficiency, which needs its key written.
        if (info.Scope != TItemKeyScope::Project && !zeroDriveMotorEfficiency &&
            value == KeyValue(info, DefaultItemRecord()))
            continue;
        if (LegacyParameterNumber(info.Key)) {
            legacyLines += LegacyLines(info, system);
            continue;
        }
        // A drive motor efficiency beyond the limit was copied from the motor's, which the
        // old section gives back the same way.
        if (info.Key == TItemKey::DME && system.DriveMotorEfficiency() == system.MotorEfficiency())
            continue;
        // No file gives such a value: written as it is, the saved file would be refused,
        // and the save is.
        AppendKey(QString(info.Name), value, IsListKey(info.Format));
    }
    // The DataEnergySaver section appears only when at least one legacy line was gathered, and it
    // sits inside the system block, before its end header.
    if (!legacyLines.isEmpty()) {
        AppendLine(FileSectionHeader(S::DataEnergySaver));
        for (const QString &line : legacyLines)
            AppendLine(line);
    }
    AppendLine(FileSectionHeader(S::SystemItemEnd));
    // A blank line follows each system block.
    AppendLine(QString());
}

// Left out while 0, so that a system that does not use the key is written as ever. A
// cooling tower's static head is 0 whatever its record holds.
void TProjectFileWriter::AppendAddedKey(const TItemKeyInfo &info, const TNrxEnergySystem &system)
{
    const std::int32_t value = info.Key == TItemKey::SHS
                                   ? system.EffectiveStaticHeadShare()
                                   : SystemFieldInfo(*info.Field).Integer(system, 0);
    if (value != 0)
        AppendKey(QString(info.Name), Number(value), false);
}

QStringList TProjectFileWriter::LegacyLines(const TItemKeyInfo &info,
                                            const TNrxEnergySystem &system) const
{
    // value_or(0) matters only for a key with no legacy number; AppendSystem calls this only for
    // keys that have one.
    const int number = LegacyParameterNumber(info.Key).value_or(0);
    if (info.Format == TItemKeyFormat::Real)
        return {LegacyParameterLine(number, KeyValue(info, system))};
    const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
    if (!field.PerPoint)
        return {LegacyParameterLine(number, Number(field.Integer(system, 0)))};
    QStringList lines;
    // A per-point field takes consecutive numbers: point 1 uses number, point 2 uses number + 1,
    // up to number + PointCount - 1.
    for (int point = 1; point <= PointCount; ++point)
        lines += LegacyParameterLine(number + point - 1, Number(field.Integer(system, point)));
    return lines;
}

QString TProjectFileWriter::KeyValue(const TItemKeyInfo &info, const TNrxEnergySystem &system) const
{
    // Project-scope keys do not read the system.
    if (info.Scope == TItemKeyScope::Project)
        return ProjectValue(info);
    const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
    if (!field.PerPoint)
        return FieldValue(info, field, system, 0);
    QString list;
    // Points 1 to PointCount are joined by commas with no trailing comma, as in "a,b,c" for three
    // points.
    for (int point = 1; point <= PointCount; ++point) {
        if (point != 1)
            list += u',';
        list += FieldValue(info, field, system, point);
    }
    return list;
}

QString TProjectFileWriter::FieldValue(const TItemKeyInfo &info, const TSystemFieldInfo &field,
                                       const TNrxEnergySystem &system, int point) const
{
    switch (field.Kind) {
    case TSystemFieldKind::Flag:
        return Flag(field.Integer(system, point) != 0);
    case TSystemFieldKind::Integer16:
        // A list item keeps its sign: the reader takes a negative one, never its unsigned
        // reading.
        if (field.PerPoint)
            return Number(field.Integer(system, point));
        // Outside a list, a 16-bit value is written unsigned, so -1 becomes "65535".
        return Unsigned16(static_cast<std::int16_t>(field.Integer(system, point)));
    case TSystemFieldKind::Integer32:
        return Number(field.Integer(system, point));
    case TSystemFieldKind::Amount:
        return Real(field.Amount(system, point), info.Entry);
    case TSystemFieldKind::Text:
        return Text(field.Text(system, point));
    }
    // A kind outside the switch gives an empty value, which leaves the key out.
    return QString();
}

// The project's values as the workspace shows them, the same in every item.
QString TProjectFileWriter::ProjectValue(const TItemKeyInfo &info) const
{
    const TUtilityInfo &utility = project_.Utility;
    switch (info.Key) {
    case TItemKey::CHU:
        return Number(utility.DemandChargeUnit);
    case TItemKey::ART:
        return Real(utility.UtilityAlternateRate, info.Entry);
    case TItemKey::DCH:
        return Real(utility.DemandCharge, info.Entry);
    case TItemKey::URB:
        return Real(analysis_.IncentiveRebate(), info.Entry);
    case TItemKey::URI:
        // Written as 1 for any non-zero interval.
        return Flag(analysis_.IncentiveRebateInterval() != 0);
    case TItemKey::UNM:
        return utility.UtilityName;
    case TItemKey::URT:
        return Real(utility.UtilityRate, info.Entry);
    default:
        // A key without a case here gives an empty value, so no line is written for it.
        return QString();
    }
}

QString TProjectFileWriter::Real(float value, int entry) const
{
    // The parameter entry decides how the amount is written, through FileAmountText.
    return FileAmountText(value, entry, parameters_);
}

QString TProjectFileWriter::EntryValue(int entry) const
{
    // Takes the parameter table's current value of the entry and formats it as that entry's
    // amounts are formatted.
    return Real(parameters_.Value(entry), entry);
}

QString TProjectFileWriter::EntryList(int firstEntry) const
{
    QString list;
    // Covers entries firstEntry to firstEntry + PointCount - 1, comma-separated as in KeyValue.
    for (int entry = firstEntry; entry < firstEntry + PointCount; ++entry) {
        if (entry != firstEntry)
            list += u',';
        list += EntryValue(entry);
    }
    return list;
}

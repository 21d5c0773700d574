// Value lines outside system items: the project sections and the two legacy sections.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectFileKeyValues.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileText.h"

namespace {

// Characters kept of texts read from a file.
constexpr int LongText = 45;
constexpr int TitleText = 25;
constexpr int StateText = 2;
constexpr int AreaCodeText = 3;
constexpr int PhoneText = 25;
constexpr int CurrencyText = CustomCurrencyLength;
constexpr int CarbonTitleText = 60;
constexpr int CustomTitleText = 30;

// The legacy customer block fills these in order; later lines are ignored.
constexpr int InfoLineCount = 12;

const QLatin1StringView DataEnergySaverLabel("Data Energy Saver");

// Only the characters are checked, not their order or count, so the form of the number is left to
// the parser that follows; a space or a letter, as in "1 5" or "1E5", is refused.
bool IsNumberCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

// An empty text is refused here, so a blank efficiency item or a Data Energy Saver value cut to
// nothing by ";" fails the read.
bool IsNumberText(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!IsNumberCharacter(c))
            return false;
    }
    return true;
}

// Positions past the end of `text` count as non-digits, so callers need not check the length
// first; for "P012=A1-01=5", IsDigits(line, 1, 3) checks "012".
bool IsDigits(const QString &text, qsizetype from, qsizetype count)
{
    for (qsizetype i = from; i < from + count; ++i) {
        if (i >= text.size() || text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    }
    return true;
}

// A value among `count` one-digit choices "0", "1" ...; -1 otherwise.
int Choice(const QString &line, int count)
{
    // With count 4, only the single characters "0" to "3" are accepted: "4", "10", " 1" and "" all
    // give -1, which callers either ignore or treat as a failure.
    if (line.size() != 1 || line.at(0) < u'0' || line.at(0).unicode() >= u'0' + count)
        return -1;
    return line.at(0).unicode() - u'0';
}

// `raw` cut to `capacity` characters; empty when what is kept is blank, since the file
// cannot hold a blank value on a line of its own: written back, it would read as absent.
QString Kept(const QString &raw, qsizetype capacity)
{
    // The cut comes before the blank test: a State line of "  TX" cut to 2 characters keeps "  ",
    // which is blank, so the result is empty. Otherwise the kept text keeps its spaces as read.
    const QString kept = raw.left(capacity);
    return TrimSpaces(kept).isEmpty() ? QString() : kept;
}

} // namespace

bool TProjectFileReader::HandleValue(const QString &raw, const QString &line)
{
    // Info lines are positional, so they are handled before the blank test: a blank line still
    // counts as one of the twelve and empties its field.
    if (section_ == TFileSection::Info)
        return HandleInfoLine(raw);
    // Outside the Info section, a blank line leaves the staged value untouched.
    if (line.isEmpty())
        return true;

    switch (section_) {
    case TFileSection::Project:
    case TFileSection::CustomCurrency:
    case TFileSection::CarbonFootprintTitle:
    case TFileSection::Contact:
    case TFileSection::Company:
    case TFileSection::Title:
    case TFileSection::Address:
    case TFileSection::City:
    case TFileSection::State:
    case TFileSection::Zip:
    case TFileSection::Country:
    case TFileSection::TelArea:
    case TFileSection::TelNum:
    case TFileSection::FaxNum:
    case TFileSection::Email:
    case TFileSection::Custom1Title:
    case TFileSection::Custom2Title:
        return HandleTextSection(raw);
    case TFileSection::Power:
        // The line is upper-cased, so "kw" selects kilowatts too; any other text leaves the unit
        // as staged.
        if (line == u"HP" || line == u"KW")
            staged_.PowerUnitKw = line == u"KW";
        return true;
    case TFileSection::CurrencyMode:
        // Modes outside the choice range are ignored rather than failing the read; the currency
        // mode takes 0 to 3, the dimension mode 0 or 1.
        if (const int mode = Choice(line, 4); mode >= 0)
            staged_.CurrencyMode = mode;
        return true;
    case TFileSection::DimensionMode:
        if (const int mode = Choice(line, 2); mode >= 0)
            staged_.DimensionMode = mode;
        return true;
    case TFileSection::CarbonFootprintMode:
        if (const int mode = Choice(line, 4); mode >= 0)
            staged_.CarbonMode = mode;
        return true;
    // These factors are checked against Co2FactorLimit; the same factors read from the Data Energy
    // Saver section are not.
    case TFileSection::Cfpc1:
        return StoreCo2Factor(0, line, true);
    case TFileSection::Cfp01:
        return StoreCo2Factor(1, line, true);
    case TFileSection::Cfp02:
        return StoreCo2Factor(2, line, true);
    case TFileSection::Cfp03:
        return StoreCo2Factor(3, line, true);
    case TFileSection::DriveEfficiency:
        return StoreDriveEfficiency(line);
    case TFileSection::ProjectType: {
        const std::int32_t type = ParseFileInteger(line);
        const bool multiAllowed = !IsDisabled(TFeature::MultiSystemProjects);
        // The first character must be a digit, and the number must be the single-system type, or
        // the multi-system type while that feature is enabled; anything else stops with "Project
        // Type Error: LINE n.".
        if (!IsDigits(line, 0, 1) ||
            !(type == SingleSystemProject || (type == MultiSystemProject && multiAllowed)))
            return Fail(QLatin1StringView("Project Type"));
        staging_->ProjectType = type;
        return true;
    }
    case TFileSection::Custom1EfficiencySelected:
        StoreSelected(false, line);
        return true;
    case TFileSection::Custom2EfficiencySelected:
        StoreSelected(true, line);
        return true;
    case TFileSection::OutletDamperEfficiency:
        return HandleEfficiencyList(TEfficiencyTable::OutletDamper, line);
    case TFileSection::InletVaneEfficiency:
        return HandleEfficiencyList(TEfficiencyTable::InletVane, line);
    case TFileSection::ThrottlingValveEfficiency:
        return HandleEfficiencyList(TEfficiencyTable::ThrottlingValve, line);
    case TFileSection::Custom1Efficiency:
        return HandleEfficiencyList(TEfficiencyTable::Custom1, line);
    case TFileSection::Custom2Efficiency:
        return HandleEfficiencyList(TEfficiencyTable::Custom2, line);
    // Inside an item, every value line is a key line; a line whose first four characters name no
    // key is ignored.
    case TFileSection::SystemItemStart:
        return HandleKeyLine(raw, line);
    // In the single-system layout, the application is named in words and is stored as if the item
    // gave "ATP=n". For example, "COOLING TOWER" becomes "2", which goes through the same check
    // and may set NeedsAdvancedInputs.
    case TFileSection::Application: {
        int type = -1;
        if (line == u"FAN")
            type = 0;
        else if (line == u"PUMP")
            type = 1;
        else if (line == u"COOLING TOWER")
            type = 2;
        if (type < 0)
            return Fail(ItemKeyInfo(TItemKey::ATP).Label);
        const QString value = QString::number(type);
        return StoreKey(ItemKeyInfo(TItemKey::ATP), value, value, true);
    }
    case TFileSection::DataEnergySaver:
        return HandleDataEnergySaverLine(line);
    default:
        // Header lines, the carbon weight, the end of an item, the incentive and lines
        // before the first section carry nothing the program keeps.
        return true;
    }
}

bool TProjectFileReader::HandleTextSection(const QString &raw)
{
    // Exactly one of `target` and `setting` is set for each handled section. Sections not listed
    // leave both null and return before they are used.
    TCustomerInfo &customer = staging_->Customer;
    QString *target = nullptr;
    std::optional<QString> *setting = nullptr;
    qsizetype capacity = LongText;
    switch (section_) {
    case TFileSection::Project:
        target = &customer.ProjectName;
        break;
    case TFileSection::Contact:
        target = &customer.Contact;
        break;
    case TFileSection::Company:
        target = &customer.Company;
        break;
    case TFileSection::Title:
        target = &customer.Title;
        capacity = TitleText;
        break;
    case TFileSection::Address:
        target = &customer.Address;
        break;
    case TFileSection::City:
        target = &customer.City;
        break;
    case TFileSection::State:
        target = &customer.StateCode;
        capacity = StateText;
        break;
    case TFileSection::Zip:
        // The zip line holds city, state and zip together; it is kept whole.
        target = &customer.Zip;
        // Here the capacity is the whole line, so Kept only turns a blank line into an empty one.
        capacity = raw.size();
        break;
    case TFileSection::Country:
        target = &customer.Country;
        break;
    case TFileSection::TelArea:
        target = &customer.TelArea;
        capacity = AreaCodeText;
        break;
    case TFileSection::TelNum:
        target = &customer.TelNum;
        capacity = PhoneText;
        break;
    case TFileSection::FaxNum:
        target = &customer.FaxNum;
        capacity = PhoneText;
        break;
    case TFileSection::Email:
        target = &customer.Email;
        break;
    case TFileSection::Custom1Title:
        target = &staged_.Custom1Title;
        capacity = CustomTitleText;
        break;
    case TFileSection::Custom2Title:
        target = &staged_.Custom2Title;
        capacity = CustomTitleText;
        break;
    case TFileSection::CarbonFootprintTitle:
        setting = &staged_.CarbonFootprintTitle;
        capacity = CarbonTitleText;
        break;
    case TFileSection::CustomCurrency:
        setting = &staged_.CustomCurrency;
        capacity = CurrencyText;
        break;
    default:
        return true;
    }
    // A value that is blank once cut is ignored like a blank line.
    const QString text = Kept(raw, capacity);
    // Unlike an Info line, a blank value here keeps the previous text. A custom title was already
    // emptied when its header opened.
    if (text.isEmpty())
        return true;
    if (target != nullptr)
        *target = text;
    else
        *setting = text;
    return true;
}

bool TProjectFileReader::HandleEfficiencyList(TEfficiencyTable table, const QString &line)
{
    // The items are split on commas and must match the table's length exactly. The table is stored
    // only after every item passes, so a bad line leaves the previous table in force.
    const QStringList items = line.split(u',');
    TStagedFileSettings::TTable values{};
    if (items.size() != static_cast<qsizetype>(values.size()))
        return Fail(EfficiencyTableLabel(table));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString item = TrimSpaces(items.at(static_cast<qsizetype>(i)));
        if (!IsNumberText(item))
            return Fail(EfficiencyTableLabel(table));
        float value = 0;
        ParseFileReal(item, value);
        values[i] = value;
    }
    staged_.Efficiency[static_cast<std::size_t>(table)] = values;
    return true;
}

bool TProjectFileReader::StoreDriveEfficiency(const QString &value)
{
    float efficiency = 0;
    // A value that does not parse leaves the staged drive efficiency as it was; this never fails
    // the read.
    if (ParseFileReal(value, efficiency))
        staged_.DriveEfficiency = efficiency;
    return true;
}

bool TProjectFileReader::StoreCo2Factor(int index, const QString &value, bool checked)
{
    float factor = 0;
    ParseFileReal(value, factor);
    // Only the upper bound is checked, and only when `checked` is set; legacy values pass
    // unchecked.
    if (checked && factor > Co2FactorLimit)
        return Fail(QLatin1StringView("CFP Ratio"));
    staged_.Co2Factors[static_cast<std::size_t>(index)] = factor;
    return true;
}

void TProjectFileReader::StoreSelected(bool custom2, const QString &value)
{
    // "1" selects the custom table and "0" deselects it; any other value is ignored here, though
    // the legacy section fails on it first.
    const int selected = Choice(value, 2);
    if (selected < 0)
        return;
    (custom2 ? staged_.Custom2Selected : staged_.Custom1Selected) = selected == 1;
}

bool TProjectFileReader::HandleInfoLine(const QString &raw)
{
    // OpenSection resets the counter, so a repeated Info header starts again at the contact line.
    // Lines after the twelfth fall to the default case and are ignored.
    ++infoLine_;
    TCustomerInfo &customer = staging_->Customer;
    switch (infoLine_) {
    case 1:
        customer.Contact = Kept(raw, LongText);
        break;
    case 2:
        customer.Title = Kept(raw, TitleText);
        break;
    case 3:
        customer.Company = Kept(raw, LongText);
        break;
    case 4:
        customer.Address = Kept(raw, LongText);
        break;
    case 5:
        // The zip line is kept whole, as in the Zip section.
        customer.Zip = Kept(raw, raw.size());
        break;
    case 6:
        customer.Country = Kept(raw, LongText);
        break;
    case 7:
        customer.TelNum = Kept(raw, PhoneText);
        break;
    case 8:
        customer.FaxNum = Kept(raw, PhoneText);
        break;
    case 9:
        customer.Email = Kept(raw, LongText);
        break;
    case 10:
        customer.ProjectName = Kept(raw, LongText);
        break;
    case 11:
        staged_.Custom1Title = Kept(raw, CustomTitleText);
        break;
    case InfoLineCount:
        staged_.Custom2Title = Kept(raw, CustomTitleText);
        break;
    default:
        break;
    }
    return true;
}

bool TProjectFileReader::HandleDataEnergySaverLine(const QString &line)
{
    // "P", the parameter number in three digits, "=A1-", two digits, "=", the value.
    constexpr qsizetype MinimumLength = 13;
    constexpr qsizetype ValueStart = 11;
    // For example, "P012=A1-01=0.95;NOTE" passes the shape check. The value starts after the
    // second "=", and text from the first ";" on is dropped, leaving "0.95", which must then pass
    // IsNumberText.
    if (line.size() < MinimumLength || line.at(0) != u'P' || !IsDigits(line, 1, 3) ||
        QStringView(line).mid(4, 4) != u"=A1-" || !IsDigits(line, 8, 2) || line.at(10) != u'=')
        return Fail(DataEnergySaverLabel);
    QString value = line.mid(ValueStart);
    const qsizetype end = value.indexOf(u';');
    if (end >= 0)
        value.truncate(end);
    if (!IsNumberText(value))
        return Fail(DataEnergySaverLabel);
    // The parameter number comes from the three digits, so "012" gives 12; the two digits after
    // "A1-" are checked but not used.
    return HandleDataEnergySaverValue(line.mid(1, 3).toInt(), value);
}

bool TProjectFileReader::HandleDataEnergySaverValue(int number, const QString &value)
{
    // Values of this section bypass the range checks of the key lines.
    const auto key = [&](TItemKey itemKey) {
        return StoreKey(ItemKeyInfo(itemKey), value, value, false);
    };
    constexpr int FirstEfficiencyPoint = 21;
    constexpr int LastEfficiencyPoint = 70;
    constexpr int Points = TNrxEnergySystem::PointCount;

    // The order of the tests matters: the flow-time points, then the efficiency points 21 to 70,
    // then the mapped item keys, then the CO2 factors, then the fixed numbers below.
    if (number >= LegacyFlowTimeNumber && number < LegacyFlowTimeNumber + Points)
        return CollectDataEnergySaverPoint(legacyPoints_[0], number - LegacyFlowTimeNumber, value);
    if (number >= FirstEfficiencyPoint && number <= LastEfficiencyPoint) {
        // Each table takes PointCount consecutive numbers: number 21 is point 0 of the first
        // table, and 21 + PointCount is point 0 of the second.
        const int table = (number - FirstEfficiencyPoint) / Points;
        return CollectDataEnergySaverPoint(legacyPoints_[static_cast<std::size_t>(1 + table)],
                                           (number - FirstEfficiencyPoint) % Points, value);
    }
    // The key goes through StoreKey unchecked, so range checks are bypassed but a key skipped by a
    // feature switch is still only noted.
    if (const std::optional<TItemKey> itemKey = LegacyParameterKey(number))
        return key(*itemKey);
    for (int index = 0; index < static_cast<int>(Co2FactorIds.size()); ++index) {
        if (number == LegacyCo2FactorNumber(index))
            return StoreCo2Factor(index, value, false);
    }
    // Two numbers both carry the drive efficiency; 75 is accepted and dropped; any number not
    // matched anywhere fails the read.
    switch (number) {
    case 7:
    case 20:
        return StoreDriveEfficiency(value);
    case 71:
    case 72:
        if (Choice(value, 2) < 0)
            return Fail(DataEnergySaverLabel);
        StoreSelected(number == 72, value);
        return true;
    case 75:
        return true;
    default:
        return Fail(DataEnergySaverLabel);
    }
}

bool TProjectFileReader::CollectDataEnergySaverPoint(QStringList &points, int index,
                                                     const QString &value)
{
    // Points before the last are only gathered. A point never given keeps the "0" that Reset put
    // there, or a value from earlier in the same read.
    points[index] = value;
    if (index != TNrxEnergySystem::PointCount - 1)
        return true;
    const QString list = points.join(u',');
    // The duty-cycle list is joined with commas and stored unchecked as the DTC key.
    if (&points == &legacyPoints_[0])
        return StoreKey(ItemKeyInfo(TItemKey::DTC), list, list, false);
    // The position in legacyPoints_ gives the table: slot 1 + t is table t. This holds only while
    // HandleDataEnergySaverValue fills the slots in the order of TEfficiencyTable.
    const auto table = static_cast<TEfficiencyTable>(&points - &legacyPoints_[1]);
    return HandleEfficiencyList(table, list);
}

/*
 * Holds one compile-time table of every value the program keeps in its settings store, and answers
 * lookups into it by key, by section and name, or by efficiency-table point. Small constexpr
 * builders fill in one TSettingEntry per type, and wrappers add a feature switch, the keyring flag
 * or program scope. A compile-time check makes sure each TSettingKey appears exactly once, so a
 * key-to-position index, also built at compile time, serves Setting directly. The efficiency
 * points carry no key and are reached only by searching for their names. The entry's methods turn
 * its stored-text default into a typed value.
 */
#include "project/SettingsCatalog.h"

#include <QLocale>
#include <array>

namespace {

// Keeps the default in the store's form: true becomes "1" and false "0", so DefaultBool reads back
// the same value; project marks a value that belongs to a project's settings.
constexpr TSettingEntry Bool(TSettingKey key, QLatin1StringView section, const char *name,
                             bool fallback, bool project = false)
{
    TSettingEntry e;
    e.Key = key;
    e.Section = section;
    e.Name = QLatin1StringView(name);
    e.Type = TSettingType::Bool;
    e.Default = fallback ? QLatin1StringView("1") : QLatin1StringView("0");
    e.Project = project;
    return e;
}

// Wraps an entry that is already built, so any builder's result can be gated; entries that are
// never passed through here keep TFeature::None and WriteGated false.
constexpr TSettingEntry Gated(TSettingEntry e, TFeature featureSwitch, bool writeGated)
{
    e.Switch = featureSwitch;
    e.WriteGated = writeGated;
    return e;
}

// The range minimum..maximum bounds the stored values that are accepted; the default is the stored
// text that DefaultInteger reads.
constexpr TSettingEntry Integer(TSettingKey key, QLatin1StringView section, const char *name,
                                const char *fallback, int minimum, int maximum, bool project)
{
    TSettingEntry e;
    e.Key = key;
    e.Section = section;
    e.Name = QLatin1StringView(name);
    e.Type = TSettingType::Integer;
    e.Default = QLatin1StringView(fallback);
    e.Minimum = minimum;
    e.Maximum = maximum;
    e.Project = project;
    return e;
}

// One-line Text unless type says otherwise, as for the multi-line Lines entries; the empty default
// makes DefaultText return an empty QString.
constexpr TSettingEntry Text(TSettingKey key, QLatin1StringView section, const char *name,
                             const char *fallback = "", bool project = false,
                             TSettingType type = TSettingType::Text)
{
    TSettingEntry e;
    e.Key = key;
    e.Section = section;
    e.Name = QLatin1StringView(name);
    e.Type = type;
    e.Default = QLatin1StringView(fallback);
    e.Project = project;
    return e;
}

// Every Real is made part of a project's settings and bound to parameter-table entry `entry`;
// Preference undoes the project part.
constexpr TSettingEntry Real(TSettingKey key, QLatin1StringView section, const char *name,
                             const char *fallback, int decimals, int entry)
{
    TSettingEntry e;
    e.Key = key;
    e.Section = section;
    e.Name = QLatin1StringView(name);
    e.Type = TSettingType::Real;
    e.Default = QLatin1StringView(fallback);
    e.Decimals = decimals;
    e.Entry = entry;
    e.Project = true;
    return e;
}

// A project Real in the efficiency section with no key of its own, so Setting never returns it; it
// is found through FindSetting with a name from EfficiencyPointName, e.g. "DE" with point 3 gives
// "DE80".
constexpr TSettingEntry Point(const char *name, const char *fallback, int decimals, int entry)
{
    return Real(TSettingKey::None, SettingSection::Efficiency, name, fallback, decimals, entry);
}

// A real kept for the program, not for a project, and bound to no parameter entry.
constexpr TSettingEntry Preference(TSettingEntry e)
{
    e.Project = false;
    return e;
}

// Only the Secret flag changes; every other field stays as built.
constexpr TSettingEntry Secret(TSettingEntry e)
{
    e.Secret = true;
    return e;
}

using namespace SettingSection;
namespace P = ParameterId;
using K = TSettingKey;
// Named so that a builder call reads IsProject rather than a bare true.
constexpr bool IsProject = true;

// The element type and count are deduced from the initialisers. The order need not follow
// TSettingKey, since KeyIndex maps each key to its position, and it is the order SettingsCatalog
// hands out.
constexpr std::array Catalog{
    // Start-up and preferences.
    Bool(K::FirstRun, Program, "KTRWMR_01", true),
    Text(K::ProgramPath, Program, "PROGRAMPATH"),
    Text(K::ProgramVersion, Program, "PROGRAMVERSION"),
    // The caller supplies the program folder as the default.
    Text(K::ProjectPath, Program, "PROJECTPATH"),
    // The folders the file dialogs of systems tables, measured logs and exported reports
    // last chose a file in; the caller supplies the default as for projects.
    Text(K::SystemsTablePath, Program, "SYSTEMSPATH"),
    Text(K::LogPath, Program, "LOGPATH"),
    Text(K::ReportPath, Program, "REPORTPATH"),
    Bool(K::WelcomeMessage, Program, "L1", true),
    Bool(K::IntroScreen, Program, "L2", true),
    // The advanced input set (demand charges, off-peak rates, rebates, units, ...).
    Bool(K::AdvancedInputs, Program, "ADVIN", false),
    Gated(Bool(K::CumulativePayback, Program, "L3", true), TFeature::CumulativePaybackChoice, true),
    Bool(K::AutoPowerUnit, Program, "L4", false),
    Bool(K::UpdateCheck, Program, "L50", false),
    // Update server of the update check, set by the installation; the password lives in
    // the system keyring.
    Text(K::UpdateServer, Program, "UPDATEURL"),
    Text(K::UpdateUserName, Program, "UPDATEUN"),
    Secret(Text(K::UpdatePassword, Program, "UPDATEPW")),
    Bool(K::PowerUnitKw, Program, "PS", false, IsProject),
    Integer(K::CurrencyMode, Program, "CS", "1", 0, 3, IsProject),
    Text(K::CustomCurrency, Program, "CC", "-", IsProject),
    Bool(K::Metric, Program, "DS", false, IsProject),
    // Life-cycle economics: analysis period (years), discount rate and energy price
    // escalation (percent per year).
    Integer(K::EconomicsYears, Program, "ECY", "10", 1, 30, false),
    Preference(Real(K::EconomicsDiscountRate, Program, "ECD", "5.0", 1, P::None)),
    Preference(Real(K::EconomicsEscalation, Program, "ECE", "2.0", 1, P::None)),
    // Recent project files, most recent first.
    Text(K::RecentFile1, FileHistory, "H1"),
    Text(K::RecentFile2, FileHistory, "H2"),
    Text(K::RecentFile3, FileHistory, "H3"),
    Text(K::RecentFile4, FileHistory, "H4"),
    // Report choices of the workspace.
    Bool(K::ReportChart1, Report, "G1", true),
    Gated(Bool(K::ReportChart2, Report, "G2", true), TFeature::DutyCycle, false),
    Bool(K::ReportChart3, Report, "G3", true),
    Bool(K::ReportChart4, Report, "G4", true),
    Bool(K::ReportChart5, Report, "G5", true),
    Bool(K::ReportChart6, Report, "G6", true),
    Bool(K::EstimationPage, Report, "PR1", false),
    Bool(K::FullReport, Report, "PR2", true),
    Bool(K::SystemDataPages, Report, "PR2B", true),
    Bool(K::ChartPages, Report, "PR2C", true),
    Bool(K::EconomicsPage, Report, "PR3", false),
    // Carbon footprint.
    Real(K::Co2FactorUserDefined, Carbon, "CBFPCONV", "1.000", 3, P::Co2FactorUserDefined),
    Real(K::Co2FactorCoal, Carbon, "CBFPCONV1", "0.705", 3, P::Co2FactorCoal),
    Real(K::Co2FactorNaturalGas, Carbon, "CBFPCONV2", "0.419", 3, P::Co2FactorNaturalGas),
    Real(K::Co2FactorOil, Carbon, "CBFPCONV3", "0.550", 3, P::Co2FactorOil),
    Integer(K::CarbonMode, Carbon, "CFP", "0", 0, 3, IsProject),
    Text(K::CarbonFootprintTitle, Carbon, "CFPDES", "", IsProject),
    // Efficiency curves, their selection and the custom titles.
    Bool(K::Custom1Selected, Efficiency, "CUSTOM1", false, IsProject),
    Bool(K::Custom2Selected, Efficiency, "CUSTOM2", false, IsProject),
    Bool(K::DamperSelected, Efficiency, "DAMPER", true, IsProject),
    Bool(K::InletVaneSelected, Efficiency, "INLETVANE", true, IsProject),
    Bool(K::ValveSelected, Efficiency, "VALVE", true, IsProject),
    Text(K::Custom1Title, Efficiency, "CUSTOM1TITLE", "Custom 1", IsProject),
    Text(K::Custom2Title, Efficiency, "CUSTOM2TITLE", "Custom 2", IsProject),
    Point("DE100", "1.0000", 4, P::OutletDamperEfficiency1),
    Point("DE90", "0.7683", 4, P::OutletDamperEfficiency1 + 1),
    Point("DE80", "0.5725", 4, P::OutletDamperEfficiency1 + 2),
    Point("DE70", "0.4098", 4, P::OutletDamperEfficiency1 + 3),
    Point("DE60", "0.2789", 4, P::OutletDamperEfficiency1 + 4),
    Point("DE50", "0.1767", 4, P::OutletDamperEfficiency1 + 5),
    Point("DE40", "0.1012", 4, P::OutletDamperEfficiency1 + 6),
    Point("DE30", "0.0490", 4, P::OutletDamperEfficiency1 + 7),
    Point("DE20", "0.0179", 4, P::OutletDamperEfficiency1 + 8),
    Point("DE10", "0.0033", 4, P::OutletDamperEfficiency1 + 9),
    Point("IVE100", "1.0000", 4, P::InletVaneEfficiency1),
    Point("IVE90", "0.8100", 4, P::InletVaneEfficiency1 + 1),
    Point("IVE80", "0.6400", 4, P::InletVaneEfficiency1 + 2),
    Point("IVE70", "0.4900", 4, P::InletVaneEfficiency1 + 3),
    Point("IVE60", "0.3600", 4, P::InletVaneEfficiency1 + 4),
    Point("IVE50", "0.2500", 4, P::InletVaneEfficiency1 + 5),
    Point("IVE40", "0.1600", 4, P::InletVaneEfficiency1 + 6),
    Point("IVE30", "0.0910", 4, P::InletVaneEfficiency1 + 7),
    Point("IVE20", "0.0400", 4, P::InletVaneEfficiency1 + 8),
    Point("IVE10", "0.0100", 4, P::InletVaneEfficiency1 + 9),
    Point("VAE100", "1.0000", 4, P::ThrottlingValveEfficiency1),
    Point("VAE90", "0.7683", 4, P::ThrottlingValveEfficiency1 + 1),
    Point("VAE80", "0.5725", 4, P::ThrottlingValveEfficiency1 + 2),
    Point("VAE70", "0.4098", 4, P::ThrottlingValveEfficiency1 + 3),
    Point("VAE60", "0.2789", 4, P::ThrottlingValveEfficiency1 + 4),
    Point("VAE50", "0.1767", 4, P::ThrottlingValveEfficiency1 + 5),
    Point("VAE40", "0.1012", 4, P::ThrottlingValveEfficiency1 + 6),
    Point("VAE30", "0.0490", 4, P::ThrottlingValveEfficiency1 + 7),
    Point("VAE20", "0.0179", 4, P::ThrottlingValveEfficiency1 + 8),
    Point("VAE10", "0.0033", 4, P::ThrottlingValveEfficiency1 + 9),
    Point("C1E100", "1.0000", 4, P::Custom1Efficiency1),
    Point("C1E90", "1.0000", 4, P::Custom1Efficiency1 + 1),
    Point("C1E80", "1.0000", 4, P::Custom1Efficiency1 + 2),
    Point("C1E70", "1.0000", 4, P::Custom1Efficiency1 + 3),
    Point("C1E60", "1.0000", 4, P::Custom1Efficiency1 + 4),
    Point("C1E50", "1.0000", 4, P::Custom1Efficiency1 + 5),
    Point("C1E40", "1.0000", 4, P::Custom1Efficiency1 + 6),
    Point("C1E30", "1.0000", 4, P::Custom1Efficiency1 + 7),
    Point("C1E20", "1.0000", 4, P::Custom1Efficiency1 + 8),
    Point("C1E10", "1.0000", 4, P::Custom1Efficiency1 + 9),
    Point("C2E100", "1.0000", 4, P::Custom2Efficiency1),
    Point("C2E90", "1.0000", 4, P::Custom2Efficiency1 + 1),
    Point("C2E80", "1.0000", 4, P::Custom2Efficiency1 + 2),
    Point("C2E70", "1.0000", 4, P::Custom2Efficiency1 + 3),
    Point("C2E60", "1.0000", 4, P::Custom2Efficiency1 + 4),
    Point("C2E50", "1.0000", 4, P::Custom2Efficiency1 + 5),
    Point("C2E40", "1.0000", 4, P::Custom2Efficiency1 + 6),
    Point("C2E30", "1.0000", 4, P::Custom2Efficiency1 + 7),
    Point("C2E20", "1.0000", 4, P::Custom2Efficiency1 + 8),
    Point("C2E10", "1.0000", 4, P::Custom2Efficiency1 + 9),
    Point("VFDE100", "97.0", 1, P::DriveEfficiency),
    Point("VFDE90", "97.0", 1, P::DriveEfficiency),
    Point("VFDE80", "97.0", 1, P::DriveEfficiency),
    Point("VFDE70", "97.0", 1, P::DriveEfficiency),
    Point("VFDE60", "97.0", 1, P::DriveEfficiency),
    Point("VFDE50", "97.0", 1, P::DriveEfficiency),
    Point("VFDE40", "97.0", 1, P::DriveEfficiency),
    Point("VFDE30", "97.0", 1, P::DriveEfficiency),
    Point("VFDE20", "97.0", 1, P::DriveEfficiency),
    Point("VFDE10", "97.0", 1, P::DriveEfficiency),
    // Report texts and logo.
    Text(K::PreparedBy, User, "PREP", "", false, TSettingType::Lines),
    Text(K::CompanyInfo, User, "CPINFO", "", false, TSettingType::Lines),
    Gated(Text(K::LogoFileName, CustomReport, "LOGOFN"), TFeature::CustomLogo, true),
    // Proxy of the update check; the password lives in the system keyring.
    Bool(K::ProxyUse, Proxy, "USE", false),
    Text(K::ProxyAddress, Proxy, "ADDR"),
    Integer(K::ProxyPort, Proxy, "PORT", "8080", INT_MIN, INT_MAX, false),
    Text(K::ProxyUserName, Proxy, "UN"),
    Secret(Text(K::ProxyPassword, Proxy, "PW")),
};

// Each key names exactly one entry.
constexpr bool EveryKeyOnce()
{
    // For each key from 0 to Count - 1, counts the entries that carry it. A missing or repeated
    // key makes the result false, and the static_assert then stops the build, so an enum value
    // added without an entry, or an entry copied without changing its key, fails to compile.
    for (int key = 0; key < static_cast<int>(TSettingKey::Count); ++key) {
        int found = 0;
        for (const TSettingEntry &entry : Catalog)
            found += static_cast<int>(entry.Key) == key ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}
static_assert(EveryKeyOnce());

// The catalogue's index of every key.
constexpr std::array<int, static_cast<std::size_t>(TSettingKey::Count)> KeyIndex()
{
    // Zero-filled first; because EveryKeyOnce holds, every slot is overwritten below, so no key is
    // left pointing at entry 0 by accident.
    std::array<int, static_cast<std::size_t>(TSettingKey::Count)> index{};
    for (std::size_t i = 0; i < Catalog.size(); ++i) {
        // Points carry None (-1), which has no slot, so they are skipped.
        if (Catalog[i].Key != TSettingKey::None)
            index[static_cast<std::size_t>(Catalog[i].Key)] = static_cast<int>(i);
    }
    return index;
}
constexpr auto Index = KeyIndex();

} // namespace

const TSettingEntry &Setting(TSettingKey key)
{
    // Key None, empty Section and Name, Text type and empty default; it is static because it is
    // returned by reference.
    static const TSettingEntry none;
    // None (-1) converts to the largest size_t and Count equals the array's size, so both fail the
    // bound check and get the empty entry instead of reading outside Index.
    const auto k = static_cast<std::size_t>(key);
    return k < Index.size() ? Catalog[static_cast<std::size_t>(Index[k])] : none;
}

namespace {

TSettingKey Nth(TSettingKey first, int number, int count)
{
    if (number < 1 || number > count)
        return TSettingKey::None;
    // Relies on the numbered keys being consecutive in TSettingKey: RecentFileKey(3) gives
    // RecentFile1 + 2, that is RecentFile3, while 0 or 5 gives None.
    return static_cast<TSettingKey>(static_cast<int>(first) + number - 1);
}

} // namespace

TSettingKey RecentFileKey(int number)
{
    return Nth(TSettingKey::RecentFile1, number, RecentFileCount);
}

TSettingKey ReportChartKey(int chart)
{
    return Nth(TSettingKey::ReportChart1, chart, ReportChartCount);
}

bool TSettingEntry::DefaultBool() const
{
    bool ok = false;
    // Only a whole number counts: "1" reads as true, and "0", a negative number, an empty default
    // or other text read as false, because ok is false for the last two.
    const int value = QString(Default).toInt(&ok);
    return ok && value > 0;
}

int TSettingEntry::DefaultInteger() const
{
    // QString::toInt gives 0 when the text is not a whole number, so a malformed default reads as
    // 0.
    return QString(Default).toInt();
}

double TSettingEntry::DefaultReal() const
{
    // The C locale always takes "." as the decimal point, so "0.705" reads as 0.705 even where the
    // user's locale writes a comma.
    return QLocale::c().toDouble(QString(Default));
}

QString TSettingEntry::DefaultText() const
{
    return QString(Default);
}

std::span<const TSettingEntry> SettingsCatalog()
{
    // The span points into the static table, so it stays valid for the whole run.
    return Catalog;
}

const TSettingEntry *FindSetting(QAnyStringView section, QAnyStringView name)
{
    // A linear search in catalogue order that returns the first entry whose name and section both
    // match exactly; the pointer is into the static table.
    for (const TSettingEntry &entry : Catalog) {
        if (QAnyStringView::compare(entry.Name, name) == 0 &&
            QAnyStringView::compare(entry.Section, section) == 0)
            return &entry;
    }
    return nullptr;
}

QString EfficiencyPointName(QLatin1StringView prefix, int flowPoint)
{
    if (flowPoint < 1 || flowPoint > 10)
        return {};
    // Point 1 maps to 100, and each further point is 10 lower: point 3 gives 110 - 30 = 80, so
    // "VAE" yields "VAE80".
    return prefix + QString::number(110 - 10 * flowPoint);
}

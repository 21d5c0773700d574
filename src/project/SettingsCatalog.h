#pragma once

#include "engine/FeatureSwitches.h"
#include "project/ParameterDefinitions.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>
#include <climits>
#include <span>

// How a value is kept as text in the settings store.
enum class TSettingType
{
    Bool,    // "1" / "0"; any whole number above 0 reads as true
    Integer, // plain decimal
    Real,    // "." as decimal point, no thousands separator
    Text,    // one line
    Lines,   // several lines, each followed by CR LF
};

// The values of the store by name, each once. The points of the efficiency tables have no
// key of their own: their names are made of the table's prefix and the flow
// (EfficiencyPointName).
enum class TSettingKey : int
{
    None = -1, // an efficiency point
    // "PROGRAM".
    FirstRun,              // KTRWMR_01
    ProgramPath,           // PROGRAMPATH
    ProgramVersion,        // PROGRAMVERSION
    ProjectPath,           // PROJECTPATH
    SystemsTablePath,      // SYSTEMSPATH
    LogPath,               // LOGPATH
    ReportPath,            // REPORTPATH
    WelcomeMessage,        // L1
    IntroScreen,           // L2
    AdvancedInputs,        // ADVIN
    CumulativePayback,     // L3
    AutoPowerUnit,         // L4
    UpdateCheck,           // L50
    UpdateServer,          // UPDATEURL
    UpdateUserName,        // UPDATEUN
    UpdatePassword,        // UPDATEPW
    PowerUnitKw,           // PS
    CurrencyMode,          // CS
    CustomCurrency,        // CC
    Metric,                // DS
    EconomicsYears,        // ECY
    EconomicsDiscountRate, // ECD
    EconomicsEscalation,   // ECE
    // "FHIS": recent project files, most recent first.
    RecentFile1,
    RecentFile2,
    RecentFile3,
    RecentFile4,
    // "PRG": report choices.
    ReportChart1,
    ReportChart2,
    ReportChart3,
    ReportChart4,
    ReportChart5,
    ReportChart6,
    EstimationPage,  // PR1
    FullReport,      // PR2
    SystemDataPages, // PR2B
    ChartPages,      // PR2C
    EconomicsPage,   // PR3
    // "CARBONFP2".
    Co2FactorUserDefined, // CBFPCONV
    Co2FactorCoal,        // CBFPCONV1
    Co2FactorNaturalGas,  // CBFPCONV2
    Co2FactorOil,         // CBFPCONV3
    CarbonMode,           // CFP
    CarbonFootprintTitle, // CFPDES
    // "EFF2", besides the points.
    Custom1Selected,   // CUSTOM1
    Custom2Selected,   // CUSTOM2
    DamperSelected,    // DAMPER
    InletVaneSelected, // INLETVANE
    ValveSelected,     // VALVE
    Custom1Title,      // CUSTOM1TITLE
    Custom2Title,      // CUSTOM2TITLE
    // "USER" and "CUSTOMREP".
    PreparedBy,   // PREP
    CompanyInfo,  // CPINFO
    LogoFileName, // LOGOFN
    // "PROXY".
    ProxyUse,      // USE
    ProxyAddress,  // ADDR
    ProxyPort,     // PORT
    ProxyUserName, // UN
    ProxyPassword, // PW
    Count
};

// One value of the settings store: where it lives, how it is kept and what it reads as
// when it is missing or malformed.
struct TSettingEntry
{
    TSettingKey Key = TSettingKey::None;
    QLatin1StringView Section;
    QLatin1StringView Name;
    TSettingType Type = TSettingType::Text;
    // The default in its stored form ("1", "8080", "0.705", "Custom 1").
    QLatin1StringView Default;
    // Reals: digits after "." when the program formats the value itself.
    int Decimals = 0;
    // Integers: a stored value outside Minimum..Maximum reads as the default.
    int Minimum = INT_MIN;
    int Maximum = INT_MAX;
    // Parameter-table entry bound to the value.
    int Entry = ParameterId::None;
    // Part of a project's settings: not written while a project's own settings are active.
    bool Project = false;
    // Feature switch that, while disabled, keeps the program from reading the value
    // (None: no switch); WriteGated says whether writes stop as well.
    TFeature Switch = TFeature::None;
    bool WriteGated = false;
    // Kept in the system keyring, never in the store.
    bool Secret = false;

    bool DefaultBool() const;
    int DefaultInteger() const;
    double DefaultReal() const;
    QString DefaultText() const;
};

// Section names of the store.
namespace SettingSection {
inline constexpr QLatin1StringView Program{"PROGRAM"};
inline constexpr QLatin1StringView FileHistory{"FHIS"};
inline constexpr QLatin1StringView Report{"PRG"};
inline constexpr QLatin1StringView Carbon{"CARBONFP2"};
inline constexpr QLatin1StringView Efficiency{"EFF2"};
inline constexpr QLatin1StringView User{"USER"};
inline constexpr QLatin1StringView CustomReport{"CUSTOMREP"};
inline constexpr QLatin1StringView Proxy{"PROXY"};
} // namespace SettingSection

// The key below the store's root that holds every section.
inline constexpr QLatin1StringView SettingsPath{"SOFTWARE/CORVANEK/WMR/SETUP2"};

// Recent project files "H1" (most recent) to "H4" in "FHIS"; report chart choices
// "G1" to "G6" in "PRG".
inline constexpr int RecentFileCount = 4;
inline constexpr int ReportChartCount = 6;

// Store-name prefixes of the efficiency tables in "EFF2"; a value name is the prefix
// followed by the flow percentage of the point ("DE100" ... "DE10").
namespace EfficiencyPrefix {
inline constexpr QLatin1StringView Damper{"DE"};
inline constexpr QLatin1StringView InletVane{"IVE"};
inline constexpr QLatin1StringView Valve{"VAE"};
inline constexpr QLatin1StringView Custom1{"C1E"};
inline constexpr QLatin1StringView Custom2{"C2E"};
inline constexpr QLatin1StringView Drive{"VFDE"};
} // namespace EfficiencyPrefix

// Every value the program keeps in the store, each once.
std::span<const TSettingEntry> SettingsCatalog();

// The entry of `key`; an empty entry (no section, no name) for None and Count.
const TSettingEntry &Setting(TSettingKey key);

// The keys of recent file 1..RecentFileCount and of report chart 1..ReportChartCount;
// None for other numbers.
TSettingKey RecentFileKey(int number);
TSettingKey ReportChartKey(int chart);

// The entry of `name` in `section` (exact, case-sensitive names); null when unknown.
const TSettingEntry *FindSetting(QAnyStringView section, QAnyStringView name);

// Prefix + flow percentage of point 1..10 (point 1 = 100 %); empty for other points.
QString EfficiencyPointName(QLatin1StringView prefix, int flowPoint);

#pragma once

#include <QLatin1StringView>
#include <QString>

// The sections a project file may hold. Any other bracketed line is a value line.
enum class TFileSection
{
    None, // before the first section header
    FileInfo,
    Project,
    Power,
    CurrencyMode,
    CustomCurrency,
    DimensionMode,
    CarbonFootprintMode,
    CarbonFootprintTitle,
    CarbonFootprintWeight,
    Cfp01,
    Cfp02,
    Cfp03,
    Cfpc1,
    DriveEfficiency,
    ProjectType,
    Contact,
    Company,
    Title,
    Address,
    City,
    State,
    Zip,
    Country,
    TelArea,
    TelNum,
    FaxNum,
    Email,
    Custom1EfficiencySelected,
    Custom2EfficiencySelected,
    Custom1Title,
    Custom2Title,
    OutletDamperEfficiency,
    InletVaneEfficiency,
    ThrottlingValveEfficiency,
    Custom1Efficiency,
    Custom2Efficiency,
    SystemItemStart,
    SystemItemEnd,
    Incentive,
    Application,
    Info,
    DataEnergySaver,
};

inline constexpr int FileSectionCount = 42;

// The name inside the brackets, as written.
QLatin1StringView FileSectionName(TFileSection section);
// "[" + name + "]".
QString FileSectionHeader(TFileSection section);
// The section whose header `line` is (trimmed and upper-cased already); None when
// the line is no section header.
TFileSection FileSectionOfHeader(const QString &line);

// The five efficiency tables in the order they are written; their index in the
// staged settings.
enum class TEfficiencyTable
{
    OutletDamper,
    InletVane,
    ThrottlingValve,
    Custom1,
    Custom2,
};
inline constexpr int EfficiencyTableCount = 5;
// Parameter-table entry of point 1 of each table.
int EfficiencyTableFirstEntry(TEfficiencyTable table);
TFileSection EfficiencyTableSection(TEfficiencyTable table);
QLatin1StringView EfficiencyTableLabel(TEfficiencyTable table);

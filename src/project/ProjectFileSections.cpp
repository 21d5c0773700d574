/*
 * Maps each file section to the name written between its brackets and back, and gives each
 * efficiency table its first parameter entry, its section and its label. Names and Tables are
 * arrays indexed by enum value, so their order has to follow the enumerators. The reverse lookup
 * from name to section is a hash built once from Names, on first use. FileSectionOfHeader takes a
 * line its caller has already trimmed and upper-cased, and strips the brackets before the lookup.
 */
#include "project/ProjectFileSections.h"

#include "project/ParameterDefinitions.h"

#include <QHash>
#include <array>

namespace {

using L = QLatin1StringView;

// Names in the order of TFileSection, None first.
constexpr std::array<L, FileSectionCount + 1> Names = {
    L(),
    L("FILE INFO"),
    L("PROJECT"),
    L("POWER"),
    L("CURRENCY MODE"),
    L("CUSTOM CURRENCY"),
    L("DIMENSION MODE"),
    L("CARBON FOOTPRINT MODE"),
    L("CARBON FOOTPRINT TITLE"),
    L("CARBON FOOTPRINT WEIGHT"),
    L("CFP01"),
    L("CFP02"),
    L("CFP03"),
    L("CFPC1"),
    L("DRIVE EFFICIENCY"),
    L("PROJECT-TYPE"),
    L("CONTACT"),
    L("COMPANY"),
    L("TITLE"),
    L("ADDRESS"),
    L("CITY"),
    L("STATE"),
    L("ZIP"),
    L("COUNTRY"),
    L("TEL-AREA"),
    L("TELNUM"),
    L("FAXNUM"),
    L("EMAIL"),
    L("CUSTOM1 EFFICIENCY SELECTED"),
    L("CUSTOM2 EFFICIENCY SELECTED"),
    L("CUSTOM1 TITLE"),
    L("CUSTOM2 TITLE"),
    L("OUTLET DAMPER EFFICIENCY"),
    L("INLET VANE EFFICIENCY"),
    L("THROTTLING VALVE EFFICIENCY"),
    L("CUSTOM1 EFFICIENCY"),
    L("CUSTOM2 EFFICIENCY"),
    L("SYSTEM ITEM START"),
    L("SYSTEM ITEM END"),
    L("INCENTIVE"),
    L("APPLICATION"),
    L("INFO"),
    L("DATA ENERGY SAVER"),
};

// Built on the first call and kept from then on. Index 0 (None, an empty name) is left out, so no
// text maps to None through the hash, and a miss returns None as the default.
const QHash<QString, TFileSection> &SectionsByName()
{
    static const QHash<QString, TFileSection> sections = [] {
        QHash<QString, TFileSection> byName;
        for (std::size_t i = 1; i < Names.size(); ++i)
            byName.insert(QString(Names[i]), static_cast<TFileSection>(i));
        return byName;
    }();
    return sections;
}

struct TEfficiencyTableInfo
{
    int firstEntry;
    TFileSection section;
    L label;
};

constexpr std::array<TEfficiencyTableInfo, EfficiencyTableCount> Tables = {{
    {ParameterId::OutletDamperEfficiency1, TFileSection::OutletDamperEfficiency,
     L("Outlet Damper Efficiency")},
    {ParameterId::InletVaneEfficiency1, TFileSection::InletVaneEfficiency,
     L("Inlet Vane Efficiency")},
    {ParameterId::ThrottlingValveEfficiency1, TFileSection::ThrottlingValveEfficiency,
     L("Throttling Valve Efficiency")},
    {ParameterId::Custom1Efficiency1, TFileSection::Custom1Efficiency, L("Custom 1 Efficiency")},
    {ParameterId::Custom2Efficiency1, TFileSection::Custom2Efficiency, L("Custom 2 Efficiency")},
}};

} // namespace

QLatin1StringView FileSectionName(TFileSection section)
{
    // No range check: section must be one of the enumerators.
    return Names[static_cast<std::size_t>(section)];
}

QString FileSectionHeader(TFileSection section)
{
    return u'[' + QString(FileSectionName(section)) + u']';
}

TFileSection FileSectionOfHeader(const QString &line)
{
    // Fewer than three characters leaves no name between the brackets, so "[]" is no header. For
    // "[POWER]" the name is mid(1, 5) = "POWER", which gives Power; the match is case-sensitive.
    if (line.size() < 3 || !line.startsWith(u'[') || !line.endsWith(u']'))
        return TFileSection::None;
    return SectionsByName().value(line.mid(1, line.size() - 2), TFileSection::None);
}

int EfficiencyTableFirstEntry(TEfficiencyTable table)
{
    return Tables[static_cast<std::size_t>(table)].firstEntry;
}

TFileSection EfficiencyTableSection(TEfficiencyTable table)
{
    return Tables[static_cast<std::size_t>(table)].section;
}

QLatin1StringView EfficiencyTableLabel(TEfficiencyTable table)
{
    return Tables[static_cast<std::size_t>(table)].label;
}

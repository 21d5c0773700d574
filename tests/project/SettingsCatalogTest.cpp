/*
 * Checks the settings catalog against itself: every entry has a unique section and name pair in a
 * known section, every key leads to its entry, each default parses as its declared type, and the
 * efficiency point names are built from a prefix and a flow point. The tests compare the address
 * that FindSetting and Setting return with the address of the catalog entry. Lookups therefore
 * have to hand back the catalog's own entry, not an equal one.
 */
#include "project/SettingsCatalog.h"

#include "common/TestEnvironment.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three things are checked per entry: the section is known, the pair was not seen before, and the
// lookup by section and name lands on this very entry.
TEST(SettingsCatalog, EachValueOnceInAKnownSection)
{
    const QSet<QString> sections{u"PROGRAM"_s, u"FHIS"_s, u"PRG"_s,       u"CARBONFP2"_s,
                                 u"EFF2"_s,    u"USER"_s, u"CUSTOMREP"_s, u"PROXY"_s};
    QSet<QString> seen;
    for (const TSettingEntry &entry : SettingsCatalog()) {
        // A key such as "EFF2/DE40" identifies an entry, and the duplicate check runs on that
        // whole key. The same name may therefore appear in two different sections.
        const QString key = entry.Section + u'/' + entry.Name;
        EXPECT_TRUE(sections.contains(QString(entry.Section))) << key.toStdString();
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
        // Comparing addresses also catches two entries with the same key, because the lookup can
        // return only one of them.
        EXPECT_EQ(FindSetting(entry.Section, entry.Name), &entry);
    }
    EXPECT_EQ(FindSetting(u"PROGRAM", u"l1"), nullptr);
    // Flow point 0 is outside the range 1..10 that EfficiencyPoints checks, so no "DE0" entry
    // exists.
    EXPECT_EQ(FindSetting(u"EFF2", u"DE0"), nullptr);
}

// A key leads to its entry, and only the efficiency points go without one.
TEST(SettingsCatalog, EveryKeyHasItsEntry)
{
    // Walks every key from 0 up to, but not including, Count. Each key must map to an entry that
    // carries the same key back and can be found by its section and name.
    for (int k = 0; k < static_cast<int>(TSettingKey::Count); ++k) {
        const auto key = static_cast<TSettingKey>(k);
        const TSettingEntry &entry = Setting(key);
        EXPECT_EQ(entry.Key, key) << k;
        EXPECT_EQ(FindSetting(entry.Section, entry.Name), &entry) << k;
    }
    for (const TSettingEntry &entry : SettingsCatalog()) {
        // Entries with the None key must all sit in the efficiency section.
        if (entry.Key == TSettingKey::None) {
            EXPECT_EQ(entry.Section, SettingSection::Efficiency) << entry.Name.data();
        }
    }
    // None and Count both resolve to an entry whose name is empty, not to a failure.
    EXPECT_TRUE(Setting(TSettingKey::None).Name.isEmpty());
    EXPECT_TRUE(Setting(TSettingKey::Count).Name.isEmpty());
    EXPECT_EQ(Setting(TSettingKey::CurrencyMode).Name, "CS"_L1);
    EXPECT_EQ(Setting(TSettingKey::Custom2Title).DefaultText(), u"Custom 2"_s);
}

// Every default must read back as its own type, or the store's fallbacks would differ
// from what the program formats itself.
TEST(SettingsCatalog, DefaultsHaveTheirStoredForm)
{
    for (const TSettingEntry &entry : SettingsCatalog()) {
        const QString text = entry.DefaultText();
        SCOPED_TRACE((entry.Section + u'/' + entry.Name).toStdString());
        switch (entry.Type) {
        case TSettingType::Bool:
            EXPECT_TRUE(text == u"1" || text == u"0");
            break;
        case TSettingType::Integer: {
            bool ok = false;
            const int value = text.toInt(&ok);
            EXPECT_TRUE(ok);
            EXPECT_GE(value, entry.Minimum);
            EXPECT_LE(value, entry.Maximum);
            break;
        }
        case TSettingType::Real:
            // A real bound to a parameter entry is a project setting.
            EXPECT_TRUE(entry.Project || entry.Entry == ParameterId::None);
            // Counts the digits after the point. For "0.1012" that is 6 − 1 − 1 = 4, and for
            // "97.0" it is 4 − 2 − 1 = 1.
            EXPECT_EQ(text.size() - text.indexOf(u'.') - 1, entry.Decimals);
            break;
        case TSettingType::Text:
        case TSettingType::Lines:
            break;
        }
    }
}

// One expected efficiency point: the prefix and flow point that build its name, plus its default,
// decimals and parameter entry number.
struct TPointCase
{
    QLatin1StringView Prefix;
    int FlowPoint;
    const char *Name;
    double Default;
    int Decimals;
    int Entry;
};

TEST(SettingsCatalog, EfficiencyPoints)
{
    // In these cases flow point p names the flow 110 − 10·p. Point 1 gives "DE100", point 7 gives
    // "DE40" and point 10 gives "DE10".
    const TPointCase cases[] = {
        {EfficiencyPrefix::Damper, 1, "DE100", 1.0, 4, 42},
        {EfficiencyPrefix::Damper, 7, "DE40", 0.1012, 4, 48},
        {EfficiencyPrefix::Damper, 10, "DE10", 0.0033, 4, 51},
        {EfficiencyPrefix::InletVane, 8, "IVE30", 0.0910, 4, 59},
        {EfficiencyPrefix::Valve, 8, "VAE30", 0.0490, 4, 69},
        {EfficiencyPrefix::Custom1, 5, "C1E60", 1.0, 4, 76},
        {EfficiencyPrefix::Custom2, 10, "C2E10", 1.0, 4, 91},
        {EfficiencyPrefix::Drive, 3, "VFDE80", 97.0, 1, 11},
    };
    for (const TPointCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = EfficiencyPointName(c.Prefix, c.FlowPoint);
        EXPECT_EQ(name, QString::fromLatin1(c.Name));
        const TSettingEntry *entry = FindSetting(u"EFF2", name);
        ASSERT_NE(entry, nullptr);
        EXPECT_DOUBLE_EQ(entry->DefaultReal(), c.Default);
        EXPECT_EQ(entry->Decimals, c.Decimals);
        EXPECT_EQ(entry->Entry, c.Entry);
    }
    const QLatin1StringView prefixes[] = {EfficiencyPrefix::Damper,  EfficiencyPrefix::InletVane,
                                          EfficiencyPrefix::Valve,   EfficiencyPrefix::Custom1,
                                          EfficiencyPrefix::Custom2, EfficiencyPrefix::Drive};
    // Six prefixes times ten points means 60 efficiency entries must all exist.
    for (QLatin1StringView prefix : prefixes) {
        for (int point = 1; point <= 10; ++point)
            EXPECT_NE(FindSetting(u"EFF2", EfficiencyPointName(prefix, point)), nullptr);
    }
    // Points outside 1..10 produce an empty name, not a made-up one.
    EXPECT_TRUE(EfficiencyPointName(EfficiencyPrefix::Damper, 0).isEmpty());
    EXPECT_TRUE(EfficiencyPointName(EfficiencyPrefix::Damper, 11).isEmpty());
}

} // namespace

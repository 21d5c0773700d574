/*
 * Tests TReg, a settings store kept in an INI file through QSettings, where each value sits under
 * a path prefix, a section and a name. The tests cover how typed reads parse stored text and fall
 * back, how writes format it, and how the catalogue supplies defaults, ranges and decimals. They
 * also cover path handling, read-only files and read-only mode, batches opened with OpenPathKey
 * and committed by ClosePathKey, skipped rewrites, and the user store versus the machine store.
 * Plant and Raw use a bare QSettings on the same file, so they can set or inspect the exact stored
 * text without going through TReg.
 */
#include "project/Reg.h"

#include "common/TestEnvironment.h"
#include "project/SettingsCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Every value is stored under this prefix, followed by "section/name".
const QString Prefix = u"SOFTWARE/CORVANEK/WMR/SETUP2/"_s;

// A store of its own for each test, in a private INI file.
class RegTest : public ::testing::Test
{
protected:
    // Each fixture owns a fresh temporary folder, so no store is shared between tests.
    QString FileName() const { return dir_.filePath(u"store.ini"_s); }

    // Writes a value as another program (or an older version) would have left it.
    void Plant(const QString &section, const QString &name, const QString &text)
    {
        QSettings raw(FileName(), QSettings::IniFormat);
        raw.setValue(Prefix + section + u'/' + name, text);
    }

    QVariant Raw(const QString &section, const QString &name) const
    {
        QSettings raw(FileName(), QSettings::IniFormat);
        return raw.value(Prefix + section + u'/' + name);
    }

    QTemporaryDir dir_;
    // This is declared after dir_, so the folder already exists when FileName() is called to build
    // the store.
    TReg reg_{FileName()};
};

// Each row holds the stored text, the bool fallback passed in, and the expected bool, integer and
// real results.
struct TReadCase
{
    const char *Stored;
    bool BoolFallback;
    bool Bool;
    int Integer; // fallback 5
    double Real; // fallback -1
};

TEST_F(RegTest, ReadsStoredTextOrFallback)
{
    // A bool is true for an integer above zero ("2") and false for zero or a negative integer
    // ("-3"). Any other text gives the bool fallback. The integer reader accepts surrounding
    // spaces (" 7 " gives 7), but it rejects decimals, commas, words and "99999999999", which is
    // out of range. The real reader needs a dot decimal and rejects commas, nan and inf.
    const TReadCase cases[] = {
        {"1", false, true, 1, 1.0},
        {"0", true, false, 0, 0.0},
        {"2", false, true, 2, 2.0},
        {"-3", true, false, -3, -3.0},
        {" 7 ", false, true, 7, 7.0},
        {"yes", true, true, 5, -1.0},
        {"yes", false, false, 5, -1.0},
        {"", true, true, 5, -1.0},
        {"1.5", false, false, 5, 1.5},
        {"0.7683", true, true, 5, 0.7683},
        {"0,705", false, false, 5, -1.0},
        {"1,000.5", false, false, 5, -1.0},
        {"99999999999", false, false, 5, 99999999999.0},
        {"nan", true, true, 5, -1.0},
        {"inf", true, true, 5, -1.0},
    };
    for (const TReadCase &c : cases) {
        SCOPED_TRACE(c.Stored);
        // The same key is rewritten for every row, so each read sees only that row's text.
        Plant(u"T"_s, u"V"_s, QString::fromLatin1(c.Stored));
        EXPECT_EQ(reg_.ReadBool(u"T", u"V", c.BoolFallback), c.Bool);
        EXPECT_EQ(reg_.ReadInteger(u"T", u"V", 5), c.Integer);
        EXPECT_DOUBLE_EQ(reg_.ReadReal(u"T", u"V", -1.0), c.Real);
        // ReadString returns the stored text untouched, spaces included.
        EXPECT_EQ(reg_.ReadString(u"T", u"V", u"fallback"_s), QString::fromLatin1(c.Stored));
    }
}

TEST_F(RegTest, WritesTheStoredForm)
{
    reg_.WriteBool(u"T", u"B1", true);
    reg_.WriteBool(u"T", u"B0", false);
    reg_.WriteInteger(u"T", u"I", -12);
    // The decimals argument fixes the digits after the point, with rounding and trailing zeros
    // kept. So 0.70549 with 3 gives "0.705", -2.5 with 0 gives "-3", and 97 with 1 gives "97.0".
    reg_.WriteReal(u"T", u"R1", 0.70549, 3);
    reg_.WriteReal(u"T", u"R2", 1.25, 1); // a tie rounds away from zero
    reg_.WriteReal(u"T", u"R3", -2.5, 0);
    reg_.WriteReal(u"T", u"R4", 97, 1);
    EXPECT_EQ(Raw(u"T"_s, u"B1"_s), u"1"_s);
    EXPECT_EQ(Raw(u"T"_s, u"B0"_s), u"0"_s);
    EXPECT_EQ(Raw(u"T"_s, u"I"_s), u"-12"_s);
    EXPECT_EQ(Raw(u"T"_s, u"R1"_s), u"0.705"_s);
    EXPECT_EQ(Raw(u"T"_s, u"R2"_s), u"1.3"_s);
    EXPECT_EQ(Raw(u"T"_s, u"R3"_s), u"-3"_s);
    EXPECT_EQ(Raw(u"T"_s, u"R4"_s), u"97.0"_s);
}

TEST_F(RegTest, RealsIgnoreTheUserLocale)
{
    // A German default locale would use a decimal comma. The store must still write and read a
    // dot. The default locale is process-wide, so it is reset afterwards.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    reg_.WriteReal(u"T", u"R", 1234.5678, 4);
    EXPECT_EQ(Raw(u"T"_s, u"R"_s), u"1234.5678"_s);
    EXPECT_DOUBLE_EQ(reg_.ReadReal(u"T", u"R", 0), 1234.5678);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(RegTest, CatalogueDecimalsForReals)
{
    // With no decimals argument, the catalogue gives the precision for each key. CBFPCONV1 uses 3
    // ("0.700"), DE90 uses 4 (0.76834 becomes "0.7683") and VFDE50 uses 1 ("95.0").
    reg_.WriteReal(u"CARBONFP2", u"CBFPCONV1", 0.7);
    reg_.WriteReal(u"EFF2", u"DE90", 0.76834);
    reg_.WriteReal(u"EFF2", u"VFDE50", 95);
    EXPECT_EQ(Raw(u"CARBONFP2"_s, u"CBFPCONV1"_s), u"0.700"_s);
    EXPECT_EQ(Raw(u"EFF2"_s, u"DE90"_s), u"0.7683"_s);
    EXPECT_EQ(Raw(u"EFF2"_s, u"VFDE50"_s), u"95.0"_s);
}

struct TLinesCase
{
    QString Text;
    QString Stored;
    QString ReadBack;
};

TEST_F(RegTest, MultiLineTexts)
{
    // Each line end is stored as CRLF, and a CRLF is added after the last line, while empty text
    // stays empty. Reading turns CRLF back into LF and drops the final one. So "Acme\n\n" is
    // stored with three CRLFs and reads back unchanged.
    const TLinesCase cases[] = {
        {u""_s, u""_s, u""_s},
        {u"Acme"_s, u"Acme\r\n"_s, u"Acme"_s},
        {u"Acme\n1 Main St"_s, u"Acme\r\n1 Main St\r\n"_s, u"Acme\n1 Main St"_s},
        {u"Acme\r\n1 Main St"_s, u"Acme\r\n1 Main St\r\n"_s, u"Acme\n1 Main St"_s},
        {u"Acme\n\n"_s, u"Acme\r\n\r\n\r\n"_s, u"Acme\n\n"_s},
    };
    for (const TLinesCase &c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        reg_.WriteLines(u"USER", u"CPINFO", c.Text);
        EXPECT_EQ(Raw(u"USER"_s, u"CPINFO"_s).toString(), c.Stored);
        EXPECT_EQ(reg_.ReadLines(u"USER", u"CPINFO"), c.ReadBack);
    }
    // Older stores may lack the final line end.
    Plant(u"USER"_s, u"PREP"_s, u"J. Smith\r\nSales"_s);
    // The missing final CRLF is tolerated, and the inner CRLF still becomes LF.
    EXPECT_EQ(reg_.ReadLines(u"USER", u"PREP"), u"J. Smith\nSales"_s);
}

TEST_F(RegTest, EmptyStoreGivesCatalogueDefaultsAndCreatesNothing)
{
    // For every catalogue entry, an absent value reads as that entry's default in each typed form.
    // The spot checks after the loop pin a few of those defaults to exact numbers and text.
    for (const TSettingEntry &entry : SettingsCatalog()) {
        SCOPED_TRACE((entry.Section + u'/' + entry.Name).toStdString());
        EXPECT_FALSE(reg_.ValueExists(entry.Section, entry.Name));
        EXPECT_EQ(reg_.ReadString(entry.Section, entry.Name), entry.DefaultText());
        EXPECT_EQ(reg_.ReadBool(entry.Section, entry.Name), entry.DefaultBool());
        EXPECT_EQ(reg_.ReadInteger(entry.Section, entry.Name), entry.DefaultInteger());
        EXPECT_DOUBLE_EQ(reg_.ReadReal(entry.Section, entry.Name), entry.DefaultReal());
    }
    EXPECT_EQ(reg_.ReadInteger(u"PROXY", u"PORT"), 8080);
    EXPECT_DOUBLE_EQ(reg_.ReadReal(u"EFF2", u"IVE50"), 0.25);
    EXPECT_EQ(reg_.ReadString(u"EFF2", u"CUSTOM2TITLE"), u"Custom 2"_s);
    // OpenPathKey reports false because nothing exists under the path yet. The final check shows
    // that none of these reads created the file.
    EXPECT_FALSE(reg_.OpenPathKey());
    reg_.ClosePathKey();
    EXPECT_FALSE(QFile::exists(FileName()));
}

TEST_F(RegTest, ReadingAMissingValueAddsNoKey)
{
    Plant(u"PROGRAM"_s, u"L1"_s, u"0"_s);
    // An absent value returns the fallback passed in, and allKeys shows that only the planted key
    // exists.
    EXPECT_TRUE(reg_.ReadBool(u"PROGRAM", u"L2", true));
    EXPECT_EQ(reg_.ReadString(u"NOSECTION", u"X", u"d"_s), u"d"_s);
    QSettings raw(FileName(), QSettings::IniFormat);
    EXPECT_EQ(raw.allKeys(), QStringList{Prefix + u"PROGRAM/L1"_s});
}

TEST_F(RegTest, CatalogueRangesAndMalformedValues)
{
    // A value outside the catalogue range, or one that cannot be parsed, reads as the catalogue
    // default, not a clamped value. So "7" and "x" both give 1, while "3" is kept. A stored "yes"
    // for a bool is unreadable, so it yields each key's own default: true for L1, false for L4.
    Plant(u"PROGRAM"_s, u"CS"_s, u"7"_s);
    EXPECT_EQ(reg_.ReadInteger(u"PROGRAM", u"CS"), 1);
    Plant(u"PROGRAM"_s, u"CS"_s, u"x"_s);
    EXPECT_EQ(reg_.ReadInteger(u"PROGRAM", u"CS"), 1);
    Plant(u"PROGRAM"_s, u"CS"_s, u"3"_s);
    EXPECT_EQ(reg_.ReadInteger(u"PROGRAM", u"CS"), 3);
    Plant(u"CARBONFP2"_s, u"CFP"_s, u"-1"_s);
    EXPECT_EQ(reg_.ReadInteger(u"CARBONFP2", u"CFP"), 0);
    Plant(u"PROGRAM"_s, u"L1"_s, u"2"_s);
    EXPECT_TRUE(reg_.ReadBool(u"PROGRAM", u"L1"));
    Plant(u"PROGRAM"_s, u"L1"_s, u"yes"_s);
    EXPECT_TRUE(reg_.ReadBool(u"PROGRAM", u"L1"));
    Plant(u"PROGRAM"_s, u"L4"_s, u"yes"_s);
    EXPECT_FALSE(reg_.ReadBool(u"PROGRAM", u"L4"));
    Plant(u"CARBONFP2"_s, u"CBFPCONV1"_s, u"abc"_s);
    EXPECT_DOUBLE_EQ(reg_.ReadReal(u"CARBONFP2", u"CBFPCONV1"), 0.705);
}

// Texts that the INI format treats specially must come back unchanged.
TEST_F(RegTest, TextsRoundTrip)
{
    // These texts contain commas, "=", ";", "#", an "@ByteArray(" prefix, padding, quotes, a
    // backslash, a non-ASCII character and a CRLF.
    const QString texts[] = {
        u""_s,
        u"C:/Projects, 2024/plant.KTRProj"_s,
        u"a=b; c#d"_s,
        u"@ByteArray(x)"_s,
        u"  padded  "_s,
        u"\"quoted\""_s,
        u"back\\slash"_s,
        u"\u20AC 1.000"_s,
        u"line\r\nbreak"_s,
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        reg_.WriteString(u"FHIS", u"H1", text);
        EXPECT_EQ(reg_.ReadString(u"FHIS", u"H1", u"fallback"_s), text);
        // A fresh TReg on the same file shows that the text survived being written to disk, not
        // just the object that wrote it.
        EXPECT_EQ(TReg(FileName()).ReadString(u"FHIS", u"H1", u"fallback"_s), text);
    }
    // Catalogue keys also return the numbers and bools written to them rather than their defaults.
    reg_.WriteInteger(u"PROXY", u"PORT", 3128);
    EXPECT_EQ(reg_.ReadInteger(u"PROXY", u"PORT"), 3128);
    reg_.WriteBool(u"PROXY", u"USE", true);
    EXPECT_TRUE(reg_.ReadBool(u"PROXY", u"USE"));
}

TEST_F(RegTest, ValuesLiveUnderPathAndSection)
{
    reg_.WriteString(u"PROXY", u"ADDR", u"proxy.example.com"_s);
    reg_.WriteInteger(u"PROXY", u"PORT", 8080);
    EXPECT_TRUE(reg_.OpenPathKey());
    QSettings raw(FileName(), QSettings::IniFormat);
    EXPECT_EQ(raw.value(u"SOFTWARE/CORVANEK/WMR/SETUP2/PROXY/ADDR"_s),
              QVariant(u"proxy.example.com"_s));
    // Stored as text, not as a number.
    EXPECT_EQ(raw.value(u"SOFTWARE/CORVANEK/WMR/SETUP2/PROXY/PORT"_s).typeId(), QMetaType::QString);

    // A path written with "\" and a trailing separator addresses the same key.
    TReg other(FileName());
    // Backslashes and leading or trailing separators are normalized, so this path reaches the same
    // values. A different path finds nothing, and OpenPathKey then reports false.
    other.SetPath(u"\\SOFTWARE\\CORVANEK\\WMR\\SETUP2\\"_s);
    EXPECT_EQ(other.ReadInteger(u"PROXY", u"PORT", 0), 8080);
    other.SetPath(u"SOFTWARE/OTHER"_s);
    EXPECT_EQ(other.ReadInteger(u"PROXY", u"PORT", 0), 0);
    EXPECT_FALSE(other.OpenPathKey());
    other.SetPath(SettingsPath);
    // Once a section is set, OpenPathKey also requires that section to exist. PROXY has values,
    // but FHIS has none here.
    other.SetSection(u"PROXY"_s);
    EXPECT_TRUE(other.OpenPathKey());
    other.SetSection(u"FHIS"_s);
    EXPECT_FALSE(other.OpenPathKey());
}

TEST_F(RegTest, ProxyPasswordIsNeverStored)
{
    // The write is dropped entirely, so not even the store file is created.
    reg_.WriteString(u"PROXY", u"PW", u"secret"_s);
    EXPECT_FALSE(reg_.ValueExists(u"PROXY", u"PW"));
    EXPECT_FALSE(QFile::exists(FileName()));

    // A password left by an older version can be read once and removed.
    Plant(u"PROXY"_s, u"PW"_s, u"old"_s);
    EXPECT_EQ(reg_.ReadString(u"PROXY", u"PW"), u"old"_s);
    reg_.DeleteValue(u"PROXY", u"PW");
    EXPECT_FALSE(reg_.ValueExists(u"PROXY", u"PW"));
    EXPECT_FALSE(Raw(u"PROXY"_s, u"PW"_s).isValid());
}

TEST_F(RegTest, WritesToAReadOnlyStoreAreDropped)
{
    // Root ignores permission bits, so the writes would succeed and the test would prove nothing.
    if (::getuid() == 0)
        GTEST_SKIP() << "file permissions do not bind root";
    reg_.WriteString(u"FHIS", u"H1", u"kept"_s);
    // The file is made read-only and the folder unwritable, so the store can neither be rewritten
    // in place nor replaced by a new file.
    QFile::setPermissions(FileName(), QFileDevice::ReadOwner);
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    reg_.WriteString(u"FHIS", u"H1", u"lost"_s);
    reg_.WriteBool(u"PRG", u"G1", false);
    EXPECT_EQ(reg_.ReadString(u"FHIS", u"H1", u""_s), u"kept"_s);
    // G1 reads true, so the failed write of false was not kept even in memory.
    EXPECT_TRUE(reg_.ReadBool(u"PRG", u"G1"));
    EXPECT_EQ(TReg(FileName()).ReadString(u"FHIS", u"H1", u""_s), u"kept"_s);

    // A store that cannot be created at all.
    TReg missing(dir_.filePath(u"sub/store.ini"_s));
    missing.WriteString(u"FHIS", u"H1", u"lost"_s);
    EXPECT_EQ(missing.ReadString(u"FHIS", u"H1", u"none"_s), u"none"_s);
    EXPECT_FALSE(QDir(dir_.filePath(u"sub"_s)).exists());

    // Write access is restored so that QTemporaryDir can delete the folder.
    QFile::setPermissions(dir_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(FileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A store put in read-only mode keeps its file's bytes through every kind of write and a
// delete, inside a batch and without one; the mode ends with its scope.
TEST_F(RegTest, ReadOnlyModeKeepsTheFileByteForByte)
{
    reg_.WriteString(u"FHIS", u"H1", u"kept"_s);
    reg_.WriteLines(u"USER", u"PREP", u"a\nb"_s);
    // An unreadable file gives empty bytes, which would fail the non-empty check.
    const auto bytes = [&] {
        QFile file(FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    {
        // The scope puts the store in read-only mode for its lifetime. The loop runs every kind of
        // write and a delete twice, the second time inside a batch.
        const TReadOnlyStoreScope readOnly(reg_);
        for (const bool batch : {false, true}) {
            if (batch)
                reg_.OpenPathKey();
            reg_.WriteString(u"FHIS", u"H1", u"lost"_s);
            reg_.WriteBool(u"PRG", u"G1", false);
            reg_.WriteInteger(u"PROGRAM", u"CS", 3);
            reg_.WriteReal(u"EFF2", u"DE90", 0.5);
            reg_.WriteLines(u"USER", u"CPINFO", u"x"_s);
            reg_.DeleteValue(u"USER", u"PREP");
            if (batch)
                reg_.ClosePathKey();
            EXPECT_EQ(reg_.ReadString(u"FHIS", u"H1", u""_s), u"kept"_s);
            EXPECT_EQ(bytes(), before);
        }
    }
    // After the scope ends, the mode is off and a write reaches the file again.
    EXPECT_FALSE(reg_.ReadOnly());
    reg_.WriteString(u"FHIS", u"H1", u"written"_s);
    EXPECT_EQ(TReg(FileName()).ReadString(u"FHIS", u"H1", u""_s), u"written"_s);
}

TEST_F(RegTest, RewritingTheStoredValueLeavesTheFileAlone)
{
    // The store is replaced as a whole on every disk write, so its inode tells.
    auto inode = [&] {
        struct stat info
        {
        };
        // A failed stat gives 0, which the ASSERT_NE below rejects.
        return ::stat(QFile::encodeName(FileName()).constData(), &info) == 0 ? info.st_ino : 0;
    };
    reg_.WriteString(u"FHIS", u"H1", u"same"_s);
    const auto before = inode();
    ASSERT_NE(before, 0U);
    // Writing the value already stored does not touch the file, so the inode is unchanged. A
    // different value replaces the file and gives it a new inode.
    reg_.WriteString(u"FHIS", u"H1", u"same"_s);
    EXPECT_EQ(inode(), before);
    reg_.WriteString(u"FHIS", u"H1", u"other"_s);
    EXPECT_NE(inode(), before);
}

TEST_F(RegTest, ABatchReachesTheFileOnlyAtItsClose)
{
    reg_.WriteString(u"FHIS", u"H1", u"old"_s);
    reg_.OpenPathKey();
    // Each open must be matched by a close, and only the outermost close writes the batch.
    reg_.OpenPathKey(); // nested pairs share the batch
    reg_.WriteString(u"FHIS", u"H1", u"new"_s);
    reg_.WriteString(u"FHIS", u"H2", u"added"_s);
    reg_.DeleteValue(u"FHIS", u"H1");
    reg_.WriteString(u"FHIS", u"H1", u"newer"_s);
    // Reads during the batch see its pending writes and deletes in order, so the final write of
    // "newer" wins.
    EXPECT_EQ(reg_.ReadString(u"FHIS", u"H1", u""_s), u"newer"_s);
    reg_.ClosePathKey();
    // After the inner close, the file still parses. A second TReg then sees both values only after
    // the outer close.
    EXPECT_EQ(QSettings(FileName(), QSettings::IniFormat).status(), QSettings::NoError);
    reg_.ClosePathKey();
    TReg other(FileName());
    EXPECT_EQ(other.ReadString(u"FHIS", u"H1", u""_s), u"newer"_s);
    EXPECT_EQ(other.ReadString(u"FHIS", u"H2", u""_s), u"added"_s);
    reg_.ClosePathKey(); // an unmatched close changes nothing
}

TEST_F(RegTest, AFailedBatchLeavesEveryValueAsItWas)
{
    if (::getuid() == 0)
        GTEST_SKIP() << "file permissions do not bind root";
    reg_.WriteString(u"FHIS", u"H1", u"kept"_s);
    reg_.OpenPathKey();
    reg_.WriteString(u"FHIS", u"H1", u"lost"_s);
    reg_.WriteString(u"FHIS", u"H2", u"lost"_s);
    QFile::setPermissions(FileName(), QFileDevice::ReadOwner);
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The commit fails because the file and folder are read-only. The pending values are
    // discarded, so reads show the state from before the batch.
    reg_.ClosePathKey();
    EXPECT_EQ(reg_.ReadString(u"FHIS", u"H1", u""_s), u"kept"_s);
    EXPECT_FALSE(reg_.ValueExists(u"FHIS", u"H2"));
    QFile::setPermissions(dir_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(FileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The program's own store lands in the user's configuration folder (redirected by the tests).
TEST(RegStore, UserStoreAndMachineStoreAreSeparate)
{
    // The machine scope is pointed at a temporary folder, so the machine store starts empty.
    QTemporaryDir machine;
    QSettings::setPath(QSettings::defaultFormat(), QSettings::SystemScope, machine.path());

    // A default TReg uses the current-user root and the program's settings path.
    TReg user;
    EXPECT_EQ(user.Root(), TRoot::rHKEY_CURRENT_USER);
    EXPECT_EQ(user.Path(), u"SOFTWARE/CORVANEK/WMR/SETUP2"_s);
    user.WriteString(u"PROGRAM", u"PROGRAMVERSION", u"2.11.00"_s);
    const QString userFile =
        QSettings(QSettings::defaultFormat(), QSettings::UserScope, u"CORVANEK"_s, u"WMR"_s)
            .fileName();
    // The user store file sits in the redirected test settings folder.
    EXPECT_TRUE(userFile.startsWith(TestSettingsFolder() + u"/CORVANEK/WMR."_s));
    ASSERT_TRUE(QFile::exists(userFile));
    QSettings raw(userFile, QSettings::IniFormat);
    EXPECT_EQ(raw.value(u"SOFTWARE/CORVANEK/WMR/SETUP2/PROGRAM/PROGRAMVERSION"_s),
              QVariant(u"2.11.00"_s));

    TReg machineStore(TRoot::rHKEY_LOCAL_MACHINE);
    EXPECT_EQ(machineStore.Root(), TRoot::rHKEY_LOCAL_MACHINE);
    // The value written to the user store is not seen in the machine store. Switching the root
    // with SetRoot makes it readable.
    EXPECT_EQ(machineStore.ReadString(u"PROGRAM", u"PROGRAMVERSION", u"none"_s), u"none"_s);
    machineStore.SetRoot(TRoot::rHKEY_CURRENT_USER);
    EXPECT_EQ(machineStore.ReadString(u"PROGRAM", u"PROGRAMVERSION", u"none"_s), u"2.11.00"_s);
}

} // namespace

/*
 * Tests the systems-table importer. Each ImportCase gives the raw bytes of a table, the exact
 * error expected (empty when the table is taken) and an optional check on the result. One
 * parameterized test runs ImportSystems on every case, with the power unit the case chooses. The
 * checks read the imported systems, the warnings and the utility values, reaching the first system
 * through First even when none came. Plain tests follow for what one case cannot show: the
 * cooling-tower switch, the 250-system limit with existing systems counted, flow labels under
 * swapped feature switches, merging an imported utility into a project's own, and CSV rows written
 * and parsed back.
 */
#include "workspace/exchange/SystemsImport.h"

#include "engine/NrxEnergySystem.h"
#include "project/ProjectInfo.h"
#include "workspace/exchange/SystemsCsv.h"
#include "workspace/exchange/SystemsImportUtility.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TCheck = std::function<void(const TSystemsImportResult &)>;

// One row of the parameter table. A case with a non-empty error also expects no systems, and its
// check, when given, still runs.
struct ImportCase
{
    // Printed for a failing case and used as the generated test name, so each must be unique and
    // made only of letters, digits and underscores.
    const char *name;
    QByteArray bytes;
    // Empty when the file is taken.
    QString error;
    // Left empty by cases that only compare the error text; FollowsTheRule skips the call then.
    TCheck check = {};
    // The project works in kW.
    bool kw = false;
};

// Copies the text's bytes up to the first zero byte with no re-encoding, so a case can hold
// single-byte characters that are not UTF-8 and leave the importer to recognise the encoding.
QByteArray Cp1252(const char *text)
{
    return QByteArray(text);
}

// Lets gtest show a failing case by its name rather than by its raw bytes.
void PrintTo(const ImportCase &c, std::ostream *os)
{
    *os << c.name;
}

// Empty fixture: each case carries everything it needs, so there is nothing to set up.
class SystemsImportRules : public testing::TestWithParam<ImportCase>
{
};

TEST_P(SystemsImportRules, FollowsTheRule)
{
    const ImportCase &c = GetParam();
    // Only the power unit varies between cases; every other option keeps its default.
    TSystemsImportOptions options;
    options.powerUnitKw = c.kw;
    const TSystemsImportResult result = ImportSystems(c.bytes, options);
    EXPECT_EQ(result.error, c.error);
    // A refused table must yield no systems at all, not the rows that came before the bad one.
    if (!c.error.isEmpty()) {
        EXPECT_TRUE(result.systems.empty());
    }
    // Runs even when an error was expected, so a check may look at the warnings or the utility of
    // a refused table.
    if (c.check)
        c.check(result);
}

// Returns the first imported system, or a shared placeholder when there is none, so a check that
// calls it on an empty result never dereferences front() of an empty vector.
const TNrxEnergySystem &First(const TSystemsImportResult &result)
{
    static bool created = false;
    // Built once on the first call and shared by every later call; it is only handed out as const.
    static TNrxEnergySystem empty(created);
    return result.systems.empty() ? empty : *result.systems.front();
}

// The last argument turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Files, SystemsImportRules,
    testing::Values(
        ImportCase{"KeyHeaders",
                   "APP,ATP,FLW,MHP,MEF,SPR\r\nFan 1,1,0,40.5,93.2,5000\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       ASSERT_EQ(r.systems.size(), 1u);
                       EXPECT_EQ(First(r).SystemName(), "Fan 1");
                       // ATP holds 1 and the application comes back as 1: a numeric code is taken
                       // as it stands.
                       EXPECT_EQ(First(r).ApplicationType(), 1);
                       // MHP is read in HP, as the case leaves kw false.
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 40.5f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 93.2f);
                       EXPECT_FLOAT_EQ(First(r).DrivePrice(), 5000.0f);
                   }},
        ImportCase{"CaptionsAndListTexts",
                   "name,Type,Flow Control,Power,Efficiency,Drive Cost\n"
                   "P-7,Pump,Throttling Valve,15,91,2500\n"
                   "F-2,Fan,outlet damper,7.5,90,1800\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Two data rows give two systems, in the order of the rows.
                       ASSERT_EQ(r.systems.size(), 2u);
                       // The text Pump gives application 1 and Fan gives 0, the same codes a
                       // numeric ATP column carries.
                       EXPECT_EQ(r.systems[0]->ApplicationType(), 1);
                       // "Throttling Valve" gives flow type 0, and "outlet damper", written in
                       // lower case, gives 1.
                       EXPECT_EQ(r.systems[0]->FlowType(), 0);
                       EXPECT_EQ(r.systems[1]->ApplicationType(), 0);
                       EXPECT_EQ(r.systems[1]->FlowType(), 1);
                       EXPECT_FLOAT_EQ(r.systems[1]->MotorPowerHp(), 7.5f);
                       // Captions and list texts are taken without a single warning.
                       EXPECT_TRUE(r.warnings.isEmpty());
                   }},
        ImportCase{"SemicolonAndDecimalComma",
                   "Name;Power;Efficiency\r\n\"Ventilator\";7,5;91,7\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // With ";" between fields the comma is free to be the decimal mark: "7,5"
                       // reads as 7.5, and the quotes around the name are removed.
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 7.5f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 91.7f);
                   }},
        // What spreadsheets write: tabs, decimal commas quoted in a comma file, a column of
        // numbers that came back as text ("93.0") in a semicolon file, thousands grouped.
        // Each column's decimal mark is what its cells show.
        ImportCase{"TabSeparated",
                   "Name\tPower\tEfficiency\r\nFan\t7.5\t91.5\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Tab-separated cells with decimal points read as in a comma file.
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 7.5f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 91.5f);
                   }},
        ImportCase{"TabSeparatedWithDecimalCommas",
                   "Name\tPower\tEfficiency\nFan\t7,5\t91,5\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // With tabs between fields, commas inside the numbers are decimal marks as
                       // well: "7,5" gives 7.5.
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 7.5f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 91.5f);
                   }},
        ImportCase{"DecimalCommasQuotedInACommaFile",
                   "Name,Cost per kWh,Power,HPD\r\nA,\"0,12\",\"7,5\",\"24,0\"\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Inside quotes the comma separates no fields, so each quoted cell is one
                       // value with a decimal comma: "0,12" gives 0.12.
                       EXPECT_FLOAT_EQ(First(r).UtilityRate(), 0.12f);
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 7.5f);
                       // "24,0" becomes the whole number 24 for hours per day.
                       EXPECT_EQ(First(r).HoursPerDay(), 24);
                   }},
        ImportCase{"PointsInOneColumnOfASemicolonFile",
                   "Name;Efficiency;Power\r\nA;93.0;7,5\r\nB;91.5;10\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Each column picks its decimal mark from its own cells: Efficiency shows
                       // points (93.0, 91.5) while Power in the same file shows a comma (7,5).
                       ASSERT_EQ(r.systems.size(), 2u);
                       EXPECT_FLOAT_EQ(r.systems[0]->MotorEfficiency(), 93.0f);
                       EXPECT_FLOAT_EQ(r.systems[1]->MotorEfficiency(), 91.5f);
                       EXPECT_FLOAT_EQ(r.systems[0]->MotorPowerHp(), 7.5f);
                   }},
        ImportCase{"ThousandsGrouped",
                   "Name;Drive Cost;Efficiency\nA;5.000;91,5\nB;2.500,50;90\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // In a column whose cells use a decimal comma, points group thousands:
                       // "5.000" is 5000 and "2.500,50" is 2500.5.
                       ASSERT_EQ(r.systems.size(), 2u);
                       EXPECT_FLOAT_EQ(r.systems[0]->DrivePrice(), 5000.0f);
                       EXPECT_FLOAT_EQ(r.systems[1]->DrivePrice(), 2500.5f);
                   }},
        // "5,000" alone may be either: the comma file's decimal point decides.
        ImportCase{"ThousandsOrDecimalsByTheSeparator",
                   "Name,Drive Cost\nA,\"5,000\"\nB,\"12,500\"\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // In a comma file the decimal mark is the point, so the comma inside a
                       // quoted "5,000" groups thousands: 5,000 gives 5000 and 12,500 gives 12500.
                       ASSERT_EQ(r.systems.size(), 2u);
                       EXPECT_FLOAT_EQ(r.systems[0]->DrivePrice(), 5000.0f);
                       EXPECT_FLOAT_EQ(r.systems[1]->DrivePrice(), 12500.0f);
                   }},
        ImportCase{"RowsOfSeparatorsAlone",
                   "Name;Power\nA;7,5\n;\n;;\n",
                   {},
                   [](const TSystemsImportResult &r) { EXPECT_EQ(r.systems.size(), 1u); }},
        ImportCase{"NoNumberSaysHowATabTableWasRead", "Name\tPower\nA\t7;5\n",
                   QStringLiteral("Motor Power Error: ROW 2, COLUMN 2.\n\"7;5\" is no number. "
                                  "The table was read with tabs between fields and \".\" as "
                                  "this column's decimal mark.")},
        ImportCase{"QuotingKeepsSeparatorsAndQuotes",
                   "Name,Power\r\n\"Fan, \"\"north\"\"\nroof\",10\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // A doubled quote becomes one quote, the comma inside quotes stays, and the
                       // quoted line break turns into a space in the name.
                       EXPECT_EQ(First(r).SystemName(), "Fan, \"north\" roof");
                   }},
        ImportCase{"ByteOrderMarkAndUtf8",
                   "\xEF\xBB\xBFName,Power\nL\xC3\xBC"
                   "fter,10\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // The byte order mark is dropped before the header is matched, and the
                       // name's bytes are read as UTF-8.
                       EXPECT_EQ(QString::fromStdString(First(r).SystemName()),
                                 QStringLiteral("L\u00fcfter"));
                   }},
        ImportCase{"CodePage1252",
                   Cp1252("Name,Power\nL\xFC"
                          "fter \x80,10\n"),
                   {},
                   [](const TSystemsImportResult &r) {
                       // With no byte order mark and bytes that are not valid UTF-8, the text is
                       // read as code page 1252, euro sign included, as the expected name shows.
                       EXPECT_EQ(QString::fromStdString(First(r).SystemName()),
                                 QStringLiteral("L\u00fcfter \u20ac"));
                   }},
        // Rates keep four decimals, as their field does; the warning shows them so.
        ImportCase{"RatesKeepFourDecimals",
                   "Name,Cost per kWh\nA,0.08734\nB,0.12\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // The two rows disagree on the rate, yet both import and a single warning
                       // follows.
                       ASSERT_EQ(r.systems.size(), 2u);
                       // Compared exactly rather than with FLOAT_EQ: 0.08734 must be stored as the
                       // literal 0.0873f, both in the system and in the utility.
                       EXPECT_EQ(First(r).UtilityRate(), 0.0873f);
                       EXPECT_EQ(r.utility.utilityRate, 0.0873f);
                       ASSERT_EQ(r.warnings.size(), 1);
                       // The warning shows each row's rate as it is stored, 0.0873 and not
                       // 0.08734.
                       EXPECT_TRUE(r.warnings[0].contains(
                           QStringLiteral("ROW 2 gives 0.0873; ROW 3 gives 0.12")))
                           << r.warnings[0].toStdString();
                   }},
        ImportCase{"MissingColumnsTakeEditorDefaults",
                   "Name\nA\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // A table with only a name column gives editor defaults: 20 HP, 95 %
                       // efficiency, a drive price of 3000 and 24 hours a day.
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 20.0f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 95.0f);
                       EXPECT_FLOAT_EQ(First(r).DrivePrice(), 3000.0f);
                       EXPECT_EQ(First(r).HoursPerDay(), 24);
                       // One index of each flow series is sampled to check that those series take
                       // their defaults too.
                       EXPECT_EQ(First(r).FlowTime(5), 24);
                       EXPECT_EQ(First(r).FlowPercent(10), 10);
                   }},
        ImportCase{"UnknownColumnWarnedResultColumnSkipped",
                   "Name,Colour,Annual Energy Saved (kWh),Simple Payback (years)\nA,red,123,4\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Only the unknown "Colour" column raises a warning; the two result columns
                       // are skipped without a word, so exactly one warning comes.
                       ASSERT_EQ(r.warnings.size(), 1);
                       EXPECT_TRUE(r.warnings.first().contains(QStringLiteral("\"Colour\"")));
                   }},
        // A column only the advanced set reads is left out and said; one no set reads
        // (the motor's FLA) is left out quietly.
        ImportCase{"AdvancedColumnLeftOutAndSaid",
                   "Name,DCH,MFL\nA,7.5,3\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // DCH is read only with advanced inputs on and is warned of; MFL is read by
                       // no set and stays silent, hence one warning.
                       ASSERT_EQ(r.warnings.size(), 1);
                       EXPECT_EQ(r.warnings.first(),
                                 QStringLiteral("Column read only with \"Advanced inputs\" on "
                                                "(--advanced) ignored: \"DCH\" (COLUMN 2)."));
                       // The skipped DCH leaves the demand charge at zero rather than taking 7.5.
                       EXPECT_FLOAT_EQ(First(r).DemandCharge(), 0.0f);
                   }},
        // By key or by the editor's caption.
        ImportCase{
            "StaticHeadByCaption",
            "Name,Static Head\nP,90\n",
            {},
            [](const TSystemsImportResult &r) { EXPECT_EQ(First(r).StaticHeadShare(), 90); }},
        ImportCase{"StaticHeadAboveTheLimit", "Name,SHS\nP,91\n",
                   QStringLiteral("Static Head Share Error: ROW 2, COLUMN 2.")},
        ImportCase{"StaticHeadWithDecimals", "Name,SHS\nP,12.5\n",
                   QStringLiteral("Static Head Share Error: ROW 2, COLUMN 2.")},
        ImportCase{"BadCellNamedByRowAndColumn", "Name,Power,HPD\nA,10,24\nB,10,25\n",
                   QStringLiteral("Hours per Day Error: ROW 3, COLUMN 3.")},
        ImportCase{"TextInANumberIsBad", "Name,Power\nA,ten\n",
                   QStringLiteral("Motor Power Error: ROW 2, COLUMN 2.\n\"ten\" is no number. The "
                                  "table was read with \",\" between fields and \".\" as this "
                                  "column's decimal mark.")},
        ImportCase{"UnknownApplicationText", "Name,Type\nA,Compressor\n",
                   QStringLiteral("Application Type Error: ROW 2, COLUMN 2.")},
        // A project file takes a duty cycle below 100 %; the editor's check only warns.
        ImportCase{"DutyCycleBelow100IsTakenWithAWarning",
                   "Name,DTC1,DTC2,DTC3,DTC4,DTC5,DTC6,DTC7,DTC8,DTC9,DTC10\n"
                   "A,10,10,10,10,10,10,10,10,10,10\nB,10,10,10,10,10,10,10,10,10,0\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Row 3's duty cycle adds up to 90 %, short of 100, and is still imported
                       // with its last slot at zero.
                       ASSERT_EQ(r.systems.size(), 2u);
                       EXPECT_EQ(r.systems[1]->FlowTime(10), 0);
                       // The warning carries the editor's own wording, preceded by the row it
                       // concerns.
                       EXPECT_EQ(r.warnings,
                                 QStringList{QStringLiteral(
                                     "ROW 3: Total Duty Cycle Percentages should equal 100%\n"
                                     "Percentages entered currently equal: 90%")});
                   }},
        ImportCase{"DutyCycleAbove100",
                   "Name,DTC1,DTC2,DTC3,DTC4,DTC5,DTC6,DTC7,DTC8,DTC9,DTC10\n"
                   "A,10,10,10,10,10,10,10,10,10,10\nB,20,10,10,10,10,10,10,10,10,10\n",
                   QStringLiteral("Flow Time Error: ROW 3.\nThe duty cycle adds up to 110%; "
                                  "at most 100% is taken.")},
        // Values a project file takes although the editor would not.
        ImportCase{"ZerosTheProjectFileTakes",
                   "Name,HPD,DPW,WPY,HSL,HPY,MHP,MEF,NSY\nA,0,0,0,1,4000,0,0,0\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Zero hours, days, weeks, power, efficiency and number of systems all
                       // survive the import; HSL and HPY are given in the table but not checked
                       // here.
                       EXPECT_EQ(First(r).HoursPerDay(), 0);
                       EXPECT_EQ(First(r).DaysPerWeek(), 0);
                       EXPECT_EQ(First(r).WeeksPerYear(), 0);
                       EXPECT_EQ(First(r).NumberOfSystems(), 0);
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 0.0f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 0.0f);
                   }},
        ImportCase{"NegativeAmount", "Name,SPR\nA,-5\n",
                   QStringLiteral("Drive Price Error: ROW 2, COLUMN 2.")},
        ImportCase{"UnclosedQuoteNamedByItsLine", "Name\n\nB\n\"A\n",
                   QStringLiteral("A quoted field is not closed: ROW 4.")},
        // Rows are the file's lines: blank lines and line breaks inside quotes count.
        ImportCase{"RowIsTheLineOfTheFile", "Name,Power\r\n\r\nA,10\r\n\"B\r\nC\",10\r\nD,9000\r\n",
                   QStringLiteral("Motor Power Error: ROW 6, COLUMN 2.")},
        ImportCase{"ExcelSeparatorLine", "sep=;\r\nName;Power\r\nA;7,5\r\nB;x\r\n",
                   QStringLiteral("Motor Power Error: ROW 4, COLUMN 2.\n\"x\" is no number. The "
                                  "table was read with \";\" between fields and \",\" as this "
                                  "column's decimal mark.")},
        ImportCase{"ExcelSeparatorLineQuotedWithComma",
                   "\"sep=,\"\nName,Efficiency,Power\nA;B,91.5,7\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // A quoted "sep=," line still sets the separator, so the semicolon in A;B
                       // stays plain text in the name.
                       EXPECT_EQ(First(r).SystemName(), "A;B");
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 91.5f);
                   }},
        ImportCase{"Utf16LittleEndian",
                   QByteArray("\xFF\xFEN\0a\0m\0e\0,\0P\0o\0w\0e\0r\0\n\0\xFC\0,\0"
                              "9\0\n\0",
                              32),
                   {},
                   [](const TSystemsImportResult &r) {
                       // The leading FF FE bytes mark UTF-16 little endian; the length 32 is
                       // passed because the literal holds zero bytes, where the char pointer
                       // constructor alone would stop.
                       EXPECT_EQ(QString::fromStdString(First(r).SystemName()),
                                 QStringLiteral("\u00fc"));
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 9.0f);
                   }},
        ImportCase{"Utf16BigEndian",
                   QByteArray("\xFE\xFF\0N\0a\0m\0e\0\n\0B\0\n", 16),
                   {},
                   [](const TSystemsImportResult &r) { EXPECT_EQ(First(r).SystemName(), "B"); }},
        ImportCase{"NoKnownColumn", "\x7F\x45LF\x02\x01\x01\n\x03\x00>\x00\x01\n",
                   QStringLiteral("No column of the file is known: it holds no systems table. "
                                  "Its first row was read with \",\" between fields. Nothing "
                                  "was imported.")},
        ImportCase{"OnlyResultColumns", "Simple Payback (years)\n4\n",
                   QStringLiteral("No column of the file is known: it holds no systems table. "
                                  "Its first row was read with \",\" between fields. Nothing "
                                  "was imported.")},
        ImportCase{"TwoColumnsForOneInput", "APP,Power,Name\nA,10,B\n",
                   QStringLiteral("COLUMN 3 (\"Name\") gives the same input as COLUMN 1 "
                                  "(\"APP\"). Nothing was imported.")},
        ImportCase{"LongestName",
                   "Name\n" + QByteArray(45, 'x') + "\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // 45 characters is the longest name taken whole; NameTooLong shows that 46
                       // are refused.
                       EXPECT_EQ(First(r).SystemName(), std::string(45, 'x'));
                   }},
        ImportCase{"NameTooLong", "Power,Name\n10,A\n10," + QByteArray(46, 'x') + "\n",
                   QStringLiteral("System Name Error: ROW 3, COLUMN 2.\nA name has at most 45 "
                                  "characters; this one has 46.")},
        ImportCase{"UtilityNameTooLong", "UNM\n" + QByteArray(46, 'u') + "\n",
                   QStringLiteral("Utility Name Error: ROW 2, COLUMN 1.\nA name has at most 45 "
                                  "characters; this one has 46.")},
        // The editor's filter, said in a warning: no line edit holds a line break.
        ImportCase{"EditorFiltersNames",
                   "Name,CAT\n\"Fan=[1]\nroof\",x]y\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // The editor's filter drops "=", "[" and "]" from the name and "]" from the
                       // catalog number, and the line break becomes a space; each changed field
                       // adds one warning, two in all.
                       EXPECT_EQ(First(r).SystemName(), "Fan1 roof");
                       EXPECT_EQ(First(r).CatalogNumber(), "xy");
                       EXPECT_EQ(r.warnings.size(), 2);
                   }},
        // The bare key is HP as the project file holds it, the bare caption the project's
        // unit; a header may name its unit.
        ImportCase{
            "PowerKeyIsHp",
            "MHP\n10\n",
            {},
            [](const TSystemsImportResult &r) { EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 10.0f); },
            true},
        ImportCase{"PowerCaptionInTheProjectsKw",
                   "Power\n74.6\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // 74.6 under the bare Power caption is kW in a kW project and becomes 100
                       // HP, since 74.6 / 0.746 = 100.
                       EXPECT_FLOAT_EQ(First(r).MotorPowerKw(), 74.6f);
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 100.0f);
                   },
                   true},
        ImportCase{
            "PowerHeaderNamesKw",
            "MHP (kW)\n7.46\n",
            {},
            [](const TSystemsImportResult &r) { EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 10.0f); }},
        ImportCase{
            "PowerHeaderNamesHpInAKwProject",
            "Power (HP)\n10\n",
            {},
            [](const TSystemsImportResult &r) { EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 10.0f); },
            true},
        ImportCase{"PowerInKwAboveWhatTheFileHolds", "Power (kW)\n3730.1\n",
                   QStringLiteral("Motor Power Error: ROW 2, COLUMN 1.")},
        ImportCase{"PowerInAnUnknownUnit",
                   "Name,Power (W)\nA,10\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // W is no known unit, so the column is left out with a warning and the
                       // power keeps its default of 20 HP.
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 20.0f);
                       ASSERT_EQ(r.warnings.size(), 1);
                       EXPECT_TRUE(r.warnings.first().contains(QStringLiteral("Power (W)")));
                   }},
        // The utility is the project's: the first row that gives a value decides.
        ImportCase{"UtilityValuesOfTheFirstRow",
                   "Name,URT,UNM,CHU\nA,,Grid Co,1\nB,0.12,Grid Co,1\n"
                   "C,0.15,Other,1\nD,0.16,Grid Co,1\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Row 2 leaves URT blank, so the first rate given comes from row 3: 0.12.
                       EXPECT_EQ(r.utility.utilityRate, 0.12f);
                       EXPECT_EQ(r.utility.utilityName, QStringLiteral("Grid Co"));
                       EXPECT_EQ(r.utility.demandChargeUnit, 1);
                       // No row gives a demand charge, so it stays unset rather than becoming
                       // zero.
                       EXPECT_FALSE(r.utility.demandCharge.has_value());
                       // One warning per key the rows disagree on, in the order shown, each naming
                       // the value that is kept.
                       EXPECT_EQ(r.warnings,
                                 (QStringList{
                                     QStringLiteral("The rows disagree on UNM: ROW 2 gives \"Grid "
                                                    "Co\"; ROW 4 gives \"Other\". A project has "
                                                    "one value: the first row's, \"Grid Co\", is "
                                                    "taken for every system."),
                                     QStringLiteral("The rows disagree on URT: ROW 3 gives 0.12; "
                                                    "ROW 4 gives 0.15; ROW 5 gives 0.16. A "
                                                    "project has one value: the first row's, "
                                                    "0.12, is taken for every system.")}));
                   }},
        // Every row that differs is named, those that give the same value together.
        ImportCase{"EveryRowThatDiffersIsNamed",
                   "Name,URT\nA,0.12\nB,0.15\nC,0.15\nD,0.12\nE,0.15\nF,0.16\nG,0.15\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       // Rows giving the same value are named together, neighbouring rows as a
                       // range: rows 3, 4, 6 and 8 read as "ROWS 3-4, 6, 8".
                       EXPECT_EQ(r.warnings,
                                 QStringList{QStringLiteral(
                                     "The rows disagree on URT: ROW 2 gives 0.12; ROWS 3-4, 6, 8 "
                                     "give 0.15; ROW 7 gives 0.16. A project has one value: the "
                                     "first row's, 0.12, is taken for every system.")});
                   }}),
    [](const testing::TestParamInfo<ImportCase> &info) { return std::string(info.param.name); });

// Builds a table with a header and the given number of rows named S0, S1 and so on, each with a
// power of 10.
QByteArray RowsOfSystems(int rows)
{
    QByteArray bytes("Name,Power\n");
    for (int i = 0; i < rows; ++i)
        bytes += "S" + QByteArray::number(i) + ",10\n";
    return bytes;
}

// A cooling tower offers no static head: a share in its row is dropped with a word.
TEST(SystemsImportStaticHead, ACoolingTowersShareIsLeftOut)
{
    TSystemsImportOptions options;
    // Enables the cooling tower on these options alone, so the text Cooling Tower is taken as an
    // application.
    options.switches.Enable(TFeature::CoolingTower);
    const TSystemsImportResult result =
        ImportSystems("Name,Type,SHS\nP,Pump,30\nF,Fan,0\nT,Cooling Tower,40\n", options);
    EXPECT_EQ(result.error, QString());
    ASSERT_EQ(result.systems.size(), 3u);
    // The pump keeps its share of 30 and the fan's 0 stays; the tower's 40 drops to zero with one
    // warning.
    EXPECT_EQ(result.systems[0]->StaticHeadShare(), 30);
    EXPECT_EQ(result.systems[1]->StaticHeadShare(), 0);
    EXPECT_EQ(result.systems[2]->StaticHeadShare(), 0);
    EXPECT_EQ(result.warnings, QStringList{QStringLiteral("ROW 4: a cooling tower has no static "
                                                          "head; its share was left out.")});
}

TEST(SystemsImportLimit, AFileThatWouldPass250SystemsIsRefusedWhole)
{
    // The limit counts the systems already in the project: 250 alone fit; with 10 existing, 241
    // rows would make 251 and are refused whole, while 240 make exactly 250 and are taken.
    TSystemsImportOptions options;
    EXPECT_EQ(ImportSystems(RowsOfSystems(250), options).systems.size(), 250u);
    options.existingSystems = 10;
    const TSystemsImportResult refused = ImportSystems(RowsOfSystems(241), options);
    EXPECT_TRUE(refused.systems.empty());
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("Maximum number of systems reached.")));
    EXPECT_EQ(ImportSystems(RowsOfSystems(240), options).systems.size(), 240u);
}

// The project file splits the flow labels at "," and ";": a label keeps neither.
TEST(SystemsImportLabels, ListSeparatorsAreLeftOut)
{
    // The global switches are swapped for an empty list and put back before any assertion, so a
    // failing assertion cannot leave them changed for later tests.
    const TFeatureSwitches saved = FeatureSwitches();
    FeatureSwitches() = TFeatureSwitches::FromList({});
    const TSystemsImportResult result = ImportSystems("Name,FPL2\nA,\"a,b;c\"\n", {});
    FeatureSwitches() = saved;
    ASSERT_EQ(result.systems.size(), 1u);
    // Both the comma and the semicolon are removed, leaving "abc", with one warning for the
    // change.
    EXPECT_EQ(result.systems.front()->FlowPercentLabel(2), "abc");
    EXPECT_EQ(result.warnings.size(), 1);
}

// A new project takes the file's utility silently; a project that had its own is told of
// every value the file changes, and a value the file leaves out stays.
TEST(SystemsImportUtility, TheFilesValuesReplaceTheProjectsWithAWord)
{
    // Only rate, name and demand charge unit are given; the other imported values stay empty, so
    // the project's own must survive them.
    TImportedUtility imported;
    imported.utilityRate = 0.12f;
    imported.utilityName = QStringLiteral("Grid Co");
    imported.demandChargeUnit = 1;
    TUtilityInfo fresh;
    // With the last argument false the values are taken without any message.
    EXPECT_TRUE(TakeImportedUtility(imported, fresh, false).isEmpty());
    EXPECT_EQ(fresh.UtilityRate, 0.12f);
    EXPECT_EQ(fresh.UtilityName, QStringLiteral("Grid Co"));
    EXPECT_EQ(fresh.DemandChargeUnit, 1);
    // A value the import leaves out keeps the default of a fresh TUtilityInfo.
    EXPECT_EQ(fresh.UtilityAlternateRate, TUtilityInfo{}.UtilityAlternateRate);

    TUtilityInfo same = fresh;
    // Taking values a project already holds changes nothing and so says nothing.
    EXPECT_TRUE(TakeImportedUtility(imported, same, true).isEmpty());

    TUtilityInfo own;
    own.UtilityRate = 0.2f;
    own.UtilityName = QStringLiteral("Grid Co");
    // The rate and the unit differ, giving two messages; the matching name gives none. The rate is
    // shown with two decimals, so 0.2 prints as 0.20.
    EXPECT_EQ(TakeImportedUtility(imported, own, true),
              (QStringList{QStringLiteral("The file's cost per kWh (URT) 0.12 replaces the "
                                          "project's 0.20."),
                           QStringLiteral("The file's demand charge unit (CHU) kVA replaces the "
                                          "project's kW.")}));
    // After the merge the project's utility equals the fresh one: each value given replaced the
    // project's own, and the rest stayed at their defaults.
    EXPECT_EQ(own, fresh);
}

// Fields holding a comma, quotes, a line break and nothing at all are written as CSV rows and must
// parse back unchanged.
TEST(SystemsCsv, WrittenFieldsReadBack)
{
    const QStringList fields = {QStringLiteral("a,b"), QStringLiteral("say \"hi\""),
                                QStringLiteral("two\nlines"), QString()};
    TCsvTable table;
    QString error;
    // Two rows are written so the parse must find where the first ends, after its empty last
    // field, before the second begins.
    ASSERT_TRUE(ParseCsv(CsvRow(fields) + CsvRow(fields), table, error));
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows.at(1), fields);
}

} // namespace

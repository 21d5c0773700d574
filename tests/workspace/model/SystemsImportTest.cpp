#include "workspace/model/SystemsImport.h"

#include "engine/NrxEnergySystem.h"
#include "workspace/model/SystemsCsv.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TCheck = std::function<void(const TSystemsImportResult &)>;

struct ImportCase
{
    const char *name;
    QByteArray bytes;
    // Empty when the file is taken.
    QString error;
    TCheck check = {};
};

QByteArray Cp1252(const char *text)
{
    return QByteArray(text);
}

void PrintTo(const ImportCase &c, std::ostream *os)
{
    *os << c.name;
}

class SystemsImportRules : public testing::TestWithParam<ImportCase>
{
};

TEST_P(SystemsImportRules, FollowsTheRule)
{
    const ImportCase &c = GetParam();
    const TSystemsImportResult result = ImportSystems(c.bytes, {});
    EXPECT_EQ(result.error, c.error);
    if (!c.error.isEmpty()) {
        EXPECT_TRUE(result.systems.empty());
    }
    if (c.check)
        c.check(result);
}

const TNrxEnergySystem &First(const TSystemsImportResult &result)
{
    static bool created = false;
    static TNrxEnergySystem empty(created);
    return result.systems.empty() ? empty : *result.systems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SystemsImportRules,
    testing::Values(
        ImportCase{"KeyHeaders",
                   "APP,ATP,FLW,MHP,MEF,SPR\r\nFan 1,1,0,40.5,93.2,5000\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       ASSERT_EQ(r.systems.size(), 1u);
                       EXPECT_EQ(First(r).SystemName(), "Fan 1");
                       EXPECT_EQ(First(r).ApplicationType(), 1);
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
                       ASSERT_EQ(r.systems.size(), 2u);
                       EXPECT_EQ(r.systems[0]->ApplicationType(), 1);
                       EXPECT_EQ(r.systems[0]->FlowType(), 0);
                       EXPECT_EQ(r.systems[1]->ApplicationType(), 0);
                       EXPECT_EQ(r.systems[1]->FlowType(), 1);
                       EXPECT_FLOAT_EQ(r.systems[1]->MotorPowerHp(), 7.5f);
                       EXPECT_TRUE(r.warnings.isEmpty());
                   }},
        ImportCase{"SemicolonAndDecimalComma",
                   "Name;Power;Efficiency\r\n\"Ventilator\";7,5;91,7\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 7.5f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 91.7f);
                   }},
        ImportCase{"QuotingKeepsSeparatorsQuotesAndBreaks",
                   "Name,Power\r\n\"Fan, \"\"north\"\"\nroof\",10\r\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       EXPECT_EQ(First(r).SystemName(), "Fan, \"north\"\nroof");
                   }},
        ImportCase{"ByteOrderMarkAndUtf8",
                   "\xEF\xBB\xBFName,Power\nL\xC3\xBC"
                   "fter,10\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       EXPECT_EQ(QString::fromStdString(First(r).SystemName()),
                                 QStringLiteral("L\u00fcfter"));
                   }},
        ImportCase{"CodePage1252",
                   Cp1252("Name,Power\nL\xFC"
                          "fter \x80,10\n"),
                   {},
                   [](const TSystemsImportResult &r) {
                       EXPECT_EQ(QString::fromStdString(First(r).SystemName()),
                                 QStringLiteral("L\u00fcfter \u20ac"));
                   }},
        ImportCase{"MissingColumnsTakeEditorDefaults",
                   "Name\nA\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       EXPECT_FLOAT_EQ(First(r).MotorPowerHp(), 20.0f);
                       EXPECT_FLOAT_EQ(First(r).MotorEfficiency(), 95.0f);
                       EXPECT_FLOAT_EQ(First(r).DrivePrice(), 3000.0f);
                       EXPECT_EQ(First(r).HoursPerDay(), 24);
                       EXPECT_EQ(First(r).FlowTime(5), 24);
                       EXPECT_EQ(First(r).FlowPercent(10), 10);
                   }},
        ImportCase{"UnknownColumnWarnedResultColumnSkipped",
                   "Name,Colour,Annual Energy Saved (kWh),Simple Payback (years)\nA,red,123,4\n",
                   {},
                   [](const TSystemsImportResult &r) {
                       ASSERT_EQ(r.warnings.size(), 1);
                       EXPECT_TRUE(r.warnings.first().contains(QStringLiteral("\"Colour\"")));
                   }},
        ImportCase{"BadCellNamedByRowAndColumn", "Name,Power,HPD\nA,10,24\nB,10,25\n",
                   QStringLiteral("Hours per Day Error: ROW 3, COLUMN 3.")},
        ImportCase{"TextInANumberIsBad", "Name,Power\nA,ten\n",
                   QStringLiteral("Motor Power Error: ROW 2, COLUMN 2.")},
        ImportCase{"UnknownApplicationText", "Name,Type\nA,Compressor\n",
                   QStringLiteral("Application Type Error: ROW 2, COLUMN 2.")},
        ImportCase{"DutyCycleNotAddingUp",
                   "Name,DTC1,DTC2,DTC3,DTC4,DTC5,DTC6,DTC7,DTC8,DTC9,DTC10\n"
                   "A,10,10,10,10,10,10,10,10,10,10\nB,10,10,10,10,10,10,10,10,10,0\n",
                   QStringLiteral("Total Duty Cycle Percentages should equal 100%\n"
                                  "Percentages entered currently equal: 90%\nROW 3.")},
        ImportCase{"UnclosedQuote", "Name\n\"A\n",
                   QStringLiteral("A quoted field is not closed: ROW 2.")}),
    [](const testing::TestParamInfo<ImportCase> &info) { return std::string(info.param.name); });

QByteArray RowsOfSystems(int rows)
{
    QByteArray bytes("Name,Power\n");
    for (int i = 0; i < rows; ++i)
        bytes += "S" + QByteArray::number(i) + ",10\n";
    return bytes;
}

TEST(SystemsImportLimit, AFileThatWouldPass250SystemsIsRefusedWhole)
{
    TSystemsImportOptions options;
    EXPECT_EQ(ImportSystems(RowsOfSystems(250), options).systems.size(), 250u);
    options.existingSystems = 10;
    const TSystemsImportResult refused = ImportSystems(RowsOfSystems(241), options);
    EXPECT_TRUE(refused.systems.empty());
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("Maximum number of systems reached.")));
    EXPECT_EQ(ImportSystems(RowsOfSystems(240), options).systems.size(), 240u);
}

TEST(SystemsCsv, WrittenFieldsReadBack)
{
    const QStringList fields = {QStringLiteral("a,b"), QStringLiteral("say \"hi\""),
                                QStringLiteral("two\nlines"), QString()};
    TCsvTable table;
    QString error;
    ASSERT_TRUE(ParseCsv(CsvRow(fields) + CsvRow(fields), table, error));
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows.at(1), fields);
}

} // namespace

// Export, then import into the same project emptied of its systems: every input and every
// result comes back, through a CSV file and a workbook, for the project files of the test
// data and for awkward ones.
#include "DocumentWorld.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/Project.h"
#include "workspace/exchange/ResultsExport.h"
#include "workspace/exchange/ResultsFile.h"
#include "workspace/exchange/SystemColumns.h"
#include "workspace/exchange/SystemsCsv.h"
#include "workspace/exchange/SystemsImportInto.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

struct TExchangeCase
{
    const char *name;
    // A file of the test data, or the text of a project file.
    QString dataFile;
    QString text = {};
    // A file that opens with what a current project file refuses is refused with this.
    QString refused = {};
};

void PrintTo(const TExchangeCase &c, std::ostream *os)
{
    *os << c.name;
}

// The lines of a current-layout multi-system project up to its first item.
QString Header(const QString &power, int currencyMode, const QString &customCurrency,
               int dimensionMode)
{
    return u"[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nAwkward\n[POWER]\n"_s +
           power + u"\n[CURRENCY MODE]\n"_s + QString::number(currencyMode) +
           u"\n[CUSTOM CURRENCY]\n"_s + customCurrency + u"\n[DIMENSION MODE]\n"_s +
           QString::number(dimensionMode) +
           u"\n[CARBON FOOTPRINT MODE]\n2\n[PROJECT-TYPE]\n1\n[CONTACT]\nAnn\n"_s;
}

// A system item with the project's utility lines and `lines` of its own.
QString Item(const QString &lines)
{
    return u"[SYSTEM ITEM START]\n"_s + lines +
           u"CHU=1\nART=0.07\nDCH=4.25\nURB=120.0\nURI=0\nUNM=Nordic Grid\nURT=0.17\n"
           "[SYSTEM ITEM END]\n\n"_s;
}

class SystemsExchangeTest : public testing::TestWithParam<TExchangeCase>, protected TDocumentWorld
{
protected:
    QString PathOf(const TExchangeCase &c) const
    {
        if (!c.dataFile.isEmpty())
            return QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/") + c.dataFile;
        QString text = c.text;
        text.replace(u"\n"_s, u"\r\n"_s);
        const QString path = dir.filePath(u"awkward.KTRProj"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QStringEncoder cp1252("windows-1252");
        file.write(cp1252(text));
        return path;
    }

    TResultsWorkbook Export()
    {
        // The rows follow the system order, as the window builds it before an export.
        project.BuildSystemOrder(analysis);
        const TExportedProject exported{QString(), &project, &analysis};
        TResultsWorkbook workbook;
        AppendSystemsRows(workbook.systems, exported, false);
        AppendCashFlowRows(workbook.cashFlow, exported, false);
        return workbook;
    }
};

std::vector<QString> Cells(const TCashFlowSheet &sheet)
{
    std::vector<QString> cells;
    for (const TExportRow &row : sheet.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            cells.push_back(row[c].kind == TExportValue::TKind::Number
                                ? QString::number(row[c].number, 'g', 17)
                                : row[c].text);
    }
    return cells;
}

TEST_P(SystemsExchangeTest, ExportedSystemsImportBackWithTheSameInputsAndResults)
{
    // As a CSV file and as a workbook.
    for (const QString &name : {u"systems.csv"_s, u"systems.xlsx"_s}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(document.Open(PathOf(GetParam())), TOpenResult::Opened)
            << messages.ShownTexts().join(u'\n').toStdString();
        const int count = analysis.SystemCount();
        std::vector<std::unique_ptr<TNrxEnergySystem>> originals;
        for (int slot = 1; slot <= count; ++slot) {
            bool created = false;
            originals.push_back(std::make_unique<TNrxEnergySystem>(created));
            originals.back()->Assign(analysis.System(slot));
        }
        const TUtilityInfo utility = project.Utility;
        const QString currency = project.CurrencySymbol();
        const TResultsWorkbook before = Export();
        const QByteArray csv = SystemsSheetCsv(before.systems);
        const QString path = dir.filePath(name);
        QString error;
        ASSERT_TRUE(WriteResultsFile(path, before, error)) << error.toStdString();
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));

        // The same project without its systems takes the table back. A multi-system file
        // keeps its utility in its items, so without them the project has another one.
        for (int slot = 1; slot <= count; ++slot)
            analysis.System(slot)->Reset();
        analysis.SetSystemCount(0);
        project.Utility.UtilityName = u"Elsewhere"_s;
        project.Utility.UtilityRate = 9.5f;
        project.Utility.DemandChargeUnit = 1 - project.Utility.DemandChargeUnit;
        const TImportOutcome imported = ImportSystemsInto(written.readAll(), setup, {});
        if (!GetParam().refused.isEmpty()) {
            EXPECT_EQ(imported.error, GetParam().refused);
            EXPECT_EQ(analysis.SystemCount(), 0);
            document.Close();
            continue;
        }
        ASSERT_TRUE(imported.Ok()) << imported.error.toStdString();
        // The utility the table brings back is said, and so is a power unit that the
        // table's HP are converted to.
        for (const QString &warning : imported.warnings)
            EXPECT_TRUE(warning.contains(u"Duty Cycle"_s) || warning.contains(u" replaces "_s) ||
                        warning.contains(u"were converted"_s))
                << warning.toStdString();
        EXPECT_EQ(imported.added, count);

        // A table without rows has no utility to give.
        if (count > 0) {
            EXPECT_EQ(project.Utility, utility);
        }
        EXPECT_EQ(project.CurrencySymbol(), currency);
        ASSERT_EQ(analysis.SystemCount(), count);
        for (int slot = 1; slot <= count; ++slot) {
            for (const TSystemFieldInfo &field : SystemFields()) {
                const TItemKeyInfo *key = ItemKeyOfField(field.Field);
                if (key != nullptr && IsItemKeySkipped(*key))
                    continue;
                EXPECT_TRUE(field.Same(*originals[static_cast<std::size_t>(slot - 1)],
                                       *analysis.System(slot)))
                    << "slot " << slot << ": " << field.Name;
            }
        }
        const TResultsWorkbook after = Export();
        EXPECT_EQ(SystemsSheetCsv(after.systems), csv);
        EXPECT_EQ(Cells(after.cashFlow), Cells(before.cashFlow));
        document.Close();
    }
}

const QString Lines90 = u"DTC=10,10,10,10,10,10,10,10,10,0;\n"_s;

INSTANTIATE_TEST_SUITE_P(
    Files, SystemsExchangeTest,
    testing::Values(
        TExchangeCase{"SampleMultiSystem", u"sample-multi-system.KTRProj"_s},
        // Its old layout holds a duty cycle of 120 %, which no current file takes.
        TExchangeCase{"LegacySingleSystem",
                      u"legacy-single-system.KTR"_s,
                      {},
                      u"Flow Time Error: ROW 2.\nThe duty cycle adds up to 120%; at most 100% "
                      "is taken."_s},
        TExchangeCase{"LegacyOldest", u"legacy-oldest.KTR"_s},
        // A kW project in kronor and metric units with three systems: the power in kW
        // is not a round number of HP; one runs across the line.
        TExchangeCase{"KwKronorMetric",
                      {},
                      Header(u"KW"_s, 3, u"kr"_s, 1) +
                          Item(u"APP=Supply fan\nATP=0\nFLW=1\nMHP=40.3\nMEF=94.1\nSPR=5200\n"
                               "HPD=16\nDPW=5\nWPY=48\nNSY=3\nFPL=a,b,,,,,,,,;\n"_s) +
                          Item(u"APP=Chiller pump\nATP=1\nFLW=0\nMHP=15.0\nMEF=91.0\nHSL=1\n"
                               "HPY=8000\nUMR=12.5\nUMI=0\nURP=1\nMHR=33.3\n"_s) +
                          Item(u"APP=Direct\nATP=0\nFLW=4\nMHP=75.5\nMEF=95.4\nINC=800\n"_s)},
        // Drives that follow a system curve: a pump with a static head, a fan almost all
        // static pressure.
        TExchangeCase{"StaticHeads",
                      {},
                      Header(u"HP"_s, 1, u"-"_s, 0) +
                          Item(u"APP=Lift pump\nATP=1\nFLW=0\nMHP=30.0\nMEF=93.0\nSHS=35\n"_s) +
                          Item(u"APP=Duct fan\nATP=0\nFLW=1\nMHP=12.0\nMEF=91.0\nSHS=90\n"_s)},
        // A rate quoted to four decimals stays so through the table.
        TExchangeCase{"FourDecimalRate",
                      {},
                      QString(Header(u"HP"_s, 1, u"-"_s, 0) +
                              Item(u"APP=Tariff pump\nATP=1\nFLW=0\nMHP=30.0\nMEF=93.0\n"_s))
                          .replace(u"URT=0.17"_s, u"URT=0.0873"_s)},
        // Values the project file takes and the editor does not: no hours per day, days
        // or weeks (hours per year chosen), no power, no efficiency, a duty cycle of 90 %.
        TExchangeCase{
            "ZerosAndAShortDutyCycle",
            {},
            Header(u"HP"_s, 0, u"-"_s, 0) +
                Item(u"APP=Idle\nATP=0\nHSL=1\nHPY=3000\nMHP=0.0\nMEF=0.0\n"_s + Lines90) +
                Item(u"APP=Full\nATP=1\nMHP=10.0\nMEF=90.0\nHPD=24\nDPW=7\nWPY=52\n"
                     "DTC=100,0,0,0,0,0,0,0,0,0;\n"_s)}),
    [](const testing::TestParamInfo<TExchangeCase> &info) { return std::string(info.param.name); });

} // namespace

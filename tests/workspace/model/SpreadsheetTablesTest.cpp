// What spreadsheets hand back of an exported table: LibreOffice Calc opened the export of
// euro-metric.KTRProj and saved it in German and English, as CSV with ";", "," and tabs and
// as a workbook (data/tables/make-samples.sh). Each makes a new project with every input,
// the utility, the currency and the weight unit of the exported one.
#include "DocumentWorld.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/Project.h"
#include "workspace/exchange/SystemsImportInto.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

QString TableFile(const QString &name)
{
    return QStringLiteral(WATTMERE_TABLE_TEST_DATA "/") + name;
}

class SpreadsheetTablesTest : public testing::TestWithParam<const char *>, protected TDocumentWorld
{
};

TEST_P(SpreadsheetTablesTest, MakeTheExportedProjectAgain)
{
    ASSERT_EQ(document.Open(TableFile(u"euro-metric.KTRProj"_s)), TOpenResult::Opened);
    std::vector<std::unique_ptr<TNrxEnergySystem>> originals;
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        bool created = false;
        originals.push_back(std::make_unique<TNrxEnergySystem>(created));
        originals.back()->Assign(analysis.System(slot));
    }
    const TUtilityInfo utility = project.Utility;
    document.Close();

    // A new project in the program's settings: dollars and pounds.
    project.ProjectType = MultiSystemProject;
    document.StartNewProject();
    ASSERT_EQ(project.CurrencySymbol(), u"$"_s);
    QFile table(TableFile(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    TImportInto into;
    into.newProject = true;
    const TImportOutcome outcome = ImportSystemsInto(table.readAll(), setup, into);
    ASSERT_TRUE(outcome.Ok()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.warnings, QStringList());

    EXPECT_EQ(project.CurrencySymbol(), u"\u20AC"_s);
    EXPECT_EQ(project.Globals.DimensionMode, 1);
    EXPECT_EQ(project.Utility, utility);
    ASSERT_EQ(analysis.SystemCount(), static_cast<int>(originals.size()));
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        const TNrxEnergySystem &original = *originals[static_cast<std::size_t>(slot - 1)];
        for (const TSystemFieldInfo &field : SystemFields()) {
            const TItemKeyInfo *key = ItemKeyOfField(field.Field);
            if (key != nullptr && IsItemKeySkipped(*key))
                continue;
            EXPECT_TRUE(field.Same(original, *analysis.System(slot)))
                << "slot " << slot << ": " << field.Name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saved, SpreadsheetTablesTest,
                         testing::Values("resaved.xlsx", "de-semicolon.csv", "de-comma.csv",
                                         "de-tab.csv", "de-text-numbers.csv", "en-comma.csv",
                                         "en-tab.csv"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             for (char &c : name) {
                                 if (c == '-' || c == '.')
                                     c = '_';
                             }
                             return name;
                         });

} // namespace

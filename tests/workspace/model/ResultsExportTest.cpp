/*
 * Exercises the export of a project's systems into the systems, cash flow and project sheets, and
 * the CSV form of the systems sheet. The fixture builds two systems in a fresh TResultsWorld, a
 * fan and a pump with hand-set flow times, and Sheet() appends their rows for a single project.
 * The tests read the sheets back in several ways: through ImportSystems for a round trip, through
 * ParseCsv against the engine's own results, and by column index for the life-cycle and cash flow
 * layout. One test changes the program-wide economics settings, and TEconomicsGuard puts them back
 * when the test ends.
 */
#include "workspace/exchange/ResultsExport.h"

#include "ResultsWorld.h"
#include "engine/LifeCycleEconomics.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/ProgramSetup.h"
#include "workspace/exchange/SystemColumns.h"
#include "workspace/exchange/SystemsCsv.h"
#include "workspace/exchange/SystemsImport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Fixture shared by every export test; gtest constructs a new one for each test, so changes a test
// makes to world_ do not reach the next test.
class ResultsExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TNrxEnergySystemAnalysis &fan = world_.AddSystem(40, 6000, 2);
        // The name holds a comma and double quotes, so the round trip below passes only if the CSV
        // writer quotes and escapes the cell and the parser undoes it.
        fan.SetSystemName("Fan, \"north\" roof");
        fan.SetMotorEfficiency(93.5f);
        fan.SetDrivePrice(5200);
        // A flow label and a peak flag off their defaults, so the round trip compares point-level
        // fields that carry real values.
        fan.SetFlowPercentLabel(3, "80%");
        fan.SetIsPeak(2, true);
        TNrxEnergySystemAnalysis &pump = world_.AddSystem(15, 8760, 1, 1, 0);
        pump.SetSystemName("Pump 2");
        pump.SetMotorEfficiency(91.0f);
        // One time per flow point, summing to 100 (50 + 24 + 26); the points are numbered 1 to 10,
        // hence the index point - 1.
        const int times[] = {50, 24, 0, 26, 0, 0, 0, 0, 0, 0};
        for (int point = 1; point <= 10; ++point)
            pump.SetFlowTime(point, static_cast<std::int16_t>(times[point - 1]));
        // What the editor always gives and the import checks.
        for (TNrxEnergySystemAnalysis *system : {&fan, &pump}) {
            system->SetHoursPerDay(24);
            system->SetDaysPerWeek(7);
            system->SetWeeksPerYear(52);
        }
    }

    // Builds the systems sheet with an empty project name and a false last argument. In that form
    // no Project, Currency or CO2 Unit columns appear; the several-projects test passes true and
    // gets them.
    TSystemsSheet Sheet()
    {
        TSystemsSheet sheet;
        AppendSystemsRows(sheet, {QString(), &world_.project, &world_.analysis}, false);
        return sheet;
    }

    TResultsWorld world_;
};

TEST_F(ResultsExportTest, ExportedCsvImportsBackToTheSameSystems)
{
    // Exports to CSV and imports that text with default options, so the test covers both the
    // export and the import.
    const TSystemsImportResult imported = ImportSystems(SystemsSheetCsv(Sheet()), {});
    ASSERT_TRUE(imported.Ok()) << imported.error.toStdString();
    EXPECT_TRUE(imported.warnings.isEmpty());
    // Two systems come back, although the CSV also holds a header and a totals row, so the import
    // drops the totals row.
    ASSERT_EQ(imported.systems.size(), 2u);
    for (int slot = 1; slot <= 2; ++slot) {
        const TNrxEnergySystem &original = *world_.analysis.System(slot);
        // Slots are numbered from 1 and the imported vector from 0.
        const TNrxEnergySystem &back = *imported.systems[static_cast<std::size_t>(slot - 1)];
        for (const TSystemFieldInfo &field : SystemFields()) {
            // Inputs this build switches off are neither exported nor imported.
            const TItemKeyInfo *key = ItemKeyOfField(field.Field);
            if (key != nullptr && IsItemKeySkipped(*key))
                continue;
            // Same compares only this one field of the two systems, and the message names the slot
            // and field that differ.
            EXPECT_TRUE(field.Same(original, back)) << "slot " << slot << ": " << field.Name;
        }
    }
}

TEST_F(ResultsExportTest, CsvNumbersAreTheEngineResults)
{
    TCsvTable table;
    QString error;
    ASSERT_TRUE(ParseCsv(QString::fromUtf8(SystemsSheetCsv(Sheet())), table, error));
    ASSERT_EQ(table.rows.size(), 4); // header, two systems, totals
    const QStringList &header = table.rows.first();
    const auto cell = [&](int row, const QString &name) {
        for (int c = 0; c < header.size(); ++c) {
            if (header.at(c).startsWith(name + QStringLiteral(" (")))
                return table.rows.at(row).at(c);
        }
        ADD_FAILURE() << "no column " << name.toStdString();
        return QString();
    };
    // Case indices passed to the engine's per-case result methods; the export's present and drive
    // columns must equal what these return.
    constexpr int Present = 3;
    constexpr int Drive = 1;
    TNrxEnergyProjectAnalysis &analysis = world_.analysis;
    for (int slot = 1; slot <= 2; ++slot) {
        // Applies the slot's parameters before its engine results are read, so the figures
        // compared come from the current inputs.
        analysis.ApplySystemParameters(slot);
        const TNrxEnergySystemAnalysis &system = *analysis.System(slot);
        // The row index equals the slot because row 0 is the header.
        EXPECT_DOUBLE_EQ(cell(slot, ResultColumn::EnergyPresent).toDouble(),
                         system.AnnualEnergyAllUnits(Present));
        EXPECT_DOUBLE_EQ(cell(slot, ResultColumn::EnergyDrive).toDouble(),
                         system.AnnualEnergyAllUnits(Drive));
        EXPECT_DOUBLE_EQ(cell(slot, ResultColumn::EnergySaved).toDouble(),
                         system.EnergySavingsAllUnits(Present));
        EXPECT_DOUBLE_EQ(cell(slot, ResultColumn::TotalSavings).toDouble(),
                         system.TotalSavingsAllUnits(Present));
        EXPECT_DOUBLE_EQ(cell(slot, ResultColumn::Co2Saved).toDouble(),
                         system.Co2SavingsAllUnits(Present));
        EXPECT_DOUBLE_EQ(cell(slot, ResultColumn::Payback).toDouble(), system.Payback(Present));
    }
    // Row 3 is the totals row; the project totals are compared with the analysis, not with a sum
    // of the rows.
    EXPECT_EQ(table.rows.at(3).first(), QStringLiteral("Total"));
    EXPECT_DOUBLE_EQ(cell(3, ResultColumn::EnergySaved).toDouble(),
                     analysis.EnergySavingsTotal(Present));
    EXPECT_DOUBLE_EQ(cell(3, ResultColumn::CostSavings).toDouble(),
                     analysis.CostSavingsTotal(Present));
    EXPECT_TRUE(header.contains(QStringLiteral("Annual Energy Present (kWh)")));
    // The motor power as the project file holds it, in HP in any project.
    EXPECT_TRUE(header.contains(QStringLiteral("MHP (HP)")));
}

// Projects in other currencies and weight units under one header: each row names its
// currency and CO2 unit, the headers name none, and import skips both columns.
TEST_F(ResultsExportTest, SeveralProjectsNameTheirUnitsOnEachRow)
{
    // The same project object is appended twice, as "Dollars" and then as "Kronor". Its globals
    // change in between, so each block of rows takes the units in force when it was appended.
    TSystemsSheet sheet;
    TCashFlowSheet cashFlow;
    AppendSystemsRows(sheet, {QStringLiteral("Dollars"), &world_.project, &world_.analysis}, true);
    AppendCashFlowRows(cashFlow, {QStringLiteral("Dollars"), &world_.project, &world_.analysis},
                       true);
    // Currency mode 3 with a custom currency gives "kr" on the Kronor rows, and dimension mode 1
    // gives "Kg", as the checks of row 5 below show.
    world_.project.Globals.CurrencyMode = 3;
    world_.project.Globals.CustomCurrency = QStringLiteral("kr");
    world_.project.Globals.DimensionMode = 1;
    AppendSystemsRows(sheet, {QStringLiteral("Kronor"), &world_.project, &world_.analysis}, true);
    AppendCashFlowRows(cashFlow, {QStringLiteral("Kronor"), &world_.project, &world_.analysis},
                       true);

    TCsvTable table;
    QString error;
    ASSERT_TRUE(ParseCsv(QString::fromUtf8(SystemsSheetCsv(sheet)), table, error));
    const QStringList &header = table.rows.first();
    // With the true flag, the columns Project, Currency and CO2 Unit come first, followed by the
    // system name column, whose first row holds the fan's name.
    EXPECT_EQ(header.mid(0, 4), (QStringList{QStringLiteral("Project"), QStringLiteral("Currency"),
                                             QStringLiteral("CO2 Unit"), QStringLiteral("APP")}));
    // Money and CO2 headers carry no unit, because the unit differs between rows; kWh is the same
    // in every project and stays in its header.
    for (const QString &name : {QStringLiteral("Energy Cost Savings"),
                                QStringLiteral("Total Savings"), QStringLiteral("CO2 Saved")})
        EXPECT_TRUE(header.contains(name)) << name.toStdString();
    EXPECT_TRUE(header.contains(QStringLiteral("Annual Energy Saved (kWh)")));
    // 1 header + 2 projects x (2 systems + 1 totals row) = 7 rows.
    ASSERT_EQ(table.rows.size(), 7); // header, two systems and totals for each project
    const auto units = [&](int row) { return table.rows.at(row).mid(0, 4); };
    EXPECT_EQ(units(1),
              (QStringList{QStringLiteral("Dollars"), QStringLiteral("$"), QStringLiteral("Lbs"),
                           QStringLiteral("Fan, \"north\" roof")}));
    EXPECT_EQ(units(3), (QStringList{QStringLiteral("Dollars"), QStringLiteral("$"),
                                     QStringLiteral("Lbs"), QStringLiteral("Total")}));
    EXPECT_EQ(units(5), (QStringList{QStringLiteral("Kronor"), QStringLiteral("kr"),
                                     QStringLiteral("Kg"), QStringLiteral("Pump 2")}));
    // The cash flow sheet names its currency in column 1 too, and its money headers such as
    // "Initial" carry no unit.
    EXPECT_EQ(cashFlow.columns[1].header, QStringLiteral("Currency"));
    EXPECT_EQ(cashFlow.columns[4].header, QStringLiteral("Initial"));
    EXPECT_EQ(cashFlow.rows.back()[1].text, QStringLiteral("kr"));

    // Into a project in dollars, the rows in kronor are named.
    TSystemsImportOptions options;
    // The target project uses "$", so the rows in kr do not match it.
    options.currency = QStringLiteral("$");
    const TSystemsImportResult imported = ImportSystems(SystemsSheetCsv(sheet), options);
    ASSERT_TRUE(imported.Ok()) << imported.error.toStdString();
    EXPECT_EQ(imported.warnings,
              QStringList{QStringLiteral("ROW 5 (and 1 more rows) names the currency kr, the "
                                         "project's is $: its amounts are taken as they are, "
                                         "without conversion.")});
    // Four systems from two projects; neither totals row becomes a system.
    EXPECT_EQ(imported.systems.size(), 4u);
}

TEST_F(ResultsExportTest, APaybackThatNeverHappensIsEmpty)
{
    // A price of 1,000,000 with zero operating hours in the selected hours mode means the fan
    // never earns its cost back.
    world_.analysis.System(1)->SetDrivePrice(1000000);
    world_.analysis.System(1)->SetHoursPerYear(0);
    world_.analysis.System(1)->SetHoursSelection(1);
    const TSystemsSheet sheet = Sheet();
    // The simple and the discounted payback, and the rate of return: none of them exist.
    for (const QString &name :
         {QStringLiteral("Simple Payback (years)"), QStringLiteral("Discounted Payback (years)"),
          QStringLiteral("Internal Rate of Return (%)")}) {
        // Looks up the column by its exact header; the ASSERT makes sure the index taken from it
        // is valid before it is used.
        const auto column = std::find_if(sheet.columns.begin(), sheet.columns.end(),
                                         [&](const TExportColumn &c) { return c.header == name; });
        ASSERT_NE(column, sheet.columns.end()) << name.toStdString();
        const auto index = static_cast<std::size_t>(column - sheet.columns.begin());
        // The fan's row is the first one. Its cells are of kind Empty, not numbers such as 0, so a
        // reader cannot take them for real values.
        EXPECT_EQ(sheet.rows.front().at(index).kind, TExportValue::TKind::Empty)
            << name.toStdString();
    }
}

// Restores the program's economics settings when a test ends.
class TEconomicsGuard
{
public:
    // The snapshot is taken by the initializer of saved_ when the guard is constructed. The guard
    // must therefore be declared before the settings are changed.
    TEconomicsGuard() = default;
    // Runs on every exit from the test, including a failed ASSERT, so the next tests see the
    // original settings.
    ~TEconomicsGuard() { ProgramSetup().SetEconomics(saved_); }
    TEconomicsGuard(const TEconomicsGuard &) = delete;
    TEconomicsGuard &operator=(const TEconomicsGuard &) = delete;

private:
    TEconomicsSettings saved_ = ProgramSetup().Economics();
};

TEST_F(ResultsExportTest, LifeCycleFiguresFollowTheSimplePayback)
{
    TEconomicsGuard guard;
    // The first value, 8, matches the eight years in the cash flow headers checked below.
    const TEconomicsSettings settings{8, 4, 3};
    ProgramSetup().SetEconomics(settings);
    const TSystemsSheet sheet = Sheet();
    const std::size_t count = sheet.columns.size();
    // The four life-cycle columns close every row, with the simple payback first and the
    // discounted payback last.
    EXPECT_EQ(sheet.columns[count - 4].header, QStringLiteral("Simple Payback (years)"));
    EXPECT_EQ(sheet.columns[count - 3].header, QStringLiteral("Net Present Value ($)"));
    EXPECT_EQ(sheet.columns[count - 2].header, QStringLiteral("Internal Rate of Return (%)"));
    EXPECT_EQ(sheet.columns[count - 1].header, QStringLiteral("Discounted Payback (years)"));
    // Compares with exact equality, so the export must store the engine's doubles unrounded. Irr
    // and DiscountedPayback are optional, and these inputs must produce both.
    const auto expectRow = [&](const TExportRow &row, const TLifeCycleEconomics &e) {
        ASSERT_EQ(row.size(), count);
        EXPECT_EQ(row[count - 3].number, e.Npv);
        ASSERT_TRUE(e.Irr && e.DiscountedPayback);
        EXPECT_EQ(row[count - 2].number, *e.Irr);
        EXPECT_EQ(row[count - 1].number, *e.DiscountedPayback);
    };
    for (int slot = 1; slot <= 2; ++slot) {
        SCOPED_TRACE(slot);
        expectRow(sheet.rows.at(static_cast<std::size_t>(slot - 1)),
                  SystemEconomics(*world_.analysis.System(slot), settings));
    }
    // The last row holds the totals and is compared with the project-wide economics.
    expectRow(sheet.rows.back(), ProjectEconomics(world_.analysis, settings));

    // The cash flow sheet: "Total" is years 1 to 5 on every row; the later years follow
    // it, and the life-cycle total ends the row under its own heading.
    TCashFlowSheet cashFlow;
    AppendCashFlowRows(cashFlow, {QString(), &world_.project, &world_.analysis}, false);
    QStringList headers;
    for (const TExportColumn &column : cashFlow.columns)
        headers << column.header;
    // The first two columns are labels; the money columns start at index 2.
    EXPECT_EQ(headers.mid(2),
              (QStringList{QStringLiteral("Initial ($)"), QStringLiteral("Year 1 ($)"),
                           QStringLiteral("Year 2 ($)"), QStringLiteral("Year 3 ($)"),
                           QStringLiteral("Year 4 ($)"), QStringLiteral("Year 5 ($)"),
                           QStringLiteral("Total ($)"), QStringLiteral("Year 6 ($)"),
                           QStringLiteral("Year 7 ($)"), QStringLiteral("Year 8 ($)"),
                           QStringLiteral("Life-Cycle Total ($)")}));
    const TExportRow &project = cashFlow.rows.back();
    ASSERT_EQ(project.size(), headers.size());
    EXPECT_EQ(project[0].text, QStringLiteral("Project"));
    EXPECT_EQ(project[1].text, QStringLiteral("Life-Cycle Cash Flow"));
    const std::vector<double> flows = ProjectEconomics(world_.analysis, settings).CashFlows;
    double fiveYears = 0;
    double total = 0;
    // t = 0 is Initial in column 2, and years 1 to 5 take columns 3 to 7. "Total" sits in column 8
    // and pushes years 6 to 8 one place right; for example t = 6 goes to 3 + 6 = 9.
    for (std::size_t t = 0; t <= 8; ++t) {
        fiveYears += t > 0 && t <= 5 ? flows[t] : 0;
        // Neither sum includes the initial flow at t = 0.
        total += t > 0 ? flows[t] : 0;
        const std::size_t column = t <= 5 ? 2 + t : 3 + t;
        EXPECT_EQ(project[column].number, flows[t]) << "year " << t;
    }
    EXPECT_DOUBLE_EQ(project[8].number, fiveYears);
    EXPECT_DOUBLE_EQ(project.back().number, total);
    // The five-year rows: their own total, the later years and the life-cycle total empty.
    const TExportRow &savings = cashFlow.rows[cashFlow.rows.size() - 5];
    EXPECT_EQ(savings[1].text, QStringLiteral("Energy Savings"));
    double savedFiveYears = 0;
    // Columns 3 to 7 are years 1 to 5; column 8 must hold their sum.
    for (std::size_t column = 3; column <= 7; ++column)
        savedFiveYears += savings[column].number;
    EXPECT_DOUBLE_EQ(savings[8].number, savedFiveYears);
    for (std::size_t column = 9; column < savings.size(); ++column)
        EXPECT_EQ(savings[column].kind, TExportValue::TKind::Empty) << column;
}

// The Project sheet shows the utility's values as step 2 shows them.
TEST_F(ResultsExportTest, ProjectSheetShowsValuesAsTheProjectDoes)
{
    // The rates are set as floats. 0.12f widened to a double is not 0.12, so the exact checks
    // below pass only if the export rounds each value to its decimals: 0.12 to 2 and 0.0873 to 4.
    world_.project.Utility.UtilityRate = 0.12f;
    world_.project.Utility.UtilityAlternateRate = 0.0873f;
    // Rebuilds the project sheet on every call, so each later edit of the customer's telephone is
    // read again. Returns cell 1 of the first row whose first cell is the name.
    const auto row = [&](const QString &name) {
        TProjectSheet sheet;
        AppendProjectRows(sheet, {QString(), &world_.project, &world_.analysis});
        for (const TExportRow &r : sheet.rows) {
            if (!r.empty() && r[0].text == name)
                return r.at(1);
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return TExportValue();
    };
    const TExportValue rate = row(QStringLiteral("Cost per kWh"));
    EXPECT_EQ(rate.number, 0.12);
    EXPECT_EQ(rate.decimals, 2);
    const TExportValue alternate = row(QStringLiteral("Alternate Rate"));
    EXPECT_EQ(alternate.number, 0.0873);
    EXPECT_EQ(alternate.decimals, 4);

    // Area code and number are joined with a space only when both are present; an empty part
    // leaves no stray space.
    const struct
    {
        const char *area;
        const char *number;
        const char *shown;
    } telephones[] = {
        {"", "", ""},
        {"555", "", "555"},
        {"", "123 4567", "123 4567"},
        {"555", "123 4567", "555 123 4567"},
    };
    for (const auto &t : telephones) {
        world_.project.Customer.TelArea = QString::fromLatin1(t.area);
        world_.project.Customer.TelNum = QString::fromLatin1(t.number);
        EXPECT_EQ(row(QStringLiteral("Telephone")).text, QString::fromLatin1(t.shown));
    }
}

} // namespace

/*
 * Builds the tables of a results export as rows of typed values under typed columns: systems with
 * their inputs and results, cash flows, and project details. It also turns the systems table into
 * CSV text. The append functions can be called once per project on the same sheet, because columns
 * are only created while the sheet has none. With projectColumn, each row starts with the
 * project's label and units, so projects with different currencies can share one header. Systems
 * are visited in the project's saved order, and ApplySystemParameters is called on the analysis
 * before each system's results are read.
 */
#include "workspace/exchange/ResultsExport.h"

#include "engine/LifeCycleEconomics.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystemFields.h"
#include "engine/NumberText.h"
#include "project/ParameterDefinitions.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "workspace/exchange/SystemColumns.h"
#include "workspace/exchange/SystemsCsv.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// These are the method arguments passed to the analysis getters. "Present", savings and cost
// figures use PresentMethod; the drive energy and CO2 figures use DriveMethod.
constexpr int DriveMethod = 1;
constexpr int PresentMethod = 3;
// Cash-flow getters are asked for columns 1 to 7, giving one value for each header from "Initial"
// through "Total".
constexpr int FirstYearColumn = 1;
constexpr int TotalColumn = 7;
// The years of the payback table.
constexpr std::size_t FiveYears = 5;
const QString LifeCycleTotalHeader = QStringLiteral("Life-Cycle Total");

// For example, Unit("Payback", "years") gives "Payback (years)".
QString Unit(const QString &name, const QString &unit)
{
    return name + QStringLiteral(" (") + unit + u')';
}

TExportColumn InputColumn(const TSystemColumn &column)
{
    // Text and label-list inputs export as text. A real input takes its decimals range from the
    // parameter definitions, and becomes whole when at most zero decimals are allowed. Any other
    // format is whole.
    switch (column.key->Format) {
    case TItemKeyFormat::Text:
    case TItemKeyFormat::LabelList:
        return {column.name, TColumnFormat::Text, 0};
    case TItemKeyFormat::Real: {
        const TDecimalsRange decimals = ParameterDecimalsRange(column.key->Entry);
        // The motor power as the project file holds it, in HP whatever the project's unit,
        // so that it imports back to the same value.
        const QString header = column.key->Key == TItemKey::MHP
                                   ? Unit(column.name, QStringLiteral("HP"))
                                   : column.name;
        return {header, decimals.most == 0 ? TColumnFormat::Whole : TColumnFormat::Decimals,
                decimals.fewest, decimals.most};
    }
    default:
        return {column.name, TColumnFormat::Whole, 0};
    }
}

TExportValue InputValue(const TSystemColumn &column, const TNrxEnergySystem &system)
{
    // Amounts are rounded with the same decimals range that InputColumn gives the column, so the
    // cell matches the project file.
    const TSystemFieldInfo &field = SystemFieldInfo(*column.key->Field);
    switch (field.Kind) {
    case TSystemFieldKind::Text:
        return TExportValue::Text(QString::fromStdString(field.Text(system, column.point)));
    case TSystemFieldKind::Amount:
        // As the project file holds it.
        return TExportValue::Number(
            ParameterDecimalsRange(column.key->Entry).Rounded(field.Amount(system, column.point)));
    default:
        return TExportValue::Number(field.Integer(system, column.point));
    }
}

// The columns of the inputs this build keeps; the others neither reach a project file
// nor come back from an import.
std::vector<TSystemColumn> InputColumns()
{
    // The header and every row call this function, so input cells and input columns always come in
    // the same order and number.
    std::vector<TSystemColumn> columns;
    for (const TSystemColumn &column : SystemColumns()) {
        if (!IsItemKeySkipped(*column.key))
            columns.push_back(column);
    }
    return columns;
}

struct TResultColumns
{
    QString kWh = QStringLiteral("kWh");
    QString currency;
    QString weight;
};

TResultColumns Units(const TProject &project)
{
    // DimensionMode 1 gives kilograms, matching "Metric" on the project sheet; any other mode
    // gives pounds.
    return {QStringLiteral("kWh"), project.CurrencySymbol(),
            project.Globals.DimensionMode == 1 ? QStringLiteral("Kg") : QStringLiteral("Lbs")};
}

// A payback that never happens stays empty.
TExportValue Years(double years)
{
    // Both an infinite payback and NaN leave the cell empty.
    return std::isfinite(years) ? TExportValue::Number(years) : TExportValue();
}

// A figure that does not exist (no rate of return, no payback within the period) stays
// empty.
TExportValue Optional(const std::optional<double> &value)
{
    return value ? TExportValue::Number(*value) : TExportValue();
}

// The life-cycle columns that follow the simple payback: NPV, IRR, discounted payback.
constexpr std::size_t LifeCycleColumnCount = 3;

void AppendLifeCycle(TExportRow &row, const TLifeCycleEconomics &economics)
{
    // Always appends exactly LifeCycleColumnCount cells, so rows stay aligned whether or not IRR
    // and discounted payback exist.
    row.push_back(TExportValue::Number(economics.Npv));
    row.push_back(Optional(economics.Irr));
    row.push_back(Optional(economics.DiscountedPayback));
}

std::vector<int> SlotOrder(const TExportedProject &exported)
{
    // Keeps the positive, valid slots of SystemOrder in their saved order. When none qualify, for
    // example with an empty order, it falls back to slots 1 to SystemCount.
    std::vector<int> order;
    for (const int slot : exported.project->SystemOrder) {
        if (slot > 0 && exported.analysis->IsValidSlot(slot))
            order.push_back(slot);
    }
    if (order.empty()) {
        for (int slot = 1; slot <= exported.analysis->SystemCount(); ++slot)
            order.push_back(slot);
    }
    return order;
}

} // namespace

void AppendSystemsRows(TSystemsSheet &sheet, const TExportedProject &exported, bool projectColumn)
{
    const TResultColumns units = Units(*exported.project);
    // The columns are lead columns (only with projectColumn), then inputs, then nine result
    // figures, payback, and three life-cycle columns.
    if (sheet.columns.empty()) {
        // Projects under one header may differ in currency and weight unit: each row then
        // names its own, and the headers name none.
        const auto unit = [&](const QString &name, const QString &text) {
            // Only money and weight headers drop their unit for multi-project sheets; kWh, years
            // and % never vary, so they keep it.
            return projectColumn ? name : Unit(name, text);
        };
        if (projectColumn) {
            sheet.columns.push_back({ResultColumn::Project, TColumnFormat::Text, 0});
            sheet.columns.push_back({ResultColumn::Currency, TColumnFormat::Text, 0});
            sheet.columns.push_back({ResultColumn::Co2Unit, TColumnFormat::Text, 0});
        }
        for (const TSystemColumn &column : InputColumns())
            sheet.columns.push_back(InputColumn(column));
        const std::vector<TExportColumn> results = {
            {Unit(ResultColumn::EnergyPresent, units.kWh), TColumnFormat::Energy, 0},
            {Unit(ResultColumn::EnergyDrive, units.kWh), TColumnFormat::Energy, 0},
            {Unit(ResultColumn::EnergySaved, units.kWh), TColumnFormat::Energy, 0},
            {unit(ResultColumn::CostSavings, units.currency), TColumnFormat::Money, 2},
            {unit(ResultColumn::DemandSavings, units.currency), TColumnFormat::Money, 2},
            {unit(ResultColumn::TotalSavings, units.currency), TColumnFormat::Money, 2},
            {unit(ResultColumn::Co2Present, units.weight), TColumnFormat::Energy, 0},
            {unit(ResultColumn::Co2Drive, units.weight), TColumnFormat::Energy, 0},
            {unit(ResultColumn::Co2Saved, units.weight), TColumnFormat::Energy, 0},
            {Unit(ResultColumn::Payback, QStringLiteral("years")), TColumnFormat::Years, 1},
            {unit(ResultColumn::Npv, units.currency), TColumnFormat::Money, 2},
            {Unit(ResultColumn::Irr, QStringLiteral("%")), TColumnFormat::Years, 1},
            {Unit(ResultColumn::DiscountedPayback, QStringLiteral("years")), TColumnFormat::Years,
             1},
        };
        sheet.columns.insert(sheet.columns.end(), results.begin(), results.end());
    }
    const auto lead = [&](TExportRow &row) {
        if (!projectColumn)
            return;
        row.push_back(TExportValue::Text(exported.label));
        row.push_back(TExportValue::Text(units.currency));
        row.push_back(TExportValue::Text(units.weight));
    };

    TNrxEnergyProjectAnalysis &analysis = *exported.analysis;
    const TEconomicsSettings &economics = ProgramSetup().Economics();
    double demandTotal = 0;
    // Each system's row follows the header's order: lead, inputs, nine figures, payback, then the
    // life-cycle trio.
    for (const int slot : SlotOrder(exported)) {
        analysis.ApplySystemParameters(slot);
        const TNrxEnergySystemAnalysis &system = *analysis.System(slot);
        TExportRow row;
        lead(row);
        for (const TSystemColumn &column : InputColumns())
            row.push_back(InputValue(column, system));
        // The demand total is summed here from each system's own figure; the other totals come
        // from the analysis.
        demandTotal += system.DemandSavingsAllUnits(PresentMethod);
        for (const double value :
             {system.AnnualEnergyAllUnits(PresentMethod), system.AnnualEnergyAllUnits(DriveMethod),
              system.EnergySavingsAllUnits(PresentMethod),
              system.CostSavingsAllUnits(PresentMethod),
              system.DemandSavingsAllUnits(PresentMethod),
              system.TotalSavingsAllUnits(PresentMethod), system.AnnualCo2AllUnits(PresentMethod),
              system.AnnualCo2AllUnits(DriveMethod), system.Co2SavingsAllUnits(PresentMethod)})
            row.push_back(TExportValue::Number(value));
        row.push_back(Years(system.Payback(PresentMethod)));
        AppendLifeCycle(row, SystemEconomics(system, economics));
        sheet.rows.push_back(std::move(row));
    }

    // The totals: the name column says so, the inputs stay empty.
    TExportRow totals;
    lead(totals);
    totals.push_back(TExportValue::Text(QStringLiteral("Total")));
    // The row is padded with empty cells up to the first result column. For example, with three
    // lead columns and 20 inputs there are 36 columns; 36 - 10 - 3 = 23, so the figures start at
    // column 23, like the system rows. "Total" lands in the first input column.
    totals.resize(sheet.columns.size() - 10 - LifeCycleColumnCount);
    for (const double value :
         {analysis.AnnualEnergyTotal(PresentMethod), analysis.AnnualEnergyTotal(DriveMethod),
          analysis.EnergySavingsTotal(PresentMethod), analysis.CostSavingsTotal(PresentMethod),
          demandTotal, analysis.TotalSavingsTotal(PresentMethod),
          analysis.AnnualCo2Total(PresentMethod), analysis.AnnualCo2Total(DriveMethod),
          analysis.Co2SavingsTotal(PresentMethod)})
        totals.push_back(TExportValue::Number(value));
    totals.push_back(Years(analysis.PaybackTotal(PresentMethod)));
    AppendLifeCycle(totals, ProjectEconomics(analysis, economics));
    // totalsRows records the index this totals row will have in sheet.rows.
    sheet.totalsRows.push_back(sheet.rows.size());
    sheet.rows.push_back(std::move(totals));
}

void AppendCashFlowRows(TCashFlowSheet &sheet, const TExportedProject &exported, bool projectColumn)
{
    const QString currency = exported.project->CurrencySymbol();
    const TEconomicsSettings &economics = ProgramSetup().Economics();
    // The columns are lead, System, Item, Initial, Year 1 to 5, Total, Year 6 to the first
    // project's economics.Years, and the life-cycle total. With five or fewer years, no extra year
    // columns appear.
    if (sheet.columns.empty()) {
        // As in the systems table, several projects name their currency on each row.
        const auto money = [&](const QString &name) {
            return TExportColumn{projectColumn ? name : Unit(name, currency), TColumnFormat::Money,
                                 2};
        };
        if (projectColumn) {
            sheet.columns.push_back({ResultColumn::Project, TColumnFormat::Text, 0});
            sheet.columns.push_back({ResultColumn::Currency, TColumnFormat::Text, 0});
        }
        sheet.columns.push_back({QStringLiteral("System"), TColumnFormat::Text, 0});
        sheet.columns.push_back({QStringLiteral("Item"), TColumnFormat::Text, 0});
        sheet.columns.push_back(money(QStringLiteral("Initial")));
        for (int year = 1; year <= 5; ++year)
            sheet.columns.push_back(money(QStringLiteral("Year %1").arg(year)));
        // "Total" is the five-year table's: years 1 to 5 on every row.
        sheet.columns.push_back(money(QStringLiteral("Total")));
        // The life-cycle flows beyond year 5 follow it, and their own total ends the row.
        for (int year = 6; year <= economics.Years; ++year)
            sheet.columns.push_back(money(QStringLiteral("Year %1").arg(year)));
        sheet.columns.push_back(money(LifeCycleTotalHeader));
    }
    using TSystemGetter = double (TNrxEnergySystemAnalysis::*)(int, int) const;
    using TProjectGetter = double (TNrxEnergyProjectAnalysis::*)(int, int) const;
    struct TItem
    {
        const char16_t *name;
        TSystemGetter system;
        TProjectGetter project;
    };
    // Each label pairs a per-system getter with the project-wide getter for the same item, so
    // system and project blocks list the same six items.
    static const TItem items[] = {
        {u"Equipment Cost", &TNrxEnergySystemAnalysis::EquipmentCostColumnAllUnits,
         &TNrxEnergyProjectAnalysis::EquipmentCostTotal},
        {u"Installation Cost", &TNrxEnergySystemAnalysis::InstallationCostColumnAllUnits,
         &TNrxEnergyProjectAnalysis::InstallationCostTotal},
        {u"Energy Savings", &TNrxEnergySystemAnalysis::EnergySavingsColumnAllUnits,
         &TNrxEnergyProjectAnalysis::EnergySavingsColumnTotal},
        {u"Demand Savings", &TNrxEnergySystemAnalysis::DemandSavingsColumnAllUnits,
         &TNrxEnergyProjectAnalysis::DemandSavingsColumnTotal},
        {u"Rebates", &TNrxEnergySystemAnalysis::RebatesColumnAllUnits,
         &TNrxEnergyProjectAnalysis::RebatesTotal},
        {u"Net Cash Flow", &TNrxEnergySystemAnalysis::NetCashFlowColumnAllUnits,
         &TNrxEnergyProjectAnalysis::NetCashFlowTotal},
    };
    TNrxEnergyProjectAnalysis &analysis = *exported.analysis;
    const auto lead = [&](TExportRow &row, const QString &owner, const QString &item) {
        if (projectColumn) {
            row.push_back(TExportValue::Text(exported.label));
            row.push_back(TExportValue::Text(currency));
        }
        row.push_back(TExportValue::Text(owner));
        row.push_back(TExportValue::Text(item));
    };
    // Each owner gets the six item rows and then one life-cycle row. Systems come first, then a
    // "Project" block built from the project totals.
    const auto append = [&](const QString &owner, const auto &value,
                            const TLifeCycleEconomics &lifeCycle) {
        for (const TItem &item : items) {
            TExportRow row;
            lead(row, owner, QString::fromUtf16(item.name));
            for (int column = FirstYearColumn; column <= TotalColumn; ++column)
                row.push_back(TExportValue::Number(value(item, column)));
            // The seven getter values fill "Initial" through "Total". The resize leaves the later
            // year columns and the life-cycle total empty on item rows.
            row.resize(sheet.columns.size());
            sheet.rows.push_back(std::move(row));
        }
        // Year 0 under "Initial", each year under its own, the sum of years 1 to 5 under
        // "Total" as on the rows above, and the sum of years 1 to N at the end.
        const std::vector<double> &flows = lifeCycle.CashFlows;
        TExportRow row;
        lead(row, owner, QStringLiteral("Life-Cycle Cash Flow"));
        // initial is the index of "Initial", which follows the lead cells.
        const std::size_t initial = row.size();
        row.resize(sheet.columns.size());
        double fiveYears = 0;
        double lifeCycleTotal = 0;
        for (std::size_t t = 0; t < flows.size(); ++t) {
            // Year t's column: after "Total" from year 6 on.
            const std::size_t column = initial + t + (t > FiveYears ? 1 : 0);
            // Flows beyond the header's columns are dropped. This happens with a project that has
            // more life-cycle years than the first project appended.
            if (column < row.size())
                row[column] = TExportValue::Number(flows[t]);
            if (t > 0 && t <= FiveYears)
                fiveYears += flows[t];
            if (t > 0)
                lifeCycleTotal += flows[t];
        }
        // initial + 6 is the five-year "Total" column, and the last column holds the sum of years
        // 1 to N.
        row[initial + FiveYears + 1] = TExportValue::Number(fiveYears);
        row.back() = TExportValue::Number(lifeCycleTotal);
        sheet.rows.push_back(std::move(row));
    };
    for (const int slot : SlotOrder(exported)) {
        analysis.ApplySystemParameters(slot);
        const TNrxEnergySystemAnalysis &system = *analysis.System(slot);
        // An unnamed system is labelled by its slot, for example "System 3".
        const QString name = QString::fromStdString(system.SystemName());
        append(
            name.isEmpty() ? QStringLiteral("System %1").arg(slot) : name,
            [&](const TItem &item, int column) {
                return (system.*item.system)(PresentMethod, column);
            },
            SystemEconomics(system, economics));
    }
    append(
        QStringLiteral("Project"),
        [&](const TItem &item, int column) {
            return (analysis.*item.project)(PresentMethod, column);
        },
        ProjectEconomics(analysis, economics));
}

void AppendProjectRows(TProjectSheet &sheet, const TExportedProject &exported)
{
    const TProject &project = *exported.project;
    const TCustomerInfo &c = project.Customer;
    const TUtilityInfo &u = project.Utility;
    const auto text = [&](const QString &name, const QString &value) {
        // Each project row is two cells, a name and a value. The empty row pushed at the end
        // separates one project's block from the next.
        sheet.rows.push_back({TExportValue::Text(name), TExportValue::Text(value)});
    };
    const auto number = [&](const QString &name, double value) {
        sheet.rows.push_back({TExportValue::Text(name), TExportValue::Number(value)});
    };
    // A typed amount as its field shows it: the rates are single precision, whose 0.12
    // would otherwise read 0.119999997317791.
    const auto amount = [&](const QString &name, int parameter, double value) {
        const TDecimalsRange decimals = ParameterDecimalsRange(parameter);
        const double shown = decimals.Rounded(value);
        sheet.rows.push_back(
            {TExportValue::Text(name), TExportValue::Number(shown, decimals.For(shown))});
    };
    // The label row is written only when a label was given.
    if (!exported.label.isEmpty())
        text(ResultColumn::Project, exported.label);
    text(QStringLiteral("Project Name"), c.ProjectName);
    text(QStringLiteral("Contact"), c.Contact);
    text(QStringLiteral("Company"), c.Company);
    text(QStringLiteral("Title"), c.Title);
    text(QStringLiteral("Address"), c.Address);
    text(QStringLiteral("City"), c.City);
    text(QStringLiteral("State"), c.StateCode);
    text(QStringLiteral("Zip"), c.Zip);
    text(QStringLiteral("Country"), c.Country);
    // Area code and number are trimmed and empty parts dropped, so a missing area code yields just
    // the number, with no leading space.
    QStringList telephone{c.TelArea.trimmed(), c.TelNum.trimmed()};
    telephone.removeAll(QString());
    text(QStringLiteral("Telephone"), telephone.join(u' '));
    text(QStringLiteral("Fax"), c.FaxNum);
    text(QStringLiteral("E-mail"), c.Email);
    text(QStringLiteral("Utility Name"), u.UtilityName);
    amount(QStringLiteral("Cost per kWh"), ParameterId::UtilityRate, u.UtilityRate);
    amount(QStringLiteral("Alternate Rate"), ParameterId::UtilityAlternateRate,
           u.UtilityAlternateRate);
    amount(QStringLiteral("Demand Charge"), ParameterId::DemandCharge, u.DemandCharge);
    // A unit of 1 shows as kVA; any other value shows as kW.
    text(QStringLiteral("Demand Charge Unit"),
         u.DemandChargeUnit == 1 ? QStringLiteral("kVA") : QStringLiteral("kW"));
    amount(QStringLiteral("Utility Rebate"), ParameterId::IncentiveRebate,
           exported.analysis->IncentiveRebate());
    text(QStringLiteral("Currency"), project.CurrencySymbol());
    text(QStringLiteral("Power Unit"),
         exported.analysis->PowerUnitKw() ? QStringLiteral("kW") : QStringLiteral("HP"));
    text(QStringLiteral("Units"),
         project.Globals.DimensionMode == 1 ? QStringLiteral("Metric") : QStringLiteral("English"));
    number(QStringLiteral("Systems"), exported.analysis->SystemCount());
    sheet.rows.push_back({});
}

int TExportColumn::DecimalsFor(double value) const
{
    // The decimals shown are worked out from the column's fewest and most decimals for this
    // particular value.
    return ShownDecimals(value, decimals, mostDecimals);
}

QString ExportNumberText(double value, const TExportColumn &column)
{
    switch (column.format) {
    case TColumnFormat::Whole:
        // llround rounds halves away from zero, so 2.5 prints as "3". RoundHalfToEven, used when
        // storing, would give 2.
        return QString::number(std::llround(value));
    case TColumnFormat::Decimals:
        return QString::number(value, 'f', column.DecimalsFor(value));
    default:
        // Results keep every digit, so that they read back as the same numbers; a
        // spreadsheet rounds what it shows.
        return QString::number(value, 'g', 17);
    }
}

QByteArray SystemsSheetCsv(const TSystemsSheet &sheet)
{
    // Row cell i is formatted by column i, so a row may not be longer than the columns. Empty
    // values, and rows that are shorter than the header, give empty or fewer fields.
    QStringList header;
    for (const TExportColumn &column : sheet.columns)
        header.append(column.header);
    QString text = CsvRow(header);
    for (const TExportRow &row : sheet.rows) {
        QStringList fields;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const TExportValue &value = row[i];
            if (value.kind == TExportValue::TKind::Text)
                fields.append(value.text);
            else if (value.kind == TExportValue::TKind::Number)
                fields.append(ExportNumberText(value.number, sheet.columns[i]));
            else
                fields.append(QString());
        }
        text += CsvRow(fields);
    }
    // The CSV text is returned encoded as UTF-8.
    return text.toUtf8();
}

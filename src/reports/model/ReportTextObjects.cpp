/*
 * Maps each named text object of a report layout to where its text comes from and when it is
 * filled, in a table built once on first use. A caller finds an object by name with
 * FindReportTextObject, which looks in this table, then at the static head's object, then among
 * the demand savings row's objects. ReportTextObjectText then gives its text. That text is read at
 * call time from the workspace, so it follows whatever system and settings the workspace shows at
 * that moment, and it is empty whenever the object's condition fails.
 */
#include "reports/model/ReportTextObjects.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterDefinitions.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "reports/model/ReportPaybackRows.h"
#include "reports/model/ReportWorkspace.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/results/ResultTexts.h"
#include "workspace/results/Results.h"

namespace {

using Source = TTextObjectSource;
using Condition = TTextObjectCondition;

// The project incentive's interval: 0 yearly, 1 one-time.
constexpr int YearlyInterval = 0;
constexpr int OneTimeInterval = 1;

// One result label shared by the expenses total and both total-project-cost objects, so all three
// print the same text.
const QString ProjectExpenses =
    QStringLiteral("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj");

// Leaves the label empty. `number` matters only for CurrencyParameter objects, where it is the
// parameter id, and is 0 otherwise.
TReportTextObject Object(const QString &name, Source source, int number = 0,
                         Condition condition = Condition::Always)
{
    return {name, source, QString(), number, condition};
}

// A result-text object that is always filled; `label` names the result text that SourceText reads.
TReportTextObject Result(const QString &name, const QString &label)
{
    return {name, Source::ResultText, label, 0, Condition::Always};
}

// The order here is the order of ReportTextObjects and ReportTextObjectNames, and
// FindReportTextObject returns the first entry whose name matches.
std::vector<TReportTextObject> BuildTable()
{
    return {
        Result(QStringLiteral("Co2Label"), QStringLiteral("Co2LabelMain")),
        Result(QStringLiteral("WeightLabel"), QStringLiteral("WeightLabelMain")),
        Object(QStringLiteral("Company_Info_Field"), Source::CompanyInfo),
        Object(QStringLiteral("PrepBy_Info_Field"), Source::PreparedBy),
        Object(QStringLiteral("Customer_Info_Field"), Source::CustomerBlock, 0,
               Condition::WelcomeMessage),
        Object(QStringLiteral("Project_Name_Field"), Source::ProjectName),
        Object(QStringLiteral("Project_No_Field"), Source::ProjectName),
        Object(QStringLiteral("Summary_Page_Utility_Label"), Source::UtilityName),
        Object(QStringLiteral("Summary_Page_Base_Rate_Label"), Source::CurrencyParameter,
               ParameterId::UtilityRate),
        Object(QStringLiteral("Summary_Page_Alternate_Rate_Label"), Source::CurrencyParameter,
               ParameterId::UtilityAlternateRate),
        Object(QStringLiteral("Summary_Page_Demand_Charge_Label"), Source::CurrencyParameter,
               ParameterId::DemandCharge),
        Result(QStringLiteral("Summary_Page_Present_System_Label"),
               QStringLiteral("Tot_Present_Kw3")),
        Result(QStringLiteral("Summary_Page_Drive_System_Label"), QStringLiteral("Tot_Kw_System3")),
        Result(QStringLiteral("Summary_Page_Energy_Saved_Label"), QStringLiteral("Tot_Kw_Saved3")),
        Result(QStringLiteral("Summary_Page_Energy_Saved_Per_Year_Label"),
               QStringLiteral("Tot_Energy_Saved3")),
        Result(QStringLiteral("Summary_Page_Demand_Savings_Per_Year_Label"),
               QStringLiteral("Tot_Demand_Saved3")),
        Result(QStringLiteral("Summary_Page_Yearly_Savings_Label"), QStringLiteral("Tot_Multi3")),
        Result(QStringLiteral("Summary_Page_Present_System_Co2_Label"),
               QStringLiteral("Tot_Present_Co23")),
        Result(QStringLiteral("Summary_Page_Drive_System_Co2_Label"),
               QStringLiteral("Tot_Co2_System3")),
        Result(QStringLiteral("Summary_Page_Energy_Saved_Co2_Label"),
               QStringLiteral("Tot_Co2_Saved3")),
        Result(QStringLiteral("Summary_Page_Simple_Payback_Label"),
               QStringLiteral("PaybackLabel023")),
        Result(QStringLiteral("fmvSummary_EquipmentCost"), QStringLiteral("Tot_Equipment_Cost3")),
        Result(QStringLiteral("fmvSummary_InstallationCost"), QStringLiteral("Tot_Install_Cost3")),
        Result(QStringLiteral("fmvSummary_TotalProjectRebates"),
               QStringLiteral("Tot_Util_Rebate3")),
        Result(QStringLiteral("fmvSummary_ExpensesTotal"), ProjectExpenses),
        Result(QStringLiteral("Summary_Page_Total_Project_Cost_Label"), ProjectExpenses),
        Result(QStringLiteral("Summary_Page_Total_Project_Cost_Label2"), ProjectExpenses),
        // The layout's name is spelt so.
        Object(QStringLiteral("Summury_Page_Utility_Incentive_Label"), Source::SystemIncentive, 0,
               Condition::SingleSystem),
        Object(QStringLiteral("fmvSummary_UtilityIncentiveRebate"), Source::ProjectIncentive),
    };
}

// Builds the currency symbol, a blank, the incentive parameter's field and "; ", then the interval
// word. With symbol "$", field "500" and interval 0 this gives "$ 500; Yearly".
QString ProjectIncentiveText(const TReportWorkspace &workspace)
{
    QString text = workspace.project.CurrencySymbol() + u' ' +
                   ParameterFieldText(workspace, ParameterId::IncentiveRebate) +
                   QStringLiteral("; ");
    // An interval other than 0 or 1 adds no word, so the text ends in "; ".
    const int interval = workspace.analysis.IncentiveRebateInterval();
    if (interval == YearlyInterval)
        text += QStringLiteral("Yearly");
    else if (interval == OneTimeInterval)
        text += QStringLiteral("One-time");
    return text;
}

// Reads the object's text from the workspace part its source names, as that part stands at the
// moment of the call; it does not check the condition.
QString SourceText(const TReportTextObject &object, const TReportWorkspace &workspace)
{
    switch (object.source) {
    case Source::ResultText:
        return workspace.results.Texts().Text(object.label);
    case Source::CompanyInfo:
        return workspace.setup.Controls.CompanyInfo;
    case Source::PreparedBy:
        return workspace.setup.Controls.PrBy;
    case Source::CustomerBlock:
        // Each line of the shown address block becomes one line of the text.
        return workspace.flow.Customer().ShownAddressBlock().join(u'\n');
    case Source::ProjectName:
        return workspace.flow.Customer().Text(TCustomerField::ProjectName);
    case Source::UtilityName:
        return workspace.flow.Utility().UtilityName();
    case Source::CurrencyParameter:
        return workspace.project.CurrencySymbol() + u' ' +
               ParameterFieldText(workspace, object.number);
    case Source::SystemIncentive:
        return ParameterFieldText(workspace, ParameterId::MotorPowerRebate) + u' ' +
               workspace.editor.Controls.IncentiveUnit.SelectedText();
    case Source::ProjectIncentive:
        return ProjectIncentiveText(workspace);
    }
    // Reached only for a source value outside the cases above; such an object prints empty.
    return QString();
}

} // namespace

// The function-local static is built on the first call and lives until program end, so pointers
// and references into it, such as those FindReportTextObject returns, stay valid.
const std::vector<TReportTextObject> &ReportTextObjects()
{
    static const std::vector<TReportTextObject> table = BuildTable();
    return table;
}

// Lists only this table's names, in table order; the static head's object and the demand savings
// objects are not included.
QStringList ReportTextObjectNames()
{
    QStringList names;
    for (const TReportTextObject &object : ReportTextObjects())
        names << object.name;
    return names;
}

// Built once on the first call, like the table, so the returned reference stays valid; it reads
// the result text named by StaticHeadLabel::Report.
const TReportTextObject &StaticHeadTextObject()
{
    static const TReportTextObject object =
        Result(QString(StaticHeadObject), QString(StaticHeadLabel::Report));
    return object;
}

// Searches the table first, then the static head's name, then the demand savings objects, so a
// name present in more than one set resolves to the earliest set. Within a set the first match
// wins.
const TReportTextObject *FindReportTextObject(const QString &name)
{
    for (const TReportTextObject &object : ReportTextObjects()) {
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    }
    if (name.compare(StaticHeadObject, Qt::CaseInsensitive) == 0)
        return &StaticHeadTextObject();
    for (const TReportTextObject &object : DemandSavingsTextObjects()) {
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    }
    return nullptr;
}

// Checked at call time, so the answer follows later changes to the setup or to the project's
// system count; SingleSystem fails both for zero systems and for two.
bool TextObjectConditionHolds(const TReportTextObject &object, const TReportWorkspace &workspace)
{
    switch (object.condition) {
    case Condition::Always:
        return true;
    case Condition::WelcomeMessage:
        return workspace.setup.Controls.L1;
    case Condition::SingleSystem:
        return workspace.analysis.SystemCount() == 1;
    }
    // A condition value outside the cases above counts as not holding.
    return false;
}

// The condition is tested first, so the source is not read at all when the condition fails.
QString ReportTextObjectText(const TReportTextObject &object, const TReportWorkspace &workspace)
{
    return TextObjectConditionHolds(object, workspace) ? SourceText(object, workspace) : QString();
}

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TNrxEnergySystem;
struct TReportWorkspace;

// Where a report variable takes its text from.
enum class TReportValueSource
{
    ResultText,             // the result label `label`
    SystemDataCaption,      // the caption label `label` of the step-3 system data page
    EditorGroupTitle,       // the title of the system editor's group panel `label`
    UtilityCaption,         // the caption of step-2 row `number` (TUtilityRow)
    OverviewCaption,        // the caption label `label` of the step-4 overview
    DutyCycleColumnCaption, // column `number` of the system data page's duty cycle
    CurrencyParameter,      // the currency symbol, a blank and parameter `number`'s field
    ParameterText,          // parameter `number`'s field followed by `suffix`
    YearlyRebate,           // the result label `label` while the editor's incentive is yearly
    FlowPointHours,         // the hours at flow point `number`
    FlowPointRate,          // "A" or "B": the alternate-rate box of flow point `number`
    OperatingTime,          // entry `number` of the "Operation" block (OperatingTimeText)
};

struct TReportVariable
{
    QString name;
    TReportValueSource source = TReportValueSource::ResultText;
    QString label;
    int number = 0;
    QString suffix;
};

// Every variable a layout may print as [ArrayDS."name"], in the order of the variable
// table.
const std::vector<TReportVariable> &ReportVariables();
QStringList ReportVariableNames();

// The variable called `name`, compared in full without regard to case; nullptr for a
// name that is not a report variable. Every request compares against the whole table.
const TReportVariable *FindReportVariable(const QString &name);

// The variable's text as the workspace shows it for system `system` (the reported one).
QString ReportVariableValue(const TReportVariable &variable, const TReportWorkspace &workspace,
                            const TNrxEnergySystem *system);

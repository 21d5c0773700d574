#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TReportWorkspace;

// Where a named text object of the layout takes its text from just before it prints.
enum class TTextObjectSource
{
    ResultText,        // the result label `label`
    CompanyInfo,       // the program setup's company information
    PreparedBy,        // the program setup's text of who prepared the report
    CustomerBlock,     // the customer memo PrepForMemo of step 1
    ProjectName,       // the step-1 project name
    UtilityName,       // the step-2 utility name
    CurrencyParameter, // the currency symbol, a blank and parameter `number`'s field
    SystemIncentive,   // parameter 92's field, a blank and the editor's incentive unit
    ProjectIncentive,  // the currency symbol, a blank, parameter 7's field, "; " and its interval
};

// When the text is set; otherwise the object prints empty.
enum class TTextObjectCondition
{
    Always,
    WelcomeMessage, // the program setup's option "L1" is on
    SingleSystem,   // the project has exactly one system
};

struct TReportTextObject
{
    QString name;
    TTextObjectSource source = TTextObjectSource::ResultText;
    QString label;
    int number = 0;
    TTextObjectCondition condition = TTextObjectCondition::Always;
};

// The system data's line about a system's static head. It prints, and the report's values
// name it, only for a system that has one, so it is not among ReportTextObjects; a text
// object all the same.
inline constexpr QLatin1StringView StaticHeadObject{"StaticHead_Field"};

// The text objects the report fills, by name; the project incentive
// (fmvSummary_UtilityIncentiveRebate) last.
const std::vector<TReportTextObject> &ReportTextObjects();
QStringList ReportTextObjectNames();
// The static head's object (StaticHeadObject).
const TReportTextObject &StaticHeadTextObject();
// The object called `name` (also the static head's and the demand savings row's,
// DemandSavingsTextObjects), compared without regard to case; nullptr for other names.
const TReportTextObject *FindReportTextObject(const QString &name);

// Whether the object's condition holds for the workspace's project and settings.
bool TextObjectConditionHolds(const TReportTextObject &object, const TReportWorkspace &workspace);
// The object's text as the workspace shows it; empty when its condition does not hold.
QString ReportTextObjectText(const TReportTextObject &object, const TReportWorkspace &workspace);

/*
 * Builds, once on first use, the table of report variables a layout can print. Each variable names
 * its text source, plus a label, a number or a suffix that ReportVariableValue interprets. The
 * helpers here compose variable names and result labels from shared prefixes and numbered series.
 * Each Add function appends one section of the report in turn, so BuildTable fixes the table's
 * order. Lookup by name ignores case and scans the whole table.
 */
#include "reports/model/ReportVariables.h"

#include "project/ParameterDefinitions.h"
#include "workspace/editor/SystemEditorLayout.h"
#include "workspace/utility/UtilityInfoFields.h"

namespace {

using Source = TReportValueSource;

constexpr int FlowPoints = FlowPointCount;

// The families 100, 90 ... 10 number the flow point's position: 100 is point 1.
QString PointName(const QString &family, int point)
{
    // Point 1 gives 100 and point 3 gives 80, so Field_Flow for point 3 becomes "Field_Flow80".
    return family + QString::number(110 - 10 * point);
}

QString Number2(int n)
{
    // Pads to two digits: 2 gives "02", and 12 stays "12".
    return QString::asprintf("%02d", n);
}

// Collects variables in the order they are added; BuildTable moves the vector out when done.
class TTable
{
public:
    // `label` is read by the text-keyed sources and `number` by the numbered ones; `suffix` is
    // appended only by ParameterText.
    void Add(const QString &name, Source source, const QString &label = QString(), int number = 0,
             const QString &suffix = QString())
    {
        variables.push_back({name, source, label, number, suffix});
    }
    void Result(const QString &name, const QString &label) { Add(name, Source::ResultText, label); }
    // `names` and `labels` pair up in order.
    void Results(const QStringList &names, const QStringList &labels)
    {
        // Walks `names`. `labels` must have at least as many entries, and any extra labels are
        // ignored.
        for (qsizetype i = 0; i < names.size(); ++i)
            Result(names.at(i), labels.at(i));
    }

    std::vector<TReportVariable> variables;
};

// Prefix of the system data page's caption labels; a value label adds Value, as in
// "lblStp3_ProjMgmt_MotrPowr" and "lblStp3_ProjMgmt_MotrPowr_Valu".
const QString SystemData = QStringLiteral("lblStp3_ProjMgmt_");
const QString Value = QStringLiteral("_Valu");

// Plain, unpadded numbers: Numbered("Net_Cash_Flow_Year", 1, 5) gives Net_Cash_Flow_Year1 up to
// Net_Cash_Flow_Year5.
QStringList Numbered(const QString &prefix, int first, int last, const QString &suffix = {})
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n) + suffix;
    return names;
}

// Like Numbered but with two-digit numbers, as in Field_MotorData02.
QStringList Numbered2(const QString &prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + Number2(n);
    return names;
}

// Wraps each name in the prefix and the optional suffix, keeping the order.
QStringList Prefixed(const QString &prefix, const QStringList &names, const QString &suffix = {})
{
    QStringList result;
    for (const QString &name : names)
        result << prefix + name + suffix;
    return result;
}

// Seven names print the same SystemIdLabel result text, and the system type appears under two
// names.
void AddIdentification(TTable &t)
{
    for (const QString &name :
         {QStringLiteral("System_Id01"), QStringLiteral("Application_Name"),
          QStringLiteral("Application_Name2"), QStringLiteral("Application_Name3"),
          QStringLiteral("Application_Name4"), QStringLiteral("Application_Name5"),
          QStringLiteral("Application_Name6")})
        t.Result(name, QStringLiteral("SystemIdLabel"));
    t.Result(QStringLiteral("System_Id02"), QStringLiteral("SystemType"));
    t.Result(QStringLiteral("Application_Field01"), QStringLiteral("SystemType"));
    t.Result(QStringLiteral("System_Id03"), QStringLiteral("FlowType"));
}

void AddMotorAndDrive(TTable &t)
{
    const QStringList motor = {QStringLiteral("MotrPowr"),
                               QStringLiteral("MotrFla"),
                               QStringLiteral("MotrEffc"),
                               QStringLiteral("DrivMotrEffc"),
                               QStringLiteral("MotrRpm"),
                               QStringLiteral("MotrNumbOfTimeRwnd"),
                               QStringLiteral("MotrEffcLostPerRwnd")};
    // Label i takes caption i, numbered from 02, so Label_MotorData02 is the caption of MotrPowr
    // and Label_MotorData08 that of MotrEffcLostPerRwnd. Fields 02 to 08 pair with the matching
    // value labels the same way.
    const QStringList motorCaptions = Prefixed(SystemData, motor);
    for (qsizetype i = 0; i < motor.size(); ++i)
        t.Add(QStringLiteral("Label_MotorData") + Number2(static_cast<int>(i) + 2),
              Source::SystemDataCaption, motorCaptions.at(i));
    t.Results(Numbered2(QStringLiteral("Field_MotorData"), 2, 8),
              Prefixed(SystemData, motor, Value));

    // The unnumbered Label_DriveData is the editor panel's title; the numbered ones from 01 are
    // system data captions.
    t.Add(QStringLiteral("Label_DriveData"), Source::EditorGroupTitle, EditorPanel::DriveData);
    const QStringList drive = {QStringLiteral("DrivPric"), QStringLiteral("DrivInstCost"),
                               QStringLiteral("UtilDmndChrgRebt"), QStringLiteral("NumbOfSyst"),
                               QStringLiteral("MotrPric")};
    for (qsizetype i = 0; i < drive.size(); ++i)
        t.Add(QStringLiteral("Label_DriveData") + Number2(static_cast<int>(i) + 1),
              Source::SystemDataCaption, SystemData + drive.at(i));
    // The first three drive fields read cost and rebate results, and the last two read system data
    // values.
    t.Results(Numbered2(QStringLiteral("Field_DriveData"), 1, 5),
              {QStringLiteral("Equipment_Cost"), QStringLiteral("Install_Cost"),
               QStringLiteral("Util_Rebate"), SystemData + QStringLiteral("NumbOfSyst_Valu"),
               SystemData + QStringLiteral("MotrPric_Valu")});

    t.Add(QStringLiteral("Label_DriveSelection"), Source::EditorGroupTitle,
          EditorPanel::DriveSelection);
    t.Add(QStringLiteral("Label_DriveSelection01"), Source::SystemDataCaption,
          SystemData + QStringLiteral("CataNumb"));
    t.Result(QStringLiteral("Field_DriveSelection01"),
             SystemData + QStringLiteral("CataNumb_Valu"));
}

void AddUtility(TTable &t)
{
    // The rows and ids arrays pair by index: label and field 01 are the utility rate, 02 the
    // alternate rate and 03 the demand charge.
    const TUtilityRow rows[] = {TUtilityRow::UtilityRate, TUtilityRow::AlternateRate,
                                TUtilityRow::DemandCharge};
    const int ids[] = {ParameterId::UtilityRate, ParameterId::UtilityAlternateRate,
                       ParameterId::DemandCharge};
    // The row enum is stored as its integer in `number`, and UtilityCaption compares it back the
    // same way.
    for (int i = 0; i < 3; ++i)
        t.Add(QStringLiteral("Label_UtilityData") + Number2(i + 1), Source::UtilityCaption, {},
              static_cast<int>(rows[i]));
    for (int i = 0; i < 3; ++i)
        t.Add(QStringLiteral("Field_UtilityData") + Number2(i + 1), Source::CurrencyParameter, {},
              ids[i]);
    t.Add(QStringLiteral("Label_UtilityData04"), Source::SystemDataCaption,
          SystemData + QStringLiteral("UtilMotrPowrRebt"));
    t.Result(QStringLiteral("Field_UtilityData04"),
             SystemData + QStringLiteral("UtilMotrPowrRebt_Valu"));
}

// Names pair with labels by position, so Field_SavingsTotal reads Kw_Saved and
// Field_SavingsTotalTotal reads Tot_Kw_Saved.
void AddSavings(TTable &t)
{
    t.Add(QStringLiteral("Label_PresentSystem"), Source::OverviewCaption,
          QStringLiteral("lblStp4_Over_CrbnFtpr_FlowCtrl"));
    t.Add(QStringLiteral("Label_DriveSystem"), Source::OverviewCaption,
          QStringLiteral("lblStp4_Over_CrbnFtpr_VariSpedDriv"));
    t.Result(QStringLiteral("Co2Label"), QStringLiteral("Co2LabelMain"));
    t.Result(QStringLiteral("WeightLabel"), QStringLiteral("WeightLabelMain"));
    t.Results({QStringLiteral("Field_Savings01"), QStringLiteral("Field_Savings02"),
               QStringLiteral("Field_Savings03"), QStringLiteral("Field_SavingsTotal")},
              {QStringLiteral("Opr_Hours"), QStringLiteral("Present_Kw"),
               QStringLiteral("Kw_System"), QStringLiteral("Kw_Saved")});
    t.Results({QStringLiteral("Field_SavingsTotal01"), QStringLiteral("Field_SavingsTotal02"),
               QStringLiteral("Field_SavingsTotal03"), QStringLiteral("Field_SavingsTotalTotal")},
              {QStringLiteral("Tot_Opr_Hours"), QStringLiteral("Tot_Present_Kw"),
               QStringLiteral("Tot_Kw_System"), QStringLiteral("Tot_Kw_Saved")});
    t.Results(Numbered2(QStringLiteral("Field_EstimationSingle"), 1, 3),
              {QStringLiteral("Energy_Saved"), QStringLiteral("Demand_Saved"),
               QStringLiteral("Tot_Single")});
    t.Results(Numbered2(QStringLiteral("Field_EstimationTotal"), 1, 3),
              {QStringLiteral("Tot_Energy_Saved"), QStringLiteral("Tot_Demand_Saved"),
               QStringLiteral("Tot_Multi")});
    t.Result(QStringLiteral("Field_SimplePaybackTime"), QStringLiteral("PaybackLabel02"));
    t.Results(
        Numbered2(QStringLiteral("Field_Single_Cfp"), 1, 3),
        {QStringLiteral("Present_Co2"), QStringLiteral("Co2_System"), QStringLiteral("Co2_Saved")});
    t.Results(Numbered2(QStringLiteral("Field_Total_Cfp"), 1, 3),
              {QStringLiteral("Tot_Present_Co2"), QStringLiteral("Tot_Co2_System"),
               QStringLiteral("Tot_Co2_Saved")});
}

void AddPayback(TTable &t)
{
    // Names are the prefix, the year and a two-digit column: Field_TotalPaybackY103 is year 1,
    // column 03.
    const QString payback = QStringLiteral("Field_TotalPaybackY");
    t.Results({payback + QStringLiteral("101"), payback + QStringLiteral("102"),
               payback + QStringLiteral("103")},
              {QStringLiteral("Tot_Equipment_Cost"), QStringLiteral("Tot_Install_Cost"),
               QStringLiteral("Tot_Util_Rebate")});
    // Years 2 to 5 of column 03 use YearlyRebate, so they print empty for a one-time incentive,
    // while year 1 always shows Tot_Util_Rebate. Year 3, for example, gives
    // Field_TotalPaybackY303, which reads Tot_Util_Rebate_Year3.
    for (int year = 2; year <= 5; ++year)
        t.Add(payback + QString::number(year) + QStringLiteral("03"), Source::YearlyRebate,
              QStringLiteral("Tot_Util_Rebate_Year") + QString::number(year));
    for (int year = 1; year <= 5; ++year)
        t.Result(payback + QString::number(year) + QStringLiteral("04"),
                 QStringLiteral("Tot_Energy_Saved_Year") + QString::number(year));
    t.Results(Numbered2(QStringLiteral("Field_TotalPaybackTotal"), 1, 5),
              Numbered(QStringLiteral("Net_Cash_Flow_Year"), 1, 5));
    t.Results(Numbered2(QStringLiteral("Field_TotalPaybackYT"), 1, 4),
              {QStringLiteral("Tot_Equipment_Cost_5Years"),
               QStringLiteral("Tot_Install_Cost_5Years"), QStringLiteral("Tot_Util_Rebate_5Years"),
               QStringLiteral("Tot_Energy_Saved_After_5Years")});
    t.Result(QStringLiteral("Field_TotalPaybackTTotal01"),
             QStringLiteral("Net_Cash_Flow_Total_5Year"));
    // Each of these variables is named like its result label without the "lblStp5_" prefix.
    for (const QString &name : {QStringLiteral("PaybPerYear_Expn_FlowCtrl_Year1"),
                                QStringLiteral("PaybPerYear_ExpnTotl_FlowCtrl_Year1"),
                                QStringLiteral("PaybPerYear_ExpnTotl_FlowCtrl_5YearSum")})
        t.Result(name, QStringLiteral("lblStp5_") + name);
}

void AddDutyCycle(TTable &t)
{
    // The flow label column of the system data page's duty cycle.
    t.Add(QStringLiteral("FlowPercentLabel"), Source::DutyCycleColumnCaption, {}, 1);
    // FlowPercentLabel1_Value up to the last point read the matching system data value label, as
    // in lblStp3_ProjMgmt_FlowPercLabl1_Valu.
    t.Results(Numbered(QStringLiteral("FlowPercentLabel"), 1, FlowPoints, QStringLiteral("_Value")),
              Numbered(SystemData + QStringLiteral("FlowPercLabl"), 1, FlowPoints, Value));
    const QString percent = QStringLiteral(" %");
    // Flow percent and flow time fields show the parameter field with " %" appended; point p uses
    // ParameterId::FlowPercent(p) or ParameterId::FlowTime(p).
    for (int point = 1; point <= FlowPoints; ++point)
        t.Add(PointName(QStringLiteral("Field_Flow"), point), Source::ParameterText, {},
              ParameterId::FlowPercent(point), percent);
    for (int point = 1; point <= FlowPoints; ++point)
        t.Add(PointName(QStringLiteral("Field_TimeFlow"), point), Source::ParameterText, {},
              ParameterId::FlowTime(point), percent);
    // Hours and rate keep the 1-based point in `number` for ReportVariableValue to read.
    for (int point = 1; point <= FlowPoints; ++point)
        t.Add(PointName(QStringLiteral("Field_TimeHFlow"), point), Source::FlowPointHours, {},
              point);
    for (int point = 1; point <= FlowPoints; ++point)
        t.Add(PointName(QStringLiteral("Field_Rate"), point), Source::FlowPointRate, {}, point);
}

void AddOperatingTime(TTable &t)
{
    // The eight names are numbered 0 to 7 by position, matching OperatingTimeText's entries:
    // Field_Operation01 is 0, Field_Opr_Label1 is 3, Field_TotalHours is 6 and
    // Field_TotHours_Label is 7.
    const QStringList names =
        Numbered2(QStringLiteral("Field_Operation"), 1, 3) +
        Numbered(QStringLiteral("Field_Opr_Label"), 1, 3) +
        QStringList{QStringLiteral("Field_TotalHours"), QStringLiteral("Field_TotHours_Label")};
    for (qsizetype i = 0; i < names.size(); ++i)
        t.Add(names.at(i), Source::OperatingTime, {}, static_cast<int>(i));
}

// Sections are appended in report order, and that order becomes the order of the table and of the
// names list.
std::vector<TReportVariable> BuildTable()
{
    TTable t;
    AddIdentification(t);
    AddMotorAndDrive(t);
    AddUtility(t);
    AddSavings(t);
    AddPayback(t);
    AddDutyCycle(t);
    AddOperatingTime(t);
    return std::move(t.variables);
}

} // namespace

const std::vector<TReportVariable> &ReportVariables()
{
    // Built on the first call and kept until program end, so the pointers FindReportVariable
    // returns stay valid.
    static const std::vector<TReportVariable> table = BuildTable();
    return table;
}

QStringList ReportVariableNames()
{
    QStringList names;
    for (const TReportVariable &variable : ReportVariables())
        names << variable.name;
    return names;
}

// Does not stop at a match, so when two entries share a name, ignoring case, the later one is
// returned.
const TReportVariable *FindReportVariable(const QString &name)
{
    const TReportVariable *found = nullptr;
    for (const TReportVariable &variable : ReportVariables()) {
        if (variable.name.compare(name, Qt::CaseInsensitive) == 0)
            found = &variable;
    }
    return found;
}

/*
 * Supplies made-up report data and before-print rules so the standard layout can be prepared in
 * tests without the report's data provider, plus a helper that runs a PDF tool. TDemoDataset
 * answers Value by field name for its current record: first from a fixed table of system fields,
 * then from numbered table families, and it logs every name asked. DemoBeforePrint fills named
 * objects, hides pages and attaches charts that DemoChart builds for the dataset's current record.
 * DemoReportTest prepares one report per suite from these, and every test shares it through the
 * static demo pointer; SetUp stops each test if that preparation failed.
 */
#include "ReportDemo.h"

#include "reports/ReportGraphic.h"
#include "reports/ReportLayoutReader.h"
#include "workspace/charts/ResultCharts.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>

namespace {

// Formats with US English digit grouping and no decimals, whatever the machine's locale: 4200 * 2
// = 8400 prints as "8,400", and a fraction such as 12.5 + 22 = 34.5 is rounded to a whole number.
QString Number(double value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 0);
}

// Gives the fixed text of a system field for record `record`, with systems counted from 1. Some
// values scale with the system: record 1 is system 2, so Field_MotorData02 is "50 HP",
// Field_DriveData01 is "$ 8,400" and Field_SimplePaybackTime is "2.4 Years".
QString SystemValue(const QString &name, int record)
{
    const int system = record + 1;
    const QMap<QString, QString> values = {
        {QStringLiteral("Application_Name"), QStringLiteral("Supply Fan %1").arg(system)},
        {QStringLiteral("Application_Field01"), QStringLiteral("Fan")},
        {QStringLiteral("System_Id01"), QStringLiteral("Supply Fan %1").arg(system)},
        {QStringLiteral("System_Id02"), QStringLiteral("Fan")},
        {QStringLiteral("System_Id03"), QStringLiteral("Outlet Damper")},
        {QStringLiteral("Label_MotorData02"), QStringLiteral("Motor Power:")},
        {QStringLiteral("Field_MotorData02"), QStringLiteral("%1 HP").arg(25 * system)},
        {QStringLiteral("Label_MotorData04"), QStringLiteral("Motor Efficiency:")},
        {QStringLiteral("Field_MotorData04"), QStringLiteral("93.0 %")},
        {QStringLiteral("Label_DriveData"), QStringLiteral("Drive Data")},
        {QStringLiteral("Label_DriveData01"), QStringLiteral("Drive Price:")},
        {QStringLiteral("Field_DriveData01"), QStringLiteral("$ %1").arg(Number(4200 * system))},
        {QStringLiteral("Label_DriveData02"), QStringLiteral("Installation Cost:")},
        {QStringLiteral("Field_DriveData02"), QStringLiteral("$ 1,500")},
        {QStringLiteral("Label_UtilityData01"), QStringLiteral("Cost per kWh:")},
        {QStringLiteral("Field_UtilityData01"), QStringLiteral("$ 0.1200")},
        {QStringLiteral("Label_UtilityData04"), QStringLiteral("Utility Incentive:")},
        {QStringLiteral("Field_UtilityData04"), QStringLiteral("$ 50 / HP")},
        {QStringLiteral("Label_PresentSystem"), QStringLiteral("Outlet Damper")},
        {QStringLiteral("Label_DriveSystem"), QStringLiteral("Adjustable Frequency Drive")},
        {QStringLiteral("Field_Operation01"), QStringLiteral("24 Hours")},
        {QStringLiteral("Field_Operation02"), QStringLiteral("7 Days")},
        {QStringLiteral("Field_Operation03"), QStringLiteral("52 Weeks")},
        {QStringLiteral("Field_Opr_Label1"), QStringLiteral("Hours per Day of Operation:")},
        {QStringLiteral("Field_Opr_Label2"), QStringLiteral("Days per Week of Operation:")},
        {QStringLiteral("Field_Opr_Label3"), QStringLiteral("Weeks per Year of Operation:")},
        {QStringLiteral("Field_TotHours_Label"), QStringLiteral("Total Hours:")},
        {QStringLiteral("Field_TotalHours"), QStringLiteral("8,760 Hours/Year")},
        {QStringLiteral("Co2Label"), QStringLiteral("CO2 factor: 1.34 Lbs/kWh")},
        {QStringLiteral("WeightLabel"), QStringLiteral("Weights in Lbs")},
        {QStringLiteral("Field_SimplePaybackTime"), QStringLiteral("%1.4 Years").arg(system)},
    };
    // An unknown name gives an empty QString, which Value treats as "not a system field".
    return values.value(name);
}

// The families of numbered fields: flows, times, hours and the money and energy tables.
QString TableValue(const QString &name, int record)
{
    const int system = record + 1;
    // Walks the ten flow steps 100, 90, ..., 10 and compares the name with each family's name for
    // that step; a name that matches no step falls through to the prefix families below.
    for (int pct = 100; pct >= 10; pct -= 10) {
        // The share of the year at a step is 5 at 100 and at 10, otherwise 10 plus pct modulo 30:
        // 90 gives 10, 80 gives 30, 70 gives 20.
        const int share = pct == 100 || pct == 10 ? 5 : 10 + (pct % 30);
        if (name == QStringLiteral("Field_Flow%1").arg(pct))
            return QStringLiteral("%1 %").arg(pct);
        if (name == QStringLiteral("Field_TimeFlow%1").arg(pct))
            return QStringLiteral("%1 %").arg(share);
        // Hours per year at that share, for example share 30 gives 8760 * 30 / 100 = 2628, printed
        // "2,628".
        if (name == QStringLiteral("Field_TimeHFlow%1").arg(pct))
            return Number(8760.0 * share / 100);
    }
    // Money figures grow with the system and with the name's length, so fields of one family whose
    // names differ in length print different figures. "Field_Estimation" has 16 characters, so
    // system 1 gives 1000 + 37 * 16 = 1592, printed "$ 1,592".
    if (name.startsWith(QStringLiteral("Field_TotalPayback")) ||
        name.startsWith(QStringLiteral("Field_Estimation")))
        return QStringLiteral("$ %1").arg(Number(1000 * system + 37 * name.size()));
    if (name.startsWith(QStringLiteral("Field_Savings")))
        return QStringLiteral("%1 kW").arg(Number(12.5 * system + name.size()));
    // Checked after Field_Savings, so a savings name that also contains _Cfp is answered in kW,
    // not Lbs.
    if (name.contains(QStringLiteral("_Cfp")))
        return QStringLiteral("%1 Lbs").arg(Number(25000 * system + 101 * name.size()));
    // Any other name gets an empty string.
    return {};
}

} // namespace

// Rewinds to the first record; the call count is read back through FirstCalls.
void TDemoDataset::First()
{
    record_ = 0;
    ++firstCalls_;
}

// Every name is logged before lookup, including names that get no value. The order of the three
// sources matters only where an earlier one gives non-empty text.
QString TDemoDataset::Value(const QString &name)
{
    requests_ << name;
    const QString value = SystemValue(name, record_);
    if (!value.isEmpty())
        return value;
    // The chart pages' headers repeat the system's name.
    if (name.startsWith(QStringLiteral("Application_Name")))
        return SystemValue(QStringLiteral("Application_Name"), record_);
    return TableValue(name, record_);
}

// Starts from the powerRequired template of DesignResultCharts, so that template must have at
// least two series. It fills them with ten points at flows 100 down to 10 percent, each labelled
// with its value as Number prints it. The first series falls linearly to half its size at zero
// flow, the second with the cube of the flow: for record 0 at 50 % flow they are 20 * 0.75 = 15
// and 20 * 0.125 = 2.5.
TChartDescription DemoChart(int record, int chart)
{
    TChartDescription description = DesignResultCharts().powerRequired;
    description.title =
        QStringLiteral("Power Required %1 - Supply Fan %2").arg(chart).arg(record + 1);
    for (int point = 1; point <= 10; ++point) {
        const double flow = 110 - 10 * point;
        const double present = (20 + 5 * record) * (0.5 + 0.5 * flow / 100);
        const double drive = (20 + 5 * record) * std::pow(flow / 100, 3);
        description.series[0].points.push_back({flow, present, Number(present)});
        description.series[1].points.push_back({flow, drive, Number(drive)});
    }
    description.series[0].barWidthPercent = 40;
    description.series[1].barWidthPercent = 40;
    description.series[1].marksVisible = true;
    return description;
}

void DemoBeforePrint(TReportPrintObject &object, TReportRun &run, const TDemoDataset &dataset)
{
    // The summary page prints once, at the front; the fifth page is not wanted.
    run.SetPageVisible(QStringLiteral("Page1"), false);
    // Both pages are hidden on every call, before the object's name is looked at.
    run.SetPageVisible(QStringLiteral("Page5"), false);

    // Names are matched in upper case, so layout objects match whatever their spelling's case.
    const QString name = object.Name().toUpper();
    const QMap<QString, QString> texts = {
        {QStringLiteral("COMPANY_INFO_FIELD"),
         QStringLiteral("Demo Engineering Ltd.\n12 Harbour Road\nSpringfield")},
        {QStringLiteral("PREPBY_INFO_FIELD"), QStringLiteral("A. Engineer")},
        // Data that looks like a field prints as it stands.
        {QStringLiteral("CUSTOMER_INFO_FIELD"), QStringLiteral("Customer [Page#] Inc.\nPlant 7")},
        {QStringLiteral("PROJECT_NAME_FIELD"), QStringLiteral("Demo Retrofit")},
        {QStringLiteral("SUMMARY_PAGE_UTILITY_LABEL"), QStringLiteral("City Power")},
        {QStringLiteral("SUMMARY_PAGE_BASE_RATE_LABEL"), QStringLiteral("$ 0.1200")},
        {QStringLiteral("SUMMARY_PAGE_PRESENT_SYSTEM_LABEL"), QStringLiteral("612,000 kWh")},
        {QStringLiteral("SUMMARY_PAGE_DRIVE_SYSTEM_LABEL"), QStringLiteral("301,000 kWh")},
        {QStringLiteral("SUMMARY_PAGE_ENERGY_SAVED_LABEL"), QStringLiteral("311,000 kWh")},
        {QStringLiteral("SUMMARY_PAGE_ENERGY_SAVED_PER_YEAR_LABEL"), QStringLiteral("$ 37,320")},
        {QStringLiteral("SUMMARY_PAGE_YEARLY_SAVINGS_LABEL"), QStringLiteral("$ 41,870")},
        {QStringLiteral("SUMMARY_PAGE_PRESENT_SYSTEM_CO2_LABEL"), QStringLiteral("820,080 Lbs")},
        {QStringLiteral("SUMMARY_PAGE_DRIVE_SYSTEM_CO2_LABEL"), QStringLiteral("403,340 Lbs")},
        {QStringLiteral("SUMMARY_PAGE_ENERGY_SAVED_CO2_LABEL"), QStringLiteral("416,740 Lbs")},
        {QStringLiteral("SUMMARY_PAGE_SIMPLE_PAYBACK_LABEL"), QStringLiteral("0.9 Years")},
        {QStringLiteral("CO2LABEL"), QStringLiteral("CO2 factor: 1.34 Lbs/kWh")},
        {QStringLiteral("WEIGHTLABEL"), QStringLiteral("Weights in Lbs")},
    };
    if (texts.contains(name))
        object.SetText(texts.value(name));
    // The summary's chart, as chart 7, is drawn for whichever record is current when the object
    // prints.
    if (name == QStringLiteral("FPVSUMMARY_PAYBACKPERYEAR"))
        object.SetPicture(TReportGraphic::FromChart(DemoChart(dataset.Record(), 7)));
    if (name.startsWith(QStringLiteral("ENERGY_PICTURE"))) {
        // The digits after the 14 characters of ENERGY_PICTURE, so ENERGY_PICTURE3 gives 3; a name
        // with no digits gives 0 and stays visible.
        const int number = name.mid(14).toInt();
        // Pictures numbered above 4 are hidden but still get a chart.
        object.SetVisible(number <= 4);
        object.SetPicture(TReportGraphic::FromChart(DemoChart(dataset.Record(), number)));
    }
}

// Looks the tool up on PATH. Returns its standard output as UTF-8, or an empty string when the
// tool is not found, does not finish within 60 seconds or exits with a non-zero code.
QString Poppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Null until SetUpTestSuite succeeds, and null again after TearDownTestSuite.
TPreparedReport *DemoReportTest::demo = nullptr;

void DemoReportTest::SetUpTestSuite()
{
    QString error;
    const auto layout = LoadStandardReportLayout(&error);
    // A failed ASSERT returns from this static set-up at once and leaves demo null, which SetUp
    // then reports for each test.
    ASSERT_TRUE(layout) << error.toStdString();
    // The BeforePrint lambda captures this local dataset by reference, so the run must not be used
    // after this function returns.
    TDemoDataset dataset(3);
    TReportRun run(*layout);
    // A fixed date and locale make printed dates and numbers the same on every machine.
    run.Date = QDate(2024, 3, 5);
    run.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
    run.BeforePrint = [&](TReportPrintObject &object, TReportRun &r) {
        DemoBeforePrint(object, r, dataset);
    };
    TReportRunResult result = run.Prepare(dataset);
    ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
    // The prepared report is moved out of the result into a heap copy that is kept until
    // TearDownTestSuite.
    demo = new TPreparedReport(std::move(result.report));
}

void DemoReportTest::TearDownTestSuite()
{
    delete demo;
    demo = nullptr;
}

// A fatal failure here keeps the test body from running when the suite's report is missing or the
// test's temporary folder could not be created.
void DemoReportTest::SetUp()
{
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(folder.isValid());
}

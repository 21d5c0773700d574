/*
 * Drives the report data provider over projects built by the shared fixture and checks what it
 * answers for each record. The answers cover variable values, text objects, the fill of named
 * objects before they print, page visibility and the chart pictures. A run starts with StartRun
 * and moves with First and Next until Eof. Value and BeforePrint answer for the current record,
 * and Run and FirstRecord return those answers per record. Records follow the systems tree rather
 * than slot order, and the system served last stays current on the workspace.
 */
#include "ReportModelFixture.h"
#include "workspace/charts/ChartDescription.h"
#include "workspace/model/WorkspaceFlow.h"

#include <QFile>

namespace {

class ReportDataProviderTest : public ReportModelFixture
{
protected:
    // Fan keeps every other TTestSystem field at its default; Pump sets application to 1, which
    // the reports name Pump System.
    TTestSystem Fan(const char *name) const
    {
        TTestSystem system;
        system.name = name;
        return system;
    }
    TTestSystem Pump(const char *name) const
    {
        TTestSystem system = Fan(name);
        system.application = 1;
        return system;
    }
    // Builds layout choices that differ from the defaults only in which of the six charts are
    // chosen.
    static TReportLayoutChoices Charts(std::array<bool, 6> charts)
    {
        TReportLayoutChoices choices;
        choices.charts = charts;
        return choices;
    }
};

// The tree shows the fans before the pump, so slots 2 and 3 come before slot 1; the
// summary page's values are those of slot 2.
TEST_F(ReportDataProviderTest, ReportsTheSystemsInTheOrderOfTheSystemsTree)
{
    // Slots follow the order given here, so P1 is slot 1 and F2 and F3 are slots 2 and 3.
    OpenProject({Pump("P1"), Fan("F2"), Fan("F3")});
    std::vector<int> shown;
    // The replacement records each slot the provider asks for and still shows it on the workspace,
    // so the values come from the right system.
    provider->ShowSystem = [this, &shown](int slot) {
        shown.push_back(slot);
        ShowSystemOnWorkspace(Parts(), slot);
    };
    const std::vector<TRecordAnswers> records = Run();
    ASSERT_EQ(records.size(), 3u);
    const struct
    {
        int slot;
        const char *name;
        const char *type;
    } expected[] = {{2, "F2", "Fan System"}, {3, "F3", "Fan System"}, {1, "P1", "Pump System"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const TRecordAnswers &record = records[static_cast<std::size_t>(k)];
        // record counts print order from 0 while slot names the system, so record 0 is slot 2.
        EXPECT_EQ(record.record, k);
        EXPECT_EQ(record.slot, expected[k].slot);
        EXPECT_EQ(record.variables.value(QStringLiteral("System_Id01")),
                  QLatin1StringView(expected[k].name));
        EXPECT_EQ(record.variables.value(QStringLiteral("Application_Name5")),
                  QLatin1StringView(expected[k].name));
        EXPECT_EQ(record.variables.value(QStringLiteral("Application_Field01")),
                  QLatin1StringView(expected[k].type));
    }
    // Each system was shown once, on the first request of its record; the last stays.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1}));
    // SystemsServed counts the systems shown in this run, and LastSystemServed is the slot of the
    // last one, which the workspace keeps showing.
    EXPECT_EQ(provider->SystemsServed(), 3);
    EXPECT_EQ(provider->LastSystemServed(), 1);
    EXPECT_EQ(workspace->Flow().CurrentSystem(), 1);

    const TRecordAnswers summary = FirstRecord();
    EXPECT_EQ(summary.slot, 2);
    EXPECT_EQ(summary.variables.value(QStringLiteral("System_Id03")), QStringLiteral("Inlet Vane"));
    EXPECT_EQ(summary.variables.value(QStringLiteral("Label_PresentSystem")),
              QStringLiteral("Present System:"));
    EXPECT_EQ(summary.variables.value(QStringLiteral("Label_DriveSystem")),
              QStringLiteral("AFD System:"));
}

TEST_F(ReportDataProviderTest, ValuesAreTheWorkspaceTextsOfTheReportedSystem)
{
    // The incentive, the peak mark on flow point 1 and the label on flow point 2 feed the utility
    // incentive, Field_Rate and FlowPercentLabel2 values checked below.
    TTestSystem fan = Fan("Supply Fan");
    fan.incentive = 50;
    OpenProject({fan});
    System(1).SetIsPeak(1, true);
    System(1).SetFlowPercentLabel(2, "High");
    const TRecordAnswers record = FirstRecord();
    const struct
    {
        const char *name;
        const char *text;
    } expected[] = {
        {"System_Id01", "Supply Fan"},
        {"System_Id02", "Fan System"},
        {"Label_MotorData02", "Power:"},
        {"Field_MotorData02", "10 HP"},
        {"Label_MotorData04", "Efficiency:"},
        {"Field_MotorData04", "74.6 %"},
        {"Label_DriveData", "Adjustable Frequency Drive Data"},
        {"Label_DriveData01", "Drive Cost:"},
        {"Field_DriveData01", "$ 1,000"},
        {"Label_DriveSelection", "Adjustable Frequency Drive Selection"},
        {"Label_DriveSelection01", "Catalog #:"},
        {"Label_UtilityData01", "Cost per kWh:"},
        {"Field_UtilityData01", "$ 0.10"},
        {"Label_UtilityData03", "Demand Charge:"},
        {"Label_UtilityData04", "Utility Incentive:"},
        {"Field_UtilityData04", "$ 50 per HP; One-time"},
        {"WeightLabel", "Weight Units: English"},
        {"Field_Savings01", "8,760 Hrs"},
        {"Field_Savings02", "23,414 kWh"},
        {"Field_Savings03", "18,732 kWh"},
        {"Field_SavingsTotal", "4,683 kWh"},
        {"Field_EstimationTotal03", "$ 463"},
        {"Field_SimplePaybackTime", "1.081 Years"},
        {"Field_Single_Cfp01", "23.41 Ton(s)"},
        {"Field_TotalPaybackY101", "$ 1,000"},
        {"Field_TotalPaybackTotal01", "$ -37"},
        {"Field_TotalPaybackTTotal01", "$ 1,813"},
        {"PaybPerYear_ExpnTotl_FlowCtrl_5YearSum", "$ 1,000"},
        {"FlowPercentLabel", "Label"},
        {"FlowPercentLabel2_Value", "High"},
        {"Field_Flow100", "100 %"},
        {"Field_Flow10", "10 %"},
        {"Field_TimeFlow50", "17 %"},
        {"Field_TimeHFlow50", "1,489"},
        {"Field_Rate100", "A"},
        {"Field_Rate90", "B"},
    };
    // Each name is checked against its exact text, so number formatting, units and thousands
    // separators are all part of what the provider must give.
    for (const auto &e : expected)
        EXPECT_EQ(record.variables.value(QLatin1StringView(e.name)), QLatin1StringView(e.text))
            << e.name;
}

TEST_F(ReportDataProviderTest, NamesAreComparedWithoutRegardToCaseAndUnknownNamesAreEmpty)
{
    OpenProject({Fan("F1")});
    System(1).SetIsPeak(1, true);
    // Value answers for the current record, so the run has to be started and placed on a record
    // with First before asking.
    provider->StartRun({});
    provider->First();
    // Names match in any case, while a prefix, a longer name, a name without its prefix, an
    // unknown name or an empty one all answer an empty string.
    for (const char *name : {"Field_Rate100", "FIELD_RATE100", "field_rate100", "fIeLd_RaTe100"})
        EXPECT_EQ(provider->Value(QLatin1StringView(name)), QStringLiteral("A")) << name;
    EXPECT_EQ(provider->Value(QStringLiteral("SYSTEM_ID01")), QStringLiteral("F1"));
    for (const char *name : {"Field_Rate", "Field_Rate1000", "Rate100", "Unknown", ""})
        EXPECT_EQ(provider->Value(QLatin1StringView(name)), QString()) << name;
}

TEST_F(ReportDataProviderTest, FlowPointHoursAndOperatingTimeOfTheReportedSystem)
{
    struct TCase
    {
        const char *what;
        TTestSystem system;
        const char *quarterHours;
        const char *operation[3];
        const char *labels[3];
        const char *totalHours;
    };
    TTestSystem fullYear = Fan("F");
    TTestSystem fiftyOneWeeks = Fan("F");
    fiftyOneWeeks.weeksPerYear = 51;
    TTestSystem perYear = Fan("F");
    perYear.perYear = true;
    perYear.hoursPerYear = 5000;
    // The three schedules are the default 24 hours, 7 days and 52 weeks, the same with 51 weeks,
    // and a fixed 5,000 hours per year. In the per-year schedule the second and third operation
    // fields and labels print as a single space.
    const TCase cases[] = {
        {"52 weeks",
         fullYear,
         "2,190",
         {"24 Hours", "7 Days", "52 Weeks"},
         {"Hours per Day of Operation:", "Days per Week of Operation:",
          "Weeks per Year of Operation:"},
         "8,760 Hours/Year"},
        {"51 weeks",
         fiftyOneWeeks,
         "2,142",
         {"24 Hours", "7 Days", "51 Weeks"},
         {"Hours per Day of Operation:", "Days per Week of Operation:",
          "Weeks per Year of Operation:"},
         "8,568 Hours/Year"},
        // The hours-per-year field shows the loaded 5000 with its thousands separator.
        {"hours per year",
         perYear,
         "1,250",
         {"5,000 Hours", " ", " "},
         {"Hours per Year of Operation:", " ", " "},
         "5,000 Hrs"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        OpenProject({c.system});
        // Flow point 3 gets 25 % of the operating time, so its hours are a quarter of the year.
        // That gives 8,760 / 4 = 2,190, then 51 × 7 × 24 = 8,568 giving 2,142, and 5,000 giving
        // 1,250.
        System(1).SetFlowTime(3, 25);
        const TRecordAnswers record = FirstRecord();
        const auto value = [&record](const char *name) {
            return record.variables.value(QLatin1StringView(name));
        };
        EXPECT_EQ(value("Field_TimeHFlow80"), QLatin1StringView(c.quarterHours));
        EXPECT_EQ(value("Field_TimeFlow80"), QStringLiteral("25 %"));
        EXPECT_EQ(value("Field_Operation01"), QLatin1StringView(c.operation[0]));
        EXPECT_EQ(value("Field_Operation02"), QLatin1StringView(c.operation[1]));
        EXPECT_EQ(value("Field_Operation03"), QLatin1StringView(c.operation[2]));
        EXPECT_EQ(value("Field_Opr_Label1"), QLatin1StringView(c.labels[0]));
        EXPECT_EQ(value("Field_Opr_Label2"), QLatin1StringView(c.labels[1]));
        EXPECT_EQ(value("Field_Opr_Label3"), QLatin1StringView(c.labels[2]));
        EXPECT_EQ(value("Field_TotalHours"), QLatin1StringView(c.totalHours));
        EXPECT_EQ(value("Field_TotHours_Label"), QStringLiteral("Total Hours:"));
    }
}

// The later years' rebates print only while the editor shows the yearly incentive; the
// first year's rebate always prints.
TEST_F(ReportDataProviderTest, LaterYearsRebatesOnlyForAYearlyIncentive)
{
    // The first year's $ 500 is 50 per HP on the default fan's 10 HP; interval 0 repeats it in
    // years 2 to 5, while 1 leaves them empty.
    for (const int interval : {1, 0}) {
        SCOPED_TRACE(interval);
        TTestSystem fan = Fan("F");
        fan.incentive = 50;
        fan.incentiveInterval = interval;
        OpenProject({fan});
        const TRecordAnswers record = FirstRecord();
        EXPECT_EQ(record.variables.value(QStringLiteral("Field_TotalPaybackY103")),
                  QStringLiteral("$ 500"));
        const QString later = interval == 0 ? QStringLiteral("$ 500") : QString();
        for (const char *name : {"Field_TotalPaybackY203", "Field_TotalPaybackY303",
                                 "Field_TotalPaybackY403", "Field_TotalPaybackY503"})
            EXPECT_EQ(record.variables.value(QLatin1StringView(name)), later) << name;
    }
}

// The payback table's total includes the demand savings: a system that has them prints
// them as a row, with the total row under it; one without prints the table as it always
// has.
TEST_F(ReportDataProviderTest, DemandSavingsRowOnlyForASystemWithThem)
{
    // A zero demand charge gives no demand savings and 12 gives some, which swaps the visible
    // total row and line.
    for (const float charge : {0.0f, 12.0f}) {
        SCOPED_TRACE(charge);
        TTestSystem fan = Fan("F");
        fan.demandCharge = charge;
        OpenProject({fan});
        provider->StartRun(TReportLayoutChoices{});
        provider->First();
        const bool with = charge > 0;
        const auto visible = [this](const char *name) {
            // visible is optional: nullopt means the provider leaves the object as the layout has
            // it, which is what the energy savings row gets.
            return provider->BeforePrint(QLatin1StringView(name)).visible;
        };
        EXPECT_EQ(visible("lblDemandSavingsRow"), with);
        EXPECT_EQ(visible("lnPaybackTotalDemand"), with);
        EXPECT_EQ(visible("memField_TotalPaybackTTotal01Demand"), with);
        EXPECT_EQ(visible("lnPaybackTotal"), !with);
        EXPECT_EQ(visible("memField_TotalPaybackTotal01"), !with);
        // The energy savings row prints either way.
        EXPECT_EQ(visible("memField_TotalPaybackY104"), std::nullopt);

        const TReportObjectFill year1 = provider->BeforePrint(QStringLiteral("memDemandSavingsY1"));
        EXPECT_EQ(year1.visible, with);
        // The year 1 demand text comes straight from the workspace result texts, so report and
        // window show the same figure.
        const QString text =
            workspace->Results().Texts().Text(QStringLiteral("Tot_Demand_Saved_Year1"));
        EXPECT_EQ(year1.text, text);
        if (with) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("$ "))) << text.toStdString();
            EXPECT_NE(text, QStringLiteral("$ 0"));
        }
    }
}

TEST_F(ReportDataProviderTest, ChosenChartsFillThePictureObjectsAndPages)
{
    OpenProject({Fan("Exhaust")});
    // Charts 2, 4 and 5 are chosen; they fill picture objects 1 to 3 in the order of their
    // numbers, and objects 4 to 6 get no picture.
    provider->StartRun(Charts({false, true, false, true, true, false}));
    provider->First();
    const struct
    {
        const char *object;
        int chart; // 0: hidden without a picture
        const char *chartName;
    } cases[] = {
        {"ENERGY_PICTURE1", 2, "DutyChart3"}, {"Energy_Picture2", 4, "PowerChart2"},
        {"energy_picture3", 5, "Co2Chart"},   {"ENERGY_PICTURE4", 0, nullptr},
        {"ENERGY_PICTURE5", 0, nullptr},      {"ENERGY_PICTURE6", 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.object);
        const TReportObjectFill fill = provider->BeforePrint(QLatin1StringView(c.object));
        // The object is set hidden whether or not it gets a picture; the picture itself comes
        // separately in fill.picture.
        EXPECT_EQ(fill.visible, std::optional<bool>(false));
        if (c.chart == 0) {
            EXPECT_FALSE(fill.picture.has_value());
            continue;
        }
        ASSERT_TRUE(fill.picture.has_value());
        EXPECT_EQ(fill.picture->chart, c.chart);
        // ChartPicture returns the description held for a chart number, whose title ends with the
        // reported system's name.
        const TChartDescription *chart = provider->ChartPicture(c.chart);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->objectName, QLatin1StringView(c.chartName));
        EXPECT_TRUE(chart->title.endsWith(QStringLiteral("Exhaust")));
    }
    // For this choice pages 2 to 4 and the title band are expected to show while pages 1 and 5
    // stay hidden; page names match in any case.
    EXPECT_FALSE(provider->PageVisible(QStringLiteral("Page1")));
    EXPECT_TRUE(provider->PageVisible(QStringLiteral("Page2")));
    EXPECT_TRUE(provider->PageVisible(QStringLiteral("Page3")));
    EXPECT_TRUE(provider->PageVisible(QStringLiteral("PAGE4")));
    EXPECT_FALSE(provider->PageVisible(QStringLiteral("Page5")));
    EXPECT_TRUE(provider->PageVisible(QStringLiteral("ReportTitle1")));
}

TEST_F(ReportDataProviderTest, ChartPicturesAreWrittenOncePerSystemInTheirOrder)
{
    OpenProject({Fan("F1"), Fan("F2")});
    TRecordingPictures pictures;
    provider->SetChartPictures(&pictures);
    Run();
    // Each system writes charts in the order 5, 2, 1, 3, 4, 6, which puts their names in
    // alphabetical order.
    EXPECT_EQ(pictures.written, (std::vector<int>{5, 2, 1, 3, 4, 6, 5, 2, 1, 3, 4, 6}));
    EXPECT_EQ(pictures.charts.mid(0, 6),
              (QStringList{QStringLiteral("Co2Chart"), QStringLiteral("DutyChart3"),
                           QStringLiteral("PaybackChart1"), QStringLiteral("PowerChart1"),
                           QStringLiteral("PowerChart2"), QStringLiteral("SaveChart")}));

    // The first picture that cannot be written ends the writing for that system.
    pictures.written.clear();
    // With failAt set, each system's writing stops after charts 5, 2 and 1, so 3, 4 and 6 are
    // written for neither system.
    pictures.failAt = 1;
    Run();
    EXPECT_EQ(pictures.written, (std::vector<int>{5, 2, 1, 5, 2, 1}));

    // The project payback is written when its picture object prints.
    pictures.written.clear();
    // failAt is still set, so First again writes only 5, 2 and 1 for the first system before the
    // summary object adds chart 7.
    provider->StartRun({});
    provider->First();
    const TReportObjectFill fill =
        provider->BeforePrint(QStringLiteral("fpvSummary_PaybackPerYear"));
    EXPECT_EQ(pictures.written, (std::vector<int>{5, 2, 1, 7}));
    EXPECT_EQ(fill.visible, std::optional<bool>(false));
    // The project payback picture is chart 7 and carries no file path.
    EXPECT_EQ(fill.picture, (TReportPicture{7, {}}));
    EXPECT_EQ(provider->ChartPicture(7)->objectName, QStringLiteral("PaybackChart2"));
    // The summary page has one chart: the first system's payback stays hidden.
    const TReportObjectFill systemChart =
        provider->BeforePrint(QStringLiteral("Summary_Page_Total_Payback_Chart"));
    EXPECT_EQ(systemChart.visible, std::optional<bool>(false));
    EXPECT_FALSE(systemChart.picture.has_value());
}

// The charts print as a freshly opened project shows them, whatever the user last chose
// to see in the window.
TEST_F(ReportDataProviderTest, ChartPicturesDoNotFollowTheWindowsLastView)
{
    OpenProject({Fan("F1")});
    TRecordingPictures pictures;
    provider->SetChartPictures(&pictures);
    Run();
    // Copies of charts 1 to 7 taken from a run on an untouched window are what the second run must
    // match.
    std::vector<TChartDescription> untouched;
    for (int number = 1; number <= 7; ++number)
        untouched.push_back(*provider->ChartPicture(number));

    TResults &results = workspace->Results();
    results.SelectYears(QStringLiteral("PaybackChart2"), 1);
    results.SelectYears(QStringLiteral("PaybackChart1"), 0);
    results.SelectValues(QStringLiteral("SaveChart"), 1);
    results.SelectValues(QStringLiteral("PaybackChart2"), 1);
    Run();
    for (int number = 1; number <= 7; ++number)
        EXPECT_EQ(*provider->ChartPicture(number), untouched[static_cast<std::size_t>(number - 1)])
            << number;
    // The window's own project payback still shows the selection, with a bottom axis maximum of 2,
    // so the printed pictures are built apart from it.
    EXPECT_EQ(results.Charts().projectPayback.bottomAxis.maximum, 2);
}

TEST_F(ReportDataProviderTest, CompanyLogoShowsOnlyAnExistingFile)
{
    OpenProject({Fan("F1")});
    provider->StartRun({});
    provider->First();
    const QString logo = storeDir.filePath(QStringLiteral("logo.png"));
    setup->SetLogoFileName(logo);
    // The logo file name is set but no file exists yet, so the object gets no picture.
    TReportObjectFill fill = provider->BeforePrint(QStringLiteral("Company_Logo_Field"));
    EXPECT_EQ(fill.visible, std::optional<bool>(false));
    EXPECT_FALSE(fill.picture.has_value());

    QFile file(logo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("picture");
    file.close();
    fill = provider->BeforePrint(QStringLiteral("company_logo_field"));
    EXPECT_EQ(fill.visible, std::optional<bool>(false));
    // Once the file exists the picture carries chart 0 and the file path, and the object name
    // still matches in lower case.
    EXPECT_EQ(fill.picture, (TReportPicture{0, logo}));
}

// "L1" shows the "To:" caption, its frame and the customer block.
TEST_F(ReportDataProviderTest, WelcomeOptionShowsTheCustomerBlock)
{
    project.Customer.Contact = QStringLiteral("Ann Smith");
    project.Customer.Company = QStringLiteral("ACME");
    for (const bool l1 : {true, false}) {
        SCOPED_TRACE(l1);
        // With L1 on, the customer block joins contact and company with a line break; with it off,
        // the block is empty and the caption and frame are hidden.
        setup->Controls.L1 = l1;
        OpenProject({Fan("F1")});
        provider->StartRun({});
        provider->First();
        EXPECT_EQ(provider->BeforePrint(QStringLiteral("To_Field")).visible,
                  std::optional<bool>(l1));
        EXPECT_EQ(provider->BeforePrint(QStringLiteral("SHAPE2")).visible, std::optional<bool>(l1));
        EXPECT_EQ(provider->BeforePrint(QStringLiteral("Customer_Info_Field")).text,
                  std::optional<QString>(l1 ? QStringLiteral("Ann Smith\nACME") : QString()));
    }
}

TEST_F(ReportDataProviderTest, UtilityIncentiveLineOnlyForASingleSystem)
{
    const struct
    {
        int systems;
        bool line;
        const char *incentive;
    } cases[] = {{1, true, "50.0 $/HP"}, {2, false, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.systems);
        TTestSystem fan = Fan("F");
        fan.incentive = 50;
        // Two identical fans make a project of several systems, where the incentive label is empty
        // and the utility line hidden; for one system, 50 prints as 50.0 $/HP.
        OpenProject(std::vector<TTestSystem>(static_cast<std::size_t>(c.systems), fan));
        const TRecordAnswers record = FirstRecord();
        EXPECT_EQ(record.textObjects.value(QStringLiteral("Summury_Page_Utility_Incentive_Label")),
                  QLatin1StringView(c.incentive));
        EXPECT_EQ(provider->BeforePrint(QStringLiteral("Utility_Label_Main")).visible,
                  std::optional<bool>(c.line));
    }
}

TEST_F(ReportDataProviderTest, SummaryTextObjects)
{
    // Project_No_Field repeats the project name, and with no incentive set the rebate reads $ 0.0
    // with One-time as its interval.
    project.Customer.ProjectName = QStringLiteral("Plant A");
    project.Utility.UtilityName = QStringLiteral("City Power");
    setup->Controls.CompanyInfo = QStringLiteral("Corvane\nSales");
    setup->Controls.PrBy = QStringLiteral("J. Doe");
    OpenProject({Fan("F1")});
    const TRecordAnswers record = FirstRecord();
    const struct
    {
        const char *object;
        const char *text;
    } expected[] = {
        {"Company_Info_Field", "Corvane\nSales"},
        {"PrepBy_Info_Field", "J. Doe"},
        {"Project_Name_Field", "Plant A"},
        {"Project_No_Field", "Plant A"},
        {"Summary_Page_Utility_Label", "City Power"},
        {"Summary_Page_Base_Rate_Label", "$ 0.10"},
        {"Summary_Page_Demand_Charge_Label", "$ 0.00"},
        {"Summary_Page_Present_System_Label", "23,414 kWh"},
        {"Summary_Page_Drive_System_Label", "18,732 kWh"},
        {"Summary_Page_Energy_Saved_Label", "4,683 kWh"},
        {"Summary_Page_Yearly_Savings_Label", "$ 463"},
        {"Summary_Page_Energy_Saved_Co2_Label", "4.68 Ton(s)"},
        {"Summary_Page_Simple_Payback_Label", "2.162 Years"},
        {"fmvSummary_EquipmentCost", "$ 1,000"},
        {"Summary_Page_Total_Project_Cost_Label2", "$ 1,000"},
        {"fmvSummary_UtilityIncentiveRebate", "$ 0.0; One-time"},
        {"WeightLabel", "Weight Units: English"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(record.textObjects.value(QLatin1StringView(e.object)), QString::fromUtf8(e.text))
            << e.object;
}

TEST_F(ReportDataProviderTest, ProjectIncentiveNamesItsInterval)
{
    OpenProject({Fan("F1")});
    const struct
    {
        int interval;
        const char *text;
    } cases[] = {{0, "$ 0.0; Yearly"}, {1, "$ 0.0; One-time"}, {2, "$ 0.0; "}};
    // Interval 0 names Yearly and 1 One-time, while 2 leaves nothing after the separator.
    for (const auto &c : cases) {
        // The interval changes on the analysis while the project is open, and BeforePrint reads it
        // again on each call.
        analysis.SetIncentiveRebateInterval(static_cast<std::int16_t>(c.interval));
        EXPECT_EQ(provider->BeforePrint(QStringLiteral("fmvSummary_UtilityIncentiveRebate")).text,
                  std::optional<QString>(QLatin1StringView(c.text)))
            << c.interval;
    }
}

TEST_F(ReportDataProviderTest, FrameIsLeftOutOfAnRtfExport)
{
    OpenProject({Fan("F1")});
    EXPECT_EQ(provider->BeforePrint(QStringLiteral("Frame1")).visible, std::optional<bool>(true));
    // Frame1 shows normally but is hidden once the provider is told the export is RTF, and its
    // name matches in any case.
    provider->SetRtfExport(true);
    EXPECT_EQ(provider->BeforePrint(QStringLiteral("frame1")).visible, std::optional<bool>(false));
    // Objects nobody fills are left as the layout has them.
    EXPECT_EQ(provider->BeforePrint(QStringLiteral("Memo12")), TReportObjectFill{});
    EXPECT_EQ(provider->BeforePrint(QString()), TReportObjectFill{});
}

// The summary layout prints its page once, for the first system; the full report runs
// over every system, its summary page only at the front.
TEST_F(ReportDataProviderTest, RecordsAndPagesOfTheSummaryAndTheFullReport)
{
    OpenProject({Fan("F1"), Fan("F2"), Fan("F3")});
    // The summary layout turns the estimation page on and the full report off; the charts-only
    // layout drops system data and keeps charts 1 to 3.
    TReportLayoutChoices summary;
    summary.estimationPage = true;
    summary.fullReport = false;
    TReportLayoutChoices chartsOnly;
    chartsOnly.systemData = false;
    chartsOnly.charts = {true, true, true, false, false, false};
    const struct
    {
        const char *what;
        TReportLayoutChoices layout;
        std::size_t records;
        const char *visible; // pages 1 to 5 after the run: 'v' visible, '-' hidden
    } cases[] = {
        {"summary", summary, 1, "v----"},
        {"full", TReportLayoutChoices{}, 3, "-vvvv"},
        {"charts only", chartsOnly, 3, "--vv-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every page shows again at the start of a run.
        provider->StartRun(c.layout);
        // StartRun alone must show all ReportPageCount pages again, even after an earlier case hid
        // some.
        for (int page = 1; page <= ReportPageCount; ++page)
            EXPECT_TRUE(provider->PageVisible(page));
        // The summary gives one record and leaves only page 1 shown, while the other layouts give
        // one record per system and hide page 1.
        const std::vector<TRecordAnswers> records = Run(c.layout);
        EXPECT_EQ(records.size(), c.records);
        QString visible;
        for (int page = 1; page <= ReportPageCount; ++page)
            visible += provider->PageVisible(page) ? u'v' : u'-';
        EXPECT_EQ(visible, QLatin1StringView(c.visible));
    }
}

TEST_F(ReportDataProviderTest, DatasetEndsAfterItsSystems)
{
    // With no systems the dataset is at its end as soon as the run starts.
    OpenProject({});
    provider->StartRun({});
    EXPECT_TRUE(provider->Eof());

    OpenProject({Fan("F1"), Fan("F2")});
    provider->StartRun({});
    provider->First();
    EXPECT_FALSE(provider->Eof());
    provider->Next();
    EXPECT_FALSE(provider->Eof());
    provider->Next();
    EXPECT_TRUE(provider->Eof());
    // Past the last record RecordSlot answers 0.
    EXPECT_EQ(provider->RecordSlot(), 0);
    // A run that served both systems ends at once, wherever the dataset is.
    provider->First();
    provider->Value(QStringLiteral("System_Id01"));
    EXPECT_FALSE(provider->Eof());
    provider->Next();
    provider->Value(QStringLiteral("System_Id01"));
    EXPECT_EQ(provider->SystemsServed(), 2);
    EXPECT_TRUE(provider->Eof());
}

} // namespace

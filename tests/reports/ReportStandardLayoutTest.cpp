/*
 * Loads the standard report layout before each test and checks what the report code relies on: the
 * page order, size and margins, the hidden economics page, and the named objects with their kinds
 * and pages. Further tests cover the captions and footer each page carries and the dataset
 * variables a page's texts ask for. PageOf finds an object's page, Texts collects a page's fixed
 * strings, and Variables parses those strings with ParseReportText. Two geometry tests keep
 * visible texts and pictures from overlapping, once as the layout stands and once with the demand
 * savings row.
 */
#include "common/TestEnvironment.h"
#include "reports/ReportLayoutReader.h"
#include "reports/ReportTextFields.h"
#include "reports/model/ReportPaybackRows.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Converts C string literals into a QStringList by Latin-1, which keeps the long name lists below
// readable.
QStringList Names(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

class ReportStandardLayoutTest : public ::testing::Test
{
protected:
    // Each test gets a freshly loaded layout. If loading fails, the assertion reports the reader's
    // error, and the test body does not run.
    void SetUp() override
    {
        QString error;
        auto loaded = LoadStandardReportLayout(&error);
        ASSERT_TRUE(loaded) << error.toStdString();
        // Moved out of the optional, so the fixture owns the layout for the whole test.
        layout = std::move(*loaded);
    }

    // The page an object is on, or empty.
    QString PageOf(const QString &objectName) const
    {
        // Pages are searched in layout order, so an object found on several pages reports the
        // first of them.
        for (const TReportPage &page : layout.pages) {
            if (page.Object(objectName) != nullptr)
                return page.name;
        }
        // An empty name means no page holds the object, which fails any comparison against Page1
        // or Page2.
        return {};
    }

    // The fixed texts of a page (layout texts without fields).
    QSet<QString> Texts(const QString &pageName) const
    {
        // Every object's text goes in, including those of shapes and pictures, and the set keeps
        // each string once; pageName must name a page of the layout.
        QSet<QString> texts;
        for (const TReportObject &object : layout.Page(pageName)->objects)
            texts.insert(object.text);
        return texts;
    }

    // The variables a page's texts ask of the dataset.
    QSet<QString> Variables(const QString &pageName) const
    {
        QSet<QString> names;
        for (const TReportObject &object : layout.Page(pageName)->objects) {
            // Only parts of the variable kind are collected; the rest of each text is ignored.
            for (const TReportTextPart &part : ParseReportText(object.text)) {
                if (part.kind == TReportTextPart::TKind::Variable) {
                    // Every variable of the standard layout must come from the ArrayDS dataset; a
                    // stray dataset is reported with the object's name.
                    EXPECT_EQ(part.dataset, QStringLiteral("ArrayDS")) << object.name.toStdString();
                    names.insert(part.text);
                }
            }
        }
        return names;
    }

    TReportLayout layout;
};

TEST_F(ReportStandardLayoutTest, LetterPagesWithTenMillimetreMargins)
{
    // The optional economics page follows the summary page, so that it prints once before
    // the systems' pages; hidden unless a report asks for it.
    const QStringList names = Names({"Page1", "PageEconomics", "Page2", "Page3", "Page4", "Page5"});
    ASSERT_EQ(layout.pages.size(), static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TReportPage &page = layout.pages[static_cast<std::size_t>(i)];
        EXPECT_EQ(page.name, names[i]);
        // 215.9 by 279.4 is letter size in millimetres, 8.5 by 11 inches.
        EXPECT_EQ(page.paperSize, QSizeF(215.9, 279.4));
        EXPECT_EQ(page.margins, QMarginsF(10, 10, 10, 10));
        // Only the economics page starts hidden; every other page prints without being asked for.
        EXPECT_EQ(page.visible, page.name != QStringLiteral("PageEconomics"));
        for (const TReportObject &object : page.objects) {
            if (object.kind == TReportObjectKind::Text) {
                // Every text object on every page uses the same font family.
                EXPECT_EQ(object.font.family, QStringLiteral("Liberation Sans"));
            }
        }
    }
}

TEST_F(ReportStandardLayoutTest, EveryObjectTheDataProviderFillsOrHidesExists)
{
    // The text objects, the picture objects and the objects shown or hidden by name.
    const QStringList texts = Names({"Co2Label",
                                     "WeightLabel",
                                     "Company_Info_Field",
                                     "PrepBy_Info_Field",
                                     "Customer_Info_Field",
                                     "Project_Name_Field",
                                     "Project_No_Field",
                                     "Summary_Page_Utility_Label",
                                     "Summary_Page_Base_Rate_Label",
                                     "Summary_Page_Alternate_Rate_Label",
                                     "Summary_Page_Demand_Charge_Label",
                                     "Summary_Page_Present_System_Label",
                                     "Summary_Page_Drive_System_Label",
                                     "Summary_Page_Energy_Saved_Label",
                                     "Summary_Page_Energy_Saved_Per_Year_Label",
                                     "Summary_Page_Demand_Savings_Per_Year_Label",
                                     "Summary_Page_Yearly_Savings_Label",
                                     "Summary_Page_Present_System_Co2_Label",
                                     "Summary_Page_Drive_System_Co2_Label",
                                     "Summary_Page_Energy_Saved_Co2_Label",
                                     "Summary_Page_Simple_Payback_Label",
                                     "fmvSummary_EquipmentCost",
                                     "fmvSummary_InstallationCost",
                                     "fmvSummary_TotalProjectRebates",
                                     "fmvSummary_ExpensesTotal",
                                     "Summary_Page_Total_Project_Cost_Label",
                                     "Summary_Page_Total_Project_Cost_Label2",
                                     "Summury_Page_Utility_Incentive_Label",
                                     "fmvSummary_UtilityIncentiveRebate",
                                     "Utility_Label_Main",
                                     "To_Field"});
    const QStringList pictures = Names({"Company_Logo_Field", "Summary_Page_Total_Payback_Chart",
                                        "fpvSummary_PaybackPerYear", "MAIN_LOGO"});
    // The ASSERT stops at a missing name, since the lines after it dereference the result. Each
    // name must then be a text on the summary page Page1.
    for (const QString &name : texts) {
        const TReportObject *object = layout.Object(name);
        ASSERT_NE(object, nullptr) << name.toStdString();
        EXPECT_EQ(object->kind, TReportObjectKind::Text) << name.toStdString();
        EXPECT_EQ(PageOf(name), QStringLiteral("Page1")) << name.toStdString();
    }
    for (const QString &name : pictures) {
        const TReportObject *object = layout.Object(name);
        ASSERT_NE(object, nullptr) << name.toStdString();
        EXPECT_EQ(object->kind, TReportObjectKind::Picture) << name.toStdString();
        EXPECT_EQ(PageOf(name), QStringLiteral("Page1")) << name.toStdString();
    }
    // The main logo must carry its image in the layout itself.
    EXPECT_FALSE(layout.Object(QStringLiteral("MAIN_LOGO"))->picture.IsNull());
    // The two shapes and the frame are on the system data page; Frame1 also bounds the demand
    // savings rows tested below.
    for (const char *name : {"Shape1", "Shape2", "Frame1"}) {
        const TReportObject *object = layout.Object(QString::fromLatin1(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->kind, TReportObjectKind::Shape) << name;
        EXPECT_EQ(PageOf(QString::fromLatin1(name)), QStringLiteral("Page2")) << name;
    }
    for (int n = 1; n <= 6; ++n) {
        const QString name = QStringLiteral("ENERGY_PICTURE%1").arg(n);
        ASSERT_NE(layout.Object(name), nullptr) << n;
        EXPECT_EQ(layout.Object(name)->kind, TReportObjectKind::Picture);
        // There are two energy pictures per chart page, placed by integer division in 3 + (n - 1)
        // / 2: n = 1 and 2 go on Page3, 3 and 4 on Page4, 5 and 6 on Page5.
        EXPECT_EQ(PageOf(name), QStringLiteral("Page%1").arg(3 + (n - 1) / 2));
    }
    // The one-system incentive caption waits for the provider to show it.
    EXPECT_FALSE(layout.Object(QStringLiteral("Utility_Label_Main"))->visible);
    // Looked up by their upper-case spelling; both must start as a single dash.
    EXPECT_EQ(layout.Object(QStringLiteral("CO2LABEL"))->text, QStringLiteral("-"));
    EXPECT_EQ(layout.Object(QStringLiteral("WEIGHTLABEL"))->text, QStringLiteral("-"));
}

TEST_F(ReportStandardLayoutTest, EveryPageHasTheFooterAndTheDisclaimer)
{
    const QString disclaimer =
        QStringLiteral("Calculations are based on available data. Corvane Corporation assumes no "
                       "responsibility for the accuracy of the supplied data or of this report.");
    // Checked on all six pages, the hidden economics page included.
    for (const TReportPage &page : layout.pages) {
        const QSet<QString> texts = Texts(page.name);
        EXPECT_TRUE(texts.contains(QStringLiteral("Corvane Wattmere"))) << page.name.toStdString();
        // The footer keeps its trailing space, so a printed footer reads like Page 1 of 10
        // followed by a space.
        EXPECT_TRUE(texts.contains(QStringLiteral("Page [Page#] of [TotalPages#] ")))
            << page.name.toStdString();
        EXPECT_TRUE(texts.contains(disclaimer)) << page.name.toStdString();
    }
}

TEST_F(ReportStandardLayoutTest, TheSummaryPageHasItsCaptionsAndVariables)
{
    const QSet<QString> texts = Texts(QStringLiteral("Page1"));
    // A subset check: other fixed texts may appear too. [Date] is listed here because Texts keeps
    // the raw strings, fields included.
    for (const char *text :
         {"Energy Savings Estimation Report", "Date:", "[Date]",
          "To:", "Prepared by:", "Project:", "Utility:", "Estimated Energy Savings", "System",
          "Energy Usage", "Energy Saved:", "Estimated Savings:", "Total",
          "Energy Saved/Year:", "Yearly Savings:", "Estimated Carbon Dioxide Emissions",
          "Carbon Footprint", "Carbon Dioxide Savings:", "Estimated Payback Time:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // The To caption is an object of its own, looked up here as TO_Field.
    EXPECT_EQ(layout.Object(QStringLiteral("TO_Field"))->text, QStringLiteral("To:"));
    const QSet<QString> variables = Variables(QStringLiteral("Page1"));
    // Unlike the system data page, only these three variables are required here; others may be
    // present.
    for (const char *name : {"Label_UtilityData01", "Label_PresentSystem", "Label_DriveSystem"})
        EXPECT_TRUE(variables.contains(QString::fromLatin1(name))) << name;
}

TEST_F(ReportStandardLayoutTest, TheSystemDataPageHasItsCaptionsAndVariables)
{
    const QSet<QString> texts = Texts(QStringLiteral("Page2"));
    for (const char *text : {"System Data",
                             "System Identification:",
                             "Type:",
                             "Flow Control:",
                             "Motor Data",
                             "Utility",
                             "Duty Cycle Information",
                             "Flow",
                             "(%)",
                             "Time",
                             "(Hours)",
                             "Operation",
                             "Payback Analysis",
                             "Year 1",
                             "Year 2",
                             "Year 3",
                             "Year 4",
                             "Year 5",
                             "Total",
                             "Equipment Cost:",
                             "Installation Cost:",
                             "Utility Rebate:",
                             "Energy Saved:",
                             "Total:",
                             "Estimated Energy Savings",
                             "Operating Info:",
                             "Single",
                             "Operating Hours:",
                             "Estimated Savings:",
                             "Energy Saved/Year:",
                             "Demand Savings/Year:",
                             "Yearly Savings:",
                             "Estimated Payback Time:",
                             "Estimated Carbon Dioxide Emissions",
                             "Carbon Footprint Single",
                             "Carbon Footprint Total",
                             "Savings:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;

    // The complete list of variables on the system data page: 50 names here, 18 from the three
    // systems' loop, 5 payback totals and 30 from the flow table, 103 in all.
    QStringList expected = Names({"Application_Field01",
                                  "Application_Name",
                                  "System_Id01",
                                  "System_Id02",
                                  "System_Id03",
                                  "Label_MotorData02",
                                  "Field_MotorData02",
                                  "Label_MotorData04",
                                  "Field_MotorData04",
                                  "Label_DriveData",
                                  "Label_DriveData01",
                                  "Field_DriveData01",
                                  "Label_DriveData02",
                                  "Field_DriveData02",
                                  "Label_UtilityData01",
                                  "Field_UtilityData01",
                                  "Label_UtilityData04",
                                  "Field_UtilityData04",
                                  "Field_TotHours_Label",
                                  "Field_TotalHours",
                                  "Co2Label",
                                  "WeightLabel",
                                  "Field_TotalPaybackY101",
                                  "Field_TotalPaybackYT01",
                                  "Field_TotalPaybackY102",
                                  "Field_TotalPaybackYT02",
                                  "Field_TotalPaybackY103",
                                  "Field_TotalPaybackY203",
                                  "Field_TotalPaybackY303",
                                  "Field_TotalPaybackY403",
                                  "Field_TotalPaybackY503",
                                  "Field_TotalPaybackYT03",
                                  "Field_TotalPaybackY104",
                                  "Field_TotalPaybackY204",
                                  "Field_TotalPaybackY304",
                                  "Field_TotalPaybackY404",
                                  "Field_TotalPaybackY504",
                                  "Field_TotalPaybackYT04",
                                  "Field_TotalPaybackTTotal01",
                                  "Field_Savings01",
                                  "Field_SavingsTotal01",
                                  "Label_PresentSystem",
                                  "Field_Savings02",
                                  "Field_SavingsTotal02",
                                  "Label_DriveSystem",
                                  "Field_Savings03",
                                  "Field_SavingsTotal03",
                                  "Field_SavingsTotal",
                                  "Field_SavingsTotalTotal",
                                  "Field_SimplePaybackTime"});
    for (int i = 1; i <= 3; ++i) {
        // The 0 belongs to the literal, so i = 1 gives Field_Operation01, Field_EstimationSingle01
        // and so on, while the label takes no 0: Field_Opr_Label1.
        expected << QStringLiteral("Field_Opr_Label%1").arg(i)
                 << QStringLiteral("Field_Operation0%1").arg(i)
                 << QStringLiteral("Field_EstimationSingle0%1").arg(i)
                 << QStringLiteral("Field_EstimationTotal0%1").arg(i)
                 << QStringLiteral("Field_Single_Cfp0%1").arg(i)
                 << QStringLiteral("Field_Total_Cfp0%1").arg(i);
    }
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("Field_TotalPaybackTotal0%1").arg(i);
    // Flow rows run from 100 down to 10 in steps of 10, ten rows of three fields each, such as
    // Field_Flow70, Field_TimeFlow70 and Field_TimeHFlow70.
    for (int flow = 100; flow >= 10; flow -= 10) {
        expected << QStringLiteral("Field_Flow%1").arg(flow)
                 << QStringLiteral("Field_TimeFlow%1").arg(flow)
                 << QStringLiteral("Field_TimeHFlow%1").arg(flow);
    }
    const QSet<QString> variables = Variables(QStringLiteral("Page2"));
    for (const QString &name : expected)
        EXPECT_TRUE(variables.contains(name)) << name.toStdString();
    // Every expected name is present and the counts agree, so the page asks for no variable
    // outside the list, provided the list holds no duplicate.
    EXPECT_EQ(variables.size(), expected.size()) << "a variable the page should not ask for";
}

TEST_F(ReportStandardLayoutTest, ChartPagesHaveTheirHeaderAndHeading)
{
    for (int page = 3; page <= 5; ++page) {
        const QString name = QStringLiteral("Page%1").arg(page);
        EXPECT_TRUE(Texts(name).contains(QStringLiteral("Chart(s)"))) << page;
        // Each chart page asks for exactly one variable, numbered one above the page: Page3 asks
        // for Application_Name4, Page5 for Application_Name6.
        EXPECT_EQ(Variables(name),
                  QSet<QString>{QStringLiteral("Application_Name%1").arg(page + 1)});
    }
}

TEST_F(ReportStandardLayoutTest, NoTwoVisibleObjectsOverlapUnlessOneFramesTheOther)
{
    // Shapes and lines frame and divide; texts and pictures must each have their own place,
    // or one would print over the other.
    for (const TReportPage &page : layout.pages) {
        std::vector<const TReportObject *> placed;
        for (const TReportObject &object : page.objects) {
            // Hidden objects never print here, so they may share a place with visible ones.
            if (object.visible && (object.kind == TReportObjectKind::Text ||
                                   object.kind == TReportObjectKind::Picture))
                placed.push_back(&object);
        }
        for (std::size_t a = 0; a < placed.size(); ++a) {
            for (std::size_t b = a + 1; b < placed.size(); ++b) {
                // QRectF::intersected gives an empty rectangle when the two do not meet.
                const QRectF overlap = placed[a]->rect.intersected(placed[b]->rect);
                // Both sides must exceed 0.01 to count, so rectangles that only touch along an
                // edge, or meet within rounding, pass.
                EXPECT_FALSE(overlap.width() > 0.01 && overlap.height() > 0.01)
                    << page.name.toStdString() << ": " << placed[a]->name.toStdString() << " and "
                    << placed[b]->name.toStdString();
            }
        }
    }
}

// With demand savings the system data page prints a row of them and its total row one
// row lower, in objects of their own that the layout hides; so arranged, the page has no
// overlap either, and the table stays above the frame under it.
TEST_F(ReportStandardLayoutTest, TheDemandSavingsRowFitsTheSystemDataPage)
{
    const TReportPage *page = layout.Page(QStringLiteral("Page2"));
    ASSERT_NE(page, nullptr);
    int with = 0;
    int without = 0;
    std::vector<const TReportObject *> placed;
    for (const TReportObject &object : page->objects) {
        // No value means the object is not concerned by the row; true means it prints only with
        // the row, false only without it.
        const std::optional<bool> row = PrintsWithDemandSavingsRow(object.name);
        if (row)
            ++(*row ? with : without);
        // Comparing the optional with true is false when it holds no value, so unconcerned objects
        // skip these checks.
        if (row == true) {
            EXPECT_FALSE(object.visible) << object.name.toStdString();
            // Each object printed only with the row must end at or above the top of Frame1, so the
            // lowered total row stays clear of the frame.
            EXPECT_LE(object.rect.bottom(), layout.Object(QStringLiteral("Frame1"))->rect.top())
                << object.name.toStdString();
        }
        // Lays the page out as it prints with demand savings: row objects print, the objects they
        // replace do not, and the rest follow the layout's visibility.
        const bool printed = row.value_or(object.visible);
        if (printed && object.kind == TReportObjectKind::Text)
            placed.push_back(&object);
    }
    // Caption and six values; the total row's line, caption and six values, twice.
    EXPECT_EQ(with, 7 + 8);
    EXPECT_EQ(without, 8);
    // Only texts are compared, with the same 0.01 tolerance as the general overlap test.
    for (std::size_t a = 0; a < placed.size(); ++a) {
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            const QRectF overlap = placed[a]->rect.intersected(placed[b]->rect);
            EXPECT_FALSE(overlap.width() > 0.01 && overlap.height() > 0.01)
                << placed[a]->name.toStdString() << " and " << placed[b]->name.toStdString();
        }
    }
}

} // namespace

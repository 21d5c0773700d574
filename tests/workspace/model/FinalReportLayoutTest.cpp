/*
 * Checks the final report's layout choices and how they pass through the settings store. The
 * estimation page and the full report exclude each other, and the details are enabled only with
 * the full report. Of two sections, at least one stays checked; the economics page and each
 * numbered chart can be turned on or off. Save and Load move these choices to and from the store.
 * Plant writes raw values straight into the store file, so Load can be fed combinations that Save
 * would not write.
 */
#include "workspace/finalreport/FinalReportLayout.h"

#include "WorkspaceModelFixture.h"
#include "workspace/finalreport/FinalReportTexts.h"

#include <QSettings>

namespace {

using namespace Qt::StringLiterals;

class FinalReportLayoutTest : public WorkspaceModelFixture
{
protected:
    // Bypasses the store's own writer and uses the key path Load reads, so a value planted under a
    // name such as "PR2" is what the next Load sees.
    void Plant(const char *name, const char *text)
    {
        QSettings raw(StoreFile(), QSettings::IniFormat);
        raw.setValue(u"SOFTWARE/CORVANEK/WMR/SETUP2/PRG/"_s + QLatin1StringView(name),
                     QString::fromLatin1(text));
    }

    // all has every feature on; runTime uses the switches of a running program.
    TFinalReportLayout all{TFeatureSwitches{}};
    TFinalReportLayout runTime{TFeatureSwitches::RunTime()};
};

// An empty store yields the full report, both sections and every chart from 1 to ReportChartCount.
// Chart numbers outside that range read false.
TEST_F(FinalReportLayoutTest, AnEmptyStoreGivesTheFullReportWithEverything)
{
    all.Load(store);
    EXPECT_FALSE(all.EstimationPage());
    EXPECT_TRUE(all.FullReport());
    EXPECT_TRUE(all.DetailsEnabled());
    EXPECT_TRUE(all.Section(TReportSection::SystemData));
    EXPECT_TRUE(all.Section(TReportSection::ChartPages));
    // The economics page is asked for, never given by default.
    EXPECT_FALSE(all.EconomicsPage());
    for (int chart = 1; chart <= ReportChartCount; ++chart)
        EXPECT_TRUE(all.Chart(chart)) << chart;
    EXPECT_FALSE(all.Chart(0));
    EXPECT_FALSE(all.Chart(7));
}

// A fresh layout has to rebuild every choice from the store. Choosing the estimation page stores
// PR1 true and PR2 false, and the economics page is kept under PR3.
TEST_F(FinalReportLayoutTest, ChoicesSurviveSaveAndLoad)
{
    all.SetEstimationPage(true);
    all.SetSection(TReportSection::ChartPages, false);
    all.SetChart(1, false);
    all.SetChart(6, false);
    all.SetEconomicsPage(true);
    all.Save(store);

    TFinalReportLayout loaded{TFeatureSwitches{}};
    loaded.Load(store);
    EXPECT_TRUE(loaded.EstimationPage());
    EXPECT_FALSE(loaded.FullReport());
    EXPECT_FALSE(loaded.DetailsEnabled());
    EXPECT_TRUE(loaded.Section(TReportSection::SystemData));
    EXPECT_FALSE(loaded.Section(TReportSection::ChartPages));
    EXPECT_FALSE(loaded.Chart(1));
    EXPECT_TRUE(loaded.Chart(2));
    EXPECT_FALSE(loaded.Chart(6));
    EXPECT_FALSE(store.ReadBool(SettingSection::Report, "PR2"));
    EXPECT_TRUE(store.ReadBool(SettingSection::Report, "PR1"));
    EXPECT_TRUE(loaded.EconomicsPage());
    EXPECT_TRUE(store.ReadBool(SettingSection::Report, "PR3"));
}

// Each setter emits Changed once, so two calls count 2. Choosing either page clears the other.
TEST_F(FinalReportLayoutTest, TheDetailsAreEnabledExactlyWithTheFullReport)
{
    int changes = 0;
    QObject::connect(&all, &TFinalReportLayout::Changed, [&] { ++changes; });
    all.SetEstimationPage(true);
    EXPECT_FALSE(all.FullReport());
    EXPECT_FALSE(all.DetailsEnabled());
    all.SetFullReport(true);
    EXPECT_FALSE(all.EstimationPage());
    EXPECT_TRUE(all.DetailsEnabled());
    EXPECT_EQ(changes, 2);
}

// Both pages stored as checked contradict each other; Load settles this on the full report. With
// PR2 at "0", PR1 alone gives the estimation page with the details off.
TEST_F(FinalReportLayoutTest, BothPagesStoredCheckedLoadAsTheFullReport)
{
    Plant("PR1", "1");
    Plant("PR2", "1");
    all.Load(store);
    EXPECT_FALSE(all.EstimationPage());
    EXPECT_TRUE(all.FullReport());

    Plant("PR2", "0");
    all.Load(store);
    EXPECT_TRUE(all.EstimationPage());
    EXPECT_FALSE(all.DetailsEnabled());
}

// Unchecking one of two sections happens silently. Unchecking the only checked section turns the
// other one on in its place and shows one information message, so there is never a layout without
// a section.
TEST_F(FinalReportLayoutTest, TheLastSectionCannotBeUnchecked)
{
    all.SetSection(TReportSection::SystemData, false);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(all.Section(TReportSection::ChartPages));

    all.SetSection(TReportSection::ChartPages, false);
    EXPECT_TRUE(all.Section(TReportSection::SystemData));
    EXPECT_FALSE(all.Section(TReportSection::ChartPages));
    ASSERT_EQ(messages.Shown().size(), 1U);
    EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Information);
    EXPECT_EQ(messages.Shown().front().text, u"At least one report section has to be selected."_s);

    all.SetSection(TReportSection::SystemData, false);
    EXPECT_TRUE(all.Section(TReportSection::ChartPages));
    EXPECT_FALSE(all.Section(TReportSection::SystemData));
    EXPECT_EQ(messages.Shown().size(), 2U);
}

// A store with both sections off loads with SystemData checked.
TEST_F(FinalReportLayoutTest, AStoreWithoutSectionsLoadsSystemData)
{
    Plant("PR2B", "0");
    Plant("PR2C", "0");
    all.Load(store);
    EXPECT_TRUE(all.Section(TReportSection::SystemData));
    EXPECT_FALSE(all.Section(TReportSection::ChartPages));
}

// Under run-time switches a stored G2 shows chart 2. With DutyCycle switched off, chart 2 stays
// off and hidden before Load, after Load and after SetChart(2, true), while the other charts are
// unaffected.
TEST_F(FinalReportLayoutTest, WithoutDutyCycleDisplaysTheDutyCycleChartStaysOff)
{
    Plant("G2", "1");
    runTime.Load(store);
    EXPECT_TRUE(runTime.Chart(2));
    EXPECT_TRUE(runTime.ChartVisible(2));

    TFinalReportLayout noDutyCycle{TFeatureSwitches::FromList({TFeature::DutyCycle})};
    EXPECT_FALSE(noDutyCycle.Chart(2));
    noDutyCycle.Load(store);
    EXPECT_FALSE(noDutyCycle.Chart(2));
    EXPECT_FALSE(noDutyCycle.ChartVisible(2));
    EXPECT_TRUE(noDutyCycle.ChartVisible(3));
    noDutyCycle.SetChart(2, true);
    EXPECT_FALSE(noDutyCycle.Chart(2));
    EXPECT_TRUE(noDutyCycle.Chart(1));
}

// The export list holds seven items, indexed by TExportFormat. A chart number past the last chart
// gives an empty caption.
TEST(FinalReportTextsTest, ActionsAndExportFormats)
{
    const auto &actions = ReportActions();
    EXPECT_EQ(actions[0].Text, u"View Energy Savings Estimation Report"_s);
    EXPECT_EQ(actions[0].Description,
              u"This option will show a preview of the final Energy Savings Estimation Report."_s);
    EXPECT_EQ(actions[0].IconName, "Image3"_L1);
    EXPECT_EQ(actions[1].Text, u"Print Energy Savings Estimation Report"_s);
    EXPECT_EQ(actions[1].Description,
              u"This option will directly print the final Energy Savings Estimation Report."_s);
    EXPECT_EQ(actions[1].LinkName, "Link1"_L1);
    EXPECT_EQ(actions[2].Description, u"This option will export the final Energy Savings "
                                      u"Estimation Report in the selected format."_s);
    EXPECT_EQ(actions[3].Text, u"E-mail Energy Savings Estimation Report"_s);
    EXPECT_EQ(actions[3].Description, u"This option will Email the final Energy Savings "
                                      u"Estimation Report as an attachment (PDF)."_s);
    EXPECT_EQ(actions[3].LinkName, "Link3"_L1);

    const QStringList formats = ExportSelectionItems();
    ASSERT_EQ(formats.size(), 7);
    EXPECT_EQ(formats[static_cast<int>(TExportFormat::Pdf)], u"PDF File (Adobe Acrobat Reader)"_s);
    EXPECT_EQ(formats[static_cast<int>(TExportFormat::Rtf)], u"RTF (MS-Word)"_s);
    EXPECT_EQ(formats[static_cast<int>(TExportFormat::Html)], u"HTML File (Web Browser)"_s);
    EXPECT_EQ(formats[static_cast<int>(TExportFormat::Tif)], u"TIF (Graphics Program)"_s);
    EXPECT_EQ(ReportChartCaption(5), u"CO2 Emissions"_s);
    EXPECT_EQ(ReportChartCaption(7), QString());
}

} // namespace

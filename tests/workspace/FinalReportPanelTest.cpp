/*
 * Drives step 5, the final report choices, through the shared step-panels fixture. Clicks on the
 * layout radio buttons and on the section and chart boxes must keep the report-layout model in
 * step with the boxes. Links, icons and buttons must come out as panel signals, and wait labels
 * must show only while asked. Every test starts with step 5 shown, because visibility checks and
 * mouse clicks need the panel on screen. Messages go to the fixture's recorder, where the tests
 * read their kind and text.
 */
#include "StepPanelsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

class FinalReportPanelTest : public StepPanelsFixture
{
protected:
    // The base SetUp runs first so that the window exists before step 5 is shown.
    void SetUp() override
    {
        StepPanelsFixture::SetUp();
        ShowStep(5);
    }

    // A real left click through the event system, so the panel's handlers run as they would for a
    // user.
    void Click(const QString &name) { QTest::mouseClick(Control<QWidget>(name), Qt::LeftButton); }
    QCheckBox *Box(const QString &name) { return Control<QCheckBox>(name); }
};

// The box that was not clicked is checked again, and the user is told why.
TEST_F(FinalReportPanelTest, OneSectionStaysChecked)
{
    // Unchecking one of the two checked sections is allowed and shows no message.
    Click(u"Page_R2c"_s);
    EXPECT_FALSE(Box(u"Page_R2c"_s)->isChecked());
    EXPECT_TRUE(messages.Shown().empty());

    // With Page_R2c already unchecked, unchecking Page_R2b would leave no section. The panel
    // leaves the clicked box unchecked, rechecks the other one, and the model still has its
    // chart-pages section.
    Click(u"Page_R2b"_s);
    EXPECT_FALSE(Box(u"Page_R2b"_s)->isChecked());
    EXPECT_TRUE(Box(u"Page_R2c"_s)->isChecked());
    EXPECT_TRUE(reportLayout->Section(TReportSection::ChartPages));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Information);
    EXPECT_EQ(messages.Shown().front().text, u"At least one report section has to be selected."_s);
}

// Offered with either layout, and kept by the layout model, not by the box.
TEST_F(FinalReportPanelTest, EconomicsPageIsChosenBesideEitherLayout)
{
    // The economics box starts unchecked and is checked against reportLayout rather than its own
    // state.
    QCheckBox *economics = Box(u"Page_R3"_s);
    EXPECT_EQ(economics->text(), u"Life-Cycle Economics Page"_s);
    EXPECT_FALSE(economics->isChecked());
    // Switching to the estimation layout leaves the economics box usable.
    Click(u"Page_R1"_s);
    EXPECT_TRUE(economics->isEnabled());
    Click(u"Page_R3"_s);
    EXPECT_TRUE(reportLayout->EconomicsPage());
    // Switching back to the full layout keeps the choice made while the other layout was selected.
    Click(u"Page_R2"_s);
    EXPECT_TRUE(economics->isChecked());
    // Writing the model directly must clear the box, which shows that the box follows the model.
    reportLayout->SetEconomicsPage(false);
    EXPECT_FALSE(economics->isChecked());
}

TEST_F(FinalReportPanelTest, DetailsAreEnabledOnlyForTheFullReport)
{
    // The two section boxes and the six chart boxes that belong only to the full report.
    const QStringList details{u"Page_R2b"_s, u"Page_R2c"_s, u"G1"_s, u"G2"_s,
                              u"G3"_s,       u"G4"_s,       u"G5"_s, u"G6"_s};
    for (const QString &name : details)
        EXPECT_TRUE(Box(name)->isEnabled()) << name.toStdString();

    // Choosing the estimation page clears the full-report radio button and disables every detail
    // box.
    Click(u"Page_R1"_s);
    EXPECT_TRUE(reportLayout->EstimationPage());
    EXPECT_FALSE(Control<QRadioButton>(u"Page_R2"_s)->isChecked());
    for (const QString &name : details)
        EXPECT_FALSE(Box(name)->isEnabled()) << name.toStdString();

    Click(u"Page_R2"_s);
    EXPECT_TRUE(reportLayout->FullReport());
    for (const QString &name : details)
        EXPECT_TRUE(Box(name)->isEnabled()) << name.toStdString();

    // A click on an enabled chart box writes its new state to the model under the same number,
    // here chart 4.
    Click(u"G4"_s);
    EXPECT_FALSE(reportLayout->Chart(4));
}

// Without the duty-cycle displays the duty-cycle chart is neither offered nor chosen, even
// when the store holds it.
TEST_F(FinalReportPanelTest, DutyCycleChartFollowsItsSwitch)
{
    // CreateWindow rebuilds the window with the given switches, so step 5 has to be shown again
    // afterwards.
    CreateWindow(TFeatureSwitches::FromList({TFeature::DutyCycle}));
    ShowStep(5);
    // The stored choice is set after the panel is shown, yet the box must stay neither visible nor
    // checked.
    reportLayout->SetChart(2, true);
    EXPECT_FALSE(Box(u"G2"_s)->isVisible());
    EXPECT_FALSE(Box(u"G2"_s)->isChecked());
    for (const char16_t *name : {u"G1", u"G3", u"G4", u"G5", u"G6"})
        EXPECT_TRUE(Box(QString::fromUtf16(name))->isVisible());

    // With every feature on, the same stored choice appears as a visible, checked box.
    CreateWindow(AllEnabled());
    ShowStep(5);
    EXPECT_TRUE(Box(u"G2"_s)->isVisible());
    EXPECT_TRUE(Box(u"G2"_s)->isChecked());
}

// Links, icons and buttons are requests for the window; the export carries its format.
TEST_F(FinalReportPanelTest, ActionsAreSignalled)
{
    auto *format = Control<QComboBox>(u"ExportSelection"_s);
    EXPECT_EQ(format->toolTip(), u"Select export format"_s);
    // Seven export formats are offered, and entry 2 is HTML.
    EXPECT_EQ(format->count(), 7);
    format->setCurrentIndex(2);
    EXPECT_EQ(reportPanel->ExportFormat(), TExportFormat::Html);

    QSignalSpy preview(reportPanel, &TFinalReportPanel::PreviewRequested);
    QSignalSpy print(reportPanel, &TFinalReportPanel::PrintRequested);
    QSignalSpy exportReport(reportPanel, &TFinalReportPanel::ExportRequested);
    QSignalSpy email(reportPanel, &TFinalReportPanel::EmailRequested);
    QSignalSpy save(reportPanel, &TFinalReportPanel::SaveRequested);
    QSignalSpy saveAs(reportPanel, &TFinalReportPanel::SaveAsRequested);
    QSignalSpy editReport(reportPanel, &TFinalReportPanel::EditReportRequested);
    // Preview and print each have two controls, a link and an icon. Every click must add exactly
    // one signal to its own spy.
    const std::pair<const char16_t *, QSignalSpy *> cases[] = {
        {u"Url", &preview},   {u"Image3", &preview},     {u"Link1", &print},
        {u"Image6", &print},  {u"Link2", &exportReport}, {u"Link3", &email},
        {u"BitBtn15", &save}, {u"SaveButton", &saveAs},  {u"EditReportButton", &editReport},
    };
    for (const auto &[name, spy] : cases) {
        const int before = spy->count();
        Click(QString::fromUtf16(name));
        EXPECT_EQ(spy->count(), before + 1) << QString::fromUtf16(name).toStdString();
    }
    // Nine clicks must give nine signals in all, so no click also raised a signal on another spy.
    EXPECT_EQ(preview.count() + print.count() + exportReport.count() + email.count() +
                  save.count() + saveAs.count() + editReport.count(),
              9);
    // The first export signal carries the format chosen in the combo box above.
    EXPECT_EQ(exportReport.at(0).at(0).value<TExportFormat>(), TExportFormat::Html);

    // The links answer the keyboard as well.
    auto *link = Control<QLabel>(u"Link3"_s);
    // Space on the focused link raises the email request a second time, after the earlier mouse
    // click.
    Focus(link);
    QTest::keyClick(link, Qt::Key_Space);
    EXPECT_EQ(email.count(), 2);
}

// Each action's wait label shows only while its report is prepared and keeps its place,
// so that nothing on the step moves.
TEST_F(FinalReportPanelTest, WaitLabelsShowOnlyWhileAsked)
{
    // Export has no wait label and is left out here. Its call follows the loop.
    const std::pair<TReportAction, const char16_t *> cases[] = {
        {TReportAction::Preview, u"WaitLabel01"},
        {TReportAction::Print, u"WaitLabel02"},
        {TReportAction::Email, u"WaitLabel04"},
    };
    for (const auto &[action, name] : cases) {
        auto *label = Control<QLabel>(QString::fromUtf16(name));
        EXPECT_EQ(label->text(), u"Please wait preparing report...."_s);
        EXPECT_FALSE(label->isVisible());
        // Link3's geometry is compared before and after the label is shown, to prove that the
        // label fills space already reserved for it.
        const QRect link = Control<QWidget>(u"Link3"_s)->geometry();
        reportPanel->ShowWaitLabel(action, true);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(Control<QWidget>(u"Link3"_s)->geometry(), link);
        reportPanel->ShowWaitLabel(action, false);
        EXPECT_FALSE(label->isVisible());
    }
    // The export shows its progress window only.
    reportPanel->ShowWaitLabel(TReportAction::Export, true);
}

} // namespace

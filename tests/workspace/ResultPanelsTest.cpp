/*
 * Checks that the step-4 result panels show what the results compute. Each named result label must
 * carry its text exactly once, and payback colours and the yearly-rebate and demand-savings rows
 * must follow the shown system. Buttons must emit their requests, and the life-cycle groups and
 * charts must carry the results' figures. Each test adds systems to the fixture's analysis, calls
 * ShowResults with a 1-based system number, then reads the window's widgets by object name;
 * ResetResults puts N/A back in the figures.
 */
#include "ResultPanelsFixture.h"
#include "workspace/charts/ChartRendering.h"
#include "workspace/results/LifeCycleGroup.h"
#include "workspace/results/ResultViews.h"
#include "workspace/results/Step4OverviewPanel.h"
#include "workspace/results/SystemCalculationPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// The labels of the step-3 system data page and its category page belong to the systems
// tree; every other result label lives in the step-4 panels.
bool IsStep4Label(const QString &name)
{
    // Only these two prefixes are left out; any other name, including one with no prefix, counts
    // as a step-4 label.
    return !name.startsWith(QStringLiteral("lblStp3_")) &&
           !name.startsWith(QStringLiteral("lblApplTypeAggr_"));
}

class ResultPanelsTest : public ResultPanelsFixture
{
protected:
    // Reads the label's own palette, so a colour the results set shows up here, and a reset colour
    // matches the window text.
    QColor TextColour(const QString &name)
    {
        return Control<QLabel>(name)->palette().color(QPalette::WindowText);
    }
};

TEST_F(ResultPanelsTest, EveryResultLabelShowsItsTextOnce)
{
    AddSystem(0.72f, 1000, FullFlowOnly()).SetDrivePrice(100);
    ASSERT_TRUE(results->ShowResults(1));
    const TResultTexts &texts = results->Texts();
    // Counts the labels checked, so an empty name list or a filter that drops every name cannot
    // pass silently.
    int checked = 0;
    for (const QString &name : TResultTexts::Names()) {
        if (!IsStep4Label(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        const QList<QLabel *> labels = form->findChildren<QLabel *>(name);
        // Exactly one label per name: a duplicate or a missing label fails here, before its text
        // is compared.
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front()->text(), texts.Text(name));
        ++checked;
    }
    EXPECT_GT(checked, 0);
    // A fixed figure for this system, with the drive price of 100 set above and the fixture's
    // separators.
    EXPECT_EQ(Control<QLabel>(QStringLiteral("PaybackLabel02"))->text(),
              QStringLiteral("5.000 Years"));
    // Captions the report reads are named too, and keep their fixed texts.
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblStp4_Over_CrbnFtpr_FlowCtrl"))->text(),
              QStringLiteral("Present System:"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("FlowControlLabel2"))->text(),
              QStringLiteral("Flow Control:"));
}

TEST_F(ResultPanelsTest, PaybackColoursFollowTheResultsAndResetToTheWindowText)
{
    // Taken before any result is shown, this is the colour the payback label must return to after
    // a reset.
    const QColor windowText =
        Control<QLabel>(QStringLiteral("Tot_Multi3"))->palette().color(QPalette::WindowText);
    // Flow type 4 also marks the system across the line; its payback then reads Never, in red on
    // both payback labels.
    AddSystem(0.72f, 1000, FullFlowOnly(), 4);
    ASSERT_TRUE(results->ShowResults(1));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("PaybackLabel02"))->text(), QStringLiteral("Never"));
    EXPECT_EQ(TextColour(QStringLiteral("PaybackLabel02")), QColor(Qt::red));
    EXPECT_EQ(TextColour(QStringLiteral("PaybackLabel023")), QColor(Qt::red));

    // Back at flow type 0 and off the line, the same system pays back and its label turns blue.
    analysis.System(1)->SetFlowType(0);
    analysis.System(1)->SetAcrossTheLine(false);
    ASSERT_TRUE(results->ShowResults(1));
    EXPECT_EQ(TextColour(QStringLiteral("PaybackLabel02")), QColor(Qt::blue));

    // A reset puts N/A in the figures and gives the payback label the window text colour again.
    results->ResetResults();
    EXPECT_EQ(Control<QLabel>(QStringLiteral("PaybackLabel02"))->text(), QStringLiteral("N/A"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Tot_Present_Kw"))->text(), QStringLiteral("N/A"));
    EXPECT_EQ(TextColour(QStringLiteral("PaybackLabel02")), windowText);
}

TEST_F(ResultPanelsTest, YearlyRebatesShowOnlyForAYearlyIncentive)
{
    const QString names[] = {QStringLiteral("Tot_Util_Rebate_Year2"),
                             QStringLiteral("Tot_Util_Rebate_Year5")};
    TNrxEnergySystemAnalysis &system = AddSystem(0.72f, 1000, FullFlowOnly());
    // Interval 1 hides both yearly rebate rows while the total rebate stays visible.
    system.SetMotorPowerRebateInterval(1);
    ASSERT_TRUE(results->ShowResults(1));
    for (const QString &name : names)
        EXPECT_TRUE(Control<QLabel>(name)->isHidden()) << name.toStdString();
    EXPECT_FALSE(Control<QLabel>(QStringLiteral("Tot_Util_Rebate"))->isHidden());

    system.SetMotorPowerRebateInterval(0);
    ASSERT_TRUE(results->ShowResults(1));
    // With interval 0 the rows show only when the motor power rebate feature is enabled in the
    // run-time switches.
    ASSERT_EQ(results->YearlyRebateRowsVisible(),
              !FeatureSwitches().IsDisabled(TFeature::MotorPowerRebate));
    for (const QString &name : names)
        EXPECT_EQ(Control<QLabel>(name)->isHidden(), !results->YearlyRebateRowsVisible());
    // The single-unit figures are there for the report, never on screen.
    EXPECT_FALSE(Control<QLabel>(QStringLiteral("Present_Kw"))->isVisibleTo(form.get()));
}

TEST_F(ResultPanelsTest, ButtonsAnnounceWhatTheyAskFor)
{
    // One spy serves all chart buttons; each chart request's first argument is the sheet name
    // asked for.
    QSignalSpy charts(panels, &TResultPanels::SystemChartRequested);
    struct TCase
    {
        const char16_t *button;
        const char16_t *sheet;
    };
    const TCase chartButtons[] = {
        {u"bibStp4_Over_DutyCycl", u"tasGrph_Syst_DutyCycl"},
        {u"bibStp4_Over_Payb", u"tasGrph_Syst_Payb"},
        {u"bibStp4_Over_AnnuCo2Emis", u"tasGrph_Syst_AnnuCo2Emis"},
        {u"bibStp4_SystCalc_PowrRequ", u"tasGrph_Syst_PowrRequ"},
        {u"bibStp4_SystCalc_AnnuEnrgUsge", u"tasGrph_Syst_AnnuEnrgUsge"},
        {u"bibStp4_SystCalc_EnrgSvng", u"tasGrph_Syst_EnrgSvng"},
    };
    for (const TCase &c : chartButtons) {
        Control<QAbstractButton>(QString::fromUtf16(c.button))->click();
        ASSERT_FALSE(charts.isEmpty());
        // takeLast removes each chart button's request, so the spy ends empty unless another
        // button also asks for a chart.
        EXPECT_EQ(charts.takeLast().at(0).toString(), QString::fromUtf16(c.sheet));
    }

    struct TSignalCase
    {
        const char16_t *button;
        void (TResultPanels::*signal)();
    };
    const TSignalCase others[] = {
        {u"BitBtn14", &TResultPanels::ProjectPaybackRequested},
        {u"BitBtn12", &TResultPanels::SystemCalculationRequested},
        {u"BitBtn13", &TResultPanels::EditSystemRequested},
        {u"BitBtn3", &TResultPanels::CarbonFootprintSettingsRequested},
        {u"BitBtn5", &TResultPanels::ChartViewClosed},
        {u"BitBtn1", &TResultPanels::ChartViewClosed},
    };
    for (const TSignalCase &c : others) {
        // Each other button must emit its own signal exactly once; two close buttons share
        // ChartViewClosed.
        QSignalSpy spy(panels, c.signal);
        Control<QAbstractButton>(QString::fromUtf16(c.button))->click();
        EXPECT_EQ(spy.count(), 1) << QString::fromUtf16(c.button).toStdString();
    }
    // None of the non-chart buttons may have emitted a chart request.
    EXPECT_TRUE(charts.isEmpty());
    EXPECT_EQ(Control<QAbstractButton>(QStringLiteral("BitBtn3"))->toolTip(),
              QStringLiteral("View/Edit Carbon Footprint Settings"));
    EXPECT_EQ(Control<QAbstractButton>(QStringLiteral("SpeedButton36"))->toolTip(),
              QStringLiteral("Print graph"));
}

TEST_F(ResultPanelsTest, ChartBarsStandInTheirPanels)
{
    // Each bar sits in its own panel: the energy-savings button in the system bar, BitBtn14 in
    // pnlStp4_Over_Btns_Mult, and the system list in the overview.
    EXPECT_NE(Control<QWidget>(QStringLiteral("pnlStp4_Over_Btns_Syst"))
                  ->findChild<QAbstractButton *>(QStringLiteral("bibStp4_Over_EnrgSvng")),
              nullptr);
    EXPECT_NE(Control<QWidget>(QStringLiteral("pnlStp4_Over_Btns_Mult"))
                  ->findChild<QAbstractButton *>(QStringLiteral("BitBtn14")),
              nullptr);
    EXPECT_NE(Control<QWidget>(QStringLiteral("pnlStp4_Over"))
                  ->findChild<QComboBox *>(QStringLiteral("cboDefinedSystems")),
              nullptr);
    // The accessors hand back the same named widgets the window holds.
    EXPECT_EQ(panels->DefinedSystems()->objectName(), QStringLiteral("cboDefinedSystems"));
    EXPECT_EQ(panels->ProjectName()->objectName(), QStringLiteral("ProjectNameLabel"));
    // The project name is the workspace flow's to write; showing results leaves it alone.
    panels->ProjectName()->setText(QStringLiteral("Plant"));
    AddSystem(0.72f, 1000, FullFlowOnly());
    ASSERT_TRUE(results->ShowResults(1));
    EXPECT_EQ(panels->ProjectName()->text(), QStringLiteral("Plant"));
}

} // namespace

namespace {

// The payback table's totals include the demand savings, so a system that saves on demand
// charges shows them as a row of their own and the first year's column and the five-year
// column add up (the costs are spent, the rest is saved); a system without them has no
// such row.
TEST_F(ResultPanelsTest, DemandSavingsHaveARowSoThatTheColumnsAddUp)
{
    // Half the hours run at point 5 and half at point 6, that is at 60 % and 50 % flow.
    TNrxEnergySystemAnalysis &supplyFan = AddSystem(75, 6000, {0, 0, 0, 0, 50, 50, 0, 0, 0, 0});
    supplyFan.SetDrivePrice(8500);
    supplyFan.SetDriveInstallationCost(3200);
    // The project's demand charge, which every system computes with.
    project.Utility.DemandCharge = 12;
    AddSystem(0.72f, 1000, FullFlowOnly());
    // Strips $, commas and spaces before toInt, so "$1,234" reads as 1234; text that still will
    // not parse reads as 0.
    const auto amount = [this](const QString &name) {
        QString text = Control<QLabel>(name)->text();
        text.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        return text.toInt();
    };
    const TPaybackAnalysisTable table = PaybackAnalysisTable(true);
    // The last table row holds the totals, and the last column holds the five-year figures.
    const int totalRow = static_cast<int>(table.cells.size()) - 1;
    const int fiveYears = static_cast<int>(table.columnCaptions.size()) - 1;

    ASSERT_TRUE(results->ShowResults(1));
    ASSERT_TRUE(results->DemandSavingsRowVisible());
    EXPECT_GT(amount(QStringLiteral("Tot_Demand_Saved_Year1")), 100);
    for (const int column : {0, fiveYears}) {
        SCOPED_TRACE(column);
        int sum = 0;
        for (int row = 0; row < totalRow; ++row) {
            const QString name = table.Cell(row, column);
            EXPECT_FALSE(Control<QLabel>(name)->isHidden()) << name.toStdString();
            // The first two rows are costs and are subtracted, and every later row is added: costs
            // of 3000 with savings of 1000 and 2500 sum to 500.
            const bool spent = row < 2;
            sum += spent ? -amount(name) : amount(name);
        }
        // Each figure is rounded to whole units on its own.
        EXPECT_NEAR(sum, amount(table.Cell(totalRow, column)), 2);
    }
    const QList<QLabel *> captions = form->findChildren<QLabel *>();
    // The caption is found by its text and reused after the second ShowResults.
    const auto caption = std::find_if(captions.begin(), captions.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Demand Savings:");
    });
    ASSERT_NE(caption, captions.end());
    EXPECT_FALSE((*caption)->isHidden());

    // Without a demand charge no system has demand savings.
    project.Utility.DemandCharge = 0;
    // System 2 is shown with the charge now 0, so the row, its caption and every demand-savings
    // label are hidden.
    ASSERT_TRUE(results->ShowResults(2));
    EXPECT_FALSE(results->DemandSavingsRowVisible());
    EXPECT_TRUE((*caption)->isHidden());
    for (const QString &name : TResultTexts::DemandSavingsNames())
        EXPECT_TRUE(Control<QLabel>(name)->isHidden()) << name.toStdString();
}

// Step 4 says why a system with a static head saves less, and says nothing for the others.
TEST_F(ResultPanelsTest, TheStaticHeadLineShowsOnlyForASystemWithOne)
{
    // Only the first system has a static head share; both systems use the same line label.
    AddSystem(0.72f, 1000, FullFlowOnly()).SetStaticHeadShare(25);
    AddSystem(0.72f, 1000, FullFlowOnly());
    QLabel *line = Control<QLabel>(QString(StaticHeadLabel::Calculation));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(results->ShowResults(1));
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(),
              QStringLiteral("Static head: 25 % (drive power follows the system curve)"));
    // Showing the second system hides the line, and it stays hidden after a reset.
    ASSERT_TRUE(results->ShowResults(2));
    EXPECT_TRUE(line->isHidden());
    results->ResetResults();
    EXPECT_TRUE(line->isHidden());
}

// The project's figures in the overview and the shown system's in the system
// calculation, each with its chart, as the results hold them.
// A hidden group leaves its chart for later and draws it when it is shown.
TEST_F(ResultPanelsTest, AHiddenLifeCycleChartIsDrawnWhenShown)
{
    AddSystem(10, 4000, TenLevels()).SetDrivePrice(3000);
    ASSERT_TRUE(results->ShowResults(1));
    // Built on its own, the group stays hidden until show() below.
    TLifeCycleGroup group(QStringLiteral("grpLifeCycle"));
    auto *drawn = dynamic_cast<TResultChart *>(group.findChild<QChartView *>()->chart());
    ASSERT_NE(drawn, nullptr);
    group.Refresh(results->SystemLifeCycle());
    // Refresh on the hidden group leaves the chart's description unchanged; only show() draws it.
    EXPECT_FALSE(drawn->Description() == results->SystemLifeCycle().chart);
    group.show();
    EXPECT_TRUE(drawn->Description() == results->SystemLifeCycle().chart);
}

// Qt shows a left-axis label that does not get its line height as "…": the life-cycle
// chart, low beside its figures, shows only as many labels as have room.
TEST_F(ResultPanelsTest, TheLifeCycleChartsLeftAxisLabelsHaveRoom)
{
    AddSystem(200, 8000, TenLevels()).SetDrivePrice(3000);
    ASSERT_TRUE(results->ShowResults(1));
    // A fixed window size makes the plot height, and with it the label count, repeatable.
    form->resize(1000, 700);
    form->show();
    form->TopView()->setCurrentIndex(1);
    form->Steps()->setCurrentIndex(3);
    int view = 0;
    for (TLifeCycleGroup *group : {panels->ProjectLifeCycle(), panels->SystemLifeCycle()}) {
        SCOPED_TRACE(group->objectName().toStdString());
        // Step-4 view 0 holds the project group and view 1 the system group, in the loop's order.
        form->Step4View()->setCurrentIndex(view++);
        // Lets the layout settle, so the chart has its real plot area before it is measured.
        QApplication::processEvents();
        ASSERT_TRUE(group->isVisible());
        TResultChart *chart = group->Chart();
        const QValueAxis *left = chart->LeftAxis();
        // Labels run from min to max one tick apart: 0 to 100 by 25 gives 4 + 1 = 5. The 1e-9
        // keeps a quotient like 3.9999999 from flooring to 3.
        const int labels = static_cast<int>(std::floor(
                               (left->max() - left->min()) / left->tickInterval() + 1e-9)) +
                           1;
        // Each label needs its font's line height plus 4 above and 4 below.
        const qreal line = QFontMetricsF(left->labelsFont()).height() + 2 * 4;
        EXPECT_GE(labels, 2);
        // At least two labels must show, and together they must fit within the plot height.
        EXPECT_LE(labels * line, chart->plotArea().height())
            << labels << " labels, plot " << chart->plotArea().height();
    }
}

TEST_F(ResultPanelsTest, LifeCycleGroupsShowTheResultsFigures)
{
    AddSystem(10, 4000, TenLevels()).SetDrivePrice(3000);
    AddSystem(20, 8000, TenLevels()).SetDrivePrice(500000);
    // Showing system 2 makes the system group carry the second system's figures.
    ASSERT_TRUE(results->ShowResults(2));
    // Each case pairs a group with the results view it must mirror and the panel it must sit in.
    const struct
    {
        TLifeCycleGroup *group;
        const TLifeCycleView &view;
        QWidget *panel;
    } cases[] = {
        {panels->ProjectLifeCycle(), results->ProjectLifeCycle(), panels->Overview()},
        {panels->SystemLifeCycle(), results->SystemLifeCycle(), panels->SystemCalculation()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group->objectName().toStdString());
        EXPECT_TRUE(c.panel->isAncestorOf(c.group));
        EXPECT_EQ(c.group->title(), QStringLiteral("Life-Cycle Economics"));
        EXPECT_EQ(c.group->Npv()->text(), c.view.npv);
        EXPECT_EQ(c.group->Irr()->text(), c.view.irr);
        EXPECT_EQ(c.group->DiscountedPayback()->text(), c.view.discountedPayback);
        EXPECT_EQ(c.group->LifetimeEnergy()->text(), c.view.lifetimeEnergy);
        EXPECT_EQ(c.group->LifetimeCo2()->text(), c.view.lifetimeCo2);
        EXPECT_EQ(c.group->Settings()->text(), c.view.settings);
        EXPECT_EQ(c.group->Chart()->Description(), c.view.chart);
    }
    // The second system's drive never pays for itself.
    EXPECT_EQ(panels->SystemLifeCycle()->DiscountedPayback()->text(), QStringLiteral("> 10 Years"));
    // The second system's figures differ from the project's, so the system group is not a copy of
    // the project group.
    EXPECT_NE(results->SystemLifeCycle().npv, results->ProjectLifeCycle().npv);
}

} // namespace

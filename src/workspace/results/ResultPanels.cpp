/*
 * Creates the step-4 overview and system-calculation panels and installs them, their chart bars
 * and one chart widget per chart sheet into the form by name. It also inserts a life-cycle group
 * into each panel and re-emits the panels' button signals as its own. It connects the print and
 * go-back buttons it finds by name, and refreshes all parts whenever the results change. PrintPage
 * prints the chart on the active tab of the visible chart view, once ConfirmPrinter agrees.
 */
#include "workspace/results/ResultPanels.h"

#include "workspace/charts/ChartRendering.h"
#include "workspace/charts/ResultChartWidget.h"
#include "workspace/results/LifeCycleGroup.h"
#include "workspace/results/Results.h"
#include "workspace/results/Step4OverviewPanel.h"
#include "workspace/results/SystemCalculationPanel.h"
#include "workspace/window/FanForm.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

struct TChartSheet
{
    const char16_t *sheet;
    const char16_t *chart;
    // The cumulation caption under the payback charts.
    const char16_t *cumulationLabel;
};

// One row per chart sheet: the sheet's panel name, the chart's name, and the cumulation label's
// name (nullptr where the chart has none).
constexpr TChartSheet ChartSheets[] = {
    {u"tasGrph_Syst_DutyCycl", u"DutyChart3", nullptr},
    {u"tasGrph_Syst_Payb", u"PaybackChart1", u"CmLabel"},
    {u"tasGrph_Syst_PowrRequ", u"PowerChart1", nullptr},
    {u"tasGrph_Syst_AnnuEnrgUsge", u"PowerChart2", nullptr},
    {u"tasGrph_Syst_EnrgSvng", u"SaveChart", nullptr},
    {u"tasGrph_Syst_AnnuCo2Emis", u"Co2Chart", nullptr},
    {u"tasGrph_Proj_Payb", u"PaybackChart2", u"CmLabel2"},
};

QString Name(const char16_t *name)
{
    // A null pointer gives an empty QString, which the chart widget receives for charts without a
    // cumulation label.
    return name != nullptr ? QString::fromUtf16(name) : QString();
}

} // namespace

TResultPanels::TResultPanels(TResults &results, TFanForm &form)
    : QObject(&form), results_(results), form_(form)
{
    overview_ = new TStep4OverviewPanel;
    systemCalculation_ = new TSystemCalculationPanel;
    form_.InstallPanel(QStringLiteral("pnlStp4_Over"), overview_);
    form_.InstallPanel(QStringLiteral("pnlStp4_SystCalc"), systemCalculation_);
    form_.InstallPanel(QStringLiteral("pnlStp4_Over_Btns_Syst"), overview_->SystemChartBar());
    form_.InstallPanel(QStringLiteral("pnlStp4_Over_Btns_Mult"), overview_->ProjectChartBar());
    overview_->SystemChartBar()->show();
    overview_->ProjectChartBar()->show();
    // Order matters: the life-cycle groups must exist before Refresh runs below, because Refresh
    // uses projectLifeCycle_ and systemLifeCycle_ without checking for null.
    InstallCharts();
    ConnectChartViewButtons();
    InstallLifeCycleGroups();

    connect(overview_, &TStep4OverviewPanel::SystemChartRequested, this,
            &TResultPanels::SystemChartRequested);
    connect(systemCalculation_, &TSystemCalculationPanel::SystemChartRequested, this,
            &TResultPanels::SystemChartRequested);
    connect(overview_, &TStep4OverviewPanel::ProjectPaybackRequested, this,
            &TResultPanels::ProjectPaybackRequested);
    connect(overview_, &TStep4OverviewPanel::SystemCalculationRequested, this,
            &TResultPanels::SystemCalculationRequested);
    connect(overview_, &TStep4OverviewPanel::EditSystemRequested, this,
            &TResultPanels::EditSystemRequested);
    connect(overview_, &TStep4OverviewPanel::CarbonFootprintSettingsRequested, this,
            &TResultPanels::CarbonFootprintSettingsRequested);
    connect(overview_, &TStep4OverviewPanel::ExportResultsRequested, this,
            &TResultPanels::ExportResultsRequested);

    // The default asks through a print dialog on the form and returns true only when the dialog is
    // accepted.
    ConfirmPrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, &form_);
        return dialog.exec() == QDialog::Accepted;
    };

    // With this object as the context: whichever of the two goes first, the connection
    // goes with it.
    connect(&results_, &TResults::Changed, this, &TResultPanels::Refresh);
    Refresh();
}

TResultPanels::~TResultPanels() = default;

void TResultPanels::InstallCharts()
{
    for (const TChartSheet &sheet : ChartSheets) {
        auto *chart =
            new TResultChartWidget(results_, Name(sheet.chart), Name(sheet.cumulationLabel));
        // A chart whose sheet could not be installed is deleted and never tracked, so Refresh
        // skips it and ChartWidget cannot find it.
        if (form_.InstallPanel(Name(sheet.sheet), chart))
            charts_.push_back(chart);
        else
            delete chart;
    }
}

void TResultPanels::ConnectChartViewButtons()
{
    for (const char16_t *name : {u"SpeedButton36", u"BitBtn7"}) {
        // Buttons missing from the form are skipped, and each one found gets the same print
        // handler.
        if (auto *print = form_.findChild<QAbstractButton *>(Name(name))) {
            print->setToolTip(QStringLiteral("Print graph"));
            connect(print, &QAbstractButton::clicked, this, &TResultPanels::PrintPage);
        }
    }
    for (const char16_t *name : {u"BitBtn5", u"BitBtn1"}) {
        if (auto *goBack = form_.findChild<QAbstractButton *>(Name(name)))
            connect(goBack, &QAbstractButton::clicked, this, &TResultPanels::ChartViewClosed);
    }
}

// Each group goes last among the visible parts of its panel, above the hidden labels
// that end both panels.
void TResultPanels::InstallLifeCycleGroups()
{
    projectLifeCycle_ = new TLifeCycleGroup(QStringLiteral("grpStp4_Over_LifeCycle"), overview_);
    systemLifeCycle_ =
        new TLifeCycleGroup(QStringLiteral("grpStp4_SystCalc_LifeCycle"), systemCalculation_);
    for (auto [panel, group] :
         {std::pair<QWidget *, TLifeCycleGroup *>{overview_, projectLifeCycle_},
          {systemCalculation_, systemLifeCycle_}}) {
        // Inserts in front of the layout's last item; for example, with 5 items the group goes at
        // index 4. std::max keeps an empty layout at index 0. A panel without a box layout gets no
        // group in its layout.
        if (auto *layout = qobject_cast<QBoxLayout *>(panel->layout()))
            layout->insertWidget(std::max(0, layout->count() - 1), group, 1);
    }
}

void TResultPanels::ApplySwitches(const TFeatureSwitches &switches)
{
    systemCalculation_->ApplySwitches(switches);
}

void TResultPanels::Refresh()
{
    overview_->Refresh(results_.Texts());
    // The system calculation also receives which optional rows to show, since these depend on the
    // results rather than on the texts.
    systemCalculation_->Refresh(results_.Texts(), results_.YearlyRebateRowsVisible(),
                                results_.DemandSavingsRowVisible());
    projectLifeCycle_->Refresh(results_.ProjectLifeCycle());
    systemLifeCycle_->Refresh(results_.SystemLifeCycle());
    for (TResultChartWidget *chart : charts_)
        chart->Refresh();
}

TResultChartWidget *TResultPanels::ChartWidget(const QString &chartName) const
{
    // A linear search that returns the first chart with that name.
    for (TResultChartWidget *chart : charts_) {
        if (chart->ChartName() == chartName)
            return chart;
    }
    return nullptr;
}

QComboBox *TResultPanels::DefinedSystems() const
{
    return overview_->DefinedSystems();
}

QLabel *TResultPanels::ProjectName() const
{
    return overview_->ProjectName();
}

const TChartDescription *TResultPanels::ShownChart() const
{
    // The system chart view is tried first, so it wins if both chart views are shown.
    for (QTabWidget *view : {form_.SystemCharts(), form_.ProjectCharts()}) {
        // The page control sits in its chart view, which the work view shows or hides.
        QWidget *chartView = view->parentWidget();
        // isVisibleTo checks visibility relative to the form, so the answer does not depend on
        // whether the form itself is on screen.
        if (chartView == nullptr || !chartView->isVisibleTo(&form_) ||
            view->currentWidget() == nullptr)
            continue;
        // The first chart widget found under the active page is taken.
        if (auto *chart = view->currentWidget()->findChild<TResultChartWidget *>())
            return chart->Description();
    }
    return nullptr;
}

void TResultPanels::PrintPage()
{
    const TChartDescription *shown = ShownChart();
    // Without a shown chart or a ConfirmPrinter, nothing happens.
    if (shown == nullptr || !ConfirmPrinter)
        return;
    // A copy: the dialog runs an event loop, in which the results may be shown anew.
    const TChartDescription chart = *shown;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(chart.title);
    if (!ConfirmPrinter(printer))
        return;
    // Prints from the copy taken before the dialog, not from `shown`.
    PrintChart(chart, printer);
}

/*
 * Sets up a result-panel test world and helps tests drive it. The constructor installs the
 * run-time switches and default separators, prepares the analysis, then creates the results over
 * project and analysis, and the window with its panels over both. AddSystem appends a configured
 * system to the analysis. Chart finds a named chart among the panels, and ShowChartView brings
 * that chart's sheet to the front.
 */
#include "ResultPanelsFixture.h"

#include "common/FlatCurveAnalysis.h"
#include "engine/NumberText.h"
#include "workspace/charts/ResultChartWidget.h"

#include <QStackedWidget>
#include <QTabWidget>

ResultPanelsFixture::ResultPanelsFixture()
{
    // savedSwitches_ was copied from the global switches before this body ran, so the destructor
    // can put the earlier switches back.
    FeatureSwitches() = TFeatureSwitches::RunTime();
    NumberSeparators() = TNumberSeparators{};
    UseFlatCurvesAndCo2FactorTwo(analysis);
    project.Customer.ProjectName = QStringLiteral("Plant <North>");
    results = std::make_unique<TResults>(project, analysis);
    form = std::make_unique<TFanForm>();
    panels = new TResultPanels(*results, *form);
}

ResultPanelsFixture::~ResultPanelsFixture()
{
    // The window goes before the global switches are restored.
    form.reset();
    FeatureSwitches() = savedSwitches_;
}

TNrxEnergySystemAnalysis &ResultPanelsFixture::AddSystem(float hp, int hours, const TTimes &times,
                                                         int flowType)
{
    // Slots are 1-based: the first call sees a count of 0 and fills slot 1.
    const int slot = analysis.SystemCount() + 1;
    analysis.SetSystemCount(slot);
    TNrxEnergySystemAnalysis &system = *analysis.System(slot);
    system.SetDefaults();
    system.SetApplicationType(0);
    system.SetFlowType(flowType);
    system.SetAcrossTheLine(flowType == 4);
    system.SetMotorPowerHp(hp);
    system.SetMotorEfficiency(74.57f);
    for (int point = 1; point <= TNrxEnergySystem::PointCount; ++point) {
        // Point 1 gets 100 % flow and point 10 gets 10 %; times[point - 1] is that point's time
        // share.
        system.SetFlowPercent(point, static_cast<std::int16_t>(110 - 10 * point));
        system.SetFlowTime(point, times[static_cast<std::size_t>(point - 1)]);
    }
    system.SetHoursSelection(1);
    system.SetHoursPerYear(static_cast<std::int16_t>(hours));
    system.SetUtilityRate(0.1f);
    system.SetUtilityAlternateRate(0.1f);
    system.SetDrivePrice(1000);
    analysis.ApplySystemParameters(slot);
    return system;
}

TResultChartWidget *ResultPanelsFixture::Chart(const QString &chartName)
{
    TResultChartWidget *chart = panels->ChartWidget(chartName);
    // A failed lookup is only a non-fatal expectation, so callers can still receive a null
    // pointer.
    EXPECT_NE(chart, nullptr) << chartName.toStdString();
    return chart;
}

void ResultPanelsFixture::ShowChartView(bool project, const QString &chartName)
{
    // The work view must show the tab widget's page before the tab that holds the named chart is
    // selected.
    form->TopView()->setCurrentIndex(1);
    QTabWidget *sheets = project ? form->ProjectCharts() : form->SystemCharts();
    form->WorkView()->setCurrentWidget(sheets->parentWidget());
    for (int i = 0; i < sheets->count(); ++i) {
        if (sheets->widget(i)->findChild<TResultChartWidget *>() == Chart(chartName))
            sheets->setCurrentIndex(i);
    }
}

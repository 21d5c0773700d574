// Showing one system's results of a 250-system project in the workspace window,
// offscreen: every result label and all seven result charts refreshed.
#include "ResultsBenchProject.h"
#include "workspace/charts/ResultChartWidget.h"
#include "workspace/results/ResultPanels.h"
#include "workspace/window/FanForm.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

// The shown system and its neighbour, so that every label and chart changes each time.
constexpr int Shown = 125;
constexpr int Neighbour = 126;

QApplication &Application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "wattmere_bench";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

struct TBenchWindow
{
    TBenchWindow()
    {
        Application();
        form = std::make_unique<TFanForm>();
        panels = new TResultPanels(*project.results, *form);
        project.results->ShowResults(Shown);
    }
    ~TBenchWindow() { form.reset(); }

    TBenchProject project;
    std::unique_ptr<TFanForm> form;
    TResultPanels *panels = nullptr;
};

// The window as the user has it: step 4 with the overview, or a chart view.
void ShowStep4(TBenchWindow &bench)
{
    bench.form->TopView()->setCurrentIndex(1);
    bench.form->Steps()->setCurrentIndex(3);
    bench.form->show();
}

void ShowPowerChart(TBenchWindow &bench)
{
    bench.form->TopView()->setCurrentIndex(1);
    bench.form->WorkView()->setCurrentWidget(bench.form->SystemCharts()->parentWidget());
    bench.form->SystemCharts()->setCurrentIndex(2);
    bench.form->show();
}

int NextSystem(int &index)
{
    return ++index % 2 != 0 ? Neighbour : Shown;
}

// ShowResults on step 4, with the overview's labels refreshed and painted. The hidden
// charts catch up when they are shown.
void BM_ShowResultsOnStep4(benchmark::State &state)
{
    TBenchWindow bench;
    ShowStep4(bench);
    int index = 0;
    for (auto _ : state) {
        bench.project.results->ShowResults(NextSystem(index));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowResultsOnStep4)->Unit(benchmark::kMillisecond);

// ShowResults in the chart view: the power chart laid out and painted anew.
void BM_ShowResultsInChartView(benchmark::State &state)
{
    TBenchWindow bench;
    ShowPowerChart(bench);
    int index = 0;
    for (auto _ : state) {
        bench.project.results->ShowResults(NextSystem(index));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowResultsInChartView)->Unit(benchmark::kMillisecond);

// ShowResults with every label and all seven charts brought up to date at once, the
// shown chart painted.
void BM_ShowResultsAllChartsUpToDate(benchmark::State &state)
{
    TBenchWindow bench;
    ShowPowerChart(bench);
    const QString charts[] = {QStringLiteral("DutyChart3"),   QStringLiteral("PaybackChart1"),
                              QStringLiteral("PowerChart1"),  QStringLiteral("PowerChart2"),
                              QStringLiteral("SaveChart"),    QStringLiteral("Co2Chart"),
                              QStringLiteral("PaybackChart2")};
    int index = 0;
    for (auto _ : state) {
        bench.project.results->ShowResults(NextSystem(index));
        for (const QString &chart : charts)
            benchmark::DoNotOptimize(bench.panels->ChartWidget(chart)->Chart());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowResultsAllChartsUpToDate)->Unit(benchmark::kMillisecond);

} // namespace

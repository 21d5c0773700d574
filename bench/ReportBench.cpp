// The full report of a 250-system project to PDF: the summary page, then for every system
// its system data page and three chart pages with all six charts, about 1,000 pages; the
// same pages with the pictures left out; and the charts drawn by the window's Qt Charts
// renderer instead of the report's own painter. Preparing is measured apart from painting.
// Then the same report in the other export formats.
#include "ResultsBenchProject.h"
#include "reports/ReportExport.h"
#include "reports/ReportLayoutReader.h"
#include "reports/ReportPdf.h"
#include "reports/ReportRun.h"
#include "reports/model/ReportExportFormats.h"
#include "workspace/charts/ChartRendering.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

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

// One record per system; every variable gets a figure of the size the report prints.
class TBenchDataset final : public IReportDataset
{
public:
    void First() override { record_ = 0; }
    bool Eof() override { return record_ >= BenchSystems; }
    void Next() override { ++record_; }
    QString Value(const QString &name) override
    {
        return QStringLiteral("%1 kWh").arg(12345 + 7 * record_ + static_cast<int>(name.size()));
    }
    int Record() const { return record_; }

private:
    int record_ = 0;
};

struct TBenchReport
{
    TBenchReport()
    {
        Application();
        QString error;
        layout = *LoadStandardReportLayout(&error);
    }

    // The charts of each system are shown once, when its record starts, as the report's
    // provider does.
    TPreparedReport Prepare(bool qtCharts = false)
    {
        TBenchDataset dataset;
        TReportRun run(layout);
        int shown = -1;
        std::vector<TReportGraphic> charts;
        run.BeforePrint = [&](TReportPrintObject &object, TReportRun &r) {
            // The summary page once, at the front.
            r.SetPageVisible(QStringLiteral("Page1"), false);
            if (dataset.Record() != shown) {
                shown = dataset.Record();
                project.results->ShowResults(shown + 1);
                charts.clear();
                for (const TChartDescription *chart : project.results->Charts().ReportCharts()) {
                    if (!qtCharts) {
                        charts.push_back(TReportGraphic::FromChart(*chart));
                        continue;
                    }
                    charts.push_back(TReportGraphic::FromPainter(
                        [description = *chart](QPainter &painter, const QRectF &target) {
                            PaintChart(description, painter, target);
                        }));
                }
            }
            const QString name = object.Name();
            if (name.startsWith(QStringLiteral("ENERGY_PICTURE")))
                object.SetPicture(charts[static_cast<std::size_t>(name.mid(14).toInt() - 1)]);
            else if (name == QStringLiteral("fpvSummary_PaybackPerYear"))
                object.SetPicture(charts.back());
        };
        return run.Prepare(dataset).report;
    }

    TBenchProject project;
    TReportLayout layout;
};

TBenchReport &Bench()
{
    static TBenchReport bench;
    return bench;
}

const TPreparedReport &Prepared(bool qtCharts)
{
    static const TPreparedReport report = Bench().Prepare(false);
    static const TPreparedReport withQtCharts = Bench().Prepare(true);
    return qtCharts ? withQtCharts : report;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void PaintPdf(benchmark::State &state, bool pictures, bool qtCharts = false)
{
    const TPreparedReport &report = Prepared(qtCharts);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    TReportPaintOptions options;
    options.pictures = pictures;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        QString error;
        if (!PaintReportPages(report, writer, AllReportPages(report), options, {}, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["pages"] = static_cast<double>(report.pages.size());
    state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / (1024 * 1024);
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_ReportPrepare(benchmark::State &state)
{
    for (auto _ : state) {
        const TPreparedReport report = Bench().Prepare();
        benchmark::DoNotOptimize(report.pages.size());
    }
}
BENCHMARK(BM_ReportPrepare)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReportPdfTextOnly(benchmark::State &state)
{
    PaintPdf(state, false);
}
BENCHMARK(BM_ReportPdfTextOnly)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReportPdfFull(benchmark::State &state)
{
    PaintPdf(state, true);
}
BENCHMARK(BM_ReportPdfFull)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

void BM_ReportPdfFullQtCharts(benchmark::State &state)
{
    PaintPdf(state, true, true);
}
BENCHMARK(BM_ReportPdfFullQtCharts)->Unit(benchmark::kMillisecond)->Iterations(1);

// The other export formats of the full report; pictures for its first `pages` pages only
// (a thousand pages of pictures take minutes): the time per page is what counts there.
void Export(benchmark::State &state, TExportFormat format, std::size_t pages)
{
    TPreparedReport report = Prepared(false);
    if (pages > 0 && pages < report.pages.size())
        report.pages.resize(pages);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.") + ReportExportExtension(format));
    QStringList written;
    for (auto _ : state) {
        QString error;
        if (!WriteReportExport(report, path, format, {}, &error, &written))
            state.SkipWithError(error.toStdString().c_str());
    }
    qint64 bytes = 0;
    for (const QString &file : written)
        bytes += QFileInfo(file).size();
    state.counters["pages"] = static_cast<double>(report.pages.size());
    state.counters["ms_per_page"] = benchmark::Counter(
        static_cast<double>(report.pages.size()) / 1000,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_MB"] = static_cast<double>(bytes) / (1024 * 1024);
    state.counters["peak_MB"] = PeakMegabytes();
}
// RTF pictures are encoded on threads of their own: the CPU time is the whole process's.
BENCHMARK_CAPTURE(Export, Rtf, TExportFormat::Rtf, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Export, Html, TExportFormat::Html, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Export, Gif, TExportFormat::Gif, 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Export, Bmp, TExportFormat::Bmp, 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Export, Jpg, TExportFormat::Jpg, 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Export, Tif, TExportFormat::Tif, 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

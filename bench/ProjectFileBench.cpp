// Saving and opening a 250-system project: the writer, and both reader passes.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"
#include "project/UserMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// The program after start-up with a 250-system project open, over an empty settings
// store of its own.
class TBenchProject
{
public:
    // Members initialise in declaration order. dir_ comes first, so store_ can place its settings
    // file inside the temporary directory; that file starts empty and is removed with it.
    TBenchProject()
        : workspaceFields_(TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace)),
          setupFields_(TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup)),
          store_(dir_.filePath(QStringLiteral("settings.ini")))
    {
        // The function-local static runs start-up only once per process, however many instances
        // are built.
        static const bool started = [] {
            DisableStartupFeatures();
            return InitProjectAnalysis();
        }();
        (void)started;
        parameters_.Construct(workspaceFields_.get(), setupFields_.get());
        // Takes the parameter table after Construct has filled it.
        setup_ = std::make_unique<TProgramSetup>(ActiveProject(), ProjectAnalysis(), parameters_,
                                                 store_);
        // scope_ is declared after setup_, so it is created after it and destroyed before it.
        scope_ = std::make_unique<TProgramSetupScope>(*setup_);
        setup_->ReloadAllFromStore();
        TProject &project = ActiveProject();
        project.ProjectType = MultiSystemProject;
        project.ProjectSettingsActive = true;
        project.Customer.ProjectName = QStringLiteral("Benchmark Plant");
        project.Utility.UtilityName = QStringLiteral("Grid Co");
        TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
        for (int slot = 1; slot <= TNrxEnergyProjectAnalysis::SlotCount; ++slot)
            FillSystem(*analysis.System(slot), slot);
        analysis.SetSystemCount(TNrxEnergyProjectAnalysis::SlotCount);
        // Only a path; the file appears on the first write.
        path_ = dir_.filePath(QStringLiteral("bench.KTRProj"));
    }

    const QString &Path() const { return path_; }
    TProgramSetup &Setup() { return *setup_; }
    TParameterTable &Parameters() { return parameters_; }

private:
    static void FillSystem(TNrxEnergySystem &system, int k)
    {
        system.SetDefaults();
        system.SetSystemName("System " + std::to_string(k));
        system.SetCatalogNumber("CAT-" + std::to_string(k));
        system.SetApplicationType(k % 2);
        system.SetFlowType(k % 2 == 0 ? k % 2 : 0);
        system.SetMotorPowerHp(static_cast<float>(5 + (k * 7) % 300));
        system.SetMotorEfficiency(static_cast<float>(88 + k % 8));
        system.SetDrivePrice(static_cast<float>(1000 + 37 * k));
        system.SetNumberOfSystems(static_cast<std::int16_t>(1 + k % 4));
        system.SetHoursPerDay(static_cast<std::int16_t>(8 + k % 17));
        system.SetDaysPerWeek(static_cast<std::int16_t>(5 + k % 3));
        system.SetWeeksPerYear(52);
        system.SetUtilityRate(0.1f);
        system.SetUtilityName("Grid Co");
    }

    QTemporaryDir dir_;
    std::unique_ptr<TTextParameterFieldSource> workspaceFields_;
    std::unique_ptr<TTextParameterFieldSource> setupFields_;
    TParameterTable parameters_;
    TReg store_;
    std::unique_ptr<TProgramSetup> setup_;
    std::unique_ptr<TProgramSetupScope> scope_;
    QString path_;
};

// One instance, built on first use, is shared by every benchmark in this file, so all of them
// write and read the same project and path.
TBenchProject &Bench()
{
    static TBenchProject bench;
    return bench;
}

void BM_WriteProjectFile250(benchmark::State &state)
{
    TBenchProject &bench = Bench();
    // The writer is built once, and each iteration overwrites the same file.
    TProjectFileWriter writer(ActiveProject(), ProjectAnalysis(), bench.Parameters());
    for (auto _ : state) {
        if (!writer.Write(bench.Path()))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteProjectFile250)->Unit(benchmark::kMillisecond);

// One pass as opening runs it: the load pass ends with the file's settings and systems
// taken.
bool Pass(TProgramSetup &setup, const QString &path, bool load)
{
    const TProjectFileReadResult read =
        TProjectFileReader(setup, ReaderScratchSystem(), load).Read(path);
    // TakeLoadedFile runs only on the load pass and only after a successful read.
    return read.Ok() && (!load || TakeLoadedFile(setup, read));
}

void BM_ReadProjectFile250BothPasses(benchmark::State &state)
{
    TBenchProject &bench = Bench();
    // Writes the file before timing, so the read benchmarks never depend on run order.
    TProjectFileWriter(ActiveProject(), ProjectAnalysis(), bench.Parameters()).Write(bench.Path());
    for (auto _ : state) {
        // The check pass runs before the load pass, as opening does; if the check pass fails, the
        // load pass is skipped.
        if (!Pass(bench.Setup(), bench.Path(), false) || !Pass(bench.Setup(), bench.Path(), true))
            state.SkipWithError("read failed");
    }
    state.counters["systems"] = ProjectAnalysis().SystemCount();
}
BENCHMARK(BM_ReadProjectFile250BothPasses)->Unit(benchmark::kMillisecond);

void BM_ReadProjectFile250Pass(benchmark::State &state)
{
    TBenchProject &bench = Bench();
    TProjectFileWriter(ActiveProject(), ProjectAnalysis(), bench.Parameters()).Write(bench.Path());
    // Argument 0 times the check pass and argument 1 the load pass.
    const bool load = state.range(0) != 0;
    for (auto _ : state) {
        if (!Pass(bench.Setup(), bench.Path(), load))
            state.SkipWithError("read failed");
    }
}
BENCHMARK(BM_ReadProjectFile250Pass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The largest file the reader takes: header lines up to the size limit, then a project.
// Read line by line, it needs little memory beyond the file itself.
void BM_CheckFileAtSizeLimit(benchmark::State &state)
{
    TBenchProject &bench = Bench();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limit.KTRProj"));
    {
        const QByteArray project =
            "[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n[DIMENSION MODE]\r\n0\r\n";
        const QByteArray line = QByteArray(98, 'x') + "\r\n";
        QByteArray bytes = "[FILE INFO]\r\n";
        bytes.reserve(MaxProjectFileBytes);
        // Each line is 100 bytes (98 plus CRLF). Lines are added while the header, one more line
        // and the project tail still fit, so the finished file ends within one line below
        // MaxProjectFileBytes.
        while (bytes.size() + line.size() + project.size() <= MaxProjectFileBytes)
            bytes += line;
        bytes += project;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the file");
            // Returns before the timing loop, which is allowed after SkipWithError.
            return;
        }
    }
    for (auto _ : state) {
        // Only the check pass, which reads the whole file without taking it.
        if (!Pass(bench.Setup(), path, false))
            state.SkipWithError("read failed");
    }
    // Counts MaxProjectFileBytes per iteration, which is at most one line more than the file
    // holds.
    state.SetBytesProcessed(state.iterations() * MaxProjectFileBytes);
}
BENCHMARK(BM_CheckFileAtSizeLimit)->Unit(benchmark::kMillisecond);

} // namespace

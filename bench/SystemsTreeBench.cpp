// The systems tree at its limit: adding the 250th system, and removing the first of 250,
// which moves 249 systems down one slot and re-points their nodes. Once on the model
// alone, once with the tree control following it offscreen.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"
#include "project/UserMessages.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/systemstree/NrxTreeView.h"
#include "workspace/systemstree/NrxTreeWidget.h"
#include "workspace/systemstree/SystemsTree.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// Systems is the tree's limit, MaxSystems. Fill(Systems - 1) leaves room for exactly one more
// system, and the check after AddSystem expects SystemCount() to equal it.
constexpr int Systems = MaxSystems;

// Says Yes to "Delete system?".
class TAgreeingMessages final : public IUserMessages
{
public:
    // Answers Yes to every question, whatever its kind or default answer, so the confirmation
    // inside RemoveSelectedSystem never stops the removal being measured.
    TMessageAnswer Ask(TMessageKind, const QString &, TMessageButtons, TMessageAnswer) override
    {
        return TMessageAnswer::Yes;
    }
    void Beep() override {}
};

// Stores a named fan or pump as the editor would.
class TEditorStandIn final : public ISystemsTreeHost
{
public:
    // The host calls that would move data into the editor or show results do nothing, so the
    // tree's calls into its host add no work to the timing.
    void LoadSystemIntoEditor(int) override {}
    void PushValuesIntoFields() override {}
    // Writes straight into the process-wide analysis record of the slot. For example, system 3
    // gives application type 1 and 8 hp; system 201 gives type 1 (201 % 3 == 0) and 5 + 1 = 6 hp.
    void StoreEditorIntoSystem(int system) override
    {
        TNrxEnergySystem *record = ProjectAnalysis().System(system);
        record->SetDefaults();
        record->SetSystemName("System " + std::to_string(system));
        record->SetApplicationType(system % 3 == 0 ? 1 : 0);
        record->SetMotorPowerHp(static_cast<float>(5 + system % 200));
    }
    void SelectApplication(int) override {}
    void ApplyApplicationControls() override {}
    void ShowResults(int) override {}
    void ShowSystemData(int) override {}
    void ShowCategory(int) override {}
    void ResetResults() override {}
};

// Creates one QApplication for the whole process on the first call. argc and argv are static
// because QApplication keeps referring to them for as long as it lives.
QApplication &Application()
{
    static int argc = 1;
    static char name[] = "wattmere_bench";
    static char *argv[] = {name, nullptr};
    // This must run before the QApplication is constructed, because the platform is chosen then.
    // An explicit QT_QPA_PLATFORM is left alone; otherwise shown runs need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// A multi-system project with its flow and tree; with `shown`, a tree control follows.
struct TTreeBench
{
    // The members are already built when this body runs, so flow and tree are given
    // TFeatureSwitches::RunTime() directly rather than reading FeatureSwitches().
    explicit TTreeBench(bool shown)
    {
        FeatureSwitches() = TFeatureSwitches::RunTime();
        parameters.Construct(workspaceFields.get(), setupFields.get());
        project.ProjectType = MultiSystemProject;
        tree.SetHost(&editor);
        // Application() runs before any widget is made, because Qt needs a QApplication first. The
        // view attaches the tree's model to the control, so the control follows every change.
        if (shown) {
            Application();
            widget = std::make_unique<TNrxTreeWidget>();
            view = std::make_unique<TNrxTreeView>(tree.Tree());
            view->Attach(widget.get());
        }
    }

    // Systems 1..count stored as the editor stores them, and the tree built over them.
    void Fill(int count)
    {
        // The count is set first so that slots 1..count exist before they are written; slots are
        // numbered from 1. The tree is built once, over all of them.
        analysis.SetSystemCount(count);
        for (int system = 1; system <= count; ++system)
            editor.StoreEditorIntoSystem(system);
        tree.BuildSystemsTree();
    }

    // Looks for the node whose data is the system's record and then clicks the tree's cursor, as a
    // user would. If no node holds the record, nothing is clicked.
    void Select(int system)
    {
        TNrxTreeNode record;
        if (tree.Tree().FindByData(analysis.System(system), record))
            tree.tvwSystemsClick(tree.Tree().Cursor());
    }

    // Members are constructed in declaration order, so messages exists before the scope that
    // refers to it, and the scope is destroyed first.
    TAgreeingMessages messages;
    TUserMessagesScope messagesScope{messages};
    // The temporary folder comes before store, which keeps its settings.ini inside it. The folder
    // is removed when the bench ends.
    QTemporaryDir dir;
    std::unique_ptr<TTextParameterFieldSource> workspaceFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    std::unique_ptr<TTextParameterFieldSource> setupFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    TParameterTable parameters;
    TReg store{dir.filePath(QStringLiteral("settings.ini"))};
    TProject project;
    // This is the process-wide analysis, so every TTreeBench in the process shares it; Fill sets
    // its count again each time.
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    TWorkspaceFlow flow{project, analysis, parameters, store, TFeatureSwitches::RunTime()};
    TEditorStandIn editor;
    TSystemsTree tree{project, analysis, flow, TFeatureSwitches::RunTime()};
    // Both stay null unless the bench is shown. view is declared after widget, so the view is
    // destroyed first.
    std::unique_ptr<TNrxTreeWidget> widget;
    std::unique_ptr<TNrxTreeView> view;
};

// Only AddSystem is timed. The untimed part checks the count, selects the new last system and
// removes it, so each iteration starts again from Systems - 1.
void AddThe250thSystem(benchmark::State &state, bool shown)
{
    TTreeBench bench(shown);
    bench.Fill(Systems - 1);
    for (auto _ : state) {
        bench.tree.AddSystem();
        state.PauseTiming();
        if (bench.analysis.SystemCount() != Systems)
            state.SkipWithError("the 250th system was not added");
        bench.Select(Systems);
        bench.tree.RemoveSelectedSystem();
        state.ResumeTiming();
    }
}

// Each iteration refills all Systems slots and selects system 1 without timing. Only the removal
// is timed, and it leaves Systems - 1 systems, which is why the refill is needed.
void RemoveTheFirstOf250(benchmark::State &state, bool shown)
{
    TTreeBench bench(shown);
    for (auto _ : state) {
        state.PauseTiming();
        bench.Fill(Systems);
        bench.Select(1);
        state.ResumeTiming();
        // A false result means nothing was removed; the run is then reported as an error rather
        // than timed as a removal.
        if (!bench.tree.RemoveSelectedSystem())
            state.SkipWithError("the first system was not removed");
    }
}

// Each scenario is registered twice: with false for the model alone, and with true for a tree
// control following it.
void BM_SystemsTree_AddThe250thSystem(benchmark::State &state)
{
    AddThe250thSystem(state, false);
}
void BM_SystemsTree_AddThe250thSystem_Shown(benchmark::State &state)
{
    AddThe250thSystem(state, true);
}
void BM_SystemsTree_RemoveTheFirstOf250(benchmark::State &state)
{
    RemoveTheFirstOf250(state, false);
}
void BM_SystemsTree_RemoveTheFirstOf250_Shown(benchmark::State &state)
{
    RemoveTheFirstOf250(state, true);
}

BENCHMARK(BM_SystemsTree_AddThe250thSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SystemsTree_AddThe250thSystem_Shown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SystemsTree_RemoveTheFirstOf250)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SystemsTree_RemoveTheFirstOf250_Shown)->Unit(benchmark::kMicrosecond);

} // namespace

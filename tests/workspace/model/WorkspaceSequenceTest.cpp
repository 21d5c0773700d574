// Random sequences of what a user does in the workspace (type on steps 1 to 3, change
// steps, add, edit and remove systems, change the input set, save, start, open and close
// projects), with what must hold after every one of them: the project, looked at on step 4
// and printed, gives the same figures and report as the same project saved and opened in
// a session of its own; and a new project holds nothing of the one before but the tariff
// the user can see.
#include "DocumentWorld.h"
#include "common/TestEnvironment.h"
#include "engine/NrxEnergySystem.h"
#include "project/ParameterDefinitions.h"
#include "project/ProjectFileKeys.h"
#include "reports/model/ReportDataProvider.h"
#include "reports/model/ReportLayoutChoices.h"
#include "reports/model/ReportVariables.h"
#include "workspace/model/WorkspaceModel.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

QString DataFile(const QString &name)
{
    return QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/") + name;
}

// What the user sees of a project: step 4's figures of every system and of the project,
// and every value of the report.
struct TFigures
{
    std::vector<double> numbers;
    QStringList report;
};

// The first thing the two show differently; empty when they show the same.
std::string Difference(const TFigures &shown, const TFigures &saved)
{
    for (std::size_t i = 0; i < std::min(shown.numbers.size(), saved.numbers.size()); ++i) {
        if (shown.numbers[i] != saved.numbers[i])
            return "figure " + std::to_string(i) + ": shown " + std::to_string(shown.numbers[i]) +
                   ", saved " + std::to_string(saved.numbers[i]);
    }
    for (qsizetype i = 0; i < std::min(shown.report.size(), saved.report.size()); ++i) {
        if (shown.report[i] != saved.report[i])
            return "report: shown " + shown.report[i].toStdString() + ", saved " +
                   saved.report[i].toStdString();
    }
    if (shown.numbers.size() != saved.numbers.size() || shown.report.size() != saved.report.size())
        return "a different number of systems";
    return {};
}

TFigures Capture(TWorkspaceModel &model, const TProgramSetup &setup)
{
    TFigures figures;
    TNrxEnergyProjectAnalysis &analysis = model.Analysis();
    // In the tree's order, which the saved file keeps.
    model.Project().BuildSystemOrder(analysis);
    for (int slot : model.Project().SystemOrder) {
        if (slot <= 0 || slot > analysis.SystemCount())
            break;
        model.Results().ShowResults(slot);
        const TNrxEnergySystemAnalysis &system = *analysis.System(slot);
        for (int method : {1, 3}) {
            figures.numbers.push_back(system.EnergySavings(method));
            figures.numbers.push_back(system.CostSavings(method));
        }
    }
    for (int method : {1, 3}) {
        figures.numbers.push_back(analysis.AnnualEnergyTotal(method));
        figures.numbers.push_back(analysis.CostSavingsTotal(method));
        figures.numbers.push_back(analysis.RebatesTotal(method, 7));
        figures.numbers.push_back(analysis.NetCashFlowTotal(method, 7));
    }
    TReportDataProvider provider(ReportWorkspaceOf(model, setup));
    provider.StartRun(ReportLayoutChoices(model.Flow().ReportLayout()));
    const QStringList names = ReportVariableNames();
    for (provider.First(); !provider.Eof(); provider.Next()) {
        for (const QString &name : names)
            figures.report << name + u'=' + provider.Value(name);
    }
    return figures;
}

// A second program that opens what the first saved: its own project, analysis, parameter
// table, settings and document.
struct TReopeningWorld
{
    TReopeningWorld()
    {
        analysis.SetStartupDefaults();
        parameters.Construct(workspaceFields.get(), setupFields.get());
        setup.ReloadAllFromStore();
    }

    std::optional<TFigures> Open(const QString &path)
    {
        model.reset();
        if (document.Open(path) != TOpenResult::Opened)
            return std::nullopt;
        model = std::make_unique<TWorkspaceModel>(project, analysis, parameters, store,
                                                  FeatureSwitches());
        model->Open(document.LoadedInfo());
        return Capture(*model, setup);
    }

    QTemporaryDir dir;
    TProject project;
    bool created = false;
    TNrxEnergyProjectAnalysis analysis{created};
    std::unique_ptr<TTextParameterFieldSource> workspaceFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    std::unique_ptr<TTextParameterFieldSource> setupFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    TParameterTable parameters;
    TReg store{dir.filePath(QStringLiteral("settings.ini"))};
    TProgramSetup setup{project, analysis, parameters, store};
    TProjectDocument document{setup};
    std::unique_ptr<TWorkspaceModel> model;
};

// The program as a user drives it: the main window's document and the workspace.
class TSession : public TDocumentWorld
{
public:
    TSession()
    {
        UseInputSet(TInputSet::Basic);
        project = TProject{};
        analysis.SetSystemCount(0);
        model = std::make_unique<TWorkspaceModel>(project, analysis, parameters, store,
                                                  FeatureSwitches());
        model->Initialise();
    }

    // The workspace shows the open project, as after the main window opened or started it;
    // the lists and rows follow the input set in force (as the window's FollowInputSet).
    void ShowOpened()
    {
        model->SetSwitches(FeatureSwitches());
        model->Open(document.LoadedInfo());
        if (!project.IsMultiSystem())
            model->SelectSystem(1);
        TWorkspaceShowRequest request;
        request.ExistingProject = true;
        model->Flow().ShowWorkspace(request);
    }

    void StartNew(bool multi, int application)
    {
        FollowInputSet();
        project.ProjectType = multi ? MultiSystemProject : 0;
        document.StartNewProject([this] { model->Flow().Customer().Clear(); });
        model->SetSwitches(FeatureSwitches());
        TWorkspaceShowRequest request;
        request.NewProjectPending = true;
        request.NewProjectApplication = multi ? -1 : application;
        model->Flow().ShowWorkspace(request);
    }

    bool Active() const { return document.IsActive(); }

    // After every action: what step 4 and the report show is what the saved file gives.
    void CheckShownIsSaved()
    {
        if (!Active() || document.CheckSave() != TSaveCheck::Allowed)
            return;
        // The user looks at the results: the step change commits what the steps hold.
        model->Flow().ActivateStep(4);
        const TFigures shown = Capture(*model, setup);
        const QString path = dir.filePath(u"check.KTRProj"_s);
        const QString fileName = document.FileName();
        const bool modified = document.IsModified();
        RC_ASSERT(document.SaveAs(path));
        // Saving is no user action of the sequence: the project keeps its name and mark.
        project.ProjectFileName = fileName;
        project.Modified = modified;
        const std::optional<TFigures> reopened = reopening.Open(path);
        RC_ASSERT(reopened.has_value());
        if (const std::string difference = Difference(shown, *reopened); !difference.empty())
            RC_FAIL(difference);
    }

    // Nothing of the last project but the visible tariff: the same as a new project of
    // a program that just started with that tariff.
    void CheckNewProjectIsClean()
    {
        const TUtilityInfo &utility = project.Utility;
        const auto hidden = [](TItemKey key) { return IsItemKeySkipped(ItemKeyInfo(key)); };
        if (hidden(TItemKey::DCH))
            RC_ASSERT(utility.DemandCharge == 0.0f);
        if (hidden(TItemKey::ART))
            RC_ASSERT(utility.UtilityAlternateRate == 0.0f);
        if (hidden(TItemKey::URB))
            RC_ASSERT(analysis.IncentiveRebate() == 0.0f);
        RC_ASSERT(analysis.IncentiveRebateInterval() == 1);
        RC_ASSERT(analysis.SystemCount() == 0);
        RC_ASSERT(project.Customer == TCustomerInfo{});
        RC_ASSERT(model->Editor().Controls.SystemIndentification.isEmpty());
        for (int id : parameters.Ids()) {
            using namespace ParameterId;
            if (parameters.Owner(id) != TParameterOwner::Workspace || id == UtilityRate ||
                id == IncentiveRebate || id == UtilityAlternateRate || id == DemandCharge)
                continue;
            // The motor estimates follow the default power; the duty cycle has its own.
            if (id == MotorEfficiency || id == MotorFla || (id >= FlowTime1 && id < MinimumHead))
                continue;
            RC_ASSERT(parameters.Value(id) == static_cast<float>(parameters.Default(id)));
        }
    }

    // The input set takes effect when the next project is started or opened.
    void FollowInputSet() { UseInputSet(pendingInputSet); }

    TReopeningWorld reopening;
    std::unique_ptr<TWorkspaceModel> model;
    QString savedPath;
    TInputSet pendingInputSet = TInputSet::Basic;
};

struct TModel
{
};

// Half of the time nothing, else one of `values`.
template <typename T, typename... Ts> std::optional<T> Perhaps(T value, Ts... values)
{
    const rc::Maybe<T> chosen = *rc::gen::maybe(rc::gen::element(value, values...));
    return chosen ? std::optional<T>(*chosen) : std::nullopt;
}

using TAction = rc::state::Command<TModel, TSession>;

struct TNewProject : TAction
{
    bool multi = *rc::gen::arbitrary<bool>();
    int application = *rc::gen::inRange(0, 2);

    void run(const TModel &, TSession &s) const override
    {
        s.StartNew(multi, application);
        s.CheckNewProjectIsClean();
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override
    {
        os << "New Project (" << (multi ? "several systems" : "one system, application ")
           << (multi ? "" : std::to_string(application)) << ")";
    }
};

struct TOpenFile : TAction
{
    std::string file = *rc::gen::element<std::string>("sample-multi-system.KTRProj",
                                                      "advanced-inputs.KTRProj", "saved");

    void run(const TModel &, TSession &s) const override
    {
        const QString path = file == "saved" ? s.savedPath : DataFile(QString::fromStdString(file));
        if (path.isEmpty())
            return;
        s.FollowInputSet();
        s.document.Open(path);
        if (s.Active())
            s.ShowOpened();
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override { os << "Open " << file; }
};

struct TSave : TAction
{
    void run(const TModel &, TSession &s) const override
    {
        if (!s.Active())
            return;
        s.model->Flow().Closed();
        const QString path = s.dir.filePath(u"saved.KTRProj"_s);
        if (s.document.SaveAs(path))
            s.savedPath = path;
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override { os << "Save As saved.KTRProj"; }
};

struct TCloseProject : TAction
{
    void run(const TModel &, TSession &s) const override { s.document.Close(); }
    void show(std::ostream &os) const override { os << "Close Project"; }
};

struct TEnterStep2 : TAction
{
    std::optional<float> rate = Perhaps(0.05f, 0.0873f, 0.12f, 0.2f);
    std::optional<float> demand = Perhaps(0.0f, 7.5f, 14.8f, 14.9f);
    std::optional<float> alternate = Perhaps(0.06f, 0.1f);
    std::optional<float> rebate = Perhaps(0.0f, 2500.0f);
    std::optional<int> unit = Perhaps(0, 1);
    std::optional<bool> oneTime = Perhaps(true, false);
    std::optional<std::string> name =
        Perhaps(std::string("City Power"), std::string("Stadtwerke Zürich"));

    void run(const TModel &, TSession &s) const override
    {
        if (!s.Active())
            return;
        // Only what the step shows can be typed.
        const auto shown = [](TItemKey key) { return !IsItemKeySkipped(ItemKeyInfo(key)); };
        TUtilityEntry entry;
        entry.UtilityRate = rate;
        if (shown(TItemKey::DCH))
            entry.DemandCharge = demand;
        if (shown(TItemKey::ART))
            entry.UtilityAlternateRate = alternate;
        if (shown(TItemKey::URB))
            entry.IncentiveRebate = rebate;
        if (shown(TItemKey::CHU))
            entry.DemandChargeUnit = unit;
        if (shown(TItemKey::URI))
            entry.IncentiveOneTime = oneTime;
        if (name)
            entry.UtilityName = QString::fromStdString(*name);
        s.model->Flow().ActivateStep(2);
        s.model->Flow().Utility().Enter(entry);
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override
    {
        os << "Step 2:";
        if (rate)
            os << " rate " << *rate;
        if (demand)
            os << " demand charge " << *demand;
        if (alternate)
            os << " alternate rate " << *alternate;
        if (rebate)
            os << " rebate " << *rebate;
        if (unit)
            os << (*unit ? " KVA" : " KW");
        if (oneTime)
            os << (*oneTime ? " one-time" : " yearly");
        if (name)
            os << " utility \"" << *name << '"';
    }
};

struct TTypeInEditor : TAction
{
    int id = *rc::gen::element(ParameterId::MotorPower, ParameterId::DrivePrice,
                               ParameterId::HoursPerDay, ParameterId::DemandChargeRebate,
                               ParameterId::NumberOfSystems, ParameterId::MotorEfficiency);
    double value = *rc::gen::element(1.0, 2.0, 45.0, 93.5, 3200.0, 12000.0);

    void run(const TModel &, TSession &s) const override
    {
        if (!s.Active())
            return;
        // A field the input set hides cannot be typed into.
        for (const TItemKeyInfo &key : ItemKeys()) {
            if (key.Entry == id && IsItemKeySkipped(key))
                return;
        }
        s.model->Flow().ActivateStep(3);
        IParameterField *field = s.parameters.Field(id);
        if (field == nullptr)
            return;
        field->SetText(s.parameters.FormatValue(id, value));
        s.model->Editor().CheckRange(id);
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override
    {
        os << "Step 3: parameter " << id << " := " << value;
    }
};

struct TAddSystem : TAction
{
    std::string name = *rc::gen::element<std::string>("Supply Fan", "Chilled Water Pump", "");

    void run(const TModel &, TSession &s) const override
    {
        if (!s.Active() || !s.project.IsMultiSystem())
            return;
        s.model->Flow().ActivateStep(3);
        s.model->Systems().AddSystemClick();
        if (!name.empty())
            s.model->Editor().SetSystemName(QString::fromStdString(name));
        s.model->Flow().AddSystemClick();
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override { os << "Add System \"" << name << '"'; }
};

struct TUpdateSystem : TAction
{
    int slot = *rc::gen::inRange(1, 4);

    void run(const TModel &, TSession &s) const override
    {
        if (!s.Active() || !s.project.IsMultiSystem() || slot > s.analysis.SystemCount())
            return;
        s.model->SelectSystem(slot);
        s.model->Flow().SetEditingExistingSystem(true);
        s.model->Flow().OpenSystemEditor();
        s.model->Flow().UpdateSystemClick();
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override { os << "Edit and Update System " << slot; }
};

struct TRemoveSystem : TAction
{
    int slot = *rc::gen::inRange(1, 4);

    void run(const TModel &, TSession &s) const override
    {
        if (!s.Active() || !s.project.IsMultiSystem() || slot > s.analysis.SystemCount())
            return;
        TSystemsTree &tree = s.model->Systems();
        TNrxTreeNode node;
        if (!tree.Tree().FindByData(s.analysis.System(slot), node))
            return;
        tree.tvwSystemsMouseDown(tree.Tree().Cursor(), true);
        tree.mnuRemoveSystemClick();
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override { os << "Remove System " << slot; }
};

struct TChangeStep : TAction
{
    int step = *rc::gen::inRange(1, 6);

    void run(const TModel &, TSession &s) const override
    {
        if (!s.Active())
            return;
        s.model->Flow().StepTabClicked(step);
        s.CheckShownIsSaved();
    }
    void show(std::ostream &os) const override { os << "Step tab " << step; }
};

struct TSwitchInputSet : TAction
{
    bool advanced = *rc::gen::arbitrary<bool>();

    // Program setup's "Advanced inputs": the next project follows it, as the window does.
    // (Saving the open project under the other set names what it would lose and asks; that
    // is tested apart.)
    void run(const TModel &, TSession &s) const override
    {
        s.pendingInputSet = advanced ? TInputSet::Advanced : TInputSet::Basic;
    }
    void show(std::ostream &os) const override
    {
        os << "Program Setup: Advanced inputs " << (advanced ? "on" : "off");
    }
};

rc::detail::TestParams SequenceParams()
{
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    // Short sequences keep the suite to seconds; RC_PARAMS asks for more.
    if (qEnvironmentVariableIsEmpty("RC_PARAMS")) {
        params.maxSuccess = 40;
        params.maxSize = 14;
    }
    return params;
}

TEST(WorkspaceSequenceTest, WhatIsShownAndPrintedIsWhatIsSaved)
{
    rc::detail::TestMetadata metadata;
    metadata.id = "WorkspaceSequenceTest/WhatIsShownAndPrintedIsWhatIsSaved";
    const auto result = rc::detail::checkTestable(
        [] {
            TSession session;
            rc::state::check(
                TModel{}, session,
                rc::state::gen::execOneOfWithArgs<
                    TNewProject, TOpenFile, TSave, TCloseProject, TEnterStep2, TTypeInEditor,
                    TAddSystem, TUpdateSystem, TRemoveSystem, TChangeStep, TSwitchInputSet>());
        },
        metadata, SequenceParams());
    if (!result.is<rc::detail::SuccessResult>()) {
        std::ostringstream message;
        rc::detail::printResultMessage(result, message);
        FAIL() << message.str();
    }
}

} // namespace

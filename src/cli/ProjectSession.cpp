#include "ProjectSession.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/LocaleSeparators.h"
#include "project/Project.h"
#include "project/ProjectFile.h"

#include <algorithm>

namespace {

void StartUp()
{
    static const bool started = [] {
        DisableStartupFeatures();
        InitLocaleSeparators();
        return InitProjectAnalysis();
    }();
    (void)started;
}

} // namespace

TProjectSession::TProjectSession(bool builtInDefaults)
{
    StartUp();
    // An empty store answers every read with its default; the program's repairs of
    // malformed values then land in a folder that goes away with the session.
    store_ =
        builtInDefaults
            ? std::make_unique<TReg>(emptyStoreFolder_.filePath(QStringLiteral("defaults.ini")))
            : std::make_unique<TReg>();
    workspaceFields_ = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    setupFields_ = TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    parameters_.Construct(workspaceFields_.get(), setupFields_.get());
    setup_ =
        std::make_unique<TProgramSetup>(ActiveProject(), ProjectAnalysis(), parameters_, *store_);
    setupScope_ = std::make_unique<TProgramSetupScope>(*setup_);
    setup_->ReloadAllFromStore();
}

TProjectSession::~TProjectSession() = default;

bool TProjectSession::Check(const QString &path)
{
    return ReadProjectFile(path, false);
}

bool TProjectSession::Open(const QString &path)
{
    TProject &project = ActiveProject();
    if (!ReadProjectFile(path, false))
        return false;
    project.ProjectSettingsActive = true;
    if (!ReadProjectFile(path, true)) {
        setup_->ReloadAllFromStore();
        return false;
    }
    project.Modified = false;
    project.ProjectFileName = path;
    project.ProjectActive = true;
    TakeLoadedProjectInfo();

    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    const int limit = project.IsMultiSystem() ? MaxSystems : 1;
    analysis.SetSystemCount(std::min(analysis.SystemCount(), limit));
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot)
        analysis.ApplySystemParameters(slot);
    return true;
}

void TProjectSession::TakeLoadedProjectInfo()
{
    TProject &project = ActiveProject();
    const TLoadedProjectInfo &loaded = project.Loaded;
    project.Customer = loaded.Customer;
    project.Utility.UtilityName = loaded.UtilityName;
    project.Utility.UtilityRate = loaded.UtilityRate;
    project.Utility.UtilityAlternateRate = loaded.UtilityAlternateRate;
    project.Utility.DemandCharge = loaded.DemandCharge;
    project.Utility.DemandChargeUnit = loaded.DemandChargeUnit != 0 ? 1 : 0;
    project.ProjectType = loaded.ProjectType;

    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    analysis.SetIncentiveRebate(loaded.IncentiveRebate);
    analysis.SetIncentiveRebateInterval(loaded.IncentiveRebateInterval == 1 ? 1 : 0);
    project.Modified = false;
}

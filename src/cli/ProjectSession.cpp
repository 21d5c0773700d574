#include "ProjectSession.h"

#include "engine/ProjectAnalysisInstance.h"
#include "project/LocaleSeparators.h"
#include "project/Project.h"
#include "project/TempFolder.h"

#include <QDir>

namespace {

void StartUp()
{
    static const bool started = [] {
        InitLocaleSeparators();
        return InitProjectAnalysis();
    }();
    (void)started;
}

// The empty store's folder lies in the run's private folder, so that a run that is killed
// leaves nothing the next one does not clear away.
QString EmptyStoreTemplate()
{
    const QString run = TempFolder();
    return (run.isEmpty() ? QDir::tempPath() + QStringLiteral("/wattmere-cli")
                          : run + QStringLiteral("/defaults")) +
           QStringLiteral("-XXXXXX");
}

} // namespace

TProjectSession::TProjectSession(bool builtInDefaults) : emptyStoreFolder_(EmptyStoreTemplate())
{
    StartUp();
    // An empty store answers every read with its default; the program's repairs of
    // malformed values then land in a folder that goes away with the session.
    store_ =
        builtInDefaults
            ? std::make_unique<TReg>(emptyStoreFolder_.filePath(QStringLiteral("defaults.ini")))
            : std::make_unique<TReg>();
    // No command writes settings: the user's store keeps its bytes whatever the run
    // reads, repairs of malformed values included.
    store_->SetReadOnly(true);
    workspaceFields_ = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    setupFields_ = TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    parameters_.Construct(workspaceFields_.get(), setupFields_.get());
    setup_ =
        std::make_unique<TProgramSetup>(ActiveProject(), ProjectAnalysis(), parameters_, *store_);
    setupScope_ = std::make_unique<TProgramSetupScope>(*setup_);
    setup_->ReloadAllFromStore();
    document_ = std::make_unique<TProjectDocument>(*setup_);
    document_->SetAdvancedInputsSwitch(TAdvancedInputsSwitch::CommandLine);
}

TProjectSession::~TProjectSession() = default;

bool TProjectSession::Check(const QString &path)
{
    return document_->Check(path);
}

bool TProjectSession::Open(const QString &path)
{
    return document_->Open(path) == TOpenResult::Opened;
}

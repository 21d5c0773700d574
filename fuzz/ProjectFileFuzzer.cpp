#include "FuzzSupport.h"
#include "common/ProjectSnapshot.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The program as opening a file sees it, built once: the process-wide project and
// analysis, a program setup over plain-text fields and a settings store of its own.
struct TWorld
{
    std::unique_ptr<TTextParameterFieldSource> workspaceFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    std::unique_ptr<TTextParameterFieldSource> setupFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    TParameterTable parameters;
    TReg store{QDir(PrepareFuzzProcess()).filePath(QStringLiteral("settings.ini"))};
    TProject &project = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    TProgramSetup setup{project, analysis, parameters, store};
    TProgramSetupScope scope{setup};
    TProjectDocument document{setup};
    const QString path = QDir(PrepareFuzzProcess()).filePath(QStringLiteral("input.KTRProj"));

    TWorld()
    {
        parameters.Construct(workspaceFields.get(), setupFields.get());
        // Every switch on, so that no key line is skipped.
        FeatureSwitches() = TFeatureSwitches::FromList({});
    }

    // Back to a program without a project before each input.
    void Reset()
    {
        project.Customer = TCustomerInfo{};
        project.Utility = TUtilityInfo{};
        project.Globals = TProjectGlobals{};
        project.ProjectType = MultiSystemProject;
        project.ProjectActive = false;
        project.ProjectSettingsActive = false;
        project.Modified = false;
        project.SystemTreeOrder = nullptr;
        analysis.SetStartupDefaults();
        analysis.SetSystemCount(0);
        setup.ReloadAllFromStore();
    }

    // Opens `bytes` as the document does: the check pass, then the load pass, which must
    // take a file the check pass took.
    bool Open(const QByteArray &bytes)
    {
        QFile file(path);
        FuzzRequire(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        file.write(bytes) == bytes.size(),
                    "the input could not be stored");
        file.close();
        switch (document.Open(path)) {
        case TOpenResult::Opened:
            return true;
        case TOpenResult::LoadFailed:
            FuzzRequire(false, "the load pass rejected a file the check pass took");
            return false;
        default:
            return false;
        }
    }

    // Whether every system holds the utility values of the project, as when the file's
    // items agree on them. Where they do not, the systems are given the project's values
    // on saving; that handling is being reworked, so the property leaves such files out.
    bool SystemsHoldTheProjectsUtility() const
    {
        const TUtilityInfo &utility = project.Utility;
        for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
            const TNrxEnergySystem &system = *analysis.System(slot);
            if (system.UtilityRate() != utility.UtilityRate ||
                system.UtilityAlternateRate() != utility.UtilityAlternateRate ||
                system.DemandCharge() != utility.DemandCharge ||
                system.DemandChargeUnit() != utility.DemandChargeUnit ||
                QString::fromStdString(system.UtilityName()) != utility.UtilityName)
                return false;
        }
        return true;
    }

    TProjectSnapshot Snapshot() const { return TProjectSnapshot::Of(setup); }

    QByteArray Written()
    {
        TProjectFileWriter writer(project, analysis, parameters);
        writer.SetDate(QDate(2024, 5, 17));
        writer.SetDateLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        return writer.Content();
    }
};

} // namespace

// Any bytes: both passes; a file that opens is written, and what was written opens as the
// same project (every input and result; for files whose systems hold the project's utility
// values) and is written again to the same bytes: every value a file gives is saved so that
// it comes back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TWorld world;
    world.Reset();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (!world.Open(bytes))
        return 0;
    const bool compared = world.SystemsHoldTheProjectsUtility();
    const TProjectSnapshot opened = world.Snapshot();
    const QByteArray first = world.Written();
    world.Reset();
    FuzzRequire(world.Open(first), "a file that opens was saved into one that does not");
    const std::string difference = compared ? world.Snapshot().FirstDifference(opened) : "";
    if (!difference.empty())
        std::fprintf(stderr, "reopened differs: %s\n", difference.c_str());
    FuzzRequire(difference.empty(), "a saved file opens as another project");
    FuzzRequire(world.Written() == first, "a saved file changes when saved again");
    return 0;
}

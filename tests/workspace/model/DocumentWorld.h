#pragma once

#include "common/ScriptedUserMessages.h"
#include "engine/FeatureSwitches.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"

#include <QTemporaryDir>
#include <memory>

// The program's own project, analysis and document over a program setup with plain-text
// fields and a private settings store, under the run-time switches; the switches are
// restored and the document closed when it goes.
struct TDocumentWorld
{
    TDocumentWorld()
    {
        FeatureSwitches() = TFeatureSwitches::RunTime();
        parameters.Construct(workspaceFields.get(), setupFields.get());
        setup.ReloadAllFromStore();
    }
    ~TDocumentWorld()
    {
        document.Close();
        FeatureSwitches() = savedSwitches;
    }
    TDocumentWorld(const TDocumentWorld &) = delete;
    TDocumentWorld &operator=(const TDocumentWorld &) = delete;

    TFeatureSwitches savedSwitches = FeatureSwitches();
    QTemporaryDir dir;
    TScriptedUserMessages messages;
    TUserMessagesScope messagesScope{messages};
    std::unique_ptr<TTextParameterFieldSource> workspaceFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    std::unique_ptr<TTextParameterFieldSource> setupFields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    TParameterTable parameters;
    TReg store{dir.filePath(QStringLiteral("settings.ini"))};
    TProject &project = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    TProgramSetup setup{project, analysis, parameters, store};
    TProgramSetupScope setupScope{setup};
    TProjectDocument document{setup};
};

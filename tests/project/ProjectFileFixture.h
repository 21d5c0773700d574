#pragma once

#include "common/ScriptedUserMessages.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The program as opening and saving see it: the process-wide project, project analysis
// and reader record with their start values, a program setup over plain-text fields and
// an empty settings store of its own, the run-time feature switches and scripted
// message boxes.
class ProjectFileTest : public ::testing::Test
{
private:
    // Declared first: the members below are built on them.
    TFeatureSwitches savedSwitches_ = FeatureSwitches();
    QTemporaryDir dir_;
    std::unique_ptr<TTextParameterFieldSource> workspaceFields_ =
        TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    std::unique_ptr<TTextParameterFieldSource> setupFields_ =
        TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    TParameterTable ownParameters_;
    TReg store_{dir_.filePath(QStringLiteral("settings.ini"))};

protected:
    ProjectFileTest();
    ~ProjectFileTest() override;

    // Every feature switch enabled, so that no key line is skipped.
    static void EnableAllFeatures();

    QString Path(const QString &name) const { return dir_.filePath(name); }
    // Writes `text` with every "\n" turned into CR LF, in code page 1252.
    QString WriteFixture(const QString &name, const QString &text) const;
    static QByteArray ReadBytes(const QString &path);

    // The project written by the file writer, as saving writes it.
    bool Write(const QString &path);
    // The two passes as Open runs them.
    bool Check(const QString &path);
    bool Load(const QString &path);
    bool Open(const QString &path);

    // The only message shown; empty when none or several were shown.
    QString OnlyMessage() const;

    TProject &project_ = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis_ = ProjectAnalysis();
    TParameterTable &parameters_ = ownParameters_;
    TProgramSetup setup_{project_, analysis_, parameters_, store_};
    TScriptedUserMessages messages_;
    // The staging record of the last load pass; reset when it failed.
    TLoadedProjectInfo loaded_;

private:
    std::unique_ptr<TProgramSetupScope> setupScope_;
    std::unique_ptr<TUserMessagesScope> messagesScope_;
};

// A system record of the process's analysis, slot 1..250.
TNrxEnergySystemAnalysis &Slot(int slot);

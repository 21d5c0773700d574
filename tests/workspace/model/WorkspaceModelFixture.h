/*
 * Test doubles and a base fixture for the workspace model tests. TFakeValidator answers duty-cycle
 * checks as the test sets, and TRecordingParts logs each request as text. WorkspaceModelFixture
 * builds the parameter table over plain-text fields, resets the analysis it reaches by reference,
 * and opens a settings store in a temporary directory.
 */
#pragma once

#include "common/ScriptedUserMessages.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"
#include "workspace/model/WorkspaceParts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A duty-cycle check whose answer the test sets; records the silent flag of every call.
class TFakeValidator final : public IStepValidator
{
public:
    bool ValidateDutyCycle(bool silent) override
    {
        // Records messages or silent for each call, then returns acceptable, which is true unless
        // a test changes it.
        calls.append(silent ? QStringLiteral("silent") : QStringLiteral("messages"));
        return acceptable;
    }

    bool acceptable = true;
    QStringList calls;
};

// Records every request of the flow, with its argument where it has one.
class TRecordingParts final : public IWorkspaceParts
{
public:
    void ApplySetupCaptions() override { Record("ApplySetupCaptions"); }
    void ApplyApplicationControls() override { Record("ApplyApplicationControls"); }
    void SelectApplication(int application) override { Record("SelectApplication", application); }
    void RestoreDutyCycleDefaults() override { Record("RestoreDutyCycleDefaults"); }
    void PrepareNewProjectEditor() override { Record("PrepareNewProjectEditor"); }
    void EstimateMotorDefaults() override { Record("EstimateMotorDefaults"); }
    void PushValuesIntoFields() override { Record("PushValuesIntoFields"); }
    void StoreEditorIntoSystem(int system) override { Record("StoreEditorIntoSystem", system); }
    void ClearDutyCycleMarks() override { Record("ClearDutyCycleMarks"); }
    void AddSystem() override { Record("AddSystem"); }
    void UpdateSystem(int system) override { Record("UpdateSystem", system); }
    void BuildSystemsTree() override { Record("BuildSystemsTree"); }
    void RefreshSystemCounter() override { Record("RefreshSystemCounter"); }
    void ResetResults() override { Record("ResetResults"); }
    void ShowResults(int system) override { Record("ShowResults", system); }
    void ResetPaybackAxes() override { Record("ResetPaybackAxes"); }

    // Matches whole entries, so a request that has an argument must be named with it, as in
    // StoreEditorIntoSystem(1).
    bool Called(const char *request) const { return calls.contains(QLatin1StringView(request)); }

    QStringList calls;

private:
    void Record(const char *request) { calls.append(QLatin1StringView(request)); }
    void Record(const char *request, int argument)
    {
        // One argument becomes name(argument): UpdateSystem with 2 gives UpdateSystem(2).
        calls.append(QLatin1StringView(request) + u'(' + QString::number(argument) + u')');
    }
};

// A project of its own, the built-in parameter table over plain-text fields, a settings
// store in a private file and scripted messages.
class WorkspaceModelFixture : public ::testing::Test
{
protected:
    WorkspaceModelFixture()
    {
        workspaceFields = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        setupFields = TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
        // The result of construction is kept and checked in SetUp, where a failing fatal assertion
        // ends the test before its body runs.
        constructed = parameters.Construct(workspaceFields.get(), setupFields.get());
        // The edits show the parameters' values, as once the window is up.
        parameters.PushValuesIntoFields();
        // The analysis is reached by reference through ProjectAnalysis() and is not owned here, so
        // its rebate, interval and system count are set at the start of each fixture.
        analysis.SetIncentiveRebate(0);
        analysis.SetIncentiveRebateInterval(1);
        analysis.SetSystemCount(0);
    }

    void SetUp() override { ASSERT_TRUE(constructed) << parameters.ErrorText().toStdString(); }

    QString FieldText(int id) const
    {
        // The id is turned into its workspace field name and Field's pointer is used directly, so
        // the id must name an existing field.
        return workspaceFields->Field(WorkspaceFieldName(id))->Text();
    }
    void SetFieldText(int id, const QString &text)
    {
        workspaceFields->Field(WorkspaceFieldName(id))->SetText(text);
    }

    QString StoreFile() const { return storeDir.filePath(QStringLiteral("store.ini")); }

    TScriptedUserMessages messages;
    // Declared after messages, so the scope is built after the messages it refers to and ended
    // before them.
    TUserMessagesScope messagesScope{messages};
    TProject project;
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    std::unique_ptr<TTextParameterFieldSource> workspaceFields;
    std::unique_ptr<TTextParameterFieldSource> setupFields;
    TParameterTable parameters;
    bool constructed = false;
    QTemporaryDir storeDir;
    // Declared after storeDir, so the temporary directory exists when StoreFile names the store's
    // file in it.
    TReg store{StoreFile()};
};

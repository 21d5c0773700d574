#pragma once

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/SeparatorsGuard.h"
#include "project/TextParameterFieldSource.h"
#include "workspace/editor/SystemEditor.h"

#include <gtest/gtest.h>
#include <memory>

// Replaces the process-wide feature switches for a scope.
class TSwitchesGuard
{
public:
    explicit TSwitchesGuard(const TFeatureSwitches &set) : saved_(FeatureSwitches())
    {
        FeatureSwitches() = set;
    }
    ~TSwitchesGuard() { FeatureSwitches() = saved_; }
    TSwitchesGuard(const TSwitchesGuard &) = delete;
    TSwitchesGuard &operator=(const TSwitchesGuard &) = delete;

private:
    TFeatureSwitches saved_;
};

// The run-time switches with some enabled again.
inline TFeatureSwitches RunTimeWith(std::initializer_list<TFeature> enabled)
{
    TFeatureSwitches set = TFeatureSwitches::RunTime();
    for (TFeature feature : enabled)
        set.Enable(feature);
    return set;
}

// An editor over the built-in parameter table with plain-text fields, its own project
// analysis with two systems at their defaults, a project and a scratch record. Messages
// are scripted; the switches are those of a running program unless a test sets others.
class SystemEditorFixture : public ::testing::Test
{
protected:
    SystemEditorFixture()
    {
        workspace = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        constructed = table.Construct(workspace.get(), nullptr);
        analysis.SetStartupDefaults();
        analysis.SetSystemCount(2);
        editor.Initialise();
        table.PushValuesIntoFields();
    }

    void SetUp() override { ASSERT_TRUE(constructed) << table.ErrorText().toStdString(); }

    QString Text(int id) const { return workspace->Field(WorkspaceFieldName(id))->Text(); }
    void Type(int id, const QString &text)
    {
        workspace->Field(WorkspaceFieldName(id))->SetText(text);
    }

    void SetDutyCycle(const std::array<int, 10> &flows, const std::array<int, 10> &times)
    {
        for (int level = 1; level <= 10; ++level) {
            Type(ParameterId::FlowPercent(level), QString::number(flows[level - 1]));
            Type(ParameterId::FlowTime(level), QString::number(times[level - 1]));
        }
    }

    TNrxEnergySystem &System(int k) { return *analysis.System(k); }

    std::unique_ptr<TSwitchesGuard> switches =
        std::make_unique<TSwitchesGuard>(TFeatureSwitches::RunTime());
    TSeparatorsGuard separators;
    TScriptedUserMessages messages;
    TUserMessagesScope messagesScope{messages};
    std::unique_ptr<TTextParameterFieldSource> workspace;
    TParameterTable table;
    bool constructed = false;
    bool analysisCreated = false;
    TNrxEnergyProjectAnalysis analysis{analysisCreated};
    TProject project;
    bool scratchCreated = false;
    TNrxEnergySystem scratch{scratchCreated};
    TSystemEditor editor{table, analysis, project, scratch};
};

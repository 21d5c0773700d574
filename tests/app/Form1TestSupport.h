#pragma once

#include "app/ApplicationSelection.h"
#include "app/Form1.h"
#include "common/ScriptedFileDialog.h"
#include "common/ScriptedUserMessages.h"
#include "workspace/window/EstimationWorkspace.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Stands in for the estimation workspace: records its modal shows and runs what a test
// wants the user to do there.
class TFakeWorkspace final : public IEstimationWorkspace
{
public:
    IParameterFieldSource *FieldSource() override { return nullptr; }
    void ClearInfo() override;
    void LoadCustomerInfo() override;
    void SelectSystem(int system) override { SelectedSystem = system; }
    void RefreshSystemCount() override {}
    void ShowWorkspace(bool existingProject) override;
    void ShowNewProject(const TNewProjectChoice &choice) override;
    QString ProjectName() const override;

    // The existing-project flag of every show.
    std::vector<bool> Shows;
    // The choice of every show of a new project.
    std::vector<TNewProjectChoice> NewProjects;
    // The project name the project held at every LoadCustomerInfo.
    std::vector<QString> ShownProjectNames;
    int SelectedSystem = 0;
    // What the user does while the workspace is shown.
    std::function<void()> WhileShown;
};

// Stands in for the application selection.
class TFakeApplicationSelection final : public IApplicationSelection
{
public:
    std::optional<TNewProjectChoice> Execute() override;
    std::optional<TNewProjectChoice> SetUpSingleSystemProject() override;

    // What the user does: start a project of this type, or cancel.
    bool Start = true;
    int ProjectType = 0;
    int Executions = 0;
    int DirectSetUps = 0;
};

// A main window over the fakes, a cleared settings store, scripted messages and a
// temporary folder for project files. The active project is reset before and after.
class Form1Fixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a new project of `type` through the menu command.
    void StartNewProject(int type);
    // Adds `count` systems to the project, as the workspace would.
    static void AddSystems(int count);
    // Answers the next file dialog.
    void AnswerFileDialog(const QString &fileName);
    // Saves through Save As under `name` in the temporary folder; returns the file.
    QString SaveAs(const QString &name);
    // Writes a project file (single system, named `projectName`) without the window.
    QString WriteProjectFixture(const QString &name, const QString &projectName, int type = 0,
                                int systems = 1);

    QString Path(const QString &name) const { return folder.filePath(name); }
    QString StatusText(const QString &panel) const;
    QString StoredValue(const QString &section, const QString &name) const;
    static void ClearStore();

    QTemporaryDir folder;
    TScriptedUserMessages messages;
    TScriptedFileDialog fileDialog;
    TFakeWorkspace workspace;
    TFakeApplicationSelection selection;
    std::unique_ptr<TForm1> form;

private:
    std::unique_ptr<TUserMessagesScope> messagesScope_;
};

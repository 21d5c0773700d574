#pragma once

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/SeparatorsGuard.h"
#include "project/TextParameterFieldSource.h"
#include "widgets/WidgetParameterFieldSource.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/editor/SystemEditorPanel.h"
#include "workspace/window/FanForm.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QLineEdit;
class QWidget;

// The workspace's fields as the window holds them: the editor's edits on the window, and
// plain-text fields for the steps this test does not build.
class TPanelFieldSource final : public IParameterFieldSource
{
public:
    explicit TPanelFieldSource(QWidget *window);
    TParameterFieldLookup FindField(const QString &name) override;

private:
    TWidgetParameterFieldSource widgets_;
    std::unique_ptr<TTextParameterFieldSource> others_;
};

// The workspace window with the system editor's panel on step 3, a parameter table built
// over that window, an editor with its own project analysis of two systems, a project
// and a scratch record, all created as the workspace creates them. The switches are the
// run-time set unless a test builds the window under others.
class SystemEditorPanelFixture : public ::testing::Test
{
protected:
    ~SystemEditorPanelFixture() override;

    void SetUp() override;
    // Builds, or builds again, the window under `switches`.
    void CreateWindow(const TFeatureSwitches &switches);

    template <typename T> T *Control(const QString &name)
    {
        T *control = form->findChild<T *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit *Field(int id);

    // Puts the focus into a field, replaces its text by typing, and leaves it for
    // another field, as the user does with the mouse.
    void TypeAndLeave(int id, const QString &text);
    void Focus(QWidget *widget);

    static TFeatureSwitches AllEnabled() { return TFeatureSwitches(); }

    TFeatureSwitches savedSwitches_ = FeatureSwitches();
    TSeparatorsGuard separators;
    TScriptedUserMessages messages;
    TUserMessagesScope messagesScope{messages};
    bool analysisCreated = false;
    TNrxEnergyProjectAnalysis analysis{analysisCreated};
    TProject project;
    bool scratchCreated = false;
    TNrxEnergySystem scratch{scratchCreated};
    std::unique_ptr<TParameterTable> table;
    std::unique_ptr<TSystemEditor> editor;
    std::unique_ptr<TFanForm> form;
    TSystemEditorPanel *panel = nullptr;
    std::unique_ptr<TPanelFieldSource> fields;
};

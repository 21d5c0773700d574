#pragma once

#include "SystemEditorPanelFixture.h"
#include "common/ScriptedUserMessages.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/SeparatorsGuard.h"
#include "workspace/customer/CustomerInfoStep.h"
#include "workspace/customer/CustomerStepPanel.h"
#include "workspace/finalreport/FinalReportLayout.h"
#include "workspace/finalreport/FinalReportPanel.h"
#include "workspace/utility/UtilityInfoStep.h"
#include "workspace/utility/UtilityStepPanel.h"
#include "workspace/window/FanForm.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QLineEdit;
class QWidget;

// The workspace window with the panels of steps 1, 2 and 5 on their pages, bound to their
// step models over one project, and a parameter table built over the window, as the
// workspace creates them. The switches are the run-time set unless a test builds the
// window under others.
class StepPanelsFixture : public ::testing::Test
{
protected:
    ~StepPanelsFixture() override;

    void SetUp() override;
    void CreateWindow(const TFeatureSwitches &switches);
    void ShowStep(int step);

    template <typename T> T *Control(const QString &name)
    {
        T *control = form->findChild<T *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit *Edit(const QString &name);

    void Focus(QWidget *widget);
    // Replaces the edit's text by typing, with the focus in it.
    void Type(QLineEdit *edit, const QString &text);

    static TFeatureSwitches AllEnabled() { return TFeatureSwitches(); }

    TSeparatorsGuard separators;
    TScriptedUserMessages messages;
    TUserMessagesScope messagesScope{messages};
    bool analysisCreated = false;
    TNrxEnergyProjectAnalysis analysis{analysisCreated};
    TProject project;
    std::unique_ptr<TParameterTable> table;
    std::unique_ptr<TCustomerInfoStep> customer;
    std::unique_ptr<TUtilityInfoStep> utility;
    std::unique_ptr<TFinalReportLayout> reportLayout;
    std::unique_ptr<TFanForm> form;
    std::unique_ptr<TPanelFieldSource> fields;
    TCustomerStepPanel *customerPanel = nullptr;
    TUtilityStepPanel *utilityPanel = nullptr;
    TFinalReportPanel *reportPanel = nullptr;
};

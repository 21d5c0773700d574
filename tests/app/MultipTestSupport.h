#pragma once

#include "app/Multip.h"
#include "app/ProgramSetupBinding.h"
#include "engine/FeatureSwitches.h"

#include <QObject>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

// A program setup window bound to a program setup of its own, over a cleared settings
// store, the active project and the project analysis, with the feature switches a test
// chooses. Restores switches and project afterwards.
class MultipFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window under `disabled` switches and loads the program settings as
    // start-up does.
    void CreateWindow(std::initializer_list<TFeature> disabled);
    void CreateWindow(const TFeatureSwitches &switches);
    // The window and binding go away as at the end of a run.
    void DestroyWindow();
    // Opens on `page` as the main window or the workspace does, without a modal loop.
    void Open(TMultipPage page, bool refreshFromStore);
    void Click(const QString &buttonName);

    template <typename T> T *Control(const QString &name)
    {
        T *control = window->findChild<T *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    // Replaces an edit's text by typing, as the user does.
    void Retype(const QString &editName, const QString &text);

    static void ClearStore();

    TFeatureSwitches savedSwitches;
    std::unique_ptr<TMultip> window;
    std::unique_ptr<TProgramSetupBinding> binding;
};

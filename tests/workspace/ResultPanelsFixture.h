#pragma once

#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "project/SeparatorsGuard.h"
#include "workspace/results/ResultPanels.h"
#include "workspace/results/Results.h"
#include "workspace/window/FanForm.h"

#include <QString>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

class TResultChartWidget;

// The workspace window with the result panels and chart sheets installed over results of
// a project of its own: fans, pumps and cooling towers at 100 % drive efficiency against
// a present-control curve of 0.8, the run-time feature switches, English separators.
class ResultPanelsFixture : public ::testing::Test
{
protected:
    ResultPanelsFixture();
    ~ResultPanelsFixture() override;

    using TTimes = std::array<std::int16_t, 10>;
    // A system at the flows 100 % down to 10 % with these time shares, for `hours` a year.
    TNrxEnergySystemAnalysis &AddSystem(float hp, int hours, const TTimes &times, int flowType = 0);
    static TTimes FullFlowOnly() { return {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }
    static TTimes TenLevels() { return {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}; }

    template <typename T> T *Control(const QString &name)
    {
        T *control = form->findChild<T *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    TResultChartWidget *Chart(const QString &chartName);
    // Shows the work area with the system charts (the project chart with `project`) on
    // the sheet of `chartName`, as the workspace flow does for a chart button.
    void ShowChartView(bool project, const QString &chartName);

    TFeatureSwitches savedSwitches_ = FeatureSwitches();
    TSeparatorsGuard separators_;
    bool created_ = false;
    TNrxEnergyProjectAnalysis analysis{created_};
    TProject project;
    std::unique_ptr<TResults> results;
    std::unique_ptr<TFanForm> form;
    TResultPanels *panels = nullptr;
};

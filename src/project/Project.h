#pragma once

#include "project/ProjectInfo.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TNrxEnergyProjectAnalysis;

inline constexpr int MaxSystems = 250;
inline constexpr int SingleSystemProject = 0;
inline constexpr int MultiSystemProject = 1;

// The active project: customer and utility values, project globals, project type,
// system order and state flags. The system count, the systems and the calculation
// settings stay in the project analysis, which this object reads and never copies.
class TProject
{
public:
    TCustomerInfo Customer;
    TUtilityInfo Utility;
    TProjectGlobals Globals;
    TLoadedProjectInfo Loaded;

    std::int32_t ProjectType = SingleSystemProject;
    bool ProjectActive = false;
    bool ProjectSettingsActive = false;
    QString ProjectFileName;
    bool Modified = false;

    // Slot numbers in display order; entries beyond the system count are 0.
    std::array<int, MaxSystems> SystemOrder{};

    int SystemCount() const;
    void SetSystemCount(int count);
    bool IsMultiSystem() const { return ProjectType == MultiSystemProject; }

    // The currency texts follow CurrencyMode and CustomCurrency.
    QString CurrencySymbol() const;
    QString CurrencySubunit() const;
    // Tells the windows that the currency texts changed.
    void UpdateCurrencyStrings();
    std::function<void()> OnCurrencyChanged;

    void MarkModified();
    std::function<void()> OnModifiedChanged;

    // The systems tree's slots in display order, for a multi-system project; without a
    // tree the order stays slots 1 to the system count.
    std::function<std::vector<int>()> SystemTreeOrder;
    void BuildSystemOrder();

    void ResetLoadedProjectInfo();

    // State transitions of the project lifecycle. Closing also needs the program
    // settings reloaded from the store, which the caller does.
    void StartNewProject();
    void CloseProject();
};

// The single active project of the run.
TProject &ActiveProject();

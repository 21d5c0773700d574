#pragma once

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ProjectInfo.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TNrxEnergyProjectAnalysis;

// Hears what a project changes on its own: an edit marked it modified, or its currency
// texts were recomputed because the settings were loaded or applied. The project document
// listens and announces both to every window.
class IProjectListener
{
public:
    virtual ~IProjectListener() = default;
    virtual void ProjectModified() = 0;
    virtual void ProjectCurrencyChanged() = 0;
};

// A project holds at most as many systems as the analysis has slots.
inline constexpr int MaxSystems = TNrxEnergyProjectAnalysis::SlotCount;
inline constexpr int SingleSystemProject = 0;
inline constexpr int MultiSystemProject = 1;

// The active project: customer and utility values, project globals, project type,
// system order and state flags. The system count, the systems and the calculation
// settings stay in the project analysis, which its owner passes in where they are needed. The
// lifecycle (open, new, save, close) is the project document's.
class TProject
{
public:
    TCustomerInfo Customer;
    TUtilityInfo Utility;
    TProjectGlobals Globals;

    std::int32_t ProjectType = SingleSystemProject;
    bool ProjectActive = false;
    bool ProjectSettingsActive = false;
    QString ProjectFileName;
    bool Modified = false;

    // Slot numbers in display order; entries beyond the system count are 0.
    std::array<int, MaxSystems> SystemOrder{};

    bool IsMultiSystem() const { return ProjectType == MultiSystemProject; }

    // The currency texts follow CurrencyMode and CustomCurrency.
    QString CurrencySymbol() const;
    QString CurrencySubunit() const;
    // Tells the listener that the currency texts changed.
    void UpdateCurrencyStrings();

    // Sets Modified; the listener hears of it when it was clear.
    void MarkModified();

    // `listener` (not owned; nullptr: none) hears MarkModified and UpdateCurrencyStrings.
    void SetListener(IProjectListener *listener) { listener_.Target = listener; }
    IProjectListener *Listener() const { return listener_.Target; }

    // The systems tree's slots in display order, for a multi-system project; without a
    // tree the order is slots 1 to the system count of `analysis`, the project's own.
    std::function<std::vector<int>()> SystemTreeOrder;
    void BuildSystemOrder(const TNrxEnergyProjectAnalysis &analysis);
    // Where system `slot` stands in the tree's order, counting from 1: the place it takes
    // in the saved file, and so its slot once the file is opened again. `slot` itself
    // without a tree or for a system the tree does not show yet.
    int SystemPosition(int slot) const;

private:
    // The listener belongs to this object, not to its values: a copy starts without one
    // and assigning values keeps it, so that resetting the active project
    // (ActiveProject() = TProject{}) does not cut it off from its document.
    struct TListenerLink
    {
        TListenerLink() = default;
        TListenerLink(const TListenerLink &) {}
        TListenerLink &operator=(const TListenerLink &) { return *this; }

        IProjectListener *Target = nullptr;
    };

    TListenerLink listener_;
};

// The single active project of the run.
TProject &ActiveProject();

/*
 * Gives the active project its currency texts, tells its listener when it becomes modified or its
 * currency texts change, and works out the display order of its systems from the tree's order or
 * the slot numbers.
 */
#include "project/Project.h"

#include "engine/NrxEnergyProjectAnalysis.h"

#include <algorithm>

QString TProject::CurrencySymbol() const
{
    // Mode 0 gives the euro sign, 2 the pound sign and 3 the custom text; mode 1 and any other
    // value give "$".
    switch (Globals.CurrencyMode) {
    case 0:
        return QStringLiteral("\u20AC");
    case 2:
        return QStringLiteral("\u00A3");
    case 3:
        return Globals.CustomCurrency;
    default:
        return QStringLiteral("$");
    }
}

QString TProject::CurrencySubunit() const
{
    switch (Globals.CurrencyMode) {
    case 0:
        return QStringLiteral("Cents");
    case 2:
        return QStringLiteral("Pence");
    case 3:
        // For example, a custom currency "CHF" gives "CHF/100".
        return Globals.CustomCurrency + QStringLiteral("/100");
    default:
        return QStringLiteral("Cents");
    }
}

void TProject::UpdateCurrencyStrings()
{
    if (listener_.Target != nullptr)
        listener_.Target->ProjectCurrencyChanged();
}

void TProject::MarkModified()
{
    // Returning early means the listener hears only the change from clear to set.
    if (Modified)
        return;
    Modified = true;
    if (listener_.Target != nullptr)
        listener_.Target->ProjectModified();
}

void TProject::BuildSystemOrder(const TNrxEnergyProjectAnalysis &analysis)
{
    // Unused places stay 0; a single-system project always lists slot 1 alone.
    SystemOrder.fill(0);
    std::size_t next = 0;
    if (!IsMultiSystem()) {
        SystemOrder[next] = 1;
        return;
    }
    if (SystemTreeOrder) {
        for (int slot : SystemTreeOrder()) {
            if (slot > 0 && next < SystemOrder.size())
                SystemOrder[next++] = slot;
        }
        return;
    }
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot)
        SystemOrder[next++] = slot;
}

int TProject::SystemPosition(int slot) const
{
    if (!IsMultiSystem() || !SystemTreeOrder)
        return slot;
    const std::vector<int> order = SystemTreeOrder();
    const auto place = std::find(order.begin(), order.end(), slot);
    // For example, with the tree order {3, 1, 2}, slot 1 stands at position 2.
    return place != order.end() ? static_cast<int>(place - order.begin()) + 1 : slot;
}

TProject &ActiveProject()
{
    static TProject project;
    return project;
}

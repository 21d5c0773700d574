#pragma once

#include "engine/NrxEnergyProjectAnalysis.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/systemstree/SystemDataNames.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/systemstree/WorkspaceTreeHost.h"

#include <QStringList>
#include <string>
#include <utility>
#include <vector>

// Stands in for the editor and the results: records every request, and stores its
// "editor" (a name and an application) into a system as the editor would.
class TRecordingTreeHost final : public ISystemsTreeHost
{
public:
    explicit TRecordingTreeHost(TNrxEnergyProjectAnalysis &analysis) : analysis_(analysis) {}

    void LoadSystemIntoEditor(int system) override { Record("LoadSystemIntoEditor", system); }
    void PushValuesIntoFields() override { calls << QStringLiteral("PushValuesIntoFields"); }
    void StoreEditorIntoSystem(int system) override
    {
        Record("StoreEditorIntoSystem", system);
        if (TNrxEnergySystem *record = analysis_.System(system)) {
            record->SetSystemName(editorName);
            record->SetApplicationType(editorApplication);
        }
    }
    void SelectApplication(int application) override { Record("SelectApplication", application); }
    void ApplyApplicationControls() override
    {
        calls << QStringLiteral("ApplyApplicationControls");
    }
    void ShowResults(int system) override { Record("ShowResults", system); }
    void ShowSystemData(int system) override { Record("ShowSystemData", system); }
    void ShowCategory(int application) override { Record("ShowCategory", application); }
    void ResetResults() override { calls << QStringLiteral("ResetResults"); }

    std::string editorName;
    int editorApplication = 0;
    QStringList calls;

private:
    void Record(const char *request, int argument)
    {
        calls << QLatin1StringView(request) + u'(' + QString::number(argument) + u')';
    }

    TNrxEnergyProjectAnalysis &analysis_;
};

// The system nodes' texts in display order.
inline QStringList NodeTexts(TNrxTreeModel &tree)
{
    QStringList texts;
    TNrxTreeNode record;
    for (bool found = tree.First(record); found; found = tree.Next(record))
        texts << record.Text;
    return texts;
}

inline QStringList CategoryTexts(const TNrxTreeModel &tree)
{
    QStringList texts;
    for (int i = 0; i < tree.CategoryCount(); ++i)
        texts << tree.Record(tree.CategoryNode(i)).Text;
    return texts;
}

// Fills slots 1..n with systems at their defaults with the editor's usual motor, hours
// and rate, named and of the given applications, and makes n the system count.
inline void SetSystems(TNrxEnergyProjectAnalysis &analysis,
                       const std::vector<std::pair<std::string, int>> &systems)
{
    int slot = 0;
    for (const auto &[name, application] : systems) {
        TNrxEnergySystem *record = analysis.System(++slot);
        record->SetDefaults();
        record->SetSystemName(name);
        record->SetApplicationType(application);
        record->SetMotorPowerHp(20);
        record->SetMotorPowerKw(14.92f);
        record->SetMotorEfficiency(95);
        record->SetMotorFla(4);
        record->SetHoursPerDay(24);
        record->SetDaysPerWeek(7);
        record->SetWeeksPerYear(52);
        record->SetHoursPerYear(8760);
        record->SetUtilityRate(0.1f);
        record->SetUtilityAlternateRate(0.1f);
    }
    analysis.SetSystemCount(slot);
}

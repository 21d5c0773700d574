#pragma once

#include "project/ProjectInfo.h"

#include <QObject>
#include <QString>
#include <optional>

class TNrxEnergyProjectAnalysis;
struct TUtilityInfo;
class TParameterTable;
class TProject;

// Step-2 values as a user enters them; what is not given stays as it is.
struct TUtilityEntry
{
    std::optional<float> UtilityRate;
    std::optional<float> UtilityAlternateRate;
    std::optional<float> DemandCharge;
    std::optional<float> IncentiveRebate;
    std::optional<int> DemandChargeUnit; // 0 "KW", 1 "KVA"
    std::optional<bool> IncentiveOneTime;
    std::optional<QString> UtilityName;
};

// Step 2, utility information. The utility name behaves like a step-1 edit (the project
// takes every change). The four numbers are parameter-table edits (parameters 4 to 7)
// and, like the KW/KVA and one-time/yearly choices, reach the project when they are
// committed: when a field is left, a choice is made, or the step changes. A commit gives
// every system of the project the project's tariff.
class TUtilityInfoStep final : public QObject
{
    Q_OBJECT

public:
    TUtilityInfoStep(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                     TParameterTable &parameters, QObject *parent = nullptr);

    QString UtilityName() const;
    // UtilityNameChange: the project takes the text (at most 45 characters) and is
    // marked modified when it differs.
    void SetUtilityName(const QString &name);

    // KvaKw: 0 "KW", 1 "KVA".
    int DemandChargeUnit() const { return demandChargeUnit_; }
    void SetDemandChargeUnit(int unit);
    // "One-time" checked; "Yearly" shows the opposite.
    bool IncentiveOneTime() const { return incentiveOneTime_; }
    void SetIncentiveOneTime(bool oneTime);

    // The step-2 part of LoadCustomerInfo: the edits and choices show the project's
    // values, parameters 4 to 7 take them, and the editor's incentive values (parameters
    // 13 and 92 and its choices) come from the file's staging record. Nothing is modified.
    // `loaded` is what the opened file held for the editor's rebates, which the project
    // itself does not keep.
    void Load(const TLoadedProjectInfo &loaded);
    // The edits and choices show the project's tariff and incentive (a new project's
    // included); nothing is modified.
    void ShowProject();
    // "Restore" (bibStp2_RstrClick): "One-time", "KW", an empty utility name, and the
    // edits of parameters 5, 6, 13, 7 and 4 show their built-in defaults; then the step
    // is committed.
    void Restore();
    // The step's values into the project: the edits of parameters 4 to 7 are read into
    // their values, the project and the project analysis take what differs from what
    // they hold as shown (a value that only differs beyond the edit's decimals is no
    // change), and the project is marked modified only then; every system takes the
    // project's tariff. True when something changed.
    bool Commit();
    // `entry` as typed and chosen on the step: each number shown in its edit and held to
    // its limits as leaving the edit does, then committed. True when the project changed.
    bool Enter(const TUtilityEntry &entry);
    // Utility values from elsewhere (a systems import): the edits and choices show them
    // and the project takes them as Commit does.
    void TakeUtility(const TUtilityInfo &utility);

Q_SIGNALS:
    void UtilityNameChanged(const QString &name);
    void DemandChargeUnitChanged(int unit);
    void IncentiveOneTimeChanged(bool oneTime);
    // The editor's incentive choices from an opened file: "One-time" and the unit's code.
    void EditorIncentiveLoaded(bool oneTime, int unitCode);

private:
    float ReadEdit(int id) const;
    // Stores `value` into `target` when it shows differently with the parameter's decimals.
    bool TakeNumber(int id, float value, float &target) const;

    TProject &project_;
    TNrxEnergyProjectAnalysis &analysis_;
    TParameterTable &parameters_;
    int demandChargeUnit_ = 0;
    bool incentiveOneTime_ = true;
};

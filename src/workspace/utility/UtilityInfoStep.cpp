/*
 * Keeps step 2's edits and choices in step with the project and its analysis. The utility name
 * reaches the project as soon as it is set. The four rates sit in the parameter table, and the
 * unit and one-time choice sit in two fields, until Commit moves them into the project and the
 * analysis. ShowProject and Load fill that staging without marking anything modified. Restore,
 * Enter and TakeUtility write the staging and then call Commit, which compares values at each
 * parameter's shown precision.
 */
#include "workspace/utility/UtilityInfoStep.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/ProjectUtility.h"
#include "workspace/utility/UtilityInfoFields.h"

namespace {

constexpr int UtilityNameLength = 45;

} // namespace

TUtilityInfoStep::TUtilityInfoStep(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                                   TParameterTable &parameters, QObject *parent)
    : QObject(parent), project_(project), analysis_(analysis), parameters_(parameters)
{
}

QString TUtilityInfoStep::UtilityName() const
{
    return project_.Utility.UtilityName;
}

void TUtilityInfoStep::SetUtilityName(const QString &name)
{
    // For example, a 50-character name keeps its first 45 characters. The cut text is emitted so
    // that the edit shows what was kept, even when the project already holds it.
    const QString kept = name.left(UtilityNameLength);
    if (kept != name)
        Q_EMIT UtilityNameChanged(kept);
    if (project_.Utility.UtilityName == kept)
        return;
    project_.Utility.UtilityName = kept;
    project_.MarkModified();
}

void TUtilityInfoStep::SetDemandChargeUnit(int unit)
{
    // Any code other than 0 becomes KVA, so 2 or -1 both become 1.
    const int kept = unit != DemandChargeUnitKw ? DemandChargeUnitKva : DemandChargeUnitKw;
    if (kept == demandChargeUnit_)
        return;
    // Only the staged unit changes here; project_.Utility takes it in Commit.
    demandChargeUnit_ = kept;
    Q_EMIT DemandChargeUnitChanged(kept);
}

void TUtilityInfoStep::SetIncentiveOneTime(bool oneTime)
{
    if (oneTime == incentiveOneTime_)
        return;
    incentiveOneTime_ = oneTime;
    Q_EMIT IncentiveOneTimeChanged(oneTime);
}

void TUtilityInfoStep::Load(const TLoadedProjectInfo &loaded)
{
    ShowProject();
    // An interval code of 1 in the file means one-time.
    Q_EMIT EditorIncentiveLoaded(loaded.MotorPowerRebateInterval == 1, loaded.MotorPowerRebatePer);
    using namespace ParameterId;
    // The two editor rebates take the file's values and show them, with no commit, so the project
    // is not marked modified.
    for (const auto &[id, value] :
         {std::pair<int, float>{DemandChargeRebate, loaded.DemandChargeRebate},
          {MotorPowerRebate, loaded.MotorPowerRebate}}) {
        parameters_.SetValue(id, value);
        parameters_.ShowValue(id);
    }
}

void TUtilityInfoStep::ShowProject()
{
    const TUtilityInfo &utility = project_.Utility;
    Q_EMIT UtilityNameChanged(utility.UtilityName);
    SetDemandChargeUnit(utility.DemandChargeUnit);
    // Only an interval of 1 reads as one-time; any other value shows "Yearly".
    SetIncentiveOneTime(analysis_.IncentiveRebateInterval() == 1);
    using namespace ParameterId;
    // The incentive rebate is read from the analysis, not from project_.Utility.
    const std::pair<int, float> values[] = {
        {UtilityAlternateRate, utility.UtilityAlternateRate},
        {DemandCharge, utility.DemandCharge},
        {IncentiveRebate, analysis_.IncentiveRebate()},
        {UtilityRate, utility.UtilityRate},
    };
    for (const auto &[id, value] : values) {
        parameters_.SetValue(id, value);
        parameters_.ShowValue(id);
    }
}

void TUtilityInfoStep::Restore()
{
    SetIncentiveOneTime(true);
    SetDemandChargeUnit(DemandChargeUnitKw);
    if (!UtilityName().isEmpty()) {
        // SetUtilityName emits only when it cuts the text, so the extra emission is what clears
        // the edit.
        SetUtilityName(QString());
        Q_EMIT UtilityNameChanged(QString());
    }
    using namespace ParameterId;
    for (int id :
         {UtilityAlternateRate, DemandCharge, DemandChargeRebate, IncentiveRebate, UtilityRate}) {
        // With an edit, the default text goes into the edit and is read back through ReadEdit.
        // Without one, the numeric default is set directly.
        if (IParameterField *field = parameters_.Field(id))
            field->SetText(parameters_.DefaultText(id));
        else
            parameters_.SetValue(id, static_cast<float>(parameters_.Default(id)));
    }
    // What the step shows is the project's at once, as after leaving a field.
    Commit();
}

float TUtilityInfoStep::ReadEdit(int id) const
{
    // Without an edit (a run without windows) the value stands as it is.
    if (parameters_.Field(id) == nullptr)
        return parameters_.Value(id);
    return parameters_.ReadField(id, 0.0f);
}

bool TUtilityInfoStep::TakeNumber(int id, float value, float &target) const
{
    // Compares the values as they would be shown. For example, if a parameter shows two decimals,
    // 0.101 against a stored 0.1 formats as 0.10 both times, so target keeps 0.1 and false is
    // returned.
    if (parameters_.FormatValue(id, value) == parameters_.FormatValue(id, target))
        return false;
    target = value;
    return true;
}

bool TUtilityInfoStep::Commit()
{
    using namespace ParameterId;
    // The edits are read into the table first, so the comparisons below see the typed text.
    for (int id : {UtilityRate, UtilityAlternateRate, DemandCharge, IncentiveRebate})
        parameters_.SetValue(id, ReadEdit(id));

    TUtilityInfo &utility = project_.Utility;
    bool changed = false;
    // Using |= still calls every TakeNumber, so each differing value is stored, not only the
    // first.
    changed |= TakeNumber(UtilityRate, parameters_.Value(UtilityRate), utility.UtilityRate);
    changed |= TakeNumber(UtilityAlternateRate, parameters_.Value(UtilityAlternateRate),
                          utility.UtilityAlternateRate);
    changed |= TakeNumber(DemandCharge, parameters_.Value(DemandCharge), utility.DemandCharge);
    if (utility.DemandChargeUnit != demandChargeUnit_) {
        utility.DemandChargeUnit = demandChargeUnit_;
        changed = true;
    }
    // The rebate lives in the analysis, so it is compared through a local copy and written back
    // only on a change.
    float rebate = analysis_.IncentiveRebate();
    if (TakeNumber(IncentiveRebate, parameters_.Value(IncentiveRebate), rebate)) {
        analysis_.SetIncentiveRebate(rebate);
        changed = true;
    }
    // One-time is stored as 1 and yearly as 0.
    const std::int16_t interval = incentiveOneTime_ ? 1 : 0;
    if (analysis_.IncentiveRebateInterval() != interval) {
        analysis_.SetIncentiveRebateInterval(interval);
        changed = true;
    }
    // Every system computes with the project's tariff, whatever put another into it.
    ApplyProjectUtility(utility, analysis_);
    // ApplyProjectUtility has already run even when nothing changed; only the modified mark
    // depends on `changed`.
    if (changed)
        project_.MarkModified();
    return changed;
}

bool TUtilityInfoStep::Enter(const TUtilityEntry &entry)
{
    using namespace ParameterId;
    const std::pair<int, std::optional<float>> numbers[] = {
        {UtilityRate, entry.UtilityRate},
        {UtilityAlternateRate, entry.UtilityAlternateRate},
        {DemandCharge, entry.DemandCharge},
        {IncentiveRebate, entry.IncentiveRebate},
    };
    for (const auto &[id, value] : numbers) {
        if (!value)
            continue;
        parameters_.SetValue(id, *value);
        parameters_.ShowValue(id);
        // Each given number is held to its limits as leaving its edit would do.
        parameters_.CheckRange(id, TRangeInputs{});
    }
    if (entry.DemandChargeUnit)
        SetDemandChargeUnit(*entry.DemandChargeUnit);
    if (entry.IncentiveOneTime)
        SetIncentiveOneTime(*entry.IncentiveOneTime);
    if (entry.UtilityName) {
        SetUtilityName(*entry.UtilityName);
        // The emitted name is what the project kept after the cut.
        Q_EMIT UtilityNameChanged(project_.Utility.UtilityName);
    }
    // The snapshot is taken after the name is written, so it compares only what Commit does to the
    // utility record.
    const TUtilityInfo before = project_.Utility;
    const bool changed = Commit();
    return changed || before != project_.Utility;
}

void TUtilityInfoStep::TakeUtility(const TUtilityInfo &utility)
{
    // Only the name, the unit and three rates come from `utility`; the incentive rebate and the
    // one-time choice stay as staged.
    SetUtilityName(utility.UtilityName);
    Q_EMIT UtilityNameChanged(project_.Utility.UtilityName);
    SetDemandChargeUnit(utility.DemandChargeUnit);
    using namespace ParameterId;
    const std::pair<int, float> values[] = {
        {UtilityAlternateRate, utility.UtilityAlternateRate},
        {DemandCharge, utility.DemandCharge},
        {UtilityRate, utility.UtilityRate},
    };
    for (const auto &[id, value] : values) {
        parameters_.SetValue(id, value);
        parameters_.ShowValue(id);
    }
    // Commit moves the staged values into the project and spreads the tariff to every system.
    Commit();
}

/*
 * Owns a fixed array of system analyses and the project-wide settings: curves per application, CO2
 * factors, power factor, and the payback, unit and incentive-rebate choices. It pushes those
 * settings into each active system as a parameter block. Every setter ignores calls while the
 * object is not ready and calls that repeat the stored value. Settings that feed systems go
 * through ApplyAllParameters, while the rebate settings only clear validity_. Systems report back
 * through two static callbacks that receive this object as context. A change of a system's
 * application type or flow type sends that system a fresh block, and dropped system results clear
 * the project totals.
 */
#include "engine/NrxEnergyProjectAnalysis.h"

#include <new>

namespace {

constexpr int SettingsMethod7 = 7;
constexpr int CustomCarbonMode = 3;
constexpr double StartPowerFactor = 0.98;
constexpr std::int16_t OneTimeRebate = 1;

bool ValidApplication(int application)
{
    return application >= 1 && application <= TNrxEnergyProjectAnalysis::ApplicationCount;
}

bool ValidMethod(int method)
{
    return method >= 1 && method <= TNrxEnergyProjectAnalysis::MethodCount;
}

bool ValidPoint(int point)
{
    return point >= 1 && point <= TNrxEnergyProjectAnalysis::PointCount;
}

} // namespace

TNrxEnergyProjectAnalysis::TNrxEnergyProjectAnalysis(bool &created)
{
    // created stays false until every slot is built, registered and wired; after any failure
    // state_ is left StateUnusable, and slots built before the failure are kept.
    created = false;
    state_ = TNrxEnergySystem::StateConstructing;
    for (auto &slot : systems_) {
        bool slotCreated = false;
        // nothrow new leaves the slot null on allocation failure instead of throwing, which the
        // test below catches.
        slot.reset(new (std::nothrow) TNrxEnergySystemAnalysis(slotCreated));
        if (!slot || !slotCreated ||
            !slot->AddListener(&TNrxEnergyProjectAnalysis::SystemChangedListener, this)) {
            state_ = TNrxEnergySystem::StateUnusable;
            return;
        }
        slot->SetOwnerNotify(&TNrxEnergyProjectAnalysis::SystemResultsDropped, this);
    }
    state_ = TNrxEnergySystem::StateReady;
    created = true;
}

TNrxEnergyProjectAnalysis::~TNrxEnergyProjectAnalysis() = default;

bool TNrxEnergyProjectAnalysis::SetStartupDefaults()
{
    if (!Ready())
        return false;
    for (auto &slot : systems_)
        slot->SetDefaults();
    // With no systems counted yet, these setters only clear validity_, because ApplyAllParameters
    // stops before sending any block.
    SetCarbonMode(0);
    SetCo2Factor(CustomCarbonMode, 1.0);
    for (int application = 1; application <= ApplicationCount; ++application) {
        for (int point = 1; point <= PointCount; ++point)
            SetCurveValue(application, SettingsMethod7, 1.0, point);
    }
    SetPowerFactor(StartPowerFactor);
    SetCumulativePayback(true);
    SetPowerUnitKw(false);
    SetIncentiveRebateInterval(OneTimeRebate);
    return true;
}

TNrxEnergySystemAnalysis *TNrxEnergyProjectAnalysis::System(int k) const
{
    // Reaches every slot up to SlotCount, including those beyond systemCount_; IsValidSlot
    // additionally requires k to be within the active count.
    if (!Ready() || k < 1 || k > SlotCount)
        return nullptr;
    return systems_[k - 1].get();
}

bool TNrxEnergyProjectAnalysis::IsValidSlot(int k) const
{
    return Ready() && k >= 1 && k <= SlotCount && k <= systemCount_;
}

int TNrxEnergyProjectAnalysis::SystemCount() const
{
    return Ready() ? systemCount_ : 0;
}

void TNrxEnergyProjectAnalysis::SetSystemCount(int count)
{
    if (!Ready() || count < 0 || count > SlotCount || count == systemCount_)
        return;
    // Changing the count sends no blocks; systems beyond the new count keep their data, but
    // IsValidSlot rejects them.
    systemCount_ = count;
    validity_ = 0;
}

double TNrxEnergyProjectAnalysis::CurveValue(int application, int method, int point) const
{
    if (!Ready() || !ValidApplication(application) || !ValidMethod(method) || !ValidPoint(point))
        return 0;
    return curves_[application - 1][method - 1][point - 1];
}

void TNrxEnergyProjectAnalysis::SetCurveValue(int application, int method, double value, int point)
{
    // Calls for method 2 are ignored, so its stored values are never changed here.
    if (!Ready() || !ValidApplication(application) || !ValidMethod(method) || method == 2 ||
        !ValidPoint(point))
        return;
    double &stored = curves_[application - 1][method - 1][point - 1];
    // An unchanged value returns before ApplyAllParameters, so repeated writes neither resend
    // blocks nor drop totals.
    if (stored == value)
        return;
    stored = value;
    ApplyAllParameters();
}

void TNrxEnergyProjectAnalysis::CopyCurve(int targetApplication, int sourceApplication, int method)
{
    if (targetApplication == sourceApplication)
        return;
    // Each point goes through SetCurveValue, so copying method 2 does nothing, and every point
    // that changes resends all blocks.
    for (int point = 1; point <= PointCount; ++point)
        SetCurveValue(targetApplication, method, CurveValue(sourceApplication, method, point),
                      point);
}

double TNrxEnergyProjectAnalysis::Co2Factor(int mode) const
{
    return Ready() && mode >= 0 && mode < CarbonModeCount ? co2Factors_[mode] : 0.0;
}

void TNrxEnergyProjectAnalysis::SetCo2Factor(int mode, double value)
{
    if (!Ready() || mode < 0 || mode >= CarbonModeCount || co2Factors_[mode] == value)
        return;
    co2Factors_[mode] = value;
    ApplyAllParameters();
}

std::int32_t TNrxEnergyProjectAnalysis::CarbonMode() const
{
    return Ready() ? carbonMode_ : 0;
}

void TNrxEnergyProjectAnalysis::SetCarbonMode(std::int32_t mode)
{
    if (!Ready() || carbonMode_ == mode)
        return;
    carbonMode_ = mode;
    ApplyAllParameters();
}

double TNrxEnergyProjectAnalysis::PowerFactor() const
{
    return Ready() ? powerFactor_ : 0.0;
}

void TNrxEnergyProjectAnalysis::SetPowerFactor(double value)
{
    // The negated comparison also rejects NaN, zero and negative values.
    if (!Ready() || !(value > 0) || powerFactor_ == value)
        return;
    powerFactor_ = value;
    ApplyAllParameters();
}

bool TNrxEnergyProjectAnalysis::CumulativePayback() const
{
    return Ready() && cumulativePayback_;
}

void TNrxEnergyProjectAnalysis::SetCumulativePayback(bool value)
{
    if (!Ready() || cumulativePayback_ == value)
        return;
    cumulativePayback_ = value;
    ApplyAllParameters();
}

bool TNrxEnergyProjectAnalysis::PowerUnitKw() const
{
    return Ready() && powerUnitKw_;
}

void TNrxEnergyProjectAnalysis::SetPowerUnitKw(bool value)
{
    if (!Ready() || powerUnitKw_ == value)
        return;
    powerUnitKw_ = value;
    ApplyAllParameters();
}

float TNrxEnergyProjectAnalysis::IncentiveRebate() const
{
    return Ready() ? incentiveRebate_ : 0.0f;
}

void TNrxEnergyProjectAnalysis::SetIncentiveRebate(float value)
{
    // NaN and negative values are rejected; the rebate feeds only the project totals, so no block
    // is resent.
    if (!Ready() || !(value >= 0.0f) || incentiveRebate_ == value)
        return;
    incentiveRebate_ = value;
    validity_ = 0;
}

std::int16_t TNrxEnergyProjectAnalysis::IncentiveRebateInterval() const
{
    return Ready() ? incentiveRebateInterval_ : std::int16_t{0};
}

void TNrxEnergyProjectAnalysis::SetIncentiveRebateInterval(std::int16_t value)
{
    if (!Ready() || incentiveRebateInterval_ == value)
        return;
    incentiveRebateInterval_ = value;
    validity_ = 0;
}

// Method 3 is the present flow control: the curve of method 3 + FlowType. Methods 4 to 7
// get no curve.
TNrxAnalysisParameters
TNrxEnergyProjectAnalysis::ParameterBlock(const TNrxEnergySystemAnalysis &system) const
{
    // curves_ is indexed here by the 0-based ApplicationType, whereas CurveValue takes 1-based
    // applications; ApplySystemParameters checks the range first.
    const TCurveTable &curves = curves_[system.ApplicationType()];
    TNrxAnalysisParameters block;
    block.CarbonMode = carbonMode_;
    block.Co2Factors = co2Factors_;
    block.PowerFactor = powerFactor_;
    block.CumulativePayback = cumulativePayback_;
    block.PowerUnitKw = powerUnitKw_;
    block.Curve[0] = curves[0];
    block.Curve[1] = curves[1];
    // Example: FlowType 2 takes the stored method 5 (index 4) as the block's method 3.
    block.Curve[2] = curves[2 + system.FlowType()];
    return block;
}

bool TNrxEnergyProjectAnalysis::ApplySystemParameters(int k)
{
    if (!IsValidSlot(k))
        return false;
    TNrxEnergySystemAnalysis &system = *systems_[k - 1];
    const std::int32_t application = system.ApplicationType();
    const std::int32_t flowType = system.FlowType();
    // A flow type of at most 4 keeps 2 + flowType at index 6 or below, within the seven methods.
    if (application < 0 || application >= ApplicationCount || flowType < 0 || flowType > 4)
        return false;
    return system.SetParameters(ParameterBlock(system));
}

// The totals are dropped even without systems: the cumulated incentive rebate depends on
// the cumulative choice, and no system would drop them.
bool TNrxEnergyProjectAnalysis::ApplyAllParameters()
{
    if (!Ready())
        return false;
    validity_ = 0;
    if (systemCount_ == 0)
        return false;
    // Stops at the first system that rejects its block; later systems keep their old parameters,
    // and the result is false.
    for (int k = 1; k <= systemCount_; ++k) {
        if (!ApplySystemParameters(k))
            return false;
    }
    return true;
}

void TNrxEnergyProjectAnalysis::InvalidateTotals()
{
    validity_ = 0;
}

void TNrxEnergyProjectAnalysis::OnSystemChanged(TNrxEnergySystem &system, int code)
{
    // Only these two changes matter, because they decide which curves the block carries.
    if (!Ready() || (code != ChangeCode::ApplicationType && code != ChangeCode::FlowType) ||
        systemCount_ == 0)
        return;
    validity_ = 0;
    for (int k = 1; k <= systemCount_; ++k) {
        // Matched by address among the active slots; a system past systemCount_ gets no block,
        // although the totals were still cleared.
        if (systems_[k - 1].get() == &system) {
            ApplySystemParameters(k);
            return;
        }
    }
}

void TNrxEnergyProjectAnalysis::SystemChangedListener(void *context, TNrxEnergySystem &system,
                                                      int code)
{
    // context is the pointer registered in the constructor.
    static_cast<TNrxEnergyProjectAnalysis *>(context)->OnSystemChanged(system, code);
}

void TNrxEnergyProjectAnalysis::SystemResultsDropped(void *context, TNrxEnergySystemAnalysis &)
{
    static_cast<TNrxEnergyProjectAnalysis *>(context)->InvalidateTotals();
}

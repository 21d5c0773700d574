#include "engine/NrxEnergySystemAnalysis.h"

#include <iterator>

namespace {

constexpr std::uint64_t CodeBit(int code)
{
    return std::uint64_t{1} << code;
}

constexpr std::uint64_t CodeRange(int first, int last)
{
    std::uint64_t bits = 0;
    for (int code = first; code <= last; ++code)
        bits |= CodeBit(code);
    return bits;
}

// Inputs that results depend on. ApplicationType and FlowType change the curves, which
// the project analysis re-applies; labels and rpm change no result.
constexpr std::uint64_t InvalidatingCodes =
    CodeRange(6, 10) | CodeBit(12) | CodeBit(14) | CodeRange(16, 18) | CodeRange(20, 23) |
    CodeRange(26, 39) | CodeBit(41) | CodeBit(ChangeCode::StaticHeadShare);

bool ValidMethod(int method)
{
    return method >= 1 && method <= TNrxEnergySystemAnalysis::MethodCount;
}

bool SameParameters(const TNrxAnalysisParameters &a, const TNrxAnalysisParameters &b)
{
    return a.CarbonMode == b.CarbonMode && a.Co2Factors == b.Co2Factors &&
           a.PowerFactor == b.PowerFactor && a.CumulativePayback == b.CumulativePayback &&
           a.PowerUnitKw == b.PowerUnitKw && a.Curve == b.Curve;
}

} // namespace

TNrxEnergySystemAnalysis::TNrxEnergySystemAnalysis(bool &created) : TNrxEnergySystem(created)
{
    // Registered first, so the cache is dropped before any other listener reads a result.
    created = created && AddListener(&TNrxEnergySystemAnalysis::SystemChanged, this);
    analysisState_ = created ? AnalysisReady : AnalysisUnusable;
}

void TNrxEnergySystemAnalysis::SetOwnerNotify(TAnalysisOwnerNotify procedure, void *context)
{
    if (!Ready())
        return;
    ownerNotify_ = procedure;
    ownerContext_ = context;
}

// The block's curves are compared as they would be stored: 1 for the full-flow methods of
// this moment, the block's values for the others. For an unchanged AcrossTheLine this is
// the same as leaving full-flow methods out of the comparison, and after AcrossTheLine
// changed it makes a re-applied block replace the curves stored under the old setting.
bool TNrxEnergySystemAnalysis::SetParameters(const TNrxAnalysisParameters &block)
{
    if (!Ready())
        return false;
    TNrxAnalysisParameters effective = block;
    for (int method = 1; method <= MethodCount; ++method) {
        if (IsFullFlowMethod(method))
            effective.Curve[method - 1].fill(1.0);
    }
    if (analysisState_ == AnalysisReady && SameParameters(params_, effective))
        return true;
    analysisState_ = AnalysisBusy;
    validity_ = 0;
    if (ownerNotify_ != nullptr)
        ownerNotify_(ownerContext_, *this);
    params_ = effective;
    analysisState_ = AnalysisReady;
    return true;
}

void TNrxEnergySystemAnalysis::SystemChanged(void *context, TNrxEnergySystem &system, int code)
{
    // The application decides whether a stored static head counts; without one the
    // application changes only the curves, which the project analysis re-applies.
    const bool headCounts = code == ChangeCode::ApplicationType && system.StaticHeadShare() != 0;
    if (headCounts || (code >= 0 && code < 64 && (InvalidatingCodes & CodeBit(code)) != 0))
        static_cast<TNrxEnergySystemAnalysis *>(context)->Invalidate();
}

void TNrxEnergySystemAnalysis::Invalidate()
{
    validity_ = 0;
    if (ownerNotify_ != nullptr)
        ownerNotify_(ownerContext_, *this);
}

double TNrxEnergySystemAnalysis::CurveValue(int method, int point) const
{
    if (!Ready() || !ValidMethod(method) || !ValidPoint(point))
        return 0;
    return params_.Curve[method - 1][point - 1];
}

bool TNrxEnergySystemAnalysis::IsFullFlowMethod(int method) const
{
    return method == 2 || (method >= 3 && method <= MethodCount && AcrossTheLine());
}

void TNrxEnergySystemAnalysis::Compute(int bit) const
{
    using TFamilyCompute = void (TNrxEnergySystemAnalysis::*)() const;
    using A = TNrxEnergySystemAnalysis;
    // Indexed by TResultBit.
    static constexpr TFamilyCompute Families[] = {
        &A::ComputeAnnualHours,
        &A::ComputeTimeAt,
        &A::ComputeHoursAt,
        &A::ComputeFlowAt,
        &A::ComputeShaftPowerAt,
        &A::ComputePowerAt,
        &A::ComputeHourlyCostAt,
        &A::ComputeCostAt,
        &A::ComputeEnergyAt,
        &A::ComputeAnnualCost,
        &A::ComputeAnnualEnergy,
        &A::ComputeDemandReduction,
        &A::ComputeDemandSavings,
        &A::ComputeDemandChargeRebateAmount,
        &A::ComputeCostSavings,
        &A::ComputeEnergySavings,
        &A::ComputeTotalSavings,
        &A::ComputeNetDriveCost,
        &A::ComputeInstallationCost,
        &A::ComputeMotorPowerRebateAmount,
        &A::ComputeEnergySavingsColumn,
        &A::ComputeEquipmentCostColumn,
        &A::ComputeInstallationCostColumn,
        &A::ComputeDemandSavingsColumn,
        &A::ComputeRebatesColumn,
        &A::ComputeEquipmentAndInstallationColumn,
        &A::ComputeTotalSavingsColumn,
        &A::ComputeNetCashFlowColumn,
        &A::ComputePayback,
        &A::ComputeCo2Factor,
        &A::ComputeAnnualCo2,
        &A::ComputeCo2Savings,
        &A::ComputeCo2At,
        &A::ComputeEnergyDifferenceAt,
    };
    static_assert(std::size(Families) == BitEnergyDifferenceAt + 1);
    if (bit < 0 || bit > BitEnergyDifferenceAt)
        return;
    // Taken out of the table before the call: GCC 12 with -fsanitize=bounds miscompiles a
    // call through an element of an array of member-function pointers (it checks, and then
    // uses, a garbage index).
    const TFamilyCompute compute = Families[bit];
    (this->*compute)();
    validity_ |= std::uint64_t{1} << bit;
}

/*
 * Holds the step-5 report choices as flags and applies their rules before each Changed: the two
 * page flags exclude each other when set, at least one section stays checked, and G2 is forced off
 * while the duty-cycle feature is disabled. Load applies the same rules to what it reads from the
 * store.
 */
#include "workspace/finalreport/FinalReportLayout.h"

#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "project/UserMessages.h"
#include "workspace/finalreport/FinalReportTexts.h"

namespace {

constexpr int DutyCycleChart = 2;

bool ValidChart(int chart)
{
    return chart >= 1 && chart <= ReportChartCount;
}

// Callers check ValidChart first; chart 1 maps to slot 0 and ReportChartCount to the last slot.
std::size_t ChartSlot(int chart)
{
    return static_cast<std::size_t>(chart - 1);
}

} // namespace

TFinalReportLayout::TFinalReportLayout(const TFeatureSwitches &switches, QObject *parent)
    : QObject(parent), switches_(switches)
{
    // The default array has every chart checked, so G2 is cleared here when the feature is off.
    if (DutyCycleChartOff())
        charts_[ChartSlot(DutyCycleChart)] = false;
}

bool TFinalReportLayout::DutyCycleChartOff() const
{
    return switches_.IsDisabled(TFeature::DutyCycle);
}

void TFinalReportLayout::SetEstimationPage(bool checked)
{
    estimationPage_ = checked;
    // Unchecking does not check the other flag, so both can end up false; the panel's Refresh
    // shows that state.
    if (checked)
        fullReport_ = false;
    Q_EMIT Changed();
}

void TFinalReportLayout::SetFullReport(bool checked)
{
    fullReport_ = checked;
    if (checked)
        estimationPage_ = false;
    Q_EMIT Changed();
}

bool TFinalReportLayout::Section(TReportSection section) const
{
    return section == TReportSection::SystemData ? systemData_ : chartPages_;
}

bool &TFinalReportLayout::SectionRef(TReportSection section)
{
    return section == TReportSection::SystemData ? systemData_ : chartPages_;
}

void TFinalReportLayout::SetSection(TReportSection section, bool checked)
{
    SectionRef(section) = checked;
    // Example: with System Data on and Chart Pages off, unchecking System Data leaves both false,
    // so Chart Pages is checked again below.
    const bool noneLeft = !systemData_ && !chartPages_;
    if (noneLeft) {
        const TReportSection other = section == TReportSection::SystemData
                                         ? TReportSection::ChartPages
                                         : TReportSection::SystemData;
        SectionRef(other) = true;
    }
    // Changed goes out before the message, so listeners already hold the restored section when it
    // is shown.
    Q_EMIT Changed();
    if (noneLeft)
        UserMessages().Show(TMessageKind::Information, FinalReportText::OneSectionRequired);
}

void TFinalReportLayout::SetEconomicsPage(bool checked)
{
    economicsPage_ = checked;
    Q_EMIT Changed();
}

bool TFinalReportLayout::Chart(int chart) const
{
    return ValidChart(chart) && charts_[ChartSlot(chart)];
}

void TFinalReportLayout::SetChart(int chart, bool checked)
{
    if (!ValidChart(chart))
        return;
    // A request to check G2 becomes an uncheck while the feature is off, and Changed still fires.
    if (chart == DutyCycleChart && DutyCycleChartOff())
        checked = false;
    charts_[ChartSlot(chart)] = checked;
    Q_EMIT Changed();
}

bool TFinalReportLayout::ChartVisible(int chart) const
{
    if (!ValidChart(chart))
        return false;
    return chart != DutyCycleChart || !DutyCycleChartOff();
}

void TFinalReportLayout::Load(const TReg &store)
{
    // The radio buttons take the stored states in turn, Page_R2 last: when both are
    // stored checked, checking Page_R2 unchecks Page_R1.
    fullReport_ = store.ReadBool(TSettingKey::FullReport);
    estimationPage_ = store.ReadBool(TSettingKey::EstimationPage) && !fullReport_;
    systemData_ = store.ReadBool(TSettingKey::SystemDataPages);
    chartPages_ = store.ReadBool(TSettingKey::ChartPages);
    if (!systemData_ && !chartPages_)
        systemData_ = true;
    economicsPage_ = store.ReadBool(TSettingKey::EconomicsPage);
    for (int chart = 1; chart <= ReportChartCount; ++chart) {
        const bool off = chart == DutyCycleChart && DutyCycleChartOff();
        // A stored true for G2 is ignored while the feature is off.
        charts_[ChartSlot(chart)] = !off && store.ReadBool(ReportChartKey(chart));
    }
    Q_EMIT Changed();
}

void TFinalReportLayout::Save(TReg &store) const
{
    // Every write falls between OpenPathKey and ClosePathKey; G2 is written as held, false while
    // the feature is off.
    store.OpenPathKey();
    for (int chart = 1; chart <= ReportChartCount; ++chart)
        store.WriteBool(ReportChartKey(chart), charts_[ChartSlot(chart)]);
    store.WriteBool(TSettingKey::EstimationPage, estimationPage_);
    store.WriteBool(TSettingKey::FullReport, fullReport_);
    store.WriteBool(TSettingKey::SystemDataPages, systemData_);
    store.WriteBool(TSettingKey::ChartPages, chartPages_);
    store.WriteBool(TSettingKey::EconomicsPage, economicsPage_);
    store.ClosePathKey();
}

#pragma once

#include "engine/FeatureSwitches.h"
#include "project/SettingsCatalog.h"

#include <QObject>
#include <array>

class TReg;

// The two sections of the full report.
enum class TReportSection
{
    SystemData, // Page_R2b
    ChartPages, // Page_R2c
};

// The report-layout choices of step 5: the radio buttons Page_R1 ("Energy Savings
// Estimation Page") and Page_R2 ("Full Energy Savings Estimation Report"), the two
// sections and the six chart choices G1 to G6. Kept in the settings store's section
// "PRG"; read at every show of the workspace and written when it closes.
class TFinalReportLayout final : public QObject
{
    Q_OBJECT

public:
    explicit TFinalReportLayout(const TFeatureSwitches &switches, QObject *parent = nullptr);

    bool EstimationPage() const { return estimationPage_; }
    bool FullReport() const { return fullReport_; }
    // The radio buttons: checking one unchecks the other.
    void SetEstimationPage(bool checked);
    void SetFullReport(bool checked);
    // The two sections and the six charts can be changed exactly when Page_R2 is checked.
    bool DetailsEnabled() const { return fullReport_; }

    bool Section(TReportSection section) const;
    // Page_R2bClick and Page_R2cClick: unchecking the last checked section checks the
    // other one again and tells "At least one report section has to be selected.".
    void SetSection(TReportSection section, bool checked);

    // The "Life-Cycle Economics" page after the summary page; offered with either
    // layout.
    bool EconomicsPage() const { return economicsPage_; }
    void SetEconomicsPage(bool checked);

    // G1 to G6; false for other numbers.
    bool Chart(int chart) const;
    // The duty-cycle chart (G2) stays unchecked while the duty-cycle displays are off.
    void SetChart(int chart, bool checked);
    // G2 is hidden while the duty-cycle displays are off.
    bool ChartVisible(int chart) const;

    // Reads every choice (G2 only while the duty-cycle displays are on). A store that
    // holds neither section gets "System Data", so a report always has a section.
    void Load(const TReg &store);
    void Save(TReg &store) const;

Q_SIGNALS:
    // A check box changed its state or its enabled state: the window shows them again.
    void Changed();

private:
    bool DutyCycleChartOff() const;
    bool &SectionRef(TReportSection section);

    TFeatureSwitches switches_;
    bool estimationPage_ = false;
    bool fullReport_ = true;
    bool systemData_ = true;
    bool chartPages_ = true;
    bool economicsPage_ = false;
    std::array<bool, ReportChartCount> charts_{true, true, true, true, true, true};
};

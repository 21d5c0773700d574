#pragma once

#include "workspace/results/ResultLabelSet.h"

#include <QWidget>
#include <vector>

class QGroupBox;
class QLabel;
class TFeatureSwitches;
class TResultTexts;

// The step-4 system calculation: the shown system for all its units, its payback analysis
// for five years and the six chart buttons of the system. The single-unit figures exist
// as hidden labels, because the report reads some of them.
class TSystemCalculationPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit TSystemCalculationPanel(QWidget *parent = nullptr);

    // Every result label from `texts`; the utility rebates of years 2 to 5 are shown only
    // with `yearlyRebateRows` (the shown system's incentive is yearly), the demand savings
    // only with `demandSavingsRow`.
    void Refresh(const TResultTexts &texts, bool yearlyRebateRows, bool demandSavingsRow);
    // The groups and rows shown as `switches` have them.
    void ApplySwitches(const TFeatureSwitches &switches);

signals:
    // One of the six chart buttons: the chart sheet it shows.
    void SystemChartRequested(const QString &sheet);

private:
    QWidget *BuildPaybackAnalysis();
    QWidget *BuildHiddenLabels();

    TResultLabelSet labels_;
    // The groups of SystemCalculationGroups and their row panels, in its order.
    std::vector<QGroupBox *> groups_;
    std::vector<std::vector<QWidget *>> groupRows_;
    // The payback table's yearly rebate cells, shown or hidden together.
    std::vector<QLabel *> yearlyRebates_;
    // The caption and cells of the demand savings row.
    std::vector<QLabel *> demandSavings_;
    // The line about the shown system's static head.
    QLabel *staticHead_ = nullptr;
};

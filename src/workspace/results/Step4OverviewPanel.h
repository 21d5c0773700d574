#pragma once

#include "workspace/results/ResultLabelSet.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TResultTexts;

// The step-4 overview "Energy Estimation": the project's identification and totals, the
// defined systems with their two buttons, the payback and the carbon-footprint sentence.
// It also builds the two chart bars that stand beneath it: six chart buttons for a
// single-system project and "&Payback Graph Total Project" for a multi-system project.
// They are built hidden, to be placed into the overview's chart-bar panels.
class TStep4OverviewPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit TStep4OverviewPanel(QWidget *parent = nullptr);

    // Every result label from `texts`.
    void Refresh(const TResultTexts &texts);

    QWidget *SystemChartBar() const { return systemChartBar_; }
    QWidget *ProjectChartBar() const { return projectChartBar_; }
    // The list of defined systems; the systems tree fills it and answers its changes.
    QComboBox *DefinedSystems() const { return definedSystems_; }
    // The project name, which the workspace flow copies from step 1.
    QLabel *ProjectName() const { return projectName_; }

signals:
    // One of the six chart buttons: the chart sheet it shows.
    void SystemChartRequested(const QString &sheet);
    void ProjectPaybackRequested();
    void EditSystemRequested();
    void SystemCalculationRequested();
    void CarbonFootprintSettingsRequested();
    // "Export Results\u2026": every system's inputs and results to a spreadsheet file.
    void ExportResultsRequested();

private:
    QWidget *BuildDefinedSystems();
    QWidget *BuildCarbonFootprint(QWidget *parent);
    QWidget *BuildHiddenLabels();

    TResultLabelSet labels_;
    QComboBox *definedSystems_ = nullptr;
    QLabel *projectName_ = nullptr;
    QWidget *systemChartBar_ = nullptr;
    QWidget *projectChartBar_ = nullptr;
};

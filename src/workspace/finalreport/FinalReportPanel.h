#pragma once

#include "project/SettingsCatalog.h"
#include "workspace/finalreport/FinalReportTexts.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFinalReportLayout;

// Step 5, the final report: the four report actions (a link beside an icon, with a line
// that says what it does), the export format, the report-layout choices bound to the
// step's layout model, and the buttons that save the project or open the report's
// settings. The panel decides nothing about the report: each action is a signal for the
// window.
class TFinalReportPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit TFinalReportPanel(TFinalReportLayout &layout, QWidget *parent = nullptr);

    // The format chosen in ExportSelection.
    TExportFormat ExportFormat() const;
    // The layout choices as the model holds them: checked, enabled and shown.
    void Refresh();
    // Shows or hides the action's "Please wait preparing report...." label, painted at
    // once (the report is prepared before the event loop runs again).
    void ShowWaitLabel(TReportAction action, bool shown);

signals:
    // Url and Image3.
    void PreviewRequested();
    // Link1 and Image6.
    void PrintRequested();
    // Link2, in the format chosen in ExportSelection.
    void ExportRequested(TExportFormat format);
    // Link3: as a PDF attachment.
    void EmailRequested();
    // BitBtn15 "Save" and SaveButton "Save as...": the main window's Save and Save As.
    void SaveRequested();
    void SaveAsRequested();
    // EditReportButton: the program setup on its "Report Layout" page.
    void EditReportRequested();

private:
    QWidget *BuildActions();
    QGroupBox *BuildLayoutGroup();
    QGroupBox *BuildSaveGroup();
    void Connect();
    void RequestAction(TReportAction action);

    TFinalReportLayout &layout_;
    QComboBox *exportSelection_ = nullptr;
    std::array<QLabel *, 4> waitLabels_{};
    QButtonGroup *pages_ = nullptr;
    QRadioButton *estimationPage_ = nullptr;
    QRadioButton *fullReport_ = nullptr;
    QCheckBox *systemData_ = nullptr;
    QCheckBox *chartPages_ = nullptr;
    QCheckBox *economicsPage_ = nullptr;
    std::array<QCheckBox *, ReportChartCount> charts_{};
    QPushButton *save_ = nullptr;
    QPushButton *saveAs_ = nullptr;
    QPushButton *editReport_ = nullptr;
};

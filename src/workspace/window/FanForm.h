#pragma once

#include <QDialog>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

// The estimation workspace: a welcome panel, then five steps in a page control with a
// bar of buttons beneath, and two chart views that take the place of the steps.
//
// This class only builds and holds the controls; what is shown, and when, is decided
// by the workspace model and applied through the stacks below.
class TFanForm : public QDialog
{
    Q_OBJECT

public:
    explicit TFanForm(QWidget *parent = nullptr);

    // The client area the window is laid out for.
    static constexpr int DesignWidth = 1002;
    static constexpr int DesignHeight = 702;
    static constexpr int StepTabHeight = 30;
    // Room beside the step tabs: the page control's frame and the work area's margin.
    static constexpr int TabAllowance = 12;

    // Welcome panel or work area.
    QStackedWidget *TopView() const { return topView_; }
    // Steps with their button panel, the system charts, or the project payback chart.
    QStackedWidget *WorkView() const { return workView_; }
    // Standard, add-system or update-system bar.
    QStackedWidget *ButtonBars() const { return buttonBars_; }
    // System editor or project overview on step 3.
    QStackedWidget *Step3View() const { return step3View_; }
    // Overview or system calculation on step 4.
    QStackedWidget *Step4View() const { return step4View_; }
    // The overview's chart bar: one button for the project, or six for one system.
    QStackedWidget *Step4ChartBar() const { return step4ChartBar_; }
    QTabWidget *Steps() const { return PageControl1; }
    QTabWidget *SystemCharts() const { return GraphControl; }
    QTabWidget *ProjectCharts() const { return GraphControl2; }
    // The panel of a step, inside the page that scrolls it.
    QWidget *StepPage(int step) const;
    // The window asks for the width the step captions of either project type need (at
    // least the design's).
    void FitStepCaptions();
    // The design's size, or wider for the step captions; a smaller screen gets less.
    QSize sizeHint() const override;
    // Places the system editor's widgets on step 3's editor panel.
    // Places `panel` into the named panel or page of the window (a step page such as
    // "Step1", a step-3 or step-4 panel, a chart sheet). False when there is no such host.
    bool InstallPanel(const QString &hostName, QWidget *panel);
    void InstallSystemEditor(QWidget *panel);

    // The button that Esc clicks in the view shown now; nullptr when none is shown.
    QAbstractButton *EscapeButton() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *BuildWelcome();
    QWidget *BuildWorkArea();
    QWidget *BuildSteps();
    QWidget *BuildButtonPanel();
    QWidget *BuildSystemCharts();
    QWidget *BuildProjectCharts();

    QStackedWidget *topView_ = nullptr;
    QStackedWidget *workView_ = nullptr;
    QStackedWidget *buttonBars_ = nullptr;
    QStackedWidget *step3View_ = nullptr;
    QStackedWidget *step4View_ = nullptr;
    QStackedWidget *step4ChartBar_ = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTabWidget *GraphControl = nullptr;
    QTabWidget *GraphControl2 = nullptr;
    int captionsWidth_ = 0;
};

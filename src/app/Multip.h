#pragma once

#include "project/ProjectInfo.h"
#include "widgets/WidgetParameterFieldSource.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TKeyFilter;
class TProgramSetup;

// The pages of the program setup window, in tab order.
enum class TMultipPage
{
    Preferences,
    EfficiencySetup,
    CustomEfficiency,
    CarbonFootprint,
    ReportLayout,
    Economics,
};

// The program setup window "Program Setup". It shows and edits what the process-wide
// program setup (ProgramSetup()) holds: its check boxes, radio buttons and texts mirror
// TProgramSetup::Controls, and its number edits are the parameter table's fields of the
// program setup (FieldSource() finds them). The window is created once and keeps its
// controls between openings: "&Cancel" keeps unapplied edits for the next opening.
class TMultip final : public QDialog
{
    Q_OBJECT

public:
    explicit TMultip(QWidget *parent = nullptr);
    ~TMultip() override;

    // The main window's menu: reloads what RefreshFromStore loads and opens modally on
    // "Preferences".
    int ExecutePreferences();
    // The workspace: opens modally on `page` without reloading anything.
    int ExecutePage(TMultipPage page);
    // What both do before the window shows; an open without exec() (tests) follows it
    // with show().
    void PrepareShow(TMultipPage page, bool refreshFromStore);

    // Activates `page` when its tab is visible.
    bool SelectPage(TMultipPage page);
    TMultipPage CurrentPage() const;
    bool IsPageVisible(TMultipPage page) const;

    // The number edits by name, for the parameter table of the program setup.
    IParameterFieldSource &FieldSource() { return fieldSource_; }

    // Copies between the controls and ProgramSetup().Controls.
    void ControlsToSetup() const;
    void SetupToControls();

    // The red of "Active Project Settings" and of the project-setting headings.
    static QColor ProjectSettingsColor();

    // The company logo window: given the current logo file name, returns the file name
    // of the logo accepted there, or nothing when the user cancelled.
    std::function<std::optional<QString>(const QString &current)> OnSelectLogo;

Q_SIGNALS:
    // "Use Proxy Server" was clicked; the proxy window opens in response.
    void ProxyServerRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

public Q_SLOTS:
    void done(int result) override;

private:
    // Longest texts the user may type; longer texts from a project file are shown whole.
    static constexpr int CurrencyLength = CustomCurrencyLength;
    static constexpr int CustomTitleLength = 25;
    static constexpr int FuelDescriptionLength = 12;

    // Building (MultipPages.cpp).
    void BuildWindow();
    QWidget *BuildPreferencesPage();
    QWidget *BuildEfficiencySetupPage();
    QWidget *BuildCustomEfficiencyPage();
    QWidget *BuildCarbonFootprintPage();
    QWidget *BuildReportLayoutPage();
    // MultipEconomicsPage.cpp.
    QWidget *BuildEconomicsPage();
    QWidget *BuildButtonBar();
    QGroupBox *NewHeading(const QString &name, const QString &title, bool projectSetting);
    QLineEdit *NewNumberEdit(QWidget *parent, const QString &name);
    QGroupBox *NewFlowColumn(const QString &name, bool withTitleRow);
    QGroupBox *NewEfficiencyPanel(const QString &name, const QString &title, const QString &prefix,
                                  const QString &selectName, QCheckBox *&select);
    QGroupBox *NewCustomPanel(int number, QLineEdit *&title, QCheckBox *&select);
    QPushButton *NewResetButton(const QString &name, const QString &hint);
    void ApplyFeatureSwitches();

    // Behaviour (Multip.cpp).
    void SelectBtnClick();
    void GoBackClick();
    void NextPageClick();
    void EfficiencySetupResetClick();
    void CustomEfficiencyResetClick();
    void CarbonFootprintResetClick();
    void ViewLogoClick();
    void ClearLogoClick();
    void NumberEditExit(QLineEdit *edit);
    void ShowProjectSettingsMarks();

    TWidgetParameterFieldSource fieldSource_;
    // Height of one row of the efficiency columns, so that their rows line up.
    int rowHeight_ = 0;
    TKeyFilter *numberKeys_ = nullptr;

    QTabWidget *PageControl1 = nullptr;
    std::array<QWidget *, 6> pages_{};
    QLabel *lblActvProjSett = nullptr;
    // Headings that turn red while the project's own settings are edited.
    std::vector<QGroupBox *> projectHeadings_;

    QCheckBox *L1 = nullptr;
    QCheckBox *L2 = nullptr;
    QCheckBox *L3 = nullptr;
    QCheckBox *L4 = nullptr;
    QCheckBox *L50 = nullptr;
    QCheckBox *AdvancedInputs = nullptr;
    QRadioButton *Kw = nullptr;
    QRadioButton *Hp = nullptr;
    QRadioButton *Metric = nullptr;
    QRadioButton *English = nullptr;
    QButtonGroup *currencyGroup_ = nullptr;
    QLineEdit *CurrCustom = nullptr;
    QLabel *Url = nullptr;

    QGroupBox *flowColumn_ = nullptr;
    QGroupBox *drivePanel_ = nullptr;
    QGroupBox *damperPanel_ = nullptr;
    QGroupBox *inletVanePanel_ = nullptr;
    QGroupBox *valvePanel_ = nullptr;
    QCheckBox *DamperSelect = nullptr;
    QCheckBox *InletVaneSelect = nullptr;
    QCheckBox *ValveSelect = nullptr;

    QLineEdit *CustomTitle1 = nullptr;
    QLineEdit *CustomTitle2 = nullptr;
    QCheckBox *Cust1Select = nullptr;
    QCheckBox *Cust2Select = nullptr;

    QButtonGroup *carbonGroup_ = nullptr;
    QLineEdit *CfpDes = nullptr;
    QSpinBox *EconomicsYears = nullptr;
    QDoubleSpinBox *EconomicsDiscount = nullptr;
    QDoubleSpinBox *EconomicsEscalation = nullptr;
    QLabel *WeightLabel = nullptr;

    QPlainTextEdit *CompanyInfo = nullptr;
    QPlainTextEdit *PrBy = nullptr;
    QWidget *pnlCustLogo = nullptr;
    QLineEdit *LogoFileN = nullptr;
};

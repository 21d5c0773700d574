/*
 * Implements the behaviour of the program setup window: opening on a page, copying between its
 * controls and ProgramSetup().Controls, and the button handlers. SetupToControls fills the
 * controls each time the window shows. done copies them back out however the window closes, so
 * edits left by Cancel remain in the shared setup state. Ok, the logo buttons and the custom
 * efficiency reset first copy the controls out, let ProgramSetup act, then copy back so the window
 * shows the result. Number edits are not part of Controls: they are parameter-table fields,
 * checked when editing finishes.
 */
#include "app/Multip.h"

#include "engine/FeatureSwitches.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "widgets/KeyFilter.h"
#include "widgets/ScreenFit.h"
#include "widgets/TabStepping.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace {

// Checks the button with `id`; an id without a button clears the whole group, which an
// exclusive group does not allow by itself.
void CheckChoice(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

// A line edit cuts a text longer than its maximum length, but the limit is only meant
// for typing: titles read from a project file may be longer and must survive the window.
void SetLimitedText(QLineEdit *edit, const QString &text, int typedLimit)
{
    // For example, a typed limit of 25 and a 30-character stored title give a maximum of 30, so
    // the whole title is kept; a 10-character title leaves the limit at 25.
    edit->setMaxLength(std::max<int>(typedLimit, static_cast<int>(text.size())));
    edit->setText(text);
}

int CheckedChoice(const QButtonGroup *group)
{
    const int id = group->checkedId();
    // checkedId gives -1 when no button is checked; that case is stored as NoChoice, not as -1.
    return id >= 0 ? id : TProgramSetupControls::NoChoice;
}
} // namespace

TMultip::TMultip(QWidget *parent) : QDialog(parent), fieldSource_(this)
{
    BuildWindow();
    // Centred on the screen rather than over the main window; placed again once the
    // window manager's frame is known, so that the frame stays on the screen too.
    FitToScreenOnShow(*this, TCentreOn::Screen);
}

TMultip::~TMultip() = default;

QColor TMultip::ProjectSettingsColor()
{
    return QColor(Qt::red);
}

int TMultip::ExecutePreferences()
{
    PrepareShow(TMultipPage::Preferences, true);
    return exec();
}

int TMultip::ExecutePage(TMultipPage page)
{
    PrepareShow(page, false);
    return exec();
}

void TMultip::PrepareShow(TMultipPage page, bool refreshFromStore)
{
    if (refreshFromStore)
        ProgramSetup().RefreshFromStore();
    SelectPage(page);
}

bool TMultip::SelectPage(TMultipPage page)
{
    // The enum value is used directly as a tab index, which works only while TMultipPage lists the
    // pages in the order BuildWindow adds the tabs.
    return SelectTabIfVisible(PageControl1, static_cast<int>(page));
}

TMultipPage TMultip::CurrentPage() const
{
    return static_cast<TMultipPage>(PageControl1->currentIndex());
}

bool TMultip::IsPageVisible(TMultipPage page) const
{
    return PageControl1->isTabVisible(static_cast<int>(page));
}

void TMultip::ControlsToSetup() const
{
    TProgramSetupControls &c = ProgramSetup().Controls;
    c.L1 = L1->isChecked();
    c.L2 = L2->isChecked();
    c.L3 = L3->isChecked();
    c.L4 = L4->isChecked();
    c.L50 = L50->isChecked();
    c.AdvancedInputs = AdvancedInputs->isChecked();
    c.Kw = Kw->isChecked();
    c.Metric = Metric->isChecked();
    c.Currency = CheckedChoice(currencyGroup_);
    c.CurrCustom = CurrCustom->text();
    c.DamperSelect = DamperSelect->isChecked();
    c.InletVaneSelect = InletVaneSelect->isChecked();
    c.ValveSelect = ValveSelect->isChecked();
    c.Cust1Select = Cust1Select->isChecked();
    c.Cust2Select = Cust2Select->isChecked();
    c.CustomTitle1 = CustomTitle1->text();
    c.CustomTitle2 = CustomTitle2->text();
    c.Carbon = CheckedChoice(carbonGroup_);
    c.CfpDes = CfpDes->text();
    c.CompanyInfo = CompanyInfo->toPlainText();
    c.PrBy = PrBy->toPlainText();
    c.LogoFileN = LogoFileN->text();
    // The logo edit's tool tip is stored with the file name, as its hint.
    c.LogoFileNHint = LogoFileN->toolTip();
    // Aggregate order: years, discount rate, escalation.
    c.Economics = {EconomicsYears->value(), EconomicsDiscount->value(),
                   EconomicsEscalation->value()};
}

void TMultip::SetupToControls()
{
    const TProgramSetup &setup = ProgramSetup();
    const TProgramSetupControls &c = setup.Controls;
    L1->setChecked(c.L1);
    L2->setChecked(c.L2);
    L3->setChecked(c.L3);
    L4->setChecked(c.L4);
    L50->setChecked(c.L50);
    AdvancedInputs->setChecked(c.AdvancedInputs);
    (c.Kw ? Kw : Hp)->setChecked(true);
    (c.Metric ? Metric : English)->setChecked(true);
    CheckChoice(currencyGroup_, c.Currency);
    SetLimitedText(CurrCustom, c.CurrCustom, CurrencyLength);
    DamperSelect->setChecked(c.DamperSelect);
    InletVaneSelect->setChecked(c.InletVaneSelect);
    ValveSelect->setChecked(c.ValveSelect);
    Cust1Select->setChecked(c.Cust1Select);
    Cust2Select->setChecked(c.Cust2Select);
    SetLimitedText(CustomTitle1, c.CustomTitle1, CustomTitleLength);
    SetLimitedText(CustomTitle2, c.CustomTitle2, CustomTitleLength);
    CheckChoice(carbonGroup_, c.Carbon);
    SetLimitedText(CfpDes, c.CfpDes, FuelDescriptionLength);
    // A memo is reset only when its text differs, because setPlainText would also clear the memo's
    // undo history.
    if (CompanyInfo->toPlainText() != c.CompanyInfo)
        CompanyInfo->setPlainText(c.CompanyInfo);
    if (PrBy->toPlainText() != c.PrBy)
        PrBy->setPlainText(c.PrBy);
    LogoFileN->setText(c.LogoFileN);
    LogoFileN->setToolTip(c.LogoFileNHint);
    // The weight caption comes from the setup itself rather than from Controls.
    WeightLabel->setText(setup.WeightLabel());
    EconomicsYears->setValue(c.Economics.Years);
    EconomicsDiscount->setValue(c.Economics.DiscountRate);
    EconomicsEscalation->setValue(c.Economics.Escalation);
}

void TMultip::showEvent(QShowEvent *event)
{
    // The controls are filled before the base showEvent, so the first paint already shows the
    // current setup.
    SetupToControls();
    ShowProjectSettingsMarks();
    QDialog::showEvent(event);
    // Again, with what the controls show now.
    FitToScreen(*this, TCentreOn::Screen);
}

void TMultip::changeEvent(QEvent *event)
{
    // Only losing activation while visible counts; activation changes while the window is hidden,
    // or when it gains focus, do not call Deactivate.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        ProgramSetup().Deactivate();
    QDialog::changeEvent(event);
}

void TMultip::done(int result)
{
    // The controls keep what was typed, applied or not, for the next opening and for
    // the file reader, which applies through the same state.
    ControlsToSetup();
    QDialog::done(result);
}

void TMultip::ShowProjectSettingsMarks()
{
    const bool projectSettings = ActiveProject().ProjectSettingsActive;
    lblActvProjSett->setVisible(projectSettings);
    // Only the heading turns red; the controls inside keep the normal text colour.
    const QString style =
        projectSettings
            ? QStringLiteral("QGroupBox::title { color: %1; }").arg(ProjectSettingsColor().name())
            : QString();
    // An empty style sheet returns each heading title to the inherited colour.
    for (QGroupBox *heading : projectHeadings_)
        heading->setStyleSheet(style);
}

void TMultip::SelectBtnClick()
{
    // Order on Ok: controls out, CO2 edits converted, settings applied, then controls back, so the
    // window reflects what ApplySettings changed before accept closes it.
    ControlsToSetup();
    ProgramSetup().ConvertCo2FactorEdits();
    ProgramSetup().ApplySettings();
    SetupToControls();
    accept();
}

void TMultip::GoBackClick()
{
    SelectPreviousVisibleTab(PageControl1);
}

void TMultip::NextPageClick()
{
    SelectNextVisibleTab(PageControl1);
}

void TMultip::EfficiencySetupResetClick()
{
    ProgramSetup().ResetEfficiencySetup();
}

void TMultip::CustomEfficiencyResetClick()
{
    // Copying out first keeps the custom titles typed so far; otherwise SetupToControls would
    // replace them with the stored ones.
    ControlsToSetup();
    ProgramSetup().ResetCustomEfficiency();
    SetupToControls();
}

void TMultip::CarbonFootprintResetClick()
{
    ProgramSetup().ResetCarbonFootprint();
}

void TMultip::ViewLogoClick()
{
    if (IsDisabled(TFeature::CustomLogo))
        return;
    TProgramSetup &setup = ProgramSetup();
    // The name in the edit, possibly typed by hand, is stored before the logo window sees it, so
    // that window starts from it.
    setup.SetLogoFileName(LogoFileN->text());
    // Without a handler, the typed name is stored and nothing more happens.
    if (!OnSelectLogo)
        return;
    const std::optional<QString> accepted = OnSelectLogo(setup.LogoFileName());
    // When the logo window is cancelled, the controls are left as they are.
    if (!accepted)
        return;
    ControlsToSetup();
    setup.TakeLogo(*accepted);
    SetupToControls();
}

void TMultip::ClearLogoClick()
{
    if (IsDisabled(TFeature::CustomLogo))
        return;
    ControlsToSetup();
    ProgramSetup().ClearLogo();
    SetupToControls();
}

void TMultip::NumberEditExit(QLineEdit *edit)
{
    TProgramSetup &setup = ProgramSetup();
    // The edit's field is looked up through fieldSource_, and the parameter table gives its id; an
    // id of 0 is skipped.
    const int entry = setup.Parameters().IdOfField(fieldSource_.FieldOf(edit));
    if (entry == 0)
        return;
    // CO2 factor fields get the setup's own exit handling; every other field gets a range check
    // with default inputs.
    if (IsCo2FactorId(entry))
        setup.CarbonFactorExit(entry);
    else
        setup.Parameters().CheckRange(entry, TRangeInputs{});
}

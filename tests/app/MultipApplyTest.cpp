/*
 * Drives the settings dialog page by page and checks what "&Ok", "&Cancel" and the reset buttons
 * leave behind. Results are checked in the active project, the analysis engine's curves and CO2
 * factors, the feature switches and the persistent store read through TReg. Each test creates the
 * window, opens a page, edits controls by object name and clicks a button. When no project is
 * active, an opening with true reloads the stored settings, while one with false keeps unapplied
 * edits in the dialog.
 */
#include "MultipTestSupport.h"
#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/Reg.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {
// Arguments to ProjectAnalysis().CurveValue that pick which curve a check reads.
constexpr int Fan = 1;
constexpr int PresentSystem = 3; // inlet vane curve of fans
constexpr int OutletDamper = 4;

class MultipApplyTest : public MultipFixture
{
protected:
    bool Checked(const QString &name) { return Control<QAbstractButton>(name)->isChecked(); }
    // Clicks the indicator: a wide button does not react to clicks right of its caption.
    void Check(const QString &name)
    {
        auto *button = Control<QAbstractButton>(name);
        // x = 6 stays on the indicator however wide the button is, and half the height keeps the
        // click vertically inside it.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    QString Text(const QString &name) { return Control<QLineEdit>(name)->text(); }
    // Leaves the focused edit with Tab, as the user does.
    void Leave(const QString &name)
    {
        auto *edit = Control<QLineEdit>(name);
        edit->setFocus();
        // Tab moves focus away, so the edit's leave handling (clamping and beeping) runs, as later
        // tests check.
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

TEST_F(MultipApplyTest, OkWithoutProjectStoresEverythingForTheNextRun)
{
    // The factor typed is kept as typed when the unit system changes.
    TScriptedUserMessages messages;
    TUserMessagesScope scope(messages);
    // Switching to metric makes Ok ask whether to convert the CO2 factors. No keeps 0.5 as typed,
    // which Co2Factor(1) then returns.
    messages.QueueAnswer(TMessageAnswer::No);
    CreateWindow({});
    Open(TMultipPage::Preferences, true);
    Check(QStringLiteral("Cur004"));
    Retype(QStringLiteral("CurrCustom"), QStringLiteral("CHF"));
    Check(QStringLiteral("Metric"));
    Check(QStringLiteral("Kw"));
    Check(QStringLiteral("L2"));
    Check(QStringLiteral("Cfp02"));
    Retype(QStringLiteral("CfpLbs2"), QStringLiteral("0.5"));
    Retype(QStringLiteral("DE90"), QStringLiteral("0.75"));
    Control<QPlainTextEdit>(QStringLiteral("CompanyInfo"))
        ->setPlainText(QStringLiteral("Corvane Ltd\nMill Road 4"));
    // SelectBtn is the "&Ok" button; bibCancel is "&Cancel".
    Click(QStringLiteral("SelectBtn"));

    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
    // The currency radio buttons map as CurN to mode N−1: Cur004 gives 3 here, Cur003 gives 2 and
    // Cur001 gives 0 further down.
    EXPECT_EQ(ActiveProject().Globals.CurrencyMode, 3);
    EXPECT_EQ(ActiveProject().CurrencySymbol(), QStringLiteral("CHF"));
    EXPECT_DOUBLE_EQ(ProjectAnalysis().CurveValue(Fan, OutletDamper, 2), 0.75);
    EXPECT_NEAR(ProjectAnalysis().Co2Factor(1), 0.5, 1e-9);
    const TReg store;
    // With no project active, everything goes to the store under PROGRAM: CS holds the currency
    // mode as the text "3" and CC the custom symbol.
    EXPECT_EQ(store.ReadString(u"PROGRAM", u"CS", QString()), QStringLiteral("3"));
    EXPECT_EQ(store.ReadString(u"PROGRAM", u"CC", QString()), QStringLiteral("CHF"));
    EXPECT_TRUE(store.ReadBool(u"PROGRAM", u"DS", false));
    EXPECT_FALSE(store.ReadBool(u"PROGRAM", u"L2", true));

    // A new run reads it all back.
    DestroyWindow();
    // Destroying the window and resetting the project simulates a new run, so the values below can
    // only come from the store.
    ActiveProject() = TProject{};
    CreateWindow({});
    Open(TMultipPage::Preferences, true);
    EXPECT_TRUE(Checked(QStringLiteral("Cur004")));
    EXPECT_EQ(Text(QStringLiteral("CurrCustom")), QStringLiteral("CHF"));
    EXPECT_TRUE(Checked(QStringLiteral("Metric")));
    EXPECT_TRUE(Checked(QStringLiteral("Kw")));
    EXPECT_FALSE(Checked(QStringLiteral("L2")));
    EXPECT_TRUE(Checked(QStringLiteral("Cfp02")));
    // Values read back are reformatted: CO2 factors get three decimals (0.5 → "0.500") and curve
    // points four (0.75 → "0.7500").
    EXPECT_EQ(Text(QStringLiteral("CfpLbs2")), QStringLiteral("0.500"));
    EXPECT_EQ(Text(QStringLiteral("DE90")), QStringLiteral("0.7500"));
    EXPECT_EQ(Control<QPlainTextEdit>(QStringLiteral("CompanyInfo"))->toPlainText(),
              QStringLiteral("Corvane Ltd\nMill Road 4"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("WeightLabel"))->text(), QStringLiteral("Kg"));
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipApplyTest, OkWithActiveProjectChangesOnlyTheProject)
{
    CreateWindow({});
    // With a project and its settings active, Ok writes the project settings into the project and
    // marks it modified.
    ActiveProject().ProjectActive = true;
    ActiveProject().ProjectSettingsActive = true;
    ActiveProject().Modified = false;
    Open(TMultipPage::Preferences, true);
    EXPECT_TRUE(Checked(QStringLiteral("Cur002")));
    Check(QStringLiteral("Cur003"));
    Check(QStringLiteral("L50"));
    Click(QStringLiteral("SelectBtn"));

    EXPECT_EQ(ActiveProject().Globals.CurrencyMode, 2);
    EXPECT_EQ(ActiveProject().CurrencySymbol(), QStringLiteral("£"));
    EXPECT_TRUE(ActiveProject().Modified);
    const TReg store;
    // The currency is a project setting here, so CS never reaches the store.
    EXPECT_FALSE(store.ValueExists(u"PROGRAM", u"CS"));
    // Preferences are not project settings: they go to the store all the same.
    EXPECT_TRUE(store.ReadBool(u"PROGRAM", u"L50", false));
}

// "Advanced inputs" is a preference: "&Ok" stores it and the program runs with the advanced
// input set from then on; "&Cancel" leaves both as they were.
TEST_F(MultipApplyTest, AdvancedInputsChangeTheInputSetOnOkOnly)
{
    CreateWindow(TFeatureSwitches::RunTime());
    ActiveProject().ProjectActive = true;
    ActiveProject().ProjectSettingsActive = true;
    Open(TMultipPage::Preferences, true);
    EXPECT_FALSE(Checked(QStringLiteral("AdvancedInputs")));
    Check(QStringLiteral("AdvancedInputs"));
    Click(QStringLiteral("bibCancel"));
    EXPECT_FALSE(TReg().ReadBool(u"PROGRAM", u"ADVIN", false));
    // Cancel stores nothing and keeps the basic input set.
    EXPECT_EQ(FeatureSwitches(), TFeatureSwitches::RunTime(TInputSet::Basic));

    Open(TMultipPage::Preferences, true);
    EXPECT_FALSE(Checked(QStringLiteral("AdvancedInputs")));
    Check(QStringLiteral("AdvancedInputs"));
    Click(QStringLiteral("SelectBtn"));
    EXPECT_TRUE(TReg().ReadBool(u"PROGRAM", u"ADVIN", false));
    EXPECT_EQ(FeatureSwitches(), TFeatureSwitches::RunTime(TInputSet::Advanced));

    Open(TMultipPage::Preferences, true);
    // The box now shows the stored value; unchecking it and pressing Ok returns to the default
    // run-time switches.
    EXPECT_TRUE(Checked(QStringLiteral("AdvancedInputs")));
    Check(QStringLiteral("AdvancedInputs"));
    Click(QStringLiteral("SelectBtn"));
    EXPECT_EQ(FeatureSwitches(), TFeatureSwitches::RunTime());
}

TEST_F(MultipApplyTest, CancelKeepsUnappliedEditsForTheNextOpening)
{
    CreateWindow({});
    Open(TMultipPage::Preferences, true);
    Check(QStringLiteral("Cur004"));
    Retype(QStringLiteral("CurrCustom"), QStringLiteral("kr"));
    Click(QStringLiteral("bibCancel"));
    EXPECT_EQ(window->result(), QDialog::Rejected);
    // Cancel applies nothing: the mode stays 1, the custom symbol stays "-" and CC is never
    // stored.
    EXPECT_EQ(ActiveProject().Globals.CurrencyMode, 1);
    EXPECT_EQ(ActiveProject().Globals.CustomCurrency, QStringLiteral("-"));
    EXPECT_FALSE(TReg().ValueExists(u"PROGRAM", u"CC"));

    // The workspace opens without reloading: the cancelled edit is still there.
    Open(TMultipPage::CarbonFootprint, false);
    EXPECT_EQ(window->CurrentPage(), TMultipPage::CarbonFootprint);
    EXPECT_EQ(Text(QStringLiteral("CurrCustom")), QStringLiteral("kr"));
    Click(QStringLiteral("bibCancel"));

    // From the menu with no project the store replaces it.
    Open(TMultipPage::Preferences, true);
    EXPECT_EQ(Text(QStringLiteral("CurrCustom")), QStringLiteral("-"));
    EXPECT_TRUE(Checked(QStringLiteral("Cur002")));
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipApplyTest, CancelledProjectSettingIsShownAgainAndAppliedByTheNextOk)
{
    CreateWindow({});
    ActiveProject().ProjectActive = true;
    ActiveProject().ProjectSettingsActive = true;
    Open(TMultipPage::Preferences, true);
    // Cur001 is mode 0. Cancel leaves the project at 1, but the selection stays in the dialog, so
    // the next Ok applies it.
    Check(QStringLiteral("Cur001"));
    Click(QStringLiteral("bibCancel"));
    EXPECT_EQ(ActiveProject().Globals.CurrencyMode, 1);

    Open(TMultipPage::Preferences, true);
    EXPECT_TRUE(Checked(QStringLiteral("Cur001")));
    Click(QStringLiteral("SelectBtn"));
    EXPECT_EQ(ActiveProject().Globals.CurrencyMode, 0);
}

TEST_F(MultipApplyTest, EfficiencyResetActsAtOnceEvenWhenCancelled)
{
    CreateWindow({});
    Open(TMultipPage::EfficiencySetup, false);
    Retype(QStringLiteral("DE90"), QStringLiteral("0.5"));
    Retype(QStringLiteral("VfdE100"), QStringLiteral("90"));
    Click(QStringLiteral("SelectBtn"));
    // A fatal check, because the reset below is judged by whether it replaces this 0.5.
    ASSERT_DOUBLE_EQ(ProjectAnalysis().CurveValue(Fan, OutletDamper, 2), 0.5);

    Open(TMultipPage::EfficiencySetup, false);
    // Reset writes the defaults to the engine at once, and the following Cancel does not undo it:
    // DE90 goes from 0.5 back to 0.7683 and VfdE100 from 90 to "97.0".
    Click(QStringLiteral("bibEffcSetp_Rset"));
    Click(QStringLiteral("bibCancel"));
    EXPECT_EQ(Text(QStringLiteral("DE90")), QStringLiteral("0.7683"));
    EXPECT_EQ(Text(QStringLiteral("IvE10")), QStringLiteral("0.0100"));
    EXPECT_EQ(Text(QStringLiteral("VfdE100")), QStringLiteral("97.0"));
    EXPECT_NEAR(ProjectAnalysis().CurveValue(Fan, OutletDamper, 2), 0.7683, 1e-6);
    EXPECT_NEAR(ProjectAnalysis().CurveValue(Fan, PresentSystem, 10), 0.01, 1e-6);
}

TEST_F(MultipApplyTest, CustomResetRestoresTitlesCurvesAndSelections)
{
    CreateWindow({});
    // Set beforehand so the reset can be seen clearing the checkbox.
    ProgramSetup().Controls.Cust1Select = true;
    Open(TMultipPage::CustomEfficiency, false);
    Retype(QStringLiteral("CustomTitle1"), QStringLiteral("Bypass Damper"));
    Retype(QStringLiteral("C1E50"), QStringLiteral("0.3"));
    // Reset restores the title "Custom 1", points of "1.0000", the unchecked selection, and at
    // once the project's title.
    Click(QStringLiteral("bibCustEffc_Rset"));
    EXPECT_EQ(Text(QStringLiteral("CustomTitle1")), QStringLiteral("Custom 1"));
    EXPECT_EQ(Text(QStringLiteral("C1E50")), QStringLiteral("1.0000"));
    EXPECT_FALSE(Control<QCheckBox>(QStringLiteral("Cust1Select"))->isChecked());
    EXPECT_EQ(ActiveProject().Globals.Custom1Title, QStringLiteral("Custom 1"));
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipApplyTest, CarbonFactorIsClampedWithABeepWhenLeft)
{
    TScriptedUserMessages messages;
    TUserMessagesScope scope(messages);
    CreateWindow({});
    Open(TMultipPage::CarbonFootprint, false);
    // Focus and Tab only take effect in the active window, so leaving an edit would not trigger
    // its checks otherwise.
    QApplication::setActiveWindow(window.get());
    // 5 is above the allowed range, so leaving the edit clamps it to "2.000" with one beep, and
    // the edit alone marks the project modified. 0.6 fits, so the beep count stays at 1.
    Retype(QStringLiteral("CfpLbs1"), QStringLiteral("5"));
    Leave(QStringLiteral("CfpLbs1"));
    EXPECT_EQ(Text(QStringLiteral("CfpLbs1")), QStringLiteral("2.000"));
    EXPECT_EQ(messages.BeepCount(), 1);
    EXPECT_TRUE(ActiveProject().Modified);

    Retype(QStringLiteral("CfpLbs3"), QStringLiteral("0.6"));
    Leave(QStringLiteral("CfpLbs3"));
    EXPECT_EQ(Text(QStringLiteral("CfpLbs3")), QStringLiteral("0.600"));
    EXPECT_EQ(messages.BeepCount(), 1);

    // The carbon reset restores 0.705 and 1.000.
    Click(QStringLiteral("bibCrbnFtpr_Rset"));
    EXPECT_EQ(Text(QStringLiteral("CfpLbs1")), QStringLiteral("0.705"));
    EXPECT_EQ(Text(QStringLiteral("CfpLbs")), QStringLiteral("1.000"));
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipApplyTest, NumberEditsTakeOnlyNumberKeysAndStayInRange)
{
    TScriptedUserMessages messages;
    TUserMessagesScope scope(messages);
    CreateWindow({});
    Open(TMultipPage::EfficiencySetup, false);
    QApplication::setActiveWindow(window.get());
    // Non-number keys are dropped: from "0x.2a5" the x and the a are rejected, leaving "0.25".
    Retype(QStringLiteral("IvE50"), QStringLiteral("0x.2a5"));
    EXPECT_EQ(Text(QStringLiteral("IvE50")), QStringLiteral("0.25"));
    // 7 is above the range, so leaving the edit clamps it to "1.0000" with one beep; the currency
    // symbol edit takes letters freely.
    Retype(QStringLiteral("VaE80"), QStringLiteral("7"));
    Leave(QStringLiteral("VaE80"));
    EXPECT_EQ(Text(QStringLiteral("VaE80")), QStringLiteral("1.0000"));
    EXPECT_EQ(messages.BeepCount(), 1);
    Retype(QStringLiteral("CurrCustom"), QStringLiteral("a1"));
    EXPECT_EQ(Text(QStringLiteral("CurrCustom")), QStringLiteral("a1"));
    Click(QStringLiteral("bibCancel"));
}

// The factors are in the unit shown beside them: "&Ok" on metric units converts them to
// kilograms when the user agrees, and back to pounds the same way.
TEST_F(MultipApplyTest, SwitchingTheUnitSystemConvertsTheCarbonFactorsWhenTheUserAgrees)
{
    TScriptedUserMessages messages;
    TUserMessagesScope scope(messages);
    CreateWindow({});
    Open(TMultipPage::Preferences, true);
    Check(QStringLiteral("Metric"));
    // Yes converts the factors: 0.705 × 0.4536 ≈ 0.3198 and 1.000 × 0.4536 = 0.4536.
    messages.QueueAnswer(TMessageAnswer::Yes);
    Click(QStringLiteral("SelectBtn"));
    ASSERT_EQ(messages.ShownTexts(),
              QStringList{QStringLiteral("Convert the CO2 factors from lb to kg per kWh?")});
    Open(TMultipPage::CarbonFootprint, false);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("WeightLabel"))->text(), QStringLiteral("Kg"));
    EXPECT_EQ(Text(QStringLiteral("CfpLbs1")), QStringLiteral("0.3198"));
    EXPECT_EQ(Text(QStringLiteral("CfpLbs")), QStringLiteral("0.4536"));

    Check(QStringLiteral("English"));
    // No on the way back switches the label to Lbs but keeps 0.3198. Co2Factor(0) matches CfpLbs1,
    // just as Co2Factor(1) matched CfpLbs2 earlier.
    messages.QueueAnswer(TMessageAnswer::No);
    Click(QStringLiteral("SelectBtn"));
    EXPECT_EQ(messages.ShownTexts().constLast(),
              QStringLiteral("Convert the CO2 factors from kg to lb per kWh?"));
    Open(TMultipPage::CarbonFootprint, false);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("WeightLabel"))->text(), QStringLiteral("Lbs"));
    EXPECT_EQ(Text(QStringLiteral("CfpLbs1")), QStringLiteral("0.3198"));
    EXPECT_NEAR(ProjectAnalysis().Co2Factor(0), 0.3198, 1e-6);
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipApplyTest, LogoButtonsUseTheCompanyLogoWindow)
{
    CreateWindow({});
    QString offered;
    // Replaces the file chooser with a stub that records the name offered and returns a fixed
    // path.
    window->OnSelectLogo = [&offered](const QString &current) -> std::optional<QString> {
        offered = current;
        return QStringLiteral("logos/corvane.png");
    };
    Open(TMultipPage::ReportLayout, false);
    Retype(QStringLiteral("LogoFileN"), QStringLiteral("old.png"));
    Click(QStringLiteral("bibRprtLayt_SlctLogo"));
    EXPECT_EQ(offered, QStringLiteral("old.png"));
    EXPECT_EQ(Text(QStringLiteral("LogoFileN")), QStringLiteral("logos/corvane.png"));
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("LogoFileN"))->toolTip(),
              QStringLiteral("logos/corvane.png"));
    // Clear empties both the edit and the program setup's logo name at once, without Ok.
    Click(QStringLiteral("bibRprtLayt_ClerLogo"));
    EXPECT_TRUE(Text(QStringLiteral("LogoFileN")).isEmpty());
    EXPECT_TRUE(ProgramSetup().LogoFileName().isEmpty());
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipApplyTest, LogoButtonsDoNothingWithoutCustomLogos)
{
    // The select button must not call OnSelectLogo here.
    CreateWindow({TFeature::CustomLogo});
    bool asked = false;
    window->OnSelectLogo = [&asked](const QString &) -> std::optional<QString> {
        asked = true;
        return QStringLiteral("logo.png");
    };
    Open(TMultipPage::ReportLayout, false);
    Click(QStringLiteral("bibRprtLayt_SlctLogo"));
    EXPECT_FALSE(asked);
    Click(QStringLiteral("bibCancel"));
}
TEST_F(MultipApplyTest, TextsLongerThanTheEditsAllowSurviveOk)
{
    CreateWindow({});
    // A project file may carry titles of 30 and a fuel description of 60 characters;
    // the edits only limit what is typed.
    const QString title = QStringLiteral("Variable pitch blades, 28 ch");
    // The title is 28 characters and the fuel 16. Ok writes them back unchanged, and because
    // nothing changed, the project stays unmodified.
    const QString fuel = QStringLiteral("Landfill gas mix");
    TProgramSetup &setup = ProgramSetup();
    ActiveProject().ProjectSettingsActive = true;
    setup.Controls.CustomTitle1 = title;
    setup.Controls.CfpDes = fuel;
    // ApplySettings pushes the setup into the project. Modified is then cleared, so the final
    // check shows that Ok did not count these texts as a change.
    setup.ApplySettings();
    ActiveProject().Modified = false;

    Open(TMultipPage::CustomEfficiency, false);
    EXPECT_EQ(Text(QStringLiteral("CustomTitle1")), title);
    EXPECT_EQ(Text(QStringLiteral("CfpDes")), fuel);
    Click(QStringLiteral("SelectBtn"));

    EXPECT_EQ(ActiveProject().Globals.Custom1Title, title);
    EXPECT_EQ(ActiveProject().Globals.CarbonFootprintTitle, fuel);
    EXPECT_FALSE(ActiveProject().Modified);
}

} // namespace

namespace {

TEST_F(MultipApplyTest, EconomicsPageStoresItsSettingsForTheNextRun)
{
    CreateWindow({});
    Open(TMultipPage::Economics, true);
    EXPECT_EQ(window->CurrentPage(), TMultipPage::Economics);
    auto *years = Control<QSpinBox>(QStringLiteral("EconomicsYears"));
    auto *discount = Control<QDoubleSpinBox>(QStringLiteral("EconomicsDiscount"));
    auto *escalation = Control<QDoubleSpinBox>(QStringLiteral("EconomicsEscalation"));
    EXPECT_EQ(years->value(), 10);
    EXPECT_EQ(discount->value(), 5.0);
    EXPECT_EQ(escalation->value(), 2.0);
    // The boxes keep the values within the settings' limits.
    years->setValue(45);
    discount->setValue(7.5);
    escalation->setValue(-12);
    Click(QStringLiteral("SelectBtn"));

    EXPECT_EQ(ProgramSetup().Economics(), (TEconomicsSettings{30, 7.5, -10}));
    const TReg store;
    EXPECT_EQ(store.ReadString(u"PROGRAM", u"ECY", QString()), QStringLiteral("30"));
    EXPECT_EQ(store.ReadString(u"PROGRAM", u"ECD", QString()), QStringLiteral("7.5"));

    // No project reset here; the new window reads the stored economics values back.
    DestroyWindow();
    CreateWindow({});
    Open(TMultipPage::Economics, true);
    EXPECT_EQ(Control<QSpinBox>(QStringLiteral("EconomicsYears"))->value(), 30);
    EXPECT_EQ(Control<QDoubleSpinBox>(QStringLiteral("EconomicsEscalation"))->value(), -10.0);
}

} // namespace

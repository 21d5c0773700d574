/*
 * Checks the program setup window's layout through MultipFixture: control names and captions, tab
 * pages wrapped in scroll areas, edit length limits, which pages and panels the feature switches
 * hide, page stepping past hidden pages, the project-setting marks, the proxy link signal and
 * where the window opens. Each test builds the window with CreateWindow under the switches it
 * chooses and looks controls up by object name with Control, which records a failure for a missing
 * name yet still returns null. Tests that build several windows call DestroyWindow in between,
 * which drops the binding before the window it was built from.
 */
#include "MultipTestSupport.h"
#include "common/TestEnvironment.h"
#include "project/Project.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {
// Shared by the switch table and the stepping test; in the table this set hides L3, the company
// logo panel and the Custom Efficiency page.
const TFeatureSwitches RunTimeSwitches = TFeatureSwitches::RunTime();

// Reads the caption by the control's type: button text (check boxes included, as they are
// buttons), label text or group box title. Any other type yields a marker that matches no expected
// caption, so a control of the wrong type fails the comparison instead of matching by accident.
QString CaptionOf(const QObject *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return QStringLiteral("<no caption>");
}

class MultipLayoutTest : public MultipFixture
{
};

TEST_F(MultipLayoutTest, ControlsCarryTheirNamesAndCaptions)
{
    CreateWindow({});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Program Setup"));
    struct TCase
    {
        const char16_t *name;
        const char16_t *caption;
    };
    // Captions compare exactly: the ampersand mnemonics and the trailing blank after "MW" in L4
    // are part of the expected text.
    const TCase cases[] = {
        {u"L1", u"Welcome message"},
        {u"L2", u"Project introduction screen"},
        {u"L3", u"Display payback values per year cumulative"},
        {u"L4", u"Automatic power unit selection kW / MW "},
        {u"L50", u"Check for updates"},
        {u"Kw", u"kW"},
        {u"Hp", u"HP"},
        {u"Metric", u"Metric Units (cm, m, kg, ton, Pa)"},
        {u"English", u"Imperial / English Units (inch, ft, lb, ton, in.wg)"},
        {u"Cur001", u"€, Euro"},
        {u"Cur002", u"$, Dollar"},
        {u"Cur003", u"£, Pound Sterling"},
        {u"Cur004", u"User defined currency:"},
        {u"pnlEffcSetp_Drive", u"AFD / Inverter"},
        {u"DamperSelect", u"Selected"},
        {u"bibEffcSetp_Rset", u"&Reset"},
        {u"bibCustEffc_Rset", u"&Reset"},
        {u"bibCrbnFtpr_Rset", u"&Reset"},
        {u"Cfp01", u"Coal"},
        {u"Cfp02", u"Natural Gas"},
        {u"Cfp03", u"Oil"},
        {u"Cfp04", u"User Defined"},
        {u"WeightLabel", u"Lbs"},
        {u"bibRprtLayt_SlctLogo", u"&View / Select Company Logo"},
        {u"bibRprtLayt_ClerLogo", u"&Clear"},
        {u"SelectBtn", u"&Ok"},
        {u"bibGoBack", u"&Go Back"},
        {u"bibNextPage", u"&Next Page"},
        {u"bibCancel", u"&Cancel"},
        {u"lblActvProjSett", u"Active Project Settings"},
    };
    for (const TCase &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        const QObject *control = window->findChild<QObject *>(name);
        // Stops this test at the first missing name, so CaptionOf is never handed null.
        ASSERT_NE(control, nullptr) << name.toStdString();
        EXPECT_EQ(CaptionOf(control), QString::fromUtf16(c.caption)) << name.toStdString();
    }
    // The Url label holds rich text; only the link's visible text between its tags is checked, not
    // the markup around it.
    EXPECT_TRUE(Control<QLabel>(QStringLiteral("Url"))
                    ->text()
                    .contains(QStringLiteral(">Use Proxy Server<")));
    EXPECT_EQ(Control<QAbstractButton>(QStringLiteral("bibEffcSetp_Rset"))->toolTip(),
              QStringLiteral("Reset efficiency values to default."));
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("CustomTitle2"))->toolTip(),
              QStringLiteral("Enter custom control title here"));
}

TEST_F(MultipLayoutTest, PagesAndEditLimits)
{
    CreateWindow({});
    auto *pages = Control<QTabWidget>(QStringLiteral("PageControl1"));
    ASSERT_NE(pages, nullptr);
    const QStringList names{
        QStringLiteral("ctsPreferences"),      QStringLiteral("ctsEfficiencySetup"),
        QStringLiteral("ctsCustomEfficiency"), QStringLiteral("ctsCarbonFootprint"),
        QStringLiteral("ctsReportLayout"),     QStringLiteral("ctsEconomics")};
    const QStringList captions{
        QStringLiteral("Preferences"),       QStringLiteral("Efficiency Setup"),
        QStringLiteral("Custom Efficiency"), QStringLiteral("Carbon Footprint"),
        QStringLiteral("Report Layout"),     QStringLiteral("Economics")};
    // The page count must equal the six names, so the loop checks every tab and never asks for a
    // missing one.
    ASSERT_EQ(pages->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        // Each page scrolls inside its tab.
        auto *scroll = qobject_cast<QScrollArea *>(pages->widget(i));
        // A tab that is not a scroll area would leave scroll null and the next line would
        // dereference it.
        ASSERT_NE(scroll, nullptr);
        // The page name belongs to the widget inside the scroll area, not to the scroll area
        // itself.
        EXPECT_EQ(scroll->widget()->objectName(), names[i]);
        EXPECT_EQ(pages->tabText(i), captions[i]);
    }
    EXPECT_EQ(pages->currentIndex(), 0);

    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("CurrCustom"))->maxLength(), 3);
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("CustomTitle1"))->maxLength(), 25);
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("CfpDes"))->maxLength(), 12);
    // Each efficiency edit is named by a prefix and a percentage from 10 to 100 in steps of 10,
    // e.g. "DE10" up to "C2E100": 5 prefixes times 10 steps gives 50 edits.
    for (const char16_t *prefix : {u"DE", u"IvE", u"VaE", u"C1E", u"C2E"}) {
        for (int percent = 10; percent <= 100; percent += 10)
            EXPECT_NE(window->findChild<QLineEdit *>(QString::fromUtf16(prefix) +
                                                     QString::number(percent)),
                      nullptr);
    }
    EXPECT_TRUE(Control<QCheckBox>(QStringLiteral("L1"))->isHidden());
    for (const char16_t *select :
         {u"DamperSelect", u"InletVaneSelect", u"ValveSelect", u"Cust1Select", u"Cust2Select"})
        EXPECT_TRUE(Control<QCheckBox>(QString::fromUtf16(select))->isHidden());
}

// One row of the switch table. The page flags efficiencyPage and customPage expect true for a
// shown page, while every other flag expects true for a hidden control.
struct TSwitchCase
{
    const char *label;
    TFeatureSwitches disabled;
    bool l3Hidden;
    bool driveHidden;
    bool flowHidden;
    bool efficiencyPage;
    bool customPage;
    bool logoHidden;
};

TEST_F(MultipLayoutTest, FeatureSwitchesHidePagesAndPanels)
{
    // Read each row against TSwitchCase: e.g. "nothing to set" disables the drive efficiency and
    // the three curve features, hiding the drive and flow panels and the Efficiency Setup page
    // while Custom Efficiency stays; "only valves" disables Fan and changes none of the checked
    // controls.
    const TSwitchCase cases[] = {
        {"none disabled", TFeatureSwitches::FromList({}), false, false, false, true, true, false},
        {"run time", RunTimeSwitches, true, false, false, true, false, true},
        {"no curves",
         TFeatureSwitches::FromList(
             {TFeature::InletVane, TFeature::OutletDamper, TFeature::ThrottlingValve}),
         false, false, true, true, true, false},
        {"nothing to set",
         TFeatureSwitches::FromList({TFeature::DriveEfficiency, TFeature::InletVane,
                                     TFeature::OutletDamper, TFeature::ThrottlingValve}),
         false, true, true, false, true, false},
        {"no flow control", TFeatureSwitches::FromList({TFeature::FlowControlChoice}), false, false,
         true, true, false, false},
        {"only valves", TFeatureSwitches::FromList({TFeature::Fan}), false, false, false, true,
         true, false},
    };
    for (const TSwitchCase &c : cases) {
        // The row's switches are installed globally before the window is built, so construction
        // sees them.
        CreateWindow(c.disabled);
        EXPECT_EQ(Control<QWidget>(QStringLiteral("L3"))->isHidden(), c.l3Hidden) << c.label;
        EXPECT_EQ(Control<QWidget>(QStringLiteral("pnlEffcSetp_Drive"))->isHidden(), c.driveHidden)
            << c.label;
        EXPECT_EQ(Control<QWidget>(QStringLiteral("pnlEffcSetp_Flow"))->isHidden(), c.flowHidden)
            << c.label;
        EXPECT_EQ(window->IsPageVisible(TMultipPage::EfficiencySetup), c.efficiencyPage) << c.label;
        EXPECT_EQ(window->IsPageVisible(TMultipPage::CustomEfficiency), c.customPage) << c.label;
        EXPECT_EQ(Control<QWidget>(QStringLiteral("pnlCustLogo"))->isHidden(), c.logoHidden)
            << c.label;
        // Whatever is disabled, Preferences stays visible and is the page the window starts on.
        EXPECT_TRUE(window->IsPageVisible(TMultipPage::Preferences)) << c.label;
        EXPECT_EQ(window->CurrentPage(), TMultipPage::Preferences) << c.label;
        // Releases binding and window before the next row builds new ones.
        DestroyWindow();
    }
}

TEST_F(MultipLayoutTest, SwitchesHideSingleEfficiencyPanels)
{
    // The braced list takes the initializer_list overload, disabling just that feature: only its
    // own panel goes.
    CreateWindow({TFeature::InletVane});
    EXPECT_TRUE(Control<QWidget>(QStringLiteral("pnlEffcSetp_InletVane"))->isHidden());
    EXPECT_FALSE(Control<QWidget>(QStringLiteral("pnlEffcSetp_Damper"))->isHidden());
    EXPECT_FALSE(Control<QWidget>(QStringLiteral("pnlEffcSetp_Valve"))->isHidden());
    DestroyWindow();
    CreateWindow({TFeature::Pump});
    EXPECT_TRUE(Control<QWidget>(QStringLiteral("pnlEffcSetp_Valve"))->isHidden());
    EXPECT_FALSE(Control<QWidget>(QStringLiteral("pnlEffcSetp_Damper"))->isHidden());
}

TEST_F(MultipLayoutTest, PageSteppingSkipsHiddenPages)
{
    // Under the run-time set the Custom Efficiency page is hidden, which the stepping below relies
    // on.
    CreateWindow(RunTimeSwitches);
    Open(TMultipPage::EfficiencySetup, false);
    EXPECT_EQ(window->CurrentPage(), TMultipPage::EfficiencySetup);
    // Next Page skips the hidden Custom Efficiency page and lands on Carbon Footprint; Go Back
    // skips it the other way.
    Click(QStringLiteral("bibNextPage"));
    EXPECT_EQ(window->CurrentPage(), TMultipPage::CarbonFootprint);
    Click(QStringLiteral("bibGoBack"));
    EXPECT_EQ(window->CurrentPage(), TMultipPage::EfficiencySetup);
    // Selecting a hidden page is refused and leaves the current page unchanged.
    EXPECT_FALSE(window->SelectPage(TMultipPage::CustomEfficiency));
    EXPECT_EQ(window->CurrentPage(), TMultipPage::EfficiencySetup);
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipLayoutTest, ProjectSettingsMarksFollowTheProject)
{
    CreateWindow({});
    Open(TMultipPage::Preferences, true);
    // With the fresh project from SetUp the mark label stays hidden and headings carry no style
    // sheet.
    EXPECT_FALSE(Control<QLabel>(QStringLiteral("lblActvProjSett"))->isVisible());
    EXPECT_TRUE(Control<QGroupBox>(QStringLiteral("grpCurrency"))->styleSheet().isEmpty());
    Click(QStringLiteral("bibCancel"));

    // Flags the active project; the window is opened again so it shows the marks for it.
    ActiveProject().ProjectSettingsActive = true;
    Open(TMultipPage::Preferences, true);
    auto *label = Control<QLabel>(QStringLiteral("lblActvProjSett"));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), TMultip::ProjectSettingsColor());
    // QColor::name gives the "#rrggbb" form, which each heading's style sheet is expected to
    // contain.
    const QString red = TMultip::ProjectSettingsColor().name();
    for (const char16_t *heading :
         {u"grpCarbonEmissions", u"pnlCustEffc_Ctrl1", u"pnlCustEffc_Ctrl2", u"pnlEffcSetp_Drive",
          u"pnlEffcSetp_Damper", u"pnlEffcSetp_InletVane", u"pnlEffcSetp_Valve", u"grpCurrency",
          u"grpPowerUnits", u"grpUnits"})
        EXPECT_TRUE(Control<QGroupBox>(QString::fromUtf16(heading))->styleSheet().contains(red));
    // The flow panel is left out of the marking and keeps an empty style sheet.
    EXPECT_TRUE(Control<QGroupBox>(QStringLiteral("pnlEffcSetp_Flow"))->styleSheet().isEmpty());
    // The controls under a red heading keep their own colour.
    EXPECT_NE(Control<QWidget>(QStringLiteral("Cur001"))->palette().color(QPalette::WindowText),
              TMultip::ProjectSettingsColor());
    Click(QStringLiteral("bibCancel"));
}

TEST_F(MultipLayoutTest, UseProxyServerAsksForTheProxyWindow)
{
    CreateWindow({});
    QSignalSpy requested(window.get(), &TMultip::ProxyServerRequested);
    // Emits the label's link signal directly, as a click on the link would, with the link target
    // "proxy".
    Q_EMIT Control<QLabel>(QStringLiteral("Url"))->linkActivated(QStringLiteral("proxy"));
    EXPECT_EQ(requested.count(), 1);
}

TEST_F(MultipLayoutTest, OpensCentredOnTheScreenNotOnItsOwner)
{
    CreateWindow({});
    QWidget owner;
    // A small owner at the origin, so being centred on it and being centred on the screen give
    // clearly different positions.
    owner.setGeometry(0, 0, 120, 90);
    owner.show();
    // Passing the window's own flags keeps it a separate top-level window; the one-argument
    // setParent would reset its flags and embed it in the owner.
    window->setParent(&owner, window->windowFlags());
    Open(TMultipPage::Preferences, false);
    const QRect screen = window->screen()->availableGeometry();
    // A tolerance of 1 allows for halving an odd width or height when the centre is computed.
    EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 1)
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    window->hide();
    // The fixture owns the window; the owner must not delete it.
    window->setParent(nullptr);
}
} // namespace

/*
 * Checks the main workspace window built by TFanForm: the captions and hints of its named buttons,
 * the order and captions of its step and chart tabs, the width it asks for, the geometry it keeps
 * between showings, and which Go Back button Escape presses. Each test gets a fresh form from the
 * fixture. The later tests show the form and wait until it is exposed, because screen geometry and
 * key clicks need a window on screen.
 */
#include "workspace/window/FanForm.h"

#include "common/TestEnvironment.h"
#include "workspace/model/WorkspaceTexts.h"

#include <QAbstractButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture that owns one TFanForm per test and looks up its controls by object name.
class FanFormTest : public ::testing::Test
{
protected:
    // Looks a child up by type and object name. A missing control is recorded as a non-fatal
    // failure that names it, and null is returned so the caller can skip it or stop.
    template <typename T> T *Control(const char16_t *name)
    {
        auto *control = form.findChild<T *>(QString::fromUtf16(name));
        EXPECT_NE(control, nullptr) << QString::fromUtf16(name).toStdString();
        return control;
    }

    // Built before each test body and destroyed after it, so state left by one test never reaches
    // the next.
    TFanForm form;
};

TEST_F(FanFormTest, ButtonsCarryTheirNamesCaptionsAndHints)
{
    struct TCase
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *hint;
    };
    // An empty hint means the button must have no tooltip at all. Several buttons share the
    // caption "&Go Back" and differ only in name and hint.
    const TCase cases[] = {
        {u"BitBtn22", u"&Start Project", u"Proceed to Step 1."},
        {u"BitBtn4", u"&Help", u""},
        {u"BitBtn23", u"&Main Menu", u"Go back to the main menu"},
        {u"GoBack", u"&Go Back", u"Go back one step"},
        {u"Continue", u"&Continue", u"Continue to next step!"},
        {u"CloseButton", u"&Close", u"Close active project"},
        {u"bibAddSystem", u"&Add System", u"Add this system to the active project"},
        {u"AddSystemGoBack", u"&Go Back", u"Go back to the previous screen"},
        {u"bibUpdateSystem", u"&Update System", u"Apply changes to system"},
        {u"BitBtn11", u"&Go Back", u"Go back to the previous screen / Cancel changes"},
        {u"HelpButton", u"&Help", u"Get Help!"},
        {u"CalculatorButton", u"Ca&lculator", u"Use calculator"},
        {u"BitBtn5", u"&Go Back", u""},
        {u"SpeedButton36", u"&Print Page", u"Print graph"},
        {u"BitBtn1", u"&Go Back", u""},
        {u"BitBtn7", u"&Print Page", u"Print graph"},
    };
    for (const TCase &c : cases) {
        auto *button = Control<QAbstractButton>(c.name);
        // The lookup has already recorded the failure, so skipping only keeps the loop from
        // reading through null.
        if (button == nullptr)
            continue;
        EXPECT_EQ(button->text(), QString::fromUtf16(c.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf16(c.hint));
    }
    // The close button carries its caption and hint but starts hidden.
    EXPECT_TRUE(Control<QAbstractButton>(u"CloseButton")->isHidden());
}

TEST_F(FanFormTest, StepsAndChartSheetsInTheirOrder)
{
    const QTabWidget *steps = form.Steps();
    // Fatal here because the loop below reads five tabs by index.
    ASSERT_EQ(steps->count(), 5);
    const char16_t *captions[] = {u"Step 1. Customer Information", u"Step 2. Utility Information",
                                  u"Step 3. Define System", u"Step 4. Energy Estimation",
                                  u"Step 5. Final Report"};
    for (int i = 0; i < 5; ++i) {
        // StepPage counts from 1 and tab indices from 0, so step i+1 is tab i.
        EXPECT_EQ(form.StepPage(i + 1)->objectName(), QStringLiteral("Step%1").arg(i + 1));
        EXPECT_EQ(steps->tabText(i), QString::fromUtf16(captions[i]));
    }
    // The system chart sheets number six, and the annual CO2 sheet is the last one, at index 5.
    EXPECT_EQ(form.SystemCharts()->count(), 6);
    EXPECT_EQ(form.SystemCharts()->widget(5)->objectName(),
              QStringLiteral("tasGrph_Syst_AnnuCo2Emis"));
    ASSERT_EQ(form.ProjectCharts()->count(), 1);
    EXPECT_EQ(form.ProjectCharts()->tabText(0), QStringLiteral("Payback"));
}

// The window asks for the width that the longer step captions of a multi-system project
// need, whichever project it shows, and opens again where and as large as it was last.
TEST_F(FanFormTest, OpensWhereAndAsLargeAsItWasLast)
{
    // The hint is taken once, with the captions the form was built with. Every later pass must ask
    // for this same width.
    const int wanted = form.sizeHint().width();
    EXPECT_GE(wanted, TFanForm::DesignWidth);
    // Both caption sets are written into the tabs and fitted. The width hint must not change
    // between the single- and multi-system captions.
    for (const bool multi : {true, false}) {
        for (int step = 1; step <= 5; ++step)
            form.Steps()->setTabText(step - 1, StepTabCaption(step, multi));
        form.FitStepCaptions();
        EXPECT_EQ(form.sizeHint().width(), wanted) << "multi " << multi;
        if (multi) {
            // Only the multi-system captions are checked against the tab bar's own width hint.
            EXPECT_GE(wanted, form.Steps()->tabBar()->sizeHint().width());
        }
    }

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    // The offsets and the three-quarter size make it unlikely that the chosen rectangle matches a
    // default placement by chance.
    const QRect chosen(available.left() + 37, available.top() + 21, available.width() * 3 / 4,
                       available.height() * 3 / 4);
    form.setGeometry(chosen);
    // Hiding the window, rewriting the captions and fitting them again between the two showings
    // must not move or resize it.
    form.hide();
    for (int step = 1; step <= 5; ++step)
        form.Steps()->setTabText(step - 1, StepTabCaption(step, true));
    form.FitStepCaptions();
    form.show();
    EXPECT_EQ(form.geometry(), chosen);
    form.hide();
}

// Esc is the Go Back of whichever bar is shown; with none shown it does nothing.
TEST_F(FanFormTest, EscapeClicksTheGoBackOfTheShownBar)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct TCase
    {
        int top;
        int bar;
        const char16_t *expected;
    };
    // top selects the page of TopView and bar the page of ButtonBars. Each pair names the button
    // that Escape must click there.
    const TCase cases[] = {
        {0, 0, u"BitBtn23"},
        {1, 0, u"GoBack"},
        {1, 1, u"AddSystemGoBack"},
        {1, 2, u"BitBtn11"},
    };
    for (const TCase &c : cases) {
        form.TopView()->setCurrentIndex(c.top);
        form.ButtonBars()->setCurrentIndex(c.bar);
        auto *expected = Control<QAbstractButton>(c.expected);
        int clicks = 0;
        // A temporary connection counts clicks on the expected button only. The disconnect keeps a
        // button from an earlier case from counting presses made in later cases.
        const auto connection =
            QObject::connect(expected, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        QTest::keyClick(&form, Qt::Key_Escape);
        QObject::disconnect(connection);
        EXPECT_EQ(clicks, 1) << QString::fromUtf16(c.expected).toStdString();
        // Escape acts through the button and must not close the window itself.
        EXPECT_TRUE(form.isVisible());
    }
    form.TopView()->setCurrentIndex(1);
    // With work view page 1 shown on top page 1, the form offers no Escape button, and a further
    // Escape must leave the window open.
    form.WorkView()->setCurrentIndex(1);
    EXPECT_EQ(form.EscapeButton(), nullptr);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
}

} // namespace

/*
 * Checks the automatic-update choice window: its texts, the preselected manual choice, and that
 * closing by button or by Escape records the radio choice in the fixture's settings store. One
 * test also checks that the first-run flag is cleared as soon as the window is shown, before any
 * choice is made.
 */
#include "update/AutoUpdateSelection.h"

#include "common/TestEnvironment.h"
#include "project/Reg.h"
#include "update/UpdateSettings.h"
#include "update/UpdateStoreFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class AutoUpdateSelection : public UpdateStoreFixture
{
protected:
    QRadioButton *Radio(const char *name)
    {
        return window.findChild<QRadioButton *>(QLatin1StringView(name));
    }
    QPushButton *CloseB() { return window.findChild<QPushButton *>(QStringLiteral("CloseB")); }

    // A member, so each test gets a new window over the store the fixture prepares.
    TAutoUpdateSelection window{nullptr};
};

TEST_F(AutoUpdateSelection, TextsAndFirstChoice)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Automatic Updates"));
    EXPECT_EQ(Radio("R1")->text(),
              QStringLiteral("Yes, I would like to enable the automatic update notification."));
    EXPECT_EQ(Radio("R2")->text(),
              QStringLiteral("No, I would like to check for updates manually. (See info below)"));
    EXPECT_FALSE(Radio("R1")->isChecked());
    EXPECT_TRUE(Radio("R2")->isChecked());
    EXPECT_EQ(CloseB()->text(), QStringLiteral("&Close"));
    EXPECT_EQ(CloseB()->toolTip(), QStringLiteral("Close user information screen"));
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("Url"))
                    ->text()
                    .contains(QStringLiteral("Use Proxy Server")));
    // With no close button in the title bar, the window is left through CloseB or Escape.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(AutoUpdateSelection, ShownOnceAndTheDefaultChoiceLeavesTheCheckOff)
{
    TReg reg;
    ASSERT_TRUE(ReadFirstRun(reg));
    window.show();
    EXPECT_FALSE(ReadFirstRun(reg)); // showing it is enough
    EXPECT_FALSE(window.AutomaticUpdateCheck());
    QTest::mouseClick(CloseB(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.AutomaticUpdateCheck());
    // Closing writes the L50 value under PROGRAM even when the choice leaves the check off.
    EXPECT_TRUE(reg.ValueExists(u"PROGRAM", u"L50"));
    EXPECT_FALSE(ReadAutomaticCheck(reg));
    EXPECT_FALSE(ReadFirstRun(reg));
}

TEST_F(AutoUpdateSelection, ChoosingTheNotificationTurnsTheCheckOn)
{
    window.show();
    Radio("R1")->setChecked(true);
    QTest::mouseClick(CloseB(), Qt::LeftButton);
    EXPECT_TRUE(window.AutomaticUpdateCheck());
    EXPECT_TRUE(ReadAutomaticCheck(TReg()));
}

TEST_F(AutoUpdateSelection, EscapeClosesLikeTheCloseButton)
{
    window.show();
    Radio("R1")->setChecked(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.AutomaticUpdateCheck());
    EXPECT_TRUE(ReadAutomaticCheck(TReg()));
}

} // namespace

/*
 * Tests the link label: its default underline, colour and minimum width, a colour and cursor swap
 * on hover that leaving undoes, and clicks. A click emits Clicked when no URL is set, and opens
 * the URL through the desktop shell once one is. The fixture installs a recording desktop shell
 * for each test and puts the previous one back afterwards.
 */
#include "app/Link.h"

#include "RecordingDesktopShell.h"
#include "app/DesktopShell.h"
#include "common/TestEnvironment.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LinkTest : public ::testing::Test
{
protected:
    // The previous shell is kept so that TearDown can restore it, and no test leaves the recording
    // shell installed.
    void SetUp() override { previous_ = SetDesktopShell(&shell); }
    void TearDown() override { SetDesktopShell(previous_); }

    TRecordingDesktopShell shell;

private:
    IDesktopShell *previous_ = nullptr;
};

TEST_F(LinkTest, UnderlinedBlueAtLeastFiftyWide)
{
    TLink link(QStringLiteral("Product Literature"));
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.FontColor(), QColor(Qt::blue));
    EXPECT_GE(link.minimumWidth(), TLink::DefaultWidth);
}

TEST_F(LinkTest, HoverSwitchesColourAndCursorAndLeaveRestoresThem)
{
    TLink link(QStringLiteral("www.corvane.com"));
    link.SetFontColor(Qt::darkGreen);
    link.SetHoverColor(Qt::magenta);
    link.setCursor(Qt::IBeamCursor);

    // Enter and leave are sent directly as events, so no real pointer movement is needed.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&link, &enter);
    EXPECT_EQ(link.FontColor(), QColor(Qt::magenta));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_EQ(link.FontColor(), QColor(Qt::darkGreen));
    EXPECT_EQ(link.cursor().shape(), Qt::IBeamCursor);
}

TEST_F(LinkTest, ClickOpensTheUrlOrReportsTheClick)
{
    TLink link(QStringLiteral("Visit"));
    // Sized so that the default click point, the widget's centre, lands inside it.
    link.resize(100, 20);
    QSignalSpy clicked(&link, &TLink::Clicked);

    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(shell.Opened.isEmpty());

    link.SetURL(QStringLiteral("https://www.corvane.com"));
    QTest::mouseClick(&link, Qt::LeftButton);
    // With a URL set, the click opens it instead of emitting Clicked, so the count stays at 1.
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(shell.Opened, QStringList{QStringLiteral("https://www.corvane.com")});
}

} // namespace

/*
 * Checks the window-fitting rule in two ways. First, a table of pure geometry cases goes to
 * FitWindowGeometry. Second, real widgets are placed by FitToScreenOnShow when they are shown.
 * Each table case gives the wanted client size, the smallest allowed size, the frame margins
 * around the client, the point to centre on and the screen's available area. It expects the client
 * rectangle that results. The widget tests check that an oversized main window ends up filling the
 * available area exactly, and that a dialog lands centred on its owner.
 */
#include "widgets/ScreenFit.h"

#include "common/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

// gtest uses this overload to print a QRect in a failure message as "x,y wxh" instead of raw
// bytes.
inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

// Same for QSize, printed as "wxh".
inline void PrintTo(const QSize &size, std::ostream *os)
{
    *os << size.width() << 'x' << size.height();
}

namespace {

TEST(FitWindowGeometry, WindowsStayWhollyOnTheAvailableArea)
{
    // Each expected rectangle is the client area, with the frame outside it. For "fits: centred"
    // the corner is 700-500 = 200 and 500-350 = 150. For "the frame counts", margins 4,24,4,4 on a
    // 700x500 area leave 692x472 placed at 4,24, so the frame's corner sits at 0,0. For the
    // right-edge case the frame's right edge is 998+400+2 = 1400 and its bottom 698+300+2 = 1000,
    // exactly the area's far corner.
    const struct
    {
        const char *situation;
        QSize wanted;
        QSize minimum;
        QMargins frame;
        QPoint centre;
        QRect available;
        QRect expected;
    } cases[] = {
        {"fits: centred",
         {1000, 700},
         {100, 100},
         {},
         {700, 500},
         {0, 0, 1400, 1000},
         {200, 150, 1000, 700}},
        {"double scale: shrinks to the screen",
         {1000, 700},
         {100, 100},
         {},
         {350, 250},
         {0, 0, 700, 500},
         {0, 0, 700, 500}},
        {"the frame counts",
         {1000, 700},
         {100, 100},
         {4, 24, 4, 4},
         {350, 250},
         {0, 0, 700, 500},
         {4, 24, 692, 472}},
        {"a panel above: below it",
         {600, 500},
         {100, 100},
         {},
         {700, 200},
         {0, 40, 1400, 960},
         {400, 40, 600, 500}},
        {"centred on a parent near the right edge",
         {400, 300},
         {100, 100},
         {2, 20, 2, 2},
         {1350, 900},
         {0, 0, 1400, 1000},
         {998, 698, 400, 300}},
        {"centred on a parent off the top-left",
         {400, 300},
         {100, 100},
         {},
         {-150, -100},
         {0, 0, 1400, 1000},
         {0, 0, 400, 300}},
        {"too large to shrink: the top-left corner stays visible",
         {900, 700},
         {800, 600},
         {3, 20, 3, 3},
         {350, 250},
         {0, 0, 700, 500},
         {3, 20, 800, 600}},
        {"a second screen left of the first",
         {1000, 900},
         {100, 100},
         {},
         {-640, 512},
         {-1280, 0, 1280, 1024},
         {-1140, 62, 1000, 900}},
    };
    for (const auto &c : cases) {
        // All cases share one expectation, so each failure is tagged with its case's name.
        SCOPED_TRACE(c.situation);
        EXPECT_EQ(FitWindowGeometry(c.wanted, c.minimum, c.frame, c.centre, c.available),
                  c.expected);
    }
}

TEST(FitToScreen, OversizedWindowIsShrunkOntoTheScreenWhenShown)
{
    QMainWindow window;
    FitToScreenOnShow(window, TCentreOn::Screen);
    const QRect available = window.screen()->availableGeometry();
    // Twice the available size, moved 300,200 past the top-left, so both size and position must be
    // corrected on show.
    window.resize(available.size() * 2);
    window.move(available.topLeft() - QPoint(300, 200));
    window.show();
    // frameGeometry includes the window decorations, so the whole window, frame and all, must fit.
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(window.frameGeometry().size(), available.size());
}

TEST(FitToScreen, DialogIsCentredOnItsParentWindow)
{
    QMainWindow owner;
    const QRect available = owner.screen()->availableGeometry();
    // The owner covers a quarter of the screen near its top-left, so its centre differs from the
    // screen's.
    owner.setGeometry(available.left() + 10, available.top() + 10, available.width() / 2,
                      available.height() / 2);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(120, 80);
    FitToScreenOnShow(dialog, TCentreOn::Parent);
    dialog.show();
    // The two centres may differ by at most two pixels, counted across both axes together.
    EXPECT_LE((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
              2);
}

} // namespace

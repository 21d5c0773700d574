/*
 * Checks the tab-stepping helpers against a tab widget with hidden tabs. Stepping forward or back
 * moves to the nearest visible tab and stops at either end without wrapping. Selecting a given
 * index succeeds only for a visible tab within range. SelectNextVisibleTab and SelectTabIfVisible
 * also accept a null tab widget.
 */
#include "widgets/TabStepping.h"

#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Five pages; the tabs of pages 1 and 3 are hidden, as switches hide setup pages.
class TabSteppingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            pages.addTab(new QWidget, QString::number(i));
        pages.setTabVisible(1, false);
        pages.setTabVisible(3, false);
        // Every test starts on page 0, which is visible.
        pages.setCurrentIndex(0);
    }

    QTabWidget pages;
};

TEST_F(TabSteppingTest, NextAndPreviousSkipHiddenTabs)
{
    // From 0 the hidden tab 1 is passed over to reach 2; from 2, hidden tab 3 is passed over to
    // reach 4.
    SelectNextVisibleTab(&pages);
    EXPECT_EQ(pages.currentIndex(), 2);
    SelectNextVisibleTab(&pages);
    EXPECT_EQ(pages.currentIndex(), 4);
    SelectPreviousVisibleTab(&pages);
    EXPECT_EQ(pages.currentIndex(), 2);
    SelectPreviousVisibleTab(&pages);
    EXPECT_EQ(pages.currentIndex(), 0);
}

TEST_F(TabSteppingTest, NothingBeyondTheEnds)
{
    // Nothing lies before page 0, so the index stays.
    SelectPreviousVisibleTab(&pages);
    EXPECT_EQ(pages.currentIndex(), 0);
    pages.setCurrentIndex(4);
    SelectNextVisibleTab(&pages);
    EXPECT_EQ(pages.currentIndex(), 4);
    // With 4 hidden too, 2 is the last visible tab, so stepping forward from it stays put.
    pages.setTabVisible(4, false);
    pages.setCurrentIndex(2);
    SelectNextVisibleTab(&pages);
    EXPECT_EQ(pages.currentIndex(), 2);
    // Only checks that a null widget does not crash.
    SelectNextVisibleTab(nullptr);
}

TEST_F(TabSteppingTest, SelectTabIfVisible)
{
    // A hidden tab is refused and the current index stays at 0.
    EXPECT_FALSE(SelectTabIfVisible(&pages, 3));
    EXPECT_EQ(pages.currentIndex(), 0);
    // 5 is one past the last index.
    EXPECT_FALSE(SelectTabIfVisible(&pages, 5));
    EXPECT_FALSE(SelectTabIfVisible(&pages, -1));
    EXPECT_FALSE(SelectTabIfVisible(nullptr, 0));
    EXPECT_TRUE(SelectTabIfVisible(&pages, 4));
    EXPECT_EQ(pages.currentIndex(), 4);
}
} // namespace

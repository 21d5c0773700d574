/*
 * Tests that MakeEditDisplayOnly turns a line edit into a read-only, frameless field without tab
 * focus or tooltip, painted like its parent, and returns true only the first time. Also tests that
 * SetEditsText fills only line edits that are direct children of a panel.
 */
#include "widgets/EditHelpers.h"

#include "common/TestEnvironment.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
TEST(MakeEditDisplayOnlyTest, TurnsAnEditIntoADisplayFieldOnce)
{
    QWidget panel;
    auto *edit = new QLineEdit(&panel);
    edit->setToolTip(QStringLiteral("Type here"));
    ASSERT_TRUE(MakeEditDisplayOnly(edit));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->hasFrame());
    EXPECT_TRUE(edit->toolTip().isEmpty());
    EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);
    // The edit's base colour must equal the panel's background colour, so the field blends into
    // the panel.
    EXPECT_EQ(edit->palette().color(QPalette::Base), panel.palette().color(panel.backgroundRole()));

    EXPECT_FALSE(MakeEditDisplayOnly(edit));
    EXPECT_FALSE(MakeEditDisplayOnly(nullptr));
}

TEST(SetEditsTextTest, OnlyEditsDirectlyOnThePanel)
{
    QWidget panel;
    auto *first = new QLineEdit(&panel);
    auto *second = new QLineEdit(&panel);
    auto *group = new QGroupBox(&panel);
    auto *nested = new QLineEdit(QStringLiteral("keep"), group);
    SetEditsText(&panel, QStringLiteral("0"));
    EXPECT_EQ(first->text(), QStringLiteral("0"));
    EXPECT_EQ(second->text(), QStringLiteral("0"));
    EXPECT_EQ(nested->text(), QStringLiteral("keep"));
    SetEditsText(nullptr, QStringLiteral("0"));
}
} // namespace

/*
 * Tests the coded-list helpers, which keep an integer code as each combo box entry's item data.
 * The helpers look entries up by index or by code. Absent lists, out-of-range indexes and entries
 * without a code fall back to defaults.
 */
#include "widgets/CodedList.h"

#include "common/TestEnvironment.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// The flow controls of a pump: codes that are not the entry positions.
class CodedListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Codes 3, 4, 5, 4 sit at indexes 0 to 3. Code 4 appears twice, so IndexOfCode(4) must
        // give 1, the first match, not 3.
        AddCodedItem(&list, QStringLiteral("Throttling Valve"), 3);
        AddCodedItem(&list, QStringLiteral("None (Across-the-Line)"), 4);
        AddCodedItem(&list, QStringLiteral("Custom 1"), 5);
        AddCodedItem(&list, QStringLiteral("Custom 2"), 4);
    }

    QComboBox list;
};

TEST_F(CodedListTest, CodesAreItemDataAndMinusOneIsNeverAdded)
{
    // Neither call adds an entry: NoCode is refused and a null list is ignored, so the count stays
    // 4.
    AddCodedItem(&list, QStringLiteral("Nothing"), NoCode);
    AddCodedItem(nullptr, QStringLiteral("Nowhere"), 1);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemData(1).toInt(), 4);
    EXPECT_EQ(ItemCode(&list, 2, 99), 5);
}

TEST_F(CodedListTest, ItemCodeOutsideTheEntriesIsZeroWhateverTheDefault)
{
    // Indexes -1 and 4 fall outside the four entries and give 0, not the default 7.
    EXPECT_EQ(ItemCode(&list, -1, 7), 0);
    EXPECT_EQ(ItemCode(&list, 4, 7), 0);
    EXPECT_EQ(ItemCode(nullptr, 0, 7), 0);
}

TEST_F(CodedListTest, EntryWithoutCodeGivesTheDefault)
{
    list.addItem(QStringLiteral("Plain entry"));
    list.addItem(QStringLiteral("Explicit no code"), NoCode);
    // Entry 4 has no item data and entry 5 carries NoCode, so each returns the default passed in.
    EXPECT_EQ(ItemCode(&list, 4, 7), 7);
    EXPECT_EQ(ItemCode(&list, 5, 8), 8);
    EXPECT_EQ(IndexOfCode(&list, 7), -1);
}

TEST_F(CodedListTest, SelectedCodeOfAbsentListIsTheDefaultWithoutSelectionZero)
{
    EXPECT_EQ(SelectedCode(nullptr, 9), 9);
    // With no current index the result is 0 rather than the default, as with ItemCode outside the
    // entries.
    list.setCurrentIndex(-1);
    EXPECT_EQ(SelectedCode(&list, 9), 0);
    list.setCurrentIndex(2);
    EXPECT_EQ(SelectedCode(&list, 9), 5);
}

TEST_F(CodedListTest, IndexOfCodeFindsTheFirstEntry)
{
    struct TCase
    {
        int code;
        int index;
    };
    for (const TCase c : {TCase{3, 0}, TCase{4, 1}, TCase{5, 2}, TCase{0, -1}, TCase{NoCode, -1}})
        EXPECT_EQ(IndexOfCode(&list, c.code), c.index) << "code " << c.code;
    EXPECT_EQ(IndexOfCode(nullptr, 3), -1);
    QComboBox empty;
    EXPECT_EQ(IndexOfCode(&empty, 0), -1);
}

TEST_F(CodedListTest, SelectIgnoresInvalidIndexesAndCodes)
{
    SelectCode(&list, 5);
    EXPECT_EQ(list.currentIndex(), 2);
    // Out-of-range indexes, the unused code 8 and NoCode all leave the selection at index 2.
    SelectIndex(&list, 4);
    SelectIndex(&list, -1);
    SelectCode(&list, 8);
    SelectCode(&list, NoCode);
    EXPECT_EQ(list.currentIndex(), 2);
    SelectCode(&list, 4);
    EXPECT_EQ(list.currentIndex(), 1);
    SelectIndex(nullptr, 0);
}

TEST_F(CodedListTest, TextsByIndexAndCode)
{
    const QString fallback = QStringLiteral("?");
    EXPECT_EQ(ItemText(&list, 1, fallback), QStringLiteral("None (Across-the-Line)"));
    EXPECT_EQ(ItemText(&list, 4, fallback), fallback);
    EXPECT_EQ(ItemText(nullptr, 0, fallback), fallback);
    EXPECT_EQ(TextOfCode(&list, 5, fallback), QStringLiteral("Custom 1"));
    EXPECT_EQ(TextOfCode(&list, 6, fallback), fallback);
}

TEST_F(CodedListTest, RenamingKeepsTheSelection)
{
    list.setCurrentIndex(2);
    // Renaming code 5 changes the text at index 2 only. The calls at index 9 and with NoCode must
    // change nothing.
    SetTextOfCode(&list, 5, QStringLiteral("Pre-rotation Vanes"));
    SetItemText(&list, 0, QStringLiteral("Valve"));
    SetItemText(&list, 9, QStringLiteral("Nothing"));
    SetTextOfCode(&list, NoCode, QStringLiteral("Nothing"));
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(list.currentText(), QStringLiteral("Pre-rotation Vanes"));
    EXPECT_EQ(list.itemText(0), QStringLiteral("Valve"));
    EXPECT_EQ(list.itemData(2).toInt(), 5);
}

TEST(SelectIndexInAllTest, DirectListsOnlyUnlessRecursive)
{
    QWidget panel;
    auto *outer = new QComboBox(&panel);
    auto *group = new QGroupBox(&panel);
    auto *inner = new QComboBox(group);
    auto *shortList = new QComboBox(&panel);
    for (QComboBox *list : {outer, inner}) {
        for (int code = 0; code < 3; ++code)
            AddCodedItem(list, QString::number(code), code);
        list->setCurrentIndex(0);
    }
    AddCodedItem(shortList, QStringLiteral("only"), 0);

    // Without recursion only direct children of panel change. inner sits inside the group box, and
    // shortList has no index 2, so both stay at 0.
    SelectIndexInAll(&panel, false, 2);
    EXPECT_EQ(outer->currentIndex(), 2);
    EXPECT_EQ(inner->currentIndex(), 0);
    EXPECT_EQ(shortList->currentIndex(), 0);

    SelectIndexInAll(&panel, true, 1);
    EXPECT_EQ(outer->currentIndex(), 1);
    EXPECT_EQ(inner->currentIndex(), 1);

    // -1 is ignored, so outer keeps index 1, and a null panel is accepted without effect.
    SelectIndexInAll(&panel, true, -1);
    EXPECT_EQ(outer->currentIndex(), 1);
    SelectIndexInAll(nullptr, true, 0);
}
} // namespace

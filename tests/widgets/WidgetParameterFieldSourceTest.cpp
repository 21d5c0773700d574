/*
 * Checks that TWidgetParameterFieldSource finds fields by object name anywhere under a root
 * widget. Each line edit is wrapped in an IParameterField that reads and writes the edit's text in
 * both directions. A lookup reports whether a widget of that name exists separately from whether
 * it is an edit, so callers can tell a non-edit control from a missing name. Repeated lookups and
 * FieldOf hand back the same wrapper, and a wrapper outlives its edit.
 */
#include "widgets/WidgetParameterFieldSource.h"

#include "common/TestEnvironment.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
class WidgetParameterFieldSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The edit sits inside a group box rather than directly on the window, so the search must
        // go below the first level of children. All three widgets belong to window and are
        // destroyed with it.
        auto *panel = new QGroupBox(&window);
        edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("VfdE100"));
        auto *check = new QCheckBox(&window);
        check->setObjectName(QStringLiteral("DamperSelect"));
    }

    QWidget window;
    QLineEdit *edit = nullptr;
};

TEST_F(WidgetParameterFieldSourceTest, FindsNestedEditsByName)
{
    TWidgetParameterFieldSource source(&window);
    const TParameterFieldLookup found = source.FindField(QStringLiteral("VfdE100"));
    EXPECT_TRUE(found.exists);
    ASSERT_NE(found.field, nullptr);
    found.field->SetText(QStringLiteral("97.0"));
    EXPECT_EQ(edit->text(), QStringLiteral("97.0"));
    edit->setText(QStringLiteral("96.5"));
    EXPECT_EQ(found.field->Text(), QStringLiteral("96.5"));
    // FieldOf maps the widget back to the same wrapper the name lookup gave.
    EXPECT_EQ(source.FieldOf(edit), found.field);
    EXPECT_EQ(source.FindField(QStringLiteral("VfdE100")).field, found.field);
}

TEST_F(WidgetParameterFieldSourceTest, TellsOtherControlsFromMissingOnes)
{
    TWidgetParameterFieldSource source(&window);
    const TParameterFieldLookup check = source.FindField(QStringLiteral("DamperSelect"));
    EXPECT_TRUE(check.exists);
    EXPECT_EQ(check.field, nullptr);
    // "DE100" is only the tail of an existing name; a whole-name match is needed.
    const TParameterFieldLookup missing = source.FindField(QStringLiteral("DE100"));
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(missing.field, nullptr);
    // With no root widget, no name exists.
    EXPECT_FALSE(TWidgetParameterFieldSource(nullptr).FindField(QStringLiteral("VfdE100")).exists);
}

TEST_F(WidgetParameterFieldSourceTest, DeletedEditReadsEmpty)
{
    TWidgetParameterFieldSource source(&window);
    IParameterField *field = source.FindField(QStringLiteral("VfdE100")).field;
    ASSERT_NE(field, nullptr);
    // Deleting the edit leaves the wrapper in place. Reads then give an empty text, and the write
    // after it is only expected not to crash.
    delete edit;
    EXPECT_TRUE(field->Text().isEmpty());
    field->SetText(QStringLiteral("1"));
}
} // namespace

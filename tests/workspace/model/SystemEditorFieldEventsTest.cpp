#include "workspace/editor/SystemEditorFieldEvents.h"

#include "SystemEditorFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Id = ParameterId;

class SystemEditorFieldEventsTest : public SystemEditorFixture
{
protected:
    // Every numeric field of the editor: the rows of its groups and the duty cycle.
    std::vector<int> EditorIds() const
    {
        std::vector<int> ids;
        for (const TEditorGroup &group : editor.Groups()) {
            for (const TEditorRow &row : group.rows) {
                if (row.parameterId > 0)
                    ids.push_back(row.parameterId);
            }
        }
        for (int level = 1; level <= DutyCycleLevelCount; ++level) {
            ids.push_back(Id::FlowTime(level));
            ids.push_back(Id::FlowPercent(level));
        }
        return ids;
    }
};

TEST_F(SystemEditorFieldEventsTest, EveryEditorFieldIsRangeCheckedOnExit)
{
    const std::vector<int> ids = EditorIds();
    EXPECT_EQ(ids.size(), 39u);
    for (int id : ids) {
        EditorFieldEnter(editor, id);
        Type(id, QStringLiteral("99999999"));
        EditorFieldExit(editor, id);
        EXPECT_EQ(Text(id), table.FormatValue(id, table.EffectiveMaximum(id, editor.RangeInputs())))
            << id;
    }
}

// Leaving a field compares one field with what entering remembered of it: a new motor
// power or current asks for a new drive search, a new efficiency or drive cost marks the
// choice as the user's own. The other fields of a handler's family compare that same field,
// so changing them alone changes nothing.
TEST_F(SystemEditorFieldEventsTest, ExitComparesWithWhatEnterRemembered)
{
    struct TCase
    {
        int id;
        const char16_t *typed;
        bool before;
        bool after;
    };
    const TCase cases[] = {
        {Id::MotorPower, u"10", true, false},
        {Id::MotorFla, u"7", true, false},
        {Id::MotorRpm, u"1800", true, true},
        {Id::MotorEfficiency, u"90", false, true},
        {Id::DriveMotorEfficiency, u"1", false, false},
        {Id::DrivePrice, u"2000", false, true},
        {Id::MotorPrice, u"100", false, false},
        {Id::HoursPerDay, u"8", true, true},
    };
    for (const TCase &c : cases) {
        editor.SetAutoSearchChanged(c.before);
        EditorFieldEnter(editor, c.id);
        Type(c.id, QString::fromUtf16(c.typed));
        EditorFieldExit(editor, c.id);
        EXPECT_EQ(editor.AutoSearchChanged(), c.after) << c.id;
        table.PushValuesIntoFields();
    }
}

TEST_F(SystemEditorFieldEventsTest, LeavingADutyCycleFieldRefreshesTheTotal)
{
    EditorFieldEnter(editor, Id::FlowTime(2));
    Type(Id::FlowTime(2), QStringLiteral("12"));
    EditorFieldExit(editor, Id::FlowTime(2));
    EXPECT_EQ(editor.DutyCycleDisplay().total, QStringLiteral("110%"));
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace

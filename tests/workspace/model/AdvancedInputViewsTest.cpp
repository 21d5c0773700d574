// What step 2, step 3's system data and step 4 offer with each input set: the advanced set
// shows the rows of its inputs with the texts of their enabled state.
#include "engine/FeatureSwitches.h"
#include "workspace/results/ResultViews.h"
#include "workspace/results/SystemDataPage.h"
#include "workspace/utility/UtilityInfoFields.h"

#include <gtest/gtest.h>

namespace {

const QString IncentiveNote =
    QStringLiteral("Note: Does not include total project utility incentive.");

bool NoteVisible(const TFeatureSwitches &switches)
{
    for (const TResultGroup &group : SystemCalculationGroups(switches)) {
        for (const TResultRow &row : group.rows) {
            if (row.caption == IncentiveNote)
                return row.visible;
        }
    }
    ADD_FAILURE() << "no incentive note";
    return false;
}

struct TSetCase
{
    TInputSet inputs;
    bool shown;
    const char *rebateText;
    const char *driveMotorCaption; // hidden, the row keeps the bare ":" the report reads
};

class AdvancedInputViewsTest : public ::testing::TestWithParam<TSetCase>
{
};

TEST_P(AdvancedInputViewsTest, RowsAndTextsFollowTheInputSet)
{
    const TSetCase &c = GetParam();
    const TFeatureSwitches switches = TFeatureSwitches::RunTime(c.inputs);

    // Step 2: alternate rate, utility rebate, demand charge and its unit.
    const std::vector<TUtilityRowLayout> rows = UtilityRowLayouts(switches);
    for (std::size_t row = 2; row < rows.size(); ++row)
        EXPECT_EQ(rows[row].Visible, c.shown) << rows[row].Caption.toStdString();
    EXPECT_EQ(rows[3].Description.first(), QString::fromLatin1(c.rebateText));
    EXPECT_EQ(RebateIntervalVisible(switches), c.shown);

    // Step 4's note under the system's payback.
    EXPECT_EQ(NoteVisible(switches), c.shown);

    // Step 3's system data.
    const TSystemDataPage page = BuildSystemDataPage(nullptr, switches);
    for (const char *name : {"DrivMotrEffc", "MotrNumbOfTimeRwnd", "MotrEffcLostPerRwnd",
                             "UtilDmndChrgRebt", "NumbOfSyst"}) {
        const TSystemDataRow *row =
            page.Row(QStringLiteral("lblStp3_ProjMgmt_") + QString::fromLatin1(name));
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->visible, c.shown) << name;
    }
    EXPECT_EQ(page.Row(QStringLiteral("lblStp3_ProjMgmt_DrivMotrEffc"))->caption,
              QString::fromLatin1(c.driveMotorCaption));
}

INSTANTIATE_TEST_SUITE_P(
    InputSets, AdvancedInputViewsTest,
    ::testing::Values(TSetCase{TInputSet::Basic, false,
                               "Some utilities offer a one-time incentive for customers that "
                               "install a drive system.",
                               ":"},
                      TSetCase{TInputSet::Advanced, true,
                               "Some utilities offer a one-time or yearly incentive for "
                               "customers that install a drive system.",
                               "AFD Motor Eff.:"}),
    [](const ::testing::TestParamInfo<TSetCase> &info) {
        return info.param.inputs == TInputSet::Advanced ? std::string("Advanced")
                                                        : std::string("Basic");
    });

} // namespace

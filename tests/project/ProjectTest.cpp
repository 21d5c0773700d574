/*
 * Tests TProject's currency strings, its system ordering and its listener handling. The fixture
 * saves the active project's globals and type before each test and restores them afterwards. It
 * also clears the tree-order hook and sets the shared analysis's system count to zero, because the
 * tests change this process-wide state.
 */
#include "project/Project.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitProjectAnalysis();
        saved_ = ActiveProject().Globals;
        savedType_ = ActiveProject().ProjectType;
    }
    void TearDown() override
    {
        TProject &project = ActiveProject();
        project.Globals = saved_;
        project.ProjectType = savedType_;
        project.SystemTreeOrder = nullptr;
        ProjectAnalysis().SetSystemCount(0);
    }

    TProjectGlobals saved_;
    std::int32_t savedType_ = 0;
};

TEST_F(ProjectTest, CurrencyStringsFollowTheMode)
{
    struct Case
    {
        int mode;
        QString custom;
        QString symbol;
        QString subunit;
    };
    // Modes 0 to 2 ignore the custom text "X" and use a fixed symbol. Mode 3 uses the custom text
    // as the symbol and adds "/100" to it for the subunit, so an empty custom text gives just
    // "/100".
    const std::vector<Case> cases{
        {0, QStringLiteral("X"), QStringLiteral("\u20AC"), QStringLiteral("Cents")},
        {1, QStringLiteral("X"), QStringLiteral("$"), QStringLiteral("Cents")},
        {2, QStringLiteral("X"), QStringLiteral("\u00A3"), QStringLiteral("Pence")},
        {3, QStringLiteral("CHF"), QStringLiteral("CHF"), QStringLiteral("CHF/100")},
        {3, QString(), QString(), QStringLiteral("/100")},
    };
    TProject &project = ActiveProject();
    for (const Case &c : cases) {
        project.Globals.CurrencyMode = c.mode;
        project.Globals.CustomCurrency = c.custom;
        EXPECT_EQ(project.CurrencySymbol(), c.symbol) << c.mode;
        EXPECT_EQ(project.CurrencySubunit(), c.subunit) << c.mode;
    }
}

TEST_F(ProjectTest, SystemOrderFollowsTheTreeForMultiSystemProjects)
{
    TProject &project = ActiveProject();
    project.ProjectType = MultiSystemProject;
    ProjectAnalysis().SetSystemCount(3);
    // The tree gives 3, 0, 1, 2. Entry 0 is skipped, so the order is 3, 1, 2. Index 249 shows that
    // the unused tail stays at 0.
    project.SystemTreeOrder = [] { return std::vector<int>{3, 0, 1, 2}; }; // 0: a folder node
    project.BuildSystemOrder(ProjectAnalysis());
    EXPECT_EQ(project.SystemOrder[0], 3);
    EXPECT_EQ(project.SystemOrder[1], 1);
    EXPECT_EQ(project.SystemOrder[2], 2);
    EXPECT_EQ(project.SystemOrder[3], 0);
    EXPECT_EQ(project.SystemOrder[249], 0);

    // With no tree hook, the order is 1 up to the system count (here 3), followed by a 0.
    project.SystemTreeOrder = nullptr;
    project.BuildSystemOrder(ProjectAnalysis());
    EXPECT_EQ((std::vector<int>(project.SystemOrder.begin(), project.SystemOrder.begin() + 4)),
              (std::vector<int>{1, 2, 3, 0}));

    // In this mode the tree is ignored and only system 1 is listed, followed by a 0.
    project.ProjectType = -1; // not chosen counts as single-system
    project.SystemTreeOrder = [] { return std::vector<int>{3, 1, 2}; };
    project.BuildSystemOrder(ProjectAnalysis());
    EXPECT_EQ(project.SystemOrder[0], 1);
    EXPECT_EQ(project.SystemOrder[1], 0);
}

// A project over an analysis of its own (a report or a test world) orders that
// analysis's systems, whatever the process-wide one holds.
TEST_F(ProjectTest, SystemOrderCountsTheAnalysisItIsGiven)
{
    bool created = false;
    TNrxEnergyProjectAnalysis own(created);
    ASSERT_TRUE(created);
    own.SetSystemCount(2);
    // The shared analysis holds 5 systems. Getting 1, 2, 0 proves the count came from the
    // two-system analysis passed in.
    ProjectAnalysis().SetSystemCount(5);

    TProject project;
    project.ProjectType = MultiSystemProject;
    project.BuildSystemOrder(own);
    EXPECT_EQ((std::vector<int>(project.SystemOrder.begin(), project.SystemOrder.begin() + 3)),
              (std::vector<int>{1, 2, 0}));
}

TEST_F(ProjectTest, CopiesNeitherTakeNorDropTheListener)
{
    struct TCounter final : IProjectListener
    {
        void ProjectModified() override { ++modified; }
        void ProjectCurrencyChanged() override { ++currency; }
        int modified = 0;
        int currency = 0;
    };
    TCounter counter;
    TProject project;
    project.SetListener(&counter);

    // The copy starts with no listener, so its changes reach nobody and the counter stays at 0.
    TProject copy = project;
    EXPECT_EQ(copy.Listener(), nullptr);
    copy.MarkModified();
    EXPECT_EQ(counter.modified, 0);

    // Resetting the values keeps the listener, which hears the next real change only.
    project = TProject{};
    ASSERT_EQ(project.Listener(), &counter);
    project.MarkModified();
    project.MarkModified();
    project.UpdateCurrencyStrings();
    EXPECT_EQ(counter.modified, 1);
    EXPECT_EQ(counter.currency, 1);
}

} // namespace

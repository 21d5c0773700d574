/*
 * Drives TWorkspaceFlow, the step-by-step workspace, through navigation, commits and views. A fake
 * duty-cycle validator and a recording parts object take the place of the real window. The fixture
 * connects the close and step-activated signals to counters. Show and GoToStep reach a starting
 * state and then clear every recording, so each test checks only the calls its own actions cause.
 * Tests cover continuing, going back, hidden tabs, validation that holds the user on step 3, the
 * welcome panel, closing, and the add and update bars of a multi-system project.
 */
#include "workspace/model/WorkspaceFlow.h"

#include "WorkspaceModelFixture.h"
#include "workspace/utility/UtilityInfoFields.h"

#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The flow of a shown workspace with a recording window.
class WorkspaceFlowTest : public WorkspaceModelFixture
{
protected:
    WorkspaceFlowTest()
    {
        // Validator and parts are set before anything shows the workspace, since every show and
        // step change reports to them.
        flow.SetStepValidator(&validator);
        flow.SetParts(&parts);
        QObject::connect(&flow, &TWorkspaceFlow::CloseRequested, [this] { ++closeRequests; });
        QObject::connect(&flow, &TWorkspaceFlow::StepActivated,
                         [this](int step) { activated.push_back(step); });
    }

    // The project type is set before the show, because the show picks the titles, the graph button
    // and the step 3 and 4 views from it.
    void Show(int projectType, bool existing = true)
    {
        project.ProjectType = projectType;
        flow.ShowWorkspace({.ExistingProject = existing});
        parts.calls.clear();
        validator.calls.clear();
        activated.clear();
    }

    // The target must be reachable by Continue with the validator accepting. Continue on the last
    // visible step does not move, so for an unreachable target the loop would not end.
    void GoToStep(int step)
    {
        while (flow.ActiveStep() < step)
            flow.ContinueClick();
        parts.calls.clear();
        validator.calls.clear();
        activated.clear();
    }

    TFakeValidator validator;
    TRecordingParts parts;
    // Base members are constructed first, so project, analysis, parameters and store exist when
    // the flow takes them.
    TWorkspaceFlow flow{project, analysis, parameters, store, TFeatureSwitches::RunTime()};
    int closeRequests = 0;
    // Every step number sent by StepActivated, in order, so a test can see a step that was only
    // briefly active.
    std::vector<int> activated;
};

// Each Continue moves one step up to LastStep, where the bar offers Close and Continue changes
// nothing. Only CloseClick asks to close.
TEST_F(WorkspaceFlowTest, ContinueWalksTheStepsAndTheLastStepOffersCloseInstead)
{
    Show(SingleSystemProject);
    EXPECT_EQ(flow.ActiveStep(), 1);
    for (int step = 2; step <= LastStep; ++step) {
        EXPECT_EQ(flow.Views().ContinueOrClose(), TContinueOrClose::Continue) << step;
        flow.ContinueClick();
        EXPECT_EQ(flow.ActiveStep(), step);
    }
    EXPECT_EQ(flow.Views().ContinueOrClose(), TContinueOrClose::Close);

    flow.ContinueClick();
    EXPECT_EQ(flow.ActiveStep(), LastStep);
    EXPECT_EQ(closeRequests, 0);
    flow.CloseClick();
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(WorkspaceFlowTest, GoBackOnTheFirstStepClosesTheWindow)
{
    Show(SingleSystemProject);
    flow.GoBackClick();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(flow.ActiveStep(), 1);
    // The step is committed before the window goes.
    EXPECT_TRUE(parts.Called("StoreEditorIntoSystem(1)"));
}

TEST_F(WorkspaceFlowTest, GoBackReturnsOneStep)
{
    Show(SingleSystemProject);
    GoToStep(3);
    flow.GoBackClick();
    EXPECT_EQ(flow.ActiveStep(), 2);
    EXPECT_EQ(closeRequests, 0);
}

struct THiddenTabCase
{
    std::vector<int> hidden;
    int from;
    TNavigation direction;
    int expected; // 0: the window closes
};

TEST_F(WorkspaceFlowTest, HiddenTabsAreSkipped)
{
    // Hiding 2 and 3 and going forward from 1 reaches 4. Hiding 1 and going back from 2 closes.
    // Hiding 5 and going forward from 4 stays on 4 without closing.
    const THiddenTabCase cases[] = {
        {{2}, 1, TNavigation::Forward, 3},    {{2}, 3, TNavigation::Backward, 1},
        {{2, 3}, 1, TNavigation::Forward, 4}, {{4}, 5, TNavigation::Backward, 3},
        {{1}, 2, TNavigation::Backward, 0},   {{5}, 4, TNavigation::Forward, 4},
    };
    for (const THiddenTabCase &c : cases) {
        // The flow persists across cases, so every step is made visible again before the next case
        // hides its own.
        for (int step = FirstStep; step <= LastStep; ++step)
            flow.SetStepVisible(step, true);
        Show(SingleSystemProject);
        flow.ActivateStep(c.from);
        for (int step : c.hidden)
            flow.SetStepVisible(step, false);
        // A closing case leaves closeRequests at 1, so it is reset before each navigation.
        closeRequests = 0;

        flow.Navigate(c.direction);
        if (c.expected == 0) {
            EXPECT_EQ(closeRequests, 1) << c.from;
        } else {
            EXPECT_EQ(closeRequests, 0) << c.from;
            EXPECT_EQ(flow.ActiveStep(), c.expected) << c.from;
        }
    }
}

TEST_F(WorkspaceFlowTest, CloseReplacesContinueWhenNoVisibleStepFollows)
{
    Show(SingleSystemProject);
    // Step 5 is hidden before going on, so step 4 is the last visible step and its bar offers
    // Close.
    flow.SetStepVisible(5, false);
    GoToStep(4);
    EXPECT_EQ(flow.Views().ContinueOrClose(), TContinueOrClose::Close);
}

TEST_F(WorkspaceFlowTest, AnUnacceptableDutyCycleKeepsTheUserWhereHeIs)
{
    Show(SingleSystemProject);
    GoToStep(3);
    // With the duty cycle refused, Continue and Go Back each show the messages, and neither moves
    // off step 3 or stores system 1.
    validator.acceptable = false;
    flow.ContinueClick();
    flow.GoBackClick();
    EXPECT_EQ(flow.ActiveStep(), 3);
    EXPECT_EQ(closeRequests, 0);
    EXPECT_FALSE(parts.Called("StoreEditorIntoSystem(1)"));
    EXPECT_EQ(validator.calls, QStringList({u"messages"_s, u"messages"_s}));
}

TEST_F(WorkspaceFlowTest, ATabClickAwayFromStep3WithABadDutyCycleReturnsToStep3)
{
    Show(SingleSystemProject);
    GoToStep(3);
    validator.acceptable = false;
    // The validator is asked once, with messages, and the flow puts step 3 back.
    flow.StepTabClicked(5);
    EXPECT_EQ(flow.ActiveStep(), 3);
    // Step 5 is never activated, not even while the message is up: the tab goes back.
    EXPECT_EQ(activated, std::vector<int>({3}));
    EXPECT_EQ(validator.calls, QStringList({u"messages"_s}));
    EXPECT_FALSE(parts.Called("StoreEditorIntoSystem(1)"));
}

TEST_F(WorkspaceFlowTest, ATabClickOntoStep3IsAlwaysAccepted)
{
    Show(SingleSystemProject);
    validator.acceptable = false;
    // Only leaving step 3 is checked: arriving there from step 1 stores system 1 without asking
    // the validator.
    flow.StepTabClicked(3);
    EXPECT_EQ(flow.ActiveStep(), 3);
    EXPECT_TRUE(validator.calls.isEmpty());
    EXPECT_TRUE(parts.Called("StoreEditorIntoSystem(1)"));
}

TEST_F(WorkspaceFlowTest, StepChangesBeforeTheShowHasFinishedAreNotChecked)
{
    // No Show has run, so the flow changes step with no commit and no validation.
    project.ProjectType = SingleSystemProject;
    flow.ActivateStep(2);
    EXPECT_EQ(flow.ActiveStep(), 2);
    EXPECT_TRUE(parts.calls.isEmpty());
    EXPECT_TRUE(validator.calls.isEmpty());
}

TEST_F(WorkspaceFlowTest, EveryStepChangeOfASingleSystemProjectCommitsSystem1)
{
    Show(SingleSystemProject);
    // A tab click commits the editor: the analysis gets one system, that system becomes current,
    // and it is stored and its results shown.
    flow.StepTabClicked(4);
    EXPECT_EQ(analysis.SystemCount(), 1);
    EXPECT_EQ(flow.CurrentSystem(), 1);
    EXPECT_TRUE(parts.Called("StoreEditorIntoSystem(1)"));
    EXPECT_TRUE(parts.Called("ShowResults(1)"));
    // The tree and the step-4 list were built before the project had its system.
    EXPECT_TRUE(parts.Called("BuildSystemsTree"));
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Editor);
}

TEST_F(WorkspaceFlowTest, AnOpenedProjectStaysUnmodifiedThroughItsSteps)
{
    project.Customer.ProjectName = u"Plant 7"_s;
    project.Customer.Zip = u"Springfield, IL 62704"_s;
    project.Utility.UtilityName = u"City Power"_s;
    project.Utility.UtilityRate = 0.12f;
    project.Utility.DemandChargeUnit = 1;
    analysis.SetIncentiveRebateInterval(0);
    flow.LoadCustomerInfo(TLoadedProjectInfo{});
    Show(SingleSystemProject);

    // Loading the customer info and walking every step must leave Modified clear. Only an edited
    // field followed by Continue sets it and stores 0.13.
    GoToStep(LastStep);
    flow.StepTabClicked(2);
    EXPECT_FALSE(project.Modified);
    // The address block shows the Zip field's text as its one line.
    EXPECT_EQ(flow.Customer().ShownAddressBlock(), QStringList({u"Springfield, IL 62704"_s}));

    SetFieldText(ParameterId::UtilityRate, u"0.13"_s);
    flow.ContinueClick();
    EXPECT_TRUE(project.Modified);
    EXPECT_FLOAT_EQ(project.Utility.UtilityRate, 0.13f);
}

TEST_F(WorkspaceFlowTest, GoBackFromTheSystemCalculationStaysOnStep4)
{
    Show(SingleSystemProject);
    GoToStep(4);
    // The calculation view hides the help bar. Go Back from it returns to the step 4 overview and
    // brings the bar back rather than leaving step 4.
    flow.ShowSystemCalculation();
    EXPECT_EQ(flow.Views().HelpBar(), THelpBar::Hidden);

    flow.GoBackClick();
    EXPECT_EQ(flow.ActiveStep(), 4);
    EXPECT_EQ(flow.Views().Step4View(), TStep4View::SingleOverview);
    EXPECT_EQ(flow.Views().HelpBar(), THelpBar::Shown);
}

TEST_F(WorkspaceFlowTest, TheShownStep4OverviewIsNotRebuilt)
{
    Show(MultiSystemProject);
    int changes = 0;
    QObject::connect(&flow.Views(), &TWorkspaceViews::Step4ViewChanged, [&] { ++changes; });
    // Refreshing while the multi overview is already shown emits no Step4ViewChanged, so nothing
    // rebuilds it.
    flow.RefreshStep4Overview();
    flow.AfterStepChange();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(flow.Views().Step4View(), TStep4View::MultiOverview);
}

struct TIntroCase
{
    bool showIntroScreen;
    bool existingProject;
    TTopView expected;
};

TEST_F(WorkspaceFlowTest, TheWelcomePanelOpensOnlyForNewProjectsWithTheIntroScreen)
{
    // Only the intro setting on together with a new project gives the welcome panel. Every other
    // case goes to work and asks once for the project name's focus.
    const TIntroCase cases[] = {
        {true, false, TTopView::Welcome},
        {true, true, TTopView::Work},
        {false, false, TTopView::Work},
        {false, true, TTopView::Work},
    };
    for (const TIntroCase &c : cases) {
        // The intro-screen choice is read from the Program setting L2 on each show.
        store.WriteBool(SettingSection::Program, "L2", c.showIntroScreen);
        int focus = 0;
        const auto connection =
            QObject::connect(&flow, &TWorkspaceFlow::ProjectNameFocusRequested, [&] { ++focus; });
        flow.ShowWorkspace({.ExistingProject = c.existingProject});
        // Disconnected after each case, so the next case counts only its own focus requests.
        QObject::disconnect(connection);
        EXPECT_EQ(flow.Views().TopView(), c.expected)
            << c.showIntroScreen << " " << c.existingProject;
        EXPECT_EQ(focus, c.expected == TTopView::Work ? 1 : 0);
    }
}

TEST_F(WorkspaceFlowTest, StartProjectLeavesTheWelcomePanel)
{
    flow.ShowWorkspace({.ExistingProject = false});
    ASSERT_EQ(flow.Views().TopView(), TTopView::Welcome);
    flow.StartProject();
    EXPECT_EQ(flow.Views().TopView(), TTopView::Work);
}

TEST_F(WorkspaceFlowTest, ShowingANewProjectPreparesTheEditorForItsApplication)
{
    project.ProjectType = SingleSystemProject;
    flow.Utility().SetIncentiveOneTime(false);
    flow.ShowWorkspace(
        {.ExistingProject = false, .NewProjectPending = true, .NewProjectApplication = 1});

    // The show runs these in this order: captions, axes and results reset, application controls,
    // fields filled, the new-project editor prepared, fields filled again, application 1 chosen,
    // duty-cycle defaults, motor estimates and the tree. The duty cycle is checked silently and
    // the incentive becomes one-time.
    const QStringList expected{
        u"ApplySetupCaptions"_s,       u"ResetPaybackAxes"_s,     u"ResetResults"_s,
        u"ApplyApplicationControls"_s, u"PushValuesIntoFields"_s, u"PrepareNewProjectEditor"_s,
        u"PushValuesIntoFields"_s,     u"SelectApplication(1)"_s, u"RestoreDutyCycleDefaults"_s,
        u"EstimateMotorDefaults"_s,    u"BuildSystemsTree"_s,
    };
    EXPECT_EQ(parts.calls, expected);
    EXPECT_TRUE(flow.Utility().IncentiveOneTime());
    EXPECT_EQ(validator.calls, QStringList({u"silent"_s}));
    EXPECT_TRUE(flow.WorkspaceShown());
    EXPECT_EQ(flow.ActiveStep(), 1);
}

TEST_F(WorkspaceFlowTest, TheShowSetsTitlesAndTheGraphButtonByProjectType)
{
    TStepTitles titles;
    bool graphVisible = false;
    QObject::connect(&flow, &TWorkspaceFlow::StepTitlesChanged,
                     [&](const TStepTitles &t) { titles = t; });
    QObject::connect(&flow, &TWorkspaceFlow::DutyCycleButtonVisibleChanged,
                     [&](bool visible) { graphVisible = visible; });

    // A multi-system project hides the graph button and shows both overviews, while a
    // single-system one shows the button and the editor.
    Show(MultiSystemProject);
    EXPECT_EQ(titles, StepTitles(true));
    EXPECT_FALSE(graphVisible);
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Overview);
    EXPECT_EQ(flow.Views().Step4View(), TStep4View::MultiOverview);

    Show(SingleSystemProject);
    EXPECT_EQ(titles, StepTitles(false));
    EXPECT_TRUE(graphVisible);
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Editor);
    EXPECT_EQ(flow.Views().Step4View(), TStep4View::SingleOverview);
}

TEST_F(WorkspaceFlowTest, HelpTopicFollowsTheActiveStep)
{
    // Before any show the topic is contents, and afterwards it is Step_ followed by the active
    // step.
    EXPECT_EQ(flow.HelpTopic(), u"contents"_s);
    Show(SingleSystemProject);
    for (int step = FirstStep; step <= LastStep; ++step) {
        flow.StepTabClicked(step);
        EXPECT_EQ(flow.HelpTopic(), u"Step_"_s + QString::number(step));
    }
}

TEST_F(WorkspaceFlowTest, ClosingNeedsAnAcceptableDutyCycle)
{
    Show(SingleSystemProject);
    GoToStep(4);
    validator.acceptable = false;
    // A refused duty cycle keeps the window open and puts the user on step 3, where the editor is.
    EXPECT_FALSE(flow.CloseQuery());
    EXPECT_EQ(flow.ActiveStep(), 3);
    validator.acceptable = true;
    EXPECT_TRUE(flow.CloseQuery());
}

TEST_F(WorkspaceFlowTest, ClosingKeepsTheChoicesAndReturnsToStep1)
{
    Show(SingleSystemProject);
    GoToStep(4);
    flow.ShowSystemCharts();
    flow.SetShowIntroScreen(false);
    flow.ReportLayout().SetChart(3, false);

    // Closed writes the intro choice to L2 and chart 3's choice to G3, leaves G1 on, and resets to
    // step 1 and the steps view.
    flow.Closed();
    EXPECT_EQ(flow.ActiveStep(), 1);
    EXPECT_EQ(flow.Views().WorkView(), TWorkView::Steps);
    EXPECT_FALSE(store.ReadBool(SettingSection::Program, "L2"));
    EXPECT_FALSE(store.ReadBool(SettingSection::Report, "G3"));
    EXPECT_TRUE(store.ReadBool(SettingSection::Report, "G1"));
}

// A multi-system project with its editor opened from the overview.
class MultiSystemFlowTest : public WorkspaceFlowTest
{
protected:
    void SetUp() override
    {
        // The base SetUp checks the parameter table before the show.
        WorkspaceFlowTest::SetUp();
        Show(MultiSystemProject);
        GoToStep(3);
    }
};

TEST_F(MultiSystemFlowTest, TheEditorOpensWithTheAddOrTheUpdateBar)
{
    // Opening the editor for a new system validates it silently and shows the add bar.
    flow.OpenSystemEditor();
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Editor);
    EXPECT_EQ(flow.Views().ButtonBar(), TButtonBar::AddSystem);
    EXPECT_EQ(validator.calls, QStringList({u"silent"_s}));

    flow.ShowProjectOverview();
    // Editing an existing system gives the update bar instead.
    flow.SetEditingExistingSystem(true);
    flow.OpenSystemEditor();
    EXPECT_EQ(flow.Views().ButtonBar(), TButtonBar::UpdateSystem);
}

TEST_F(MultiSystemFlowTest, AddSystemStoresOnlyAnAcceptableDutyCycle)
{
    flow.OpenSystemEditor();
    validator.acceptable = false;
    // A refused duty cycle stores nothing, keeps the editor and leaves the project unmodified.
    // Once accepted, the system is added, the overview returns and the project is marked modified.
    flow.AddSystemClick();
    EXPECT_FALSE(parts.Called("AddSystem"));
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Editor);
    EXPECT_FALSE(project.Modified);

    validator.acceptable = true;
    flow.AddSystemClick();
    EXPECT_TRUE(parts.Called("AddSystem"));
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Overview);
    EXPECT_EQ(flow.Views().ButtonBar(), TButtonBar::Standard);
    EXPECT_TRUE(project.Modified);
}

TEST_F(MultiSystemFlowTest, UpdateSystemStoresTheCurrentSystem)
{
    flow.SetCurrentSystem(2);
    flow.SetEditingExistingSystem(true);
    flow.OpenSystemEditor();
    // The update goes to the current system, 2.
    flow.UpdateSystemClick();
    EXPECT_TRUE(parts.Called("UpdateSystem(2)"));
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Overview);
}

TEST_F(MultiSystemFlowTest, GoBackOfTheAddBarStoresNothing)
{
    flow.OpenSystemEditor();
    flow.AddSystemGoBackClick();
    // The editor is reset to the application's controls and the duty-cycle defaults, and the
    // counter is refreshed. AddSystem is absent from the list.
    EXPECT_EQ(parts.calls, QStringList({u"ApplyApplicationControls"_s,
                                        u"RestoreDutyCycleDefaults"_s, u"RefreshSystemCounter"_s}));
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Overview);
}

TEST_F(MultiSystemFlowTest, GoBackOfTheUpdateBarReturnsToStep4WhenOpenedFromThere)
{
    flow.SetEditingExistingSystem(true);
    // Go Back consumes the return-to-step-4 flag: the flow goes to step 4 and clears the flag. It
    // updates nothing and clears the duty-cycle marks last.
    flow.SetReturnToStep4(true);
    flow.OpenSystemEditor();
    flow.UpdateSystemGoBackClick();
    EXPECT_EQ(flow.ActiveStep(), 4);
    EXPECT_FALSE(flow.ReturnToStep4());
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Overview);
    EXPECT_FALSE(parts.Called("UpdateSystem(0)"));
    EXPECT_EQ(parts.calls.last(), u"ClearDutyCycleMarks"_s);
}

TEST_F(MultiSystemFlowTest, LeavingStep3ByItsTabAbandonsTheEditor)
{
    flow.OpenSystemEditor();
    // Leaving step 3 by a tab drops the editor back to the overview and the standard bar, storing
    // nothing.
    flow.StepTabClicked(1);
    EXPECT_EQ(flow.ActiveStep(), 1);
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Overview);
    EXPECT_EQ(flow.Views().ButtonBar(), TButtonBar::Standard);
    EXPECT_FALSE(parts.Called("AddSystem"));
    EXPECT_FALSE(parts.Called("StoreEditorIntoSystem(1)"));
}

} // namespace

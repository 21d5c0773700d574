/*
 * Checks the indicator that reports the start-up update check. It starts hidden and shows a
 * checking state once a check is scheduled. It hides again when no update or no server is found,
 * and blinks when an update exists until a click starts the interactive check. The fixture's
 * indicator works on the base fixture's component. Its timers are shortened so that the start-up
 * check and the blinking happen within milliseconds.
 */
#include "update/UpdateIndicator.h"

#include "common/TestEnvironment.h"
#include "update/UpdateCheckFixture.h"
#include "update/UpdateTexts.h"

#include <QSignalSpy>

namespace {

class UpdateIndicator : public UpdateCheckFixture
{
protected:
    UpdateIndicator()
    {
        // A 1 ms start delay and a 5 ms blink replace the defaults checked below.
        indicator.CheckUpdateStartTimer().setInterval(1);
        indicator.FlashTimer().setInterval(5);
    }

    // Schedules the start-up check and waits until the silent check has ended.
    void RunStartupCheck()
    {
        // The spy is created before scheduling so that the end of the check cannot be missed.
        QSignalSpy finished(&component, &TUpdateComponent::CheckFinished);
        indicator.ScheduleStartupCheck();
        ASSERT_TRUE(finished.wait(15000));
    }

    void OfferVersion(const char *version)
    {
        UseServer(QStringLiteral("/u.json"));
        server.Serve("/u.json",
                     Description(QString::fromLatin1(version), QStringLiteral("s.exe"), "x"));
    }

    // Declared in the derived class, so it is built after the base fixture's component that it
    // refers to.
    TUpdateIndicator indicator{component};
};

TEST_F(UpdateIndicator, StartsHiddenWithTheTimersOfTheMainWindow)
{
    // A fresh indicator shows the unchanged defaults: a 3-second single-shot start delay and a
    // repeating 500 ms blink, neither running before a check is scheduled.
    TUpdateIndicator fresh(component);
    EXPECT_FALSE(fresh.Visible());
    EXPECT_EQ(fresh.CheckUpdateStartTimer().interval(), 3000);
    EXPECT_TRUE(fresh.CheckUpdateStartTimer().isSingleShot());
    EXPECT_EQ(fresh.FlashTimer().interval(), 500);
    EXPECT_FALSE(fresh.FlashTimer().isSingleShot());
    EXPECT_FALSE(fresh.CheckUpdateStartTimer().isActive());
}

TEST_F(UpdateIndicator, ShowsCheckingUntilTheStartupCheckEnds)
{
    OfferVersion("2.11.00");
    // A 60-second delay keeps the check from starting during this test, so only the state set by
    // scheduling is seen.
    indicator.CheckUpdateStartTimer().setInterval(60000);
    indicator.ScheduleStartupCheck();
    EXPECT_EQ(indicator.State(), TUpdateIndicatorState::Checking);
    EXPECT_TRUE(indicator.Visible());
    EXPECT_EQ(indicator.Text(), QStringLiteral("Checking for updates..."));
    EXPECT_EQ(indicator.Hint(), QStringLiteral("Click here to update software"));
    EXPECT_FALSE(indicator.Alert());

    // A request for a check meanwhile is refused.
    indicator.CheckForUpdateClick();
    EXPECT_EQ(messages.ShownTexts(),
              QStringList{QStringLiteral("Automatic Update is currently running.")});
    // The refused click sends nothing to the server.
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_EQ(indicator.State(), TUpdateIndicatorState::Checking);
}

TEST_F(UpdateIndicator, NoUpdateHidesIt)
{
    OfferVersion("2.11.00");
    RunStartupCheck();
    // The start-up check is silent, so finding nothing hides the indicator without a message.
    EXPECT_FALSE(indicator.Visible());
    EXPECT_FALSE(indicator.FlashTimer().isActive());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UpdateIndicator, UnreachableServerHidesItQuietly)
{
    component.SetServer(
        {QStringLiteral("http://127.0.0.1:%1/u.json").arg(TTestHttpServer::ClosedPort()), {}, {}});
    RunStartupCheck();
    EXPECT_FALSE(indicator.Visible());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UpdateIndicator, UpdateFoundBlinksInRedUntilClicked)
{
    OfferVersion("2.12.00");
    RunStartupCheck();
    EXPECT_EQ(indicator.State(), TUpdateIndicatorState::UpdateAvailable);
    EXPECT_TRUE(indicator.Alert());
    EXPECT_EQ(indicator.Hint(), QStringLiteral("Click here to download update."));
    EXPECT_EQ(indicator.Text(), QStringLiteral("Update Available"));
    EXPECT_TRUE(indicator.FlashTimer().isActive());

    QStringList seen;
    // During blinking, each Changed alternates the text between empty and "Update Available",
    // starting with empty after the update was first shown.
    QObject::connect(&indicator, &TUpdateIndicator::Changed, &indicator,
                     [&] { seen.append(indicator.Text()); });
    QSignalSpy changed(&indicator, &TUpdateIndicator::Changed);
    // Waits for three blink steps, allowing up to 5 s for each.
    while (changed.size() < 3)
        ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(seen.mid(0, 3),
              (QStringList{QString(), QStringLiteral("Update Available"), QString()}));

    // The click stops the blinking with the text shown and starts the interactive check.
    messages.QueueAnswer(TMessageAnswer::No);
    QSignalSpy finished(&component, &TUpdateComponent::CheckFinished);
    indicator.CheckForUpdateClick();
    EXPECT_FALSE(indicator.FlashTimer().isActive());
    EXPECT_EQ(indicator.Text(), QStringLiteral("Update Available"));
    ASSERT_TRUE(finished.wait(15000));
    // False means the click ran an interactive, not silent, check, which asked the user.
    EXPECT_FALSE(finished.first().at(0).toBool());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Confirmation);
}

TEST_F(UpdateIndicator, HiddenIndicatorStillChecksOnRequest)
{
    OfferVersion("2.11.00");
    // A hidden indicator still lets a click run an interactive check. The check reports that no
    // newer version exists and leaves the indicator hidden.
    indicator.Hide();
    QSignalSpy finished(&component, &TUpdateComponent::CheckFinished);
    indicator.CheckForUpdateClick();
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_EQ(messages.ShownTexts(), QStringList{UpdateText::NoNewerVersion});
    EXPECT_FALSE(indicator.Visible());
}

} // namespace

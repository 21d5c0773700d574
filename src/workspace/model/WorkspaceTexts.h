#pragma once

#include <QLatin1StringView>
#include <QString>
#include <span>

// The five steps, numbered 1 to 5; the tab index of step n is n - 1.
inline constexpr int FirstStep = 1;
inline constexpr int LastStep = 5;
inline constexpr int StepCount = 5;
// Steps the flow treats in a special way.
inline constexpr int SystemStep = 3;  // the system editor or the project overview
inline constexpr int ResultsStep = 4; // the overview or the system calculation

// The window's client area.
inline constexpr int WorkspaceClientWidth = 1002;
inline constexpr int WorkspaceClientHeight = 702;
inline constexpr int StepTabHeight = 30;

// The titles of steps 1 and 3 depend on the project type.
struct TStepTitles
{
    QString Step1;
    QString Step3;

    bool operator==(const TStepTitles &) const = default;
};

TStepTitles StepTitles(bool multiSystem);
// The tab caption of a step: "Step 1. " and "Step 3. " followed by the title, the fixed
// captions of steps 2, 4 and 5; empty for other numbers.
QString StepTabCaption(int step, bool multiSystem);
// The welcome panel's step label: the title alone for steps 1 and 3.
QString WelcomeStepLabel(int step, bool multiSystem);
// The help topic of the step on tab `tabIndex`: "Step_1" to "Step_5", "contents" otherwise.
QString HelpTopicOfTab(int tabIndex);

// A button of the welcome panel, the button bars and the chart views.
struct TWorkspaceButton
{
    QLatin1StringView ObjectName;
    QLatin1StringView Bar; // the panel that holds it
    QString Caption;
    QString Hint;        // empty: no hint
    bool Escape = false; // the bar's Esc button
};

std::span<const TWorkspaceButton> WorkspaceButtons();

namespace WorkspaceText {
inline const QString Caption = QStringLiteral("Wattmere");
inline const QString Welcome = QStringLiteral("Welcome to the Wattmere");
inline const QString FollowSteps =
    QStringLiteral("Follow each step to complete your energy savings estimation.");
inline const QString IntroScreen = QStringLiteral("Show introduction screen");
inline const QString WelcomeHelpTopic = QStringLiteral("NEW_PROJECT");
inline const QString Step4Title = QStringLiteral("Energy Estimation");
// The drive motor efficiency row while it is offered; hidden, it keeps its bare ":" (the
// report's labels read it either way).
inline const QString DriveMotorEfficiencyCaption = QStringLiteral("AFD Motor Eff.:");
inline const QString HiddenDriveMotorEfficiencyCaption = QStringLiteral(":");
} // namespace WorkspaceText

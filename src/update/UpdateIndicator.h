#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class TUpdateComponent;

// What the update indicator of the main window's status bar shows.
enum class TUpdateIndicatorState
{
    Hidden,
    Checking,        // the start-up check is pending or running
    UpdateAvailable, // the start-up check found a newer version; the text blinks
};

// Drives the status bar's update indicator and the two timers of the start-up check.
// The main window binds Changed() to its panel (visible, text, tool tip, red text when
// Alert()) and routes "Check for Update" and clicks on the panel to CheckForUpdateClick().
class TUpdateIndicator final : public QObject
{
    Q_OBJECT

public:
    static constexpr int StartDelayMs = 3000;
    static constexpr int FlashIntervalMs = 500;

    explicit TUpdateIndicator(TUpdateComponent &component, QObject *parent = nullptr);

    // The automatic check is on: show "Checking for updates..." and check silently after
    // StartDelayMs.
    void ScheduleStartupCheck();
    // The automatic check is off.
    void Hide();
    // "Check for Update": stops the blinking; refused with a message while the start-up
    // check is pending or running, otherwise starts the interactive check.
    void CheckForUpdateClick();

    TUpdateIndicatorState State() const { return state_; }
    bool Visible() const { return state_ != TUpdateIndicatorState::Hidden; }
    // The panel's text; empty in the dark phase of the blinking.
    QString Text() const { return text_; }
    QString Hint() const;
    // Red text.
    bool Alert() const { return state_ == TUpdateIndicatorState::UpdateAvailable; }

    QTimer &CheckUpdateStartTimer() { return checkUpdateStartTimer_; }
    QTimer &FlashTimer() { return flashTimer_; }

signals:
    void Changed();

private:
    void CheckUpdateStartTimerTimer();
    void FlashTimerTimer();
    void OnCheckFinished(bool silent, bool updateAvailable);
    void SetState(TUpdateIndicatorState state, const QString &text);

    TUpdateComponent &component_;
    QTimer checkUpdateStartTimer_;
    QTimer flashTimer_;
    TUpdateIndicatorState state_ = TUpdateIndicatorState::Hidden;
    QString text_;
};

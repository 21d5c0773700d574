/*
 * Drives the status bar indicator from two timers and the component's CheckFinished signal.
 * ScheduleStartupCheck shows Checking and starts the one-shot start timer, whose timeout begins a
 * silent check. The silent result either hides the indicator or starts the blinking. Every change
 * goes through SetState, which emits Changed only when the state or text differs.
 */
#include "update/UpdateIndicator.h"

#include "project/UserMessages.h"
#include "update/UpdateComponent.h"
#include "update/UpdateTexts.h"

TUpdateIndicator::TUpdateIndicator(TUpdateComponent &component, QObject *parent)
    : QObject(parent), component_(component)
{
    checkUpdateStartTimer_.setObjectName(QStringLiteral("CheckUpdateStartTimer"));
    checkUpdateStartTimer_.setSingleShot(true);
    checkUpdateStartTimer_.setInterval(StartDelayMs);
    flashTimer_.setObjectName(QStringLiteral("FlashTimer"));
    flashTimer_.setInterval(FlashIntervalMs);
    connect(&checkUpdateStartTimer_, &QTimer::timeout, this,
            &TUpdateIndicator::CheckUpdateStartTimerTimer);
    connect(&flashTimer_, &QTimer::timeout, this, &TUpdateIndicator::FlashTimerTimer);
    connect(&component_, &TUpdateComponent::CheckFinished, this,
            &TUpdateIndicator::OnCheckFinished);
}

QString TUpdateIndicator::Hint() const
{
    return state_ == TUpdateIndicatorState::UpdateAvailable ? UpdateText::DownloadHint
                                                            : UpdateText::CheckHint;
}

void TUpdateIndicator::ScheduleStartupCheck()
{
    flashTimer_.stop();
    SetState(TUpdateIndicatorState::Checking, UpdateText::Checking);
    checkUpdateStartTimer_.start();
}

void TUpdateIndicator::Hide()
{
    checkUpdateStartTimer_.stop();
    flashTimer_.stop();
    SetState(TUpdateIndicatorState::Hidden, QString());
}

void TUpdateIndicator::CheckForUpdateClick()
{
    if (flashTimer_.isActive()) {
        flashTimer_.stop();
        // The blinking stops on the full text, even if it was in the dark phase.
        SetState(state_, UpdateText::UpdateAvailable);
    }
    // While the start-up check is pending or any check runs, the user gets a message instead of a
    // second check.
    if (state_ == TUpdateIndicatorState::Checking || component_.Busy()) {
        UserMessages().Show(TMessageKind::Information, UpdateText::CheckRunning);
        return;
    }
    component_.CheckForUpdate(false);
}

void TUpdateIndicator::CheckUpdateStartTimerTimer()
{
    checkUpdateStartTimer_.stop();
    // A check is already running, so no silent result will come for this indicator and it hides.
    if (!component_.CheckForUpdate(true))
        SetState(TUpdateIndicatorState::Hidden, QString());
}

void TUpdateIndicator::FlashTimerTimer()
{
    // Every 500 ms the text switches between the message and empty; the state stays
    // UpdateAvailable.
    SetState(state_,
             text_ == UpdateText::UpdateAvailable ? QString() : UpdateText::UpdateAvailable);
}

void TUpdateIndicator::OnCheckFinished(bool silent, bool updateAvailable)
{
    // Only the start-up check decides what the indicator shows.
    if (!silent || state_ != TUpdateIndicatorState::Checking)
        return;
    // A result that arrives after Hide() finds the state Hidden and was dropped above; here the
    // start-up check found nothing newer.
    if (!updateAvailable) {
        SetState(TUpdateIndicatorState::Hidden, QString());
        return;
    }
    SetState(TUpdateIndicatorState::UpdateAvailable, UpdateText::UpdateAvailable);
    flashTimer_.start();
}

void TUpdateIndicator::SetState(TUpdateIndicatorState state, const QString &text)
{
    // Listeners are told only about real changes, so repeated identical calls emit nothing.
    if (state == state_ && text == text_)
        return;
    state_ = state;
    text_ = text;
    emit Changed();
}

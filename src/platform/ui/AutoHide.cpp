/*
 * Turns an alert into one that closes itself after a delay, as a press of button 0.
 */
#include "platform/ui/AutoHide.h"

#include "platform/ui/AlertView.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

void AutoHide::setWithMessage(AlertView *alert, const QString &message, double intervalSeconds)
{
    if (!alert)
        return;
    alert->setTitle(QString());
    alert->setDelegate(nullptr);
    alert->setMessage(message);
    // Seconds are rounded to milliseconds, and negatives are clamped. For example, 1.5 gives 1500
    // and -2 gives 0.
    const int msecs = std::max(0, int(std::lround(intervalSeconds * 1000)));
    QPointer<AlertView> guarded(alert);
    // Giving the alert as the timer's context drops the call if the alert is deleted first. The
    // QPointer also reads null in that case.
    QTimer::singleShot(msecs, alert, [guarded] { performDismiss(guarded); });
}

void AutoHide::performDismiss(AlertView *alert)
{
    // If the alert already closed, dismissWithClickedButtonIndex does nothing.
    if (alert)
        alert->dismissWithClickedButtonIndex(0);
}

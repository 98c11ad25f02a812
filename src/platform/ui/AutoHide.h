#pragma once

#include <QString>

class AlertView;

// An alert that closes itself.
namespace AutoHide {
// No title, no delegate, the message; after intervalSeconds the alert closes
// as if button 0 had been pressed (a delegate set meanwhile is told so).
void setWithMessage(AlertView *alert, const QString &message, double intervalSeconds);
void performDismiss(AlertView *alert);
}

/*
 * Maps Qt application state changes to four lifecycle signals, remembering the last state so
 * repeats and moves within the background emit nothing; one shared instance serves the app.
 */
#include "platform/foundation/AppLifecycle.h"

AppLifecycle::AppLifecycle(QObject *parent) : QObject(parent)
{ }

AppLifecycle &AppLifecycle::instance()
{
    static AppLifecycle lifecycle;
    return lifecycle;
}

bool AppLifecycle::isBackground(Qt::ApplicationState state)
{
    return state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}

void AppLifecycle::setApplicationState(Qt::ApplicationState state)
{
    const Qt::ApplicationState previous = m_state;
    if (state == previous)
        return;
    m_state = state;

    const bool wasBackground = isBackground(previous);
    const bool nowBackground = isBackground(state);
    if (wasBackground && nowBackground)
        return; // hidden <-> suspended: still in the background

    // Signals go out in order: resign, then background or foreground, then active; e.g. Active to
    // Hidden emits resign and enter-background, while Inactive to Active emits only became-active.
    if (previous == Qt::ApplicationActive)
        emit willResignActive();
    if (nowBackground) {
        emit didEnterBackground();
        return;
    }
    if (wasBackground)
        emit willEnterForeground();
    if (state == Qt::ApplicationActive)
        emit didBecomeActive();
}

/*
 * Combines Qt's reported application state with the minimised state of one watched window, and
 * passes the result to AppLifecycle. forward() runs at construction, in watchWindow(), on Qt's
 * state signal and on the window's WindowStateChange events, so the lifecycle sees each change.
 */
#include "platform/ui/ApplicationStateBridge.h"

#include "platform/foundation/AppLifecycle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

ApplicationStateBridge::ApplicationStateBridge(AppLifecycle &lifecycle, QObject *parent)
    : QObject(parent), m_lifecycle(lifecycle), m_qtState(QGuiApplication::applicationState())
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ApplicationStateBridge::applicationStateChanged);
    forward();
}

void ApplicationStateBridge::watchWindow(QWidget *window)
{
    // Only one window is watched, so the filter leaves the previous one.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
    forward();
}

void ApplicationStateBridge::applicationStateChanged(Qt::ApplicationState state)
{
    m_qtState = state;
    forward();
}

bool ApplicationStateBridge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange)
        forward();
    // The event is passed on, not consumed.
    return QObject::eventFilter(watched, event);
}

void ApplicationStateBridge::forward()
{
    // A minimised window wins. It reports Qt::ApplicationHidden even while Qt says active;
    // otherwise Qt's state passes through unchanged.
    const bool minimised = m_window && m_window->isMinimized();
    m_lifecycle.setApplicationState(minimised ? Qt::ApplicationHidden : m_qtState);
}

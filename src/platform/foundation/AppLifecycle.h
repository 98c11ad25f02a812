#pragma once

#include <QObject>
#include <Qt>

// The application's lifecycle events, derived from application state changes.
// Will-enter-foreground fires only when the app comes back from the
// background (hidden or suspended), never on a mere loss and return of focus;
// did-become-active fires on every change to active. The GUI side feeds the
// real Qt states in; tests call setApplicationState themselves.
class AppLifecycle : public QObject
{
    Q_OBJECT
public:
    // Starts inactive, as a launching app is.
    explicit AppLifecycle(QObject *parent = nullptr);

    static AppLifecycle &instance();

    Qt::ApplicationState applicationState() const { return m_state; }
    bool isInBackground() const { return isBackground(m_state); }

    void setApplicationState(Qt::ApplicationState state);

signals:
    void willResignActive();
    void didEnterBackground();
    void willEnterForeground();
    void didBecomeActive();

private:
    static bool isBackground(Qt::ApplicationState state);

    Qt::ApplicationState m_state = Qt::ApplicationInactive;
};

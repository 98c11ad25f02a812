#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

// Keeps start-up work away from the first frame: while held, work handed to
// whenOpen() waits and runs in the order it came once the gate opens. The
// gate is open unless a launch holds it; a hold ends on the turn after the
// watched widget first paints, when the widget goes away, or on release().
class LaunchGate : public QObject
{
public:
    static LaunchGate &shared();

    void holdUntilFirstPaint(QObject *watched);
    // Opens the gate now and runs what waited.
    void release();
    bool isHeld() const { return m_held; }

    // Runs work now when open, else when the gate opens.
    void whenOpen(std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopWatching();

    bool m_held = false;
    QPointer<QObject> m_watched;
    QMetaObject::Connection m_watchedGone;
    QList<std::function<void()>> m_waiting;
};

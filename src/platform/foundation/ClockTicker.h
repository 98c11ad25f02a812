#pragma once

#include <QObject>
#include <QTimer>

// A repeating tick on the app clock (Clock), not on the wall clock: while a
// test holds the clock, nothing ticks; advancing it delivers every tick that
// came due, in order, before advanceMSecs returns. Owned by the widget whose
// count-down it drives, so it stops when that widget goes.
class ClockTicker : public QObject
{
    Q_OBJECT
public:
    explicit ClockTicker(QObject *parent = nullptr);
    ~ClockTicker() override;

    // Starts (or restarts) ticking every intervalMSecs; the first tick comes
    // at once (synchronously, before start returns) or after one interval.
    void start(int intervalMSecs, bool fireAtOnce);
    void stop();
    bool isActive() const { return m_active; }

signals:
    void tick();

private:
    void catchUp();
    void schedule();

    QTimer m_timer;
    qint64 m_next = 0;
    int m_interval = 1000;
    bool m_active = false;
    int m_listener = 0;
    quint64 m_generation = 0; // a restart inside a tick ends the old run's catch-up
};

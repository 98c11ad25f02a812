/*
 * Runs the event loop until a condition holds or a deadline passes, and flushes posted deletions,
 * so tests avoid fixed sleeps.
 */
#include "support/EventLoopWaits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

bool EventLoopWaits::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    // Checked once more after the loop, so a condition met at the deadline still counts.
    return done();
}

void EventLoopWaits::flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

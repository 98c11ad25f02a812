/*
 * Thin wrappers that hand work to the main thread's event loop, either queued or delayed.
 */
#include "platform/foundation/Dispatch.h"

#include <QCoreApplication>
#include <QTimer>

void Dispatch::onMain(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void Dispatch::after(int msecs, QObject *context, std::function<void()> work)
{
    // Without a context, the work is tied to the application object.
    QTimer::singleShot(msecs, context ? context : QCoreApplication::instance(), std::move(work));
}

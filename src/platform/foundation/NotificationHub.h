#pragma once

#include "platform/foundation/NotificationNames.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

// The app's one hub of named notifications: a poster hands an object to
// everyone observing that name, on the main thread, in the order they began
// observing. An observer is tied to a context object and ends with it.
class NotificationHub : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QVariant &object)>;

    static NotificationHub &shared();

    void observe(NotificationName name, QObject *context, Handler handler);
    void removeObserver(QObject *context, NotificationName name);
    void removeObserver(QObject *context);
    void post(NotificationName name, const QVariant &object = {});

    int observerCount(NotificationName name) const;

private:
    struct Observer
    {
        NotificationName name;
        QPointer<QObject> context;
        Handler handler;
        quint64 id;
    };
    QList<Observer> m_observers;
    quint64 m_nextId = 0;
};

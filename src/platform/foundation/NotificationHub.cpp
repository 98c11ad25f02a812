/*
 * Keeps a list of observers, each with a name, a weakly held context, a handler and a rising id,
 * and delivers each post to the matching handlers in the order they registered.
 */
#include "platform/foundation/NotificationHub.h"

NotificationHub &NotificationHub::shared()
{
    static NotificationHub hub;
    return hub;
}

void NotificationHub::observe(NotificationName name, QObject *context, Handler handler)
{
    // A null context or an empty handler is ignored; observing the same name twice delivers twice.
    if (!context || !handler)
        return;
    m_observers.append(Observer{name, context, std::move(handler), ++m_nextId});
}

void NotificationHub::removeObserver(QObject *context, NotificationName name)
{
    m_observers.removeIf([&](const Observer &o) { return o.context == context && o.name == name; });
}

void NotificationHub::removeObserver(QObject *context)
{
    m_observers.removeIf([&](const Observer &o) { return o.context == context; });
}

void NotificationHub::post(NotificationName name, const QVariant &object)
{
    // Observers whose context has been destroyed are dropped here, lazily.
    m_observers.removeIf([](const Observer &o) { return o.context.isNull(); });
    // Handlers may observe or remove observers while the post runs: deliver to
    // those present at the start and still present when their turn comes.
    QList<quint64> ids;
    for (const Observer &o : m_observers) {
        if (o.name == name)
            ids.append(o.id);
    }
    for (quint64 id : ids) {
        const auto it =
            std::find_if(m_observers.cbegin(), m_observers.cend(), [id](const Observer &o) { return o.id == id; });
        if (it == m_observers.cend() || it->context.isNull())
            continue;
        // The copy keeps the handler alive even if it removes its own observer while running;
        // observers added during the post wait for the next one.
        const Handler handler = it->handler;
        handler(object);
    }
}

int NotificationHub::observerCount(NotificationName name) const
{
    return int(std::count_if(m_observers.cbegin(), m_observers.cend(),
                             [name](const Observer &o) { return o.name == name && !o.context.isNull(); }));
}

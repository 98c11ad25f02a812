#pragma once

#include <QByteArray>
#include <QString>

// What the push client reports back. Only the client id and the payloads
// carry meaning for the app; the rest is for logging.
class PushClientDelegate
{
public:
    virtual ~PushClientDelegate() = default;

    virtual void didRegisterClient(const QString &clientId) = 0;
    virtual void didReceivePayload(const QByteArray &payload, const QString &taskId, const QString &messageId,
                                   bool offline, const QString &appId) = 0;
    virtual void didOccurError(const QString &error) { Q_UNUSED(error); }
    virtual void didChangeState(int state) { Q_UNUSED(state); }
};

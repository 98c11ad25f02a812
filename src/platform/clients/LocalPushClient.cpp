#include "platform/clients/LocalPushClient.h"

#include "platform/clients/PushClientDelegate.h"

void LocalPushClient::start(const QString &appId, const QString &appKey, const QString &appSecret,
                            PushClientDelegate *delegate)
{
    // Key and secret would authenticate with a push service; with none here they are not kept.
    Q_UNUSED(appKey);
    Q_UNUSED(appSecret);
    m_appId = appId;
    m_delegate.set(delegate);
    m_started = !appId.isEmpty();
}

bool LocalPushClient::reportClientId(const QString &clientId)
{
    if (!m_started)
        return false;
    m_clientId = clientId;
    if (PushClientDelegate *delegate = m_delegate.get())
        delegate->didRegisterClient(clientId);
    return true;
}

bool LocalPushClient::deliverPayload(const QByteArray &payload, const QString &taskId,
                                     const QString &messageId, bool offline)
{
    PushClientDelegate *delegate = m_delegate.get();
    if (!m_started || !delegate)
        return false;
    delegate->didReceivePayload(payload, taskId, messageId, offline, m_appId);
    return true;
}

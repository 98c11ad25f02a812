/*
 * Keeps the started state and sync count of one shared patch client. Each request is reported as a
 * log line, and nothing is ever fetched.
 */
#include "platform/clients/HotPatchClient.h"

HotPatchClient &HotPatchClient::shared()
{
    static HotPatchClient client;
    return client;
}

QString HotPatchClient::updateToVersionMarker()
{
    return clientName() + QStringLiteral(": updateToVersion:");
}

void HotPatchClient::startWithAppKey(const QString &appKey)
{
    // The key identifies the app to a patch service; it is not logged.
    m_started = !appKey.isEmpty();
    log(clientName() + (m_started ? QStringLiteral(": started") : QStringLiteral(": start refused, no app key")));
}

void HotPatchClient::sync()
{
    // The count rises before the start check, so skipped syncs are counted too.
    ++m_syncCount;
    if (!m_started) {
        log(clientName() + QStringLiteral(": sync skipped, not started"));
        return;
    }
    log(clientName() + QStringLiteral(": sync: no patch service, nothing to apply"));
}

void HotPatchClient::log(const QString &line) const
{
    // Without a logger set, lines are dropped.
    if (m_logger)
        m_logger(line);
}

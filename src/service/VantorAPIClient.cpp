/*
 * Provides the one service client, built on first use. It hands out an injected HTTP client while
 * that client still lives, and otherwise a client it owns. It also keeps, per client, a weak link
 * to the token renewal under way, so calls on the same client share one renewal.
 */
#include "service/VantorAPIClient.h"

#include "platform/foundation/AppConfig.h"
#include "platform/net/QtHttpClient.h"
#include "service/ModelTable.h"
#include "service/TokenRenewal.h"

VantorAPIClient &VantorAPIClient::sharedClient()
{
    static VantorAPIClient client;
    return client;
}

VantorAPIClient::VantorAPIClient() : m_modelDic(ModelTable::build())
{ }

QString VantorAPIClient::getBaseUrlStr()
{
    QString root = AppConfig::instance().string(QStringLiteral("serviceRoot"));
    // A root without a trailing slash gains one before the path is appended; an empty root yields
    // just "services/f/".
    if (!root.isEmpty() && !root.endsWith(u'/'))
        root += u'/';
    return root + QStringLiteral("services/f/");
}

QStringList VantorAPIClient::acceptableContentTypes()
{
    return {QStringLiteral("application/json"), QStringLiteral("text/json"), QStringLiteral("text/javascript"),
            QStringLiteral("text/plain")};
}

HttpClient *VantorAPIClient::httpClient()
{
    // An injected client that was destroyed reads null through the QPointer, so the owned client
    // takes over.
    if (m_client)
        return m_client;
    // Created on first use so the configuration is read after start-up.
    if (!m_ownClient)
        m_ownClient = std::make_unique<QtHttpClient>();
    return m_ownClient.get();
}

void VantorAPIClient::setHttpClient(HttpClient *client)
{
    m_client = client;
}

std::shared_ptr<TokenRenewal> VantorAPIClient::renewalUnderWay()
{
    // A client with no entry gives an empty weak_ptr, which locks to null.
    const std::shared_ptr<TokenRenewal> renewal = m_renewals.value(httpClient()).lock();
    return renewal && renewal->isUnderWay() ? renewal : nullptr;
}

void VantorAPIClient::setRenewalUnderWay(const std::shared_ptr<TokenRenewal> &renewal)
{
    // Entries whose renewal is gone or ended are pruned first, so the hash holds no dead entries.
    // The insert then replaces this client's previous entry.
    m_renewals.removeIf([](const auto &entry) {
        const std::shared_ptr<TokenRenewal> held = entry.value().lock();
        return !held || !held->isUnderWay();
    });
    m_renewals.insert(httpClient(), renewal);
}

void VantorAPIClient::cancelAllOperations()
{
    httpClient()->cancelAll();
}

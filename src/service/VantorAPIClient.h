#pragma once

#include "platform/net/HttpClient.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class TokenRenewal;

// The shared service client: base URL, the HTTP client that carries the
// requests (pinned HTTPS in the app, a fake in tests), the token renewal
// under way on it and the model table.
class VantorAPIClient
{
public:
    static VantorAPIClient &sharedClient();

    // Service root (ending in "hosws/") followed by "services/f/".
    static QString getBaseUrlStr();
    static QStringList acceptableContentTypes();

    const QHash<QString, QString> &modelDic() const { return m_modelDic; }

    HttpClient *httpClient();
    // The client takes no ownership; the previous client is left alone.
    void setHttpClient(HttpClient *client);

    // The token renewal under way on the client in use, or null. Each client
    // has its own: a call never waits for a renewal another client carries.
    std::shared_ptr<TokenRenewal> renewalUnderWay();
    void setRenewalUnderWay(const std::shared_ptr<TokenRenewal> &renewal);

    // Empties the queue: requests in flight end as transport failures.
    void cancelAllOperations();

private:
    VantorAPIClient();
    QHash<QString, QString> m_modelDic;
    QPointer<HttpClient> m_client;
    std::unique_ptr<HttpClient> m_ownClient;
    // Each client's renewal, held weakly: its token request in flight keeps
    // it, so a renewal whose client went away is not kept here.
    QHash<const HttpClient *, std::weak_ptr<TokenRenewal>> m_renewals;
};

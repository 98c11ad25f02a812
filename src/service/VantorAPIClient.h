#pragma once

#include "platform/net/HttpClient.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

// The shared service client: base URL, the HTTP client that carries the
// requests (pinned HTTPS in the app, a fake in tests) and the model table.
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

    // Empties the queue: requests in flight end as transport failures.
    void cancelAllOperations();

private:
    VantorAPIClient();
    QHash<QString, QString> m_modelDic;
    QPointer<HttpClient> m_client;
    std::unique_ptr<HttpClient> m_ownClient;
};

#pragma once

#include "platform/net/HttpResult.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>

// Posts a JSON object and hands back the parsed JSON answer, always on the
// main thread and always exactly once per request (a cancelled request ends as
// a transport failure, later, from the event loop).
class HttpClient : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const HttpResult &)>;
    // Names one request of this client; never 0.
    using RequestId = quint64;

    explicit HttpClient(QObject *parent = nullptr) : QObject(parent) { }
    ~HttpClient() override = default;

    virtual RequestId postJson(const QUrl &url, const QJsonObject &body, const QStringList &acceptedContentTypes,
                               Done done) = 0;
    // Ends one request as cancelled; an id that has ended already is ignored.
    virtual void cancel(RequestId id) = 0;
    virtual void cancelAll() = 0;
};

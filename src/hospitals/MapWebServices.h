#pragma once

#include "platform/location/GeoCoordinate.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// The map vendor's two web services the map page asks: converting a device
// position into map coordinates, and the route distance to the destination.
// Plain GETs answered with JSON; the host and key are configuration.
class MapWebServices : public QObject
{
    Q_OBJECT
public:
    // Hands back the answer's body, or nothing when no answer came (not sent,
    // no connection, an HTTP error, past the size or the deadline); the
    // vendor's refusal is an answer, its status says so.
    using Done = std::function<void(const std::optional<QByteArray> &body)>;
    using Fetcher = std::function<void(const QUrl &url, Done done)>;

    explicit MapWebServices(QObject *parent = nullptr);
    ~MapWebServices() override;

    // The vendor's web-service host and key from the build's configuration;
    // without a host, the vendor's own over https.
    static QUrl configuredHost();
    static QString configuredKey();

    static QUrl conversionUrl(const QUrl &host, const GeoCoordinate &position, const QString &key);
    static QUrl routeMatrixUrl(const QUrl &host, const GeoCoordinate &origin, const QString &endLatitude,
                               const QString &endLongitude, const QString &key);
    // x (longitude) and y (latitude) of the first result when status is 0.
    static std::optional<GeoCoordinate> parseConversion(const QByteArray &body);
    // The first element's distance in metres when status is 0.
    static std::optional<float> parseRouteDistance(const QByteArray &body);
    // More than 5 km is too far to walk; exactly 5 km is not.
    static bool isWalkable(float metres);

    // An https address only (anything else ends as nothing, later); the
    // answer is bounded by maxAnswerBytes() and the overall deadline().
    void fetch(const QUrl &url, Done done);
    static qint64 maxAnswerBytes();
    // "requestDeadlineSeconds" as the service client reads it.
    static std::chrono::milliseconds deadline();
    // Tests answer the requests themselves; an empty fetcher restores the network.
    static void setFetcherForTesting(Fetcher fetcher);

private:
    QNetworkAccessManager *m_network = nullptr;
};

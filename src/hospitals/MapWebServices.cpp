/*
 * Builds the vendor's conversion and route-matrix addresses from a host, a position and a key, and
 * reads the status-0 JSON answers into a coordinate or a distance in metres. fetch() sends a GET
 * and reports through the Done callback. It only sends https addresses, pins the server's
 * certificate, and aborts on size or deadline. When a test fetcher is set, it takes every request
 * that passes the address check instead of the network. The host, key and deadline are read from
 * AppConfig on each call.
 */
#include "hospitals/MapWebServices.h"

#include "platform/foundation/AppConfig.h"
#include "platform/foundation/WebAddress.h"
#include "platform/net/PublicKeyPins.h"
#include "platform/net/QtHttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>

namespace {

MapWebServices::Fetcher &mapTestFetcher()
{
    static MapWebServices::Fetcher fetcher;
    return fetcher;
}

// Joins the host's own path and the service path without a doubled slash: a host path "/base/"
// with "/geoconv/v1/" gives "/base/geoconv/v1/". The query replaces any query the host carried.
QUrl mapServiceUrl(const QUrl &host, const QString &path, const QUrlQuery &query)
{
    QUrl url = host;
    QString base = url.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    url.setQuery(query);
    return url;
}

QString mapDecimal(double value)
{
    // "%f" always writes six decimals, e.g. 116.4 becomes "116.400000".
    return QString::asprintf("%f", value);
}

} // namespace

MapWebServices::MapWebServices(QObject *parent) : QObject(parent)
{ }

MapWebServices::~MapWebServices() = default;

QUrl MapWebServices::configuredHost()
{
    const QUrl configured = WebAddress::fromServiceText(
        AppConfig::instance().object(QStringLiteral("mapVendor")).value(QStringLiteral("webServiceHost")).toString());
    // An empty or unparsable configured host falls back to the vendor's public https host.
    return configured.isEmpty() ? QUrl(QStringLiteral("https://api.map.baidu.com")) : configured;
}

QString MapWebServices::configuredKey()
{
    return AppConfig::instance().object(QStringLiteral("mapKeys")).value(QStringLiteral("webService")).toString();
}

QUrl MapWebServices::conversionUrl(const QUrl &host, const GeoCoordinate &position, const QString &key)
{
    QUrlQuery query;
    // The conversion service takes longitude first ("lon,lat"), while routeMatrixUrl below sends
    // latitude first.
    query.addQueryItem(QStringLiteral("coords"),
                       mapDecimal(position.longitude()) + QLatin1Char(',') + mapDecimal(position.latitude()));
    query.addQueryItem(QStringLiteral("ak"), key);
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("json"));
    return mapServiceUrl(host, QStringLiteral("/geoconv/v1/"), query);
}

QUrl MapWebServices::routeMatrixUrl(const QUrl &host, const GeoCoordinate &origin, const QString &endLatitude,
                                    const QString &endLongitude, const QString &key)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("json"));
    query.addQueryItem(QStringLiteral("origins"),
                       mapDecimal(origin.latitude()) + QLatin1Char(',') + mapDecimal(origin.longitude()));
    // The destination strings are sent as given, so the caller decides their format and precision.
    query.addQueryItem(QStringLiteral("destinations"), endLatitude + QLatin1Char(',') + endLongitude);
    query.addQueryItem(QStringLiteral("ak"), key);
    return mapServiceUrl(host, QStringLiteral("/direction/v1/routematrix"), query);
}

std::optional<GeoCoordinate> MapWebServices::parseConversion(const QByteArray &body)
{
    // A body that is not a JSON object reads as an empty object, and its missing status then
    // returns nothing.
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonValue status = answer.value(QStringLiteral("status"));
    if (!status.isDouble() || status.toInt(-1) != 0)
        return std::nullopt;
    // Only the first result is read; an empty or missing array gives an empty object, so x and y
    // fail the number check.
    const QJsonObject first = answer.value(QStringLiteral("result")).toArray().first().toObject();
    const QJsonValue x = first.value(QStringLiteral("x"));
    const QJsonValue y = first.value(QStringLiteral("y"));
    if (!x.isDouble() || !y.isDouble())
        return std::nullopt;
    // The vendor's numbers are read in single precision.
    const GeoCoordinate converted(double(float(y.toDouble())), double(float(x.toDouble())));
    // Rejects a pair that GeoCoordinate does not accept as a position, such as one out of latitude
    // or longitude range.
    if (!converted.isValid())
        return std::nullopt;
    return converted;
}

std::optional<float> MapWebServices::parseRouteDistance(const QByteArray &body)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonValue status = answer.value(QStringLiteral("status"));
    if (!status.isDouble() || status.toInt(-1) != 0)
        return std::nullopt;
    // Each step of the path turns a missing member into an empty value, so any break in
    // result.elements[0].distance.value ends in the number check below.
    const QJsonValue value = answer.value(QStringLiteral("result"))
                                 .toObject()
                                 .value(QStringLiteral("elements"))
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("distance"))
                                 .toObject()
                                 .value(QStringLiteral("value"));
    if (!value.isDouble())
        return std::nullopt;
    return float(value.toDouble());
}

bool MapWebServices::isWalkable(float metres)
{
    // 5000 m gives exactly 5.0, which is not above 5, so it is walkable; 5001 m is not. A NaN
    // distance compares false and so counts as walkable.
    return !(metres / 1000.0f > 5.0f);
}

void MapWebServices::setFetcherForTesting(Fetcher fetcher)
{
    mapTestFetcher() = std::move(fetcher);
}

void MapWebServices::fetch(const QUrl &url, Done done)
{
    // The position travels in the query: https only, as for the service.
    if (!WebAddress::isWebAddress(url) || url.scheme() != QLatin1String("https")) {
        // The failure is queued rather than called at once, so done always runs after fetch() has
        // returned, just as it does for a network answer.
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    // The test fetcher is reached only after the https check, so tests see the same address rule.
    if (mapTestFetcher()) {
        mapTestFetcher()(url, std::move(done));
        return;
    }
    // The network manager is created on the first real request and is owned by this object.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    // Redirects are refused, so the request cannot be moved to another host or scheme.
    request.setMaximumRedirectsAllowed(0);
    QNetworkReply *reply = m_network->get(request);
    // A server with a certificate of its own is trusted when it is our pinned
    // one (the demo's sandbox); any other certificate error fails the request.
    connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError> &errors) {
        // The errors are ignored only when the peer certificate matches the configured pins;
        // otherwise the reply ends with an SSL error and done gets nothing.
        if (PublicKeyPins::fromConfig().matches(reply->sslConfiguration().peerCertificate()))
            reply->ignoreSslErrors(errors);
    });
    // Bounded like the service's answers: by size, and by an overall deadline
    // that a server trickling bytes cannot stretch.
    const auto tooLarge = [reply](qint64 bytes) {
        if (bytes > maxAnswerBytes())
            reply->abort();
    };
    // A declared Content-Length above the limit aborts before any body arrives; the progress check
    // below catches a server that sends no length or more than it declared.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            tooLarge(length.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [tooLarge](qint64 received, qint64) { tooLarge(received); });
    // The timer has the reply as its context, so it does not fire once the reply is gone; an abort
    // ends as an error in the finished handler.
    QTimer::singleShot(deadline(), reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        // deleteLater lets the reply still be read below, since it is only freed back in the event
        // loop.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done(std::nullopt);
            return;
        }
        // Any HTTP status that Qt does not report as an error hands its body on; the caller's
        // parser decides from the JSON status.
        done(reply->readAll());
    });
}

qint64 MapWebServices::maxAnswerBytes()
{
    return QtHttpClient::DefaultMaxAnswerBytes;
}

std::chrono::milliseconds MapWebServices::deadline()
{
    const double seconds = AppConfig::instance().value(QStringLiteral("requestDeadlineSeconds")).toDouble();
    // A positive setting is capped at one day, e.g. 100000 s becomes 86400 s, so 20 gives 20000
    // ms. Zero, a negative value, NaN or a missing setting uses the client's default.
    const double use = seconds > 0 ? std::min(seconds, 86400.0) : QtHttpClient::DefaultDeadlineSeconds;
    return std::chrono::milliseconds(qint64(use * 1000));
}

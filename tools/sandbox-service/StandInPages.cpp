#include "sandbox-service/StandInPages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <httplib.h>

namespace {

const char kHtml[] = "text/html; charset=utf-8";

void sendPage(httplib::Response &response, const QByteArray &text)
{
    // An unreadable file and an empty file both come back empty, so both answer 404.
    if (text.isEmpty()) {
        response.status = 404;
        return;
    }
    response.set_header("Cache-Control", "no-store");
    response.set_content(text.toStdString(), kHtml);
}

void sendJson(httplib::Response &response, const QJsonObject &answer)
{
    response.set_header("Cache-Control", "no-store");
    response.set_content(QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString(),
                         "application/json; charset=utf-8");
}

// "a,b" as two finite numbers, or false.
bool numberPair(const std::string &text, double *first, double *second)
{
    // "1,2,3" splits into three parts and is refused; " 116.4 , 39.9 " passes once each part is
    // trimmed.
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool ok1 = false;
    bool ok2 = false;
    *first = parts.at(0).trimmed().toDouble(&ok1);
    *second = parts.at(1).trimmed().toDouble(&ok2);
    return ok1 && ok2 && std::isfinite(*first) && std::isfinite(*second);
}

QJsonObject mapRefusal()
{
    // Status 2 with a message is the refusal both map services send for parameters they cannot
    // use.
    return QJsonObject{{QStringLiteral("status"), 2}, {QStringLiteral("message"), QStringLiteral("参数错误")}};
}

// Great-circle metres, stretched a little as streets are longer than a straight line.
double routeMetres(double lat1, double lng1, double lat2, double lng2)
{
    const double rad = M_PI / 180.0;
    const double dLat = (lat2 - lat1) * rad;
    const double dLng = (lng2 - lng1) * rad;
    // Haversine: h is the squared half-chord and 6371000 is the mean Earth radius in metres.
    // Example: a 0.01 degree latitude step gives 1111.9 m, and times 1.25 that is 1389.9.
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2)
                     + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * 6371000.0 * std::asin(std::sqrt(h)) * 1.25;
}

} // namespace

StandInPages::StandInPages(QString folder) : m_folder(std::move(folder))
{ }

QByteArray StandInPages::page(const QString &name) const
{
    // The name is joined under the folder; every handler passes a fixed name.
    QFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool StandInPages::isPaid(const QString &orderId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paid.contains(orderId);
}

QStringList StandInPages::paid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // QSet iteration order is arbitrary, hence the sort.
    QStringList out = m_paid.values();
    out.sort();
    return out;
}

void StandInPages::markPaid(const QString &orderId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paid.insert(orderId);
}

void StandInPages::mount(httplib::Server &plain, httplib::Server &service)
{
    // Files only: the mount refuses paths that climb out of the folder.
    plain.set_mount_point("/pages", m_folder.toLocal8Bit().constData());
    // Files under /pages with the .html extension go out as UTF-8 HTML.
    plain.set_file_extension_and_mimetype_mapping("html", kHtml);

    plain.Get("/Fyqd/Index", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("checklist-index.html")));
    });
    plain.Get("/Fyqd/Detail", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("checklist-detail.html")));
    });
    // The map vendor's script and its two web services, in the vendor's shape.
    plain.Get("/api", [this](const httplib::Request &, httplib::Response &response) {
        const QByteArray script = page(QStringLiteral("map-api.js"));
        if (script.isEmpty()) {
            response.status = 404;
            return;
        }
        response.set_header("Cache-Control", "no-store");
        response.set_content(script.toStdString(), "text/javascript; charset=utf-8");
    });
    // The pay pages and the map vendor's web services answer on the HTTPS
    // listener too: the app takes them over HTTPS only.
    for (httplib::Server *server : {&plain, &service}) {
        // The pattern matches exactly the three .do names, and each one answers with pay.html.
        server->Get(R"(/pages/pay/(payBank|clinicalPay|checkUpPay)\.do)",
                    [this](const httplib::Request &, httplib::Response &response) {
                        sendPage(response, page(QStringLiteral("pay.html")));
                    });
        server->Post("/pages/pay/paid", [this](const httplib::Request &request, httplib::Response &response) {
            const QString orderId = QString::fromStdString(request.get_param_value("orderId")).trimmed();
            // A trimmed id must have 1 to 64 characters, else the answer is 400 with paid false
            // and nothing is stored. Marking the same id twice keeps one entry.
            if (orderId.isEmpty() || orderId.size() > 64) {
                response.status = 400;
                response.set_content("{\"paid\":false}", "application/json");
                return;
            }
            markPaid(orderId);
            response.set_content("{\"paid\":true}", "application/json");
        });
        server->Get("/pages/pay/amount", [this](const httplib::Request &request, httplib::Response &response) {
            const QString orderId = QString::fromStdString(request.get_param_value("orderId")).trimmed();
            const QString amount =
                orderId.isEmpty() || orderId.size() > 64 || !m_amountOf ? QString() : m_amountOf(orderId);
            response.set_header("Cache-Control", "no-store");
            // An id over 64 characters can never have been stored by /paid, so isPaid answers
            // false for it.
            const bool paid = !orderId.isEmpty() && isPaid(orderId);
            response.set_content(
                QJsonDocument(QJsonObject{{QStringLiteral("amount"), amount}, {QStringLiteral("paid"), paid}})
                    .toJson(QJsonDocument::Compact)
                    .toStdString(),
                "application/json");
        });
        server->Get("/geoconv/v1/", [](const httplib::Request &request, httplib::Response &response) {
            double lng = 0;
            double lat = 0;
            // coords gives longitude first, then latitude, checked to |lng| ≤ 180 and |lat| ≤ 90.
            if (!numberPair(request.get_param_value("coords"), &lng, &lat) || std::fabs(lng) > 180
                || std::fabs(lat) > 90) {
                sendJson(response, mapRefusal());
                return;
            }
            // The map's coordinates lie a little north-east of the device's.
            const QJsonObject point{{QStringLiteral("x"), lng + 0.0065}, {QStringLiteral("y"), lat + 0.0060}};
            sendJson(response,
                     QJsonObject{{QStringLiteral("status"), 0}, {QStringLiteral("result"), QJsonArray{point}}});
        });
        server->Get("/direction/v1/routematrix", [](const httplib::Request &request, httplib::Response &response) {
            double fromLat = 0;
            double fromLng = 0;
            double toLat = 0;
            double toLng = 0;
            // Unlike geoconv, origins and destinations give latitude first and are not range
            // checked.
            if (!numberPair(request.get_param_value("origins"), &fromLat, &fromLng)
                || !numberPair(request.get_param_value("destinations"), &toLat, &toLng)) {
                sendJson(response, mapRefusal());
                return;
            }
            // Rounded to whole metres, so 1389.9 becomes 1390. The text shows metres / 1000 with
            // one decimal, here 1.4.
            const int metres = int(std::lround(routeMetres(fromLat, fromLng, toLat, toLng)));
            const QJsonObject distance{
                {QStringLiteral("text"), QStringLiteral("%1公里").arg(metres / 1000.0, 0, 'f', 1)},
                {QStringLiteral("value"), metres}};
            const QJsonObject element{{QStringLiteral("distance"), distance}};
            sendJson(response, QJsonObject{{QStringLiteral("status"), 0},
                                           {QStringLiteral("result"),
                                            QJsonObject{{QStringLiteral("elements"), QJsonArray{element}}}}});
        });
    }
    // The checklist carries the ID number: the demo serves it over HTTPS too.
    service.Get("/Fyqd/Index", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("checklist-index.html")));
    });
    service.Get("/Fyqd/Detail", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("checklist-detail.html")));
    });
    // The triage page and the drug catalogue are mounted only on the service listener.
    service.Get("/hosws/jsp/findParts.do", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("triage.html")));
    });
    service.Get("/hosws/jsp/showDrugSortList.htm", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("drug-catalogue.html")));
    });
}

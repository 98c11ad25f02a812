#include "sandbox-service/StandInPages.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <httplib.h>

namespace {

const char kHtml[] = "text/html; charset=utf-8";

void sendPage(httplib::Response &response, const QByteArray &text)
{
    if (text.isEmpty()) {
        response.status = 404;
        return;
    }
    response.set_header("Cache-Control", "no-store");
    response.set_content(text.toStdString(), kHtml);
}

} // namespace

StandInPages::StandInPages(QString folder) : m_folder(std::move(folder)) {}

QByteArray StandInPages::page(const QString &name) const
{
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

void StandInPages::markPaid(const QString &orderId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paid.insert(orderId);
}

void StandInPages::mount(httplib::Server &plain, httplib::Server &service)
{
    // Files only: the mount refuses paths that climb out of the folder.
    plain.set_mount_point("/pages", m_folder.toLocal8Bit().constData());
    plain.set_file_extension_and_mimetype_mapping("html", kHtml);

    plain.Get(R"(/pages/pay/(payBank|clinicalPay|checkUpPay)\.do)",
              [this](const httplib::Request &, httplib::Response &response) { sendPage(response, page(QStringLiteral("pay.html"))); });
    plain.Post("/pages/pay/paid", [this](const httplib::Request &request, httplib::Response &response) {
        const QString orderId = QString::fromStdString(request.get_param_value("orderId")).trimmed();
        if (orderId.isEmpty() || orderId.size() > 64) {
            response.status = 400;
            response.set_content("{\"paid\":false}", "application/json");
            return;
        }
        markPaid(orderId);
        response.set_content("{\"paid\":true}", "application/json");
    });
    plain.Get("/pages/pay/amount", [this](const httplib::Request &request, httplib::Response &response) {
        const QString orderId = QString::fromStdString(request.get_param_value("orderId")).trimmed();
        const QString amount = orderId.isEmpty() || orderId.size() > 64 || !m_amountOf ? QString() : m_amountOf(orderId);
        response.set_header("Cache-Control", "no-store");
        response.set_content(QJsonDocument(QJsonObject{{QStringLiteral("amount"), amount}}).toJson(QJsonDocument::Compact).toStdString(),
                             "application/json");
    });
    plain.Get("/Fyqd/Index", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("checklist-index.html")));
    });
    plain.Get("/Fyqd/Detail", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("checklist-detail.html")));
    });
    service.Get("/hosws/jsp/findParts.do", [this](const httplib::Request &, httplib::Response &response) {
        sendPage(response, page(QStringLiteral("triage.html")));
    });
}

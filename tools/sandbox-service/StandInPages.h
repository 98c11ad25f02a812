#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

namespace httplib {
class Server;
}

// Small pages of ours at the addresses where the real ones live outside the
// service, so the demo and the web-engine tests run on this machine:
//  - plain listener: /pages/<file> (the agreement and the others, as files);
//    /pages/pay/payBank.do, clinicalPay.do, checkUpPay.do (the payment page,
//    which shows the order's amount from /pages/pay/amount and whose button
//    posts orderId to /pages/pay/paid, then calls iosBack);
//    /Fyqd/Index and /Fyqd/Detail (two linked inpatient checklist pages);
//  - plain listener, in the map vendor's shape: /api (a stand-in of the map
//    script that draws on a canvas), /geoconv/v1/ and /direction/v1/routematrix;
//  - service listener: /hosws/jsp/findParts.do (the triage page, which calls
//    returnDept and iosBack); /Fyqd/Index and /Fyqd/Detail again, over HTTPS.
// Orders paid on the payment page are kept in memory while the service runs.
class StandInPages
{
public:
    explicit StandInPages(QString folder);

    void mount(httplib::Server &plain, httplib::Server &service);

    bool isPaid(const QString &orderId) const;
    // The orders paid on the page, in order of their ids.
    QStringList paid() const;
    // The amount of an order as the order answers give it; empty when unknown.
    // Set before mount().
    void setAmountLookup(std::function<QString(const QString &orderId)> lookup) { m_amountOf = std::move(lookup); }
    QString folder() const { return m_folder; }

private:
    // The file's text, or empty when it cannot be read.
    QByteArray page(const QString &name) const;
    void markPaid(const QString &orderId);

    QString m_folder;
    mutable std::mutex m_mutex;
    QSet<QString> m_paid;
    std::function<QString(const QString &)> m_amountOf;
};

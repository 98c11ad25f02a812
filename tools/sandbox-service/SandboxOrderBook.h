#pragma once

#include <QHash>
#include <QList>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>

// What became of the demo's registration and checkup orders since the sandbox
// started: booked (100710, checkups 102404), their payment begun (a booking's
// 100725, a charge's 102105), paid on the stand-in payment page, cancelled
// (100712, 102406) or refunded (100728, 102409), the words left for the
// doctor (101701), the visits evaluated (101801) and checked in to (101302,
// after which the visits of the day (101301) no longer offer it). The order answers
// (100903, the record lists 100901 and 100902, the checkup answers 102408 and
// 102407, the outpatient charges 102101 and 102102, the words 101702, the
// evaluation 101802) are given with these over the fixtures, so the demo sees
// the order it booked, paid, gave back or evaluated. The list of one hospital
// (100902) leaves out the records of other hospitals, and without a hospital
// lists them all. Only requests the fixtures accepted count.
class SandboxOrderBook
{
public:
    using PaidCheck = std::function<bool(const QString &orderId)>;
    // The groups of the unpaid outpatient charges (102101) a paid list is asked beside.
    using UnpaidCharges = std::function<QJsonArray(const QJsonObject &args)>;
    void setUnpaidCharges(UnpaidCharges unpaid) { m_unpaidCharges = std::move(unpaid); }

    // answer: the accepted answer (a booking's order id); nowMSecs: when it was made.
    void record(const QString &funcode, const QJsonObject &args, const QJsonObject &answer = {}, qint64 nowMSecs = 0);
    // The fixture's answer with the outcomes over it; an order answer that
    // names no order answers for the one asked.
    QJsonObject apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                      const PaidCheck &isPaid) const;
    // Whether the order is a booking made since the sandbox started.
    bool isBooked(const QString &orderId) const;
    // Whether an answer of the order answers (100903, the checkup order
    // 102408) is of the order asked: the fixture's own entry for it, or an
    // order made since the sandbox started. An order it does not know (one
    // made before it restarted) is refused, as the service refuses it. Any
    // other answer is what it is.
    bool knows(const QString &funcode, const QJsonObject &args, const QJsonObject &answer) const;
    // The words of that refusal.
    static QString unknownOrderText() { return QStringLiteral("未查询到该订单"); }
    // Everything the book holds, as one value.
    QJsonObject state() const;

private:
    QJsonObject applyToOrder(QJsonObject order, const PaidCheck &isPaid, const QString &psnId) const;
    bool isEvaluated(const QString &psnId, const QJsonObject &order) const;
    QJsonObject applyToCheckup(QJsonObject order, const PaidCheck &isPaid) const;
    std::optional<QJsonObject> ownCheckup(const QString &checkupId) const;

    mutable std::mutex m_mutex;
    QHash<QString, QString> m_status;        // orderId -> status code after a cancellation or refund
    QList<QJsonObject> m_booked;             // the demo's own bookings, newest first
    QHash<QString, QString> m_checkupStatus; // platCheckupId -> the same for checkup orders
    QList<QJsonObject> m_checkups;           // the demo's own checkup orders (102404), newest first
    QHash<QString, QString> m_lastCheckup;   // psnId -> the checkup order it made last
    int m_nextCheckup = 9001;
    QHash<QString, QJsonArray> m_leaveWords;     // psnId + order id -> the answers left (101701)
    QHash<QString, QJsonObject> m_evaluations;   // psnId + numId -> the evaluation sent (101801)
    QHash<QString, QJsonObject> m_paymentsBegun; // "booking"/"charge" + id -> the payment asked for
    QHash<QString, QJsonObject> m_checkIns;      // psnId + visitId -> the check-in (101302)
    UnpaidCharges m_unpaidCharges;
};

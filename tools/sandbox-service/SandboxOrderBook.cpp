/*
 * Tracks what a demo did with orders and checkups and overlays it on the fixture answers. record
 * dispatches on funcode: bookings and checkups are prepended to their lists, some codes set status
 * overrides in m_status or m_checkupStatus, and evaluations, check-ins, leave words and begun
 * payments are kept under composite keys. apply, also keyed by funcode, merges these into
 * successful answers through applyToOrder and applyToCheckup. A PaidCheck callback reports
 * payments the book does not hold. knows tells whether a detail answer concerns an order known
 * here or in the fixture, and state dumps every store.
 */
#include "sandbox-service/SandboxOrderBook.h"

#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {

// Only these two statuses count as payable; applyToOrder turns them into "0" once the PaidCheck
// confirms payment.
bool isUnpaid(const QString &status)
{
    return status == QLatin1String("10") || status == QLatin1String("60");
}

// The order a booking made, as the order answers give it.
QJsonObject bookedOrder(const QString &orderId, const QJsonObject &args, qint64 nowMSecs)
{
    // Copies fourteen request fields under the same key, then maps the remaining ones onto the
    // order answer's own names.
    QJsonObject order;
    for (const char *key : {"hosId", "hosName", "deptName", "docName", "ampm", "categor", "categorName", "fee", "name",
                            "idCard", "phone", "numNo", "appointmentNumber", "psnId"})
        order.insert(QString::fromLatin1(key), ServiceValue::text(args.value(QString::fromLatin1(key))));
    const QString start = ServiceValue::text(args.value(QStringLiteral("startTime")));
    const QString end = ServiceValue::text(args.value(QStringLiteral("endTime")));
    // For example, startTime 08:00 and endTime 08:30 give 08:00-08:30; without an end time, the
    // start time is used alone.
    order.insert(QStringLiteral("appointmentTime"), end.isEmpty() ? start : start + QLatin1Char('-') + end);
    order.insert(QStringLiteral("appointmentDate"), ServiceValue::text(args.value(QStringLiteral("resDate"))));
    order.insert(QStringLiteral("registerType"), ServiceValue::text(args.value(QStringLiteral("resType"))));
    const QString card = ServiceValue::text(args.value(QStringLiteral("cardNumber")));
    order.insert(QStringLiteral("medicalCard"), card);
    const QString cardTypeName = ServiceValue::text(args.value(QStringLiteral("cardTypeName")));
    // No card number leaves the type empty; a card without a type name gets a default type name.
    order.insert(QStringLiteral("medicalCardType"), card.isEmpty()           ? QString()
                                                    : cardTypeName.isEmpty() ? QStringLiteral("诊疗卡")
                                                                             : cardTypeName);
    // The order id doubles as the QR value, and every new booking starts at status 10 and
    // unevaluated. createTime is written in the service time zone from Clock.
    order.insert(QStringLiteral("orderId"), orderId);
    order.insert(QStringLiteral("orderStatus"), QStringLiteral("10"));
    order.insert(QStringLiteral("qrValue"), orderId);
    order.insert(QStringLiteral("createTime"), QDateTime::fromMSecsSinceEpoch(nowMSecs, Clock::serviceTimeZone())
                                                   .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    order.insert(QStringLiteral("ifEvaluate"), QStringLiteral("1"));
    order.insert(QStringLiteral("ifAlreadyEvaluate"), QStringLiteral("0"));
    return order;
}

} // namespace

void SandboxOrderBook::record(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                              qint64 nowMSecs)
{
    // A booking is kept only when the answer carried an order id. Prepending puts the newest
    // booking first, ahead of older ones in the lists.
    if (funcode == QLatin1String("100710")) {
        const QString booked =
            ServiceValue::text(answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("orderId")));
        if (booked.isEmpty())
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_booked.prepend(bookedOrder(booked, args, nowMSecs));
        return;
    }
    if (funcode == QLatin1String("102404")) {
        // The order as submitted: the service writes its dates as yyyyMMdd.
        QJsonObject order;
        for (const char *key : {"packageCode", "packageName", "patName", "sex", "cardId", "birthday", "marriage",
                                "pregnant", "hosId", "psnId", "orderTime", "phone"})
            order.insert(QString::fromLatin1(key), ServiceValue::text(args.value(QString::fromLatin1(key))));
        QString resDate = ServiceValue::text(args.value(QStringLiteral("resDate")));
        // Both separators are stripped, so a date written with dashes or slashes ends up as plain
        // yyyyMMdd digits.
        resDate.remove(QLatin1Char('-')).remove(QLatin1Char('/'));
        order.insert(QStringLiteral("resDate"), resDate);
        order.insert(QStringLiteral("allprice"), ServiceValue::text(args.value(QStringLiteral("price"))));
        order.insert(QStringLiteral("orderStatus"), QStringLiteral("10"));
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMSecs, Clock::serviceTimeZone());
        order.insert(QStringLiteral("createTime"), now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        std::lock_guard<std::mutex> lock(m_mutex);
        // The id joins TJ, the service-zone date as yyyyMMdd and a counter shared by every person
        // that grows by one per submission. Incrementing it under the lock keeps ids distinct.
        const QString id = QStringLiteral("TJ%1%2").arg(now.toString(QStringLiteral("yyyyMMdd"))).arg(m_nextCheckup++);
        order.insert(QStringLiteral("platCheckupId"), id);
        m_checkups.prepend(order);
        // Only the latest checkup id per person is remembered, for apply to put into the 102404
        // answer.
        m_lastCheckup.insert(ServiceValue::text(args.value(QStringLiteral("psnId"))), id);
        return;
    }
    if (funcode == QLatin1String("101801")) {
        QJsonObject evaluation;
        for (const char *key : {"rateVisit", "otherSuggestions", "satisfyDoc", "unsatisfyDoc"})
            evaluation.insert(QString::fromLatin1(key), ServiceValue::text(args.value(QString::fromLatin1(key))));
        evaluation.insert(QStringLiteral("rateInfoList"), args.value(QStringLiteral("rateInfoList")).toArray());
        // Evaluations are keyed psnId/numId, for example P1/N9, the same shape isEvaluated and the
        // 101802 answer look up.
        const QString key = ServiceValue::text(args.value(QStringLiteral("psnId"))) + QLatin1Char('/')
                            + ServiceValue::text(args.value(QStringLiteral("numId")));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_evaluations.insert(key, evaluation);
        return;
    }
    if (funcode == QLatin1String("101302")) {
        QJsonObject checkIn{{QStringLiteral("visitDate"), ServiceValue::text(args.value(QStringLiteral("visitDate")))},
                            {QStringLiteral("ampm"), ServiceValue::text(args.value(QStringLiteral("ampm")))},
                            {QStringLiteral("checkedIn"), double(nowMSecs)}};
        // Check-ins are keyed psnId/visitId, which apply matches against the visits of the 101301
        // list.
        const QString key = ServiceValue::text(args.value(QStringLiteral("psnId"))) + QLatin1Char('/')
                            + ServiceValue::text(args.value(QStringLiteral("visitId")));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_checkIns.insert(key, checkIn);
        return;
    }
    if (funcode == QLatin1String("100725") || funcode == QLatin1String("102105")) {
        // A payment begun is the service's until the payment page ends it:
        // what was asked, and when.
        const bool booking = funcode == QLatin1String("100725");
        // Bookings are paid by orderId and charges by platOrderId. The booking/ or charge/ prefix
        // keeps the two id spaces apart in one hash.
        const QString id =
            ServiceValue::text(args.value(booking ? QStringLiteral("orderId") : QStringLiteral("platOrderId")));
        if (id.isEmpty())
            return;
        QJsonObject payment = args;
        // sysCode is dropped from the stored copy; beginning again for the same id replaces the
        // earlier record and its time.
        payment.remove(QStringLiteral("sysCode"));
        payment.insert(QStringLiteral("begun"), double(nowMSecs));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paymentsBegun.insert((booking ? QStringLiteral("booking/") : QStringLiteral("charge/")) + id, payment);
        return;
    }
    if (funcode == QLatin1String("101701")) {
        const QString key = ServiceValue::text(args.value(QStringLiteral("psnId"))) + QLatin1Char('/')
                            + ServiceValue::text(args.value(QStringLiteral("numId")));
        std::lock_guard<std::mutex> lock(m_mutex);
        // The whole messageList replaces any earlier one for that visit; apply hands it back for
        // 101702.
        m_leaveWords.insert(key, args.value(QStringLiteral("messageList")).toArray());
        return;
    }
    if (funcode == QLatin1String("102406") || funcode == QLatin1String("102409")) {
        const QString checkupId = ServiceValue::text(args.value(QStringLiteral("platCheckupId")));
        if (checkupId.isEmpty())
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The two checkup codes set different status overrides, which applyToCheckup prefers over
        // payment state.
        m_checkupStatus.insert(checkupId,
                               funcode == QLatin1String("102406") ? QStringLiteral("45") : QStringLiteral("41"));
        return;
    }
    // The remaining codes name a booking by orderId, and without one nothing is stored. Codes
    // other than the two below also store nothing.
    const QString orderId = ServiceValue::text(args.value(QStringLiteral("orderId")));
    if (orderId.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (funcode == QLatin1String("100712"))
        m_status.insert(orderId, QStringLiteral("21"));
    else if (funcode == QLatin1String("100728"))
        m_status.insert(orderId, QStringLiteral("40"));
}

// Expects m_mutex to be held by the caller, as applyToOrder does, because it reads m_evaluations
// without locking.
bool SandboxOrderBook::isEvaluated(const QString &psnId, const QJsonObject &order) const
{
    // The evaluation names the visit by the platform's or the hospital's order id.
    for (const char *key : {"orderId", "hosOrderId"}) {
        // For example, an order whose hosOrderId is H42 counts as evaluated for P1 if P1/H42 was
        // recorded.
        const QString numId = ServiceValue::text(order.value(QString::fromLatin1(key)));
        if (!numId.isEmpty() && m_evaluations.contains(psnId + QLatin1Char('/') + numId))
            return true;
    }
    return false;
}

// Takes the order by value and returns the patched copy. An order without an id is returned as
// given, and a booking made here overrides the answer's fields, so the demo sees what it
// submitted.
QJsonObject SandboxOrderBook::applyToOrder(QJsonObject order, const PaidCheck &isPaid, const QString &psnId) const
{
    const QString orderId = ServiceValue::text(order.value(QStringLiteral("orderId")));
    if (orderId.isEmpty())
        return order;
    QString status;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        status = m_status.value(orderId);
        // The first booking with this order id supplies its fields; bookings with other ids are
        // skipped.
        for (const QJsonObject &booked : m_booked) {
            if (ServiceValue::text(booked.value(QStringLiteral("orderId"))) != orderId)
                continue;
            for (auto it = booked.constBegin(); it != booked.constEnd(); ++it)
                order.insert(it.key(), it.value());
            break;
        }
        // "1": evaluated, as the records show it.
        if (isEvaluated(psnId, order))
            order.insert(QStringLiteral("ifAlreadyEvaluate"), QStringLiteral("1"));
    }
    // A status set by record wins. Otherwise, a payable order whose id the PaidCheck confirms
    // reads "0", and a null PaidCheck leaves the status as given.
    if (!status.isEmpty())
        order.insert(QStringLiteral("orderStatus"), status);
    else if (isPaid && isPaid(orderId) && isUnpaid(ServiceValue::text(order.value(QStringLiteral("orderStatus")))))
        order.insert(QStringLiteral("orderStatus"), QStringLiteral("0"));
    return order;
}

bool SandboxOrderBook::isBooked(const QString &orderId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Linear scan of the bookings, comparing order ids as text.
    return std::any_of(m_booked.cbegin(), m_booked.cend(), [&orderId](const QJsonObject &booked) {
        return ServiceValue::text(booked.value(QStringLiteral("orderId"))) == orderId;
    });
}

// Failed answers and codes other than the two detail codes count as known. For 100903, an order
// booked here, or an answer that echoes the asked id, is known. An empty asked id never is, since
// record keeps no booking without an id.
bool SandboxOrderBook::knows(const QString &funcode, const QJsonObject &args, const QJsonObject &answer) const
{
    if (answer.value(QStringLiteral("code")).toInt(-1) != 0)
        return true;
    const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    if (funcode == QLatin1String("100903")) {
        const QString orderId = ServiceValue::text(args.value(QStringLiteral("orderId")));
        return isBooked(orderId)
               || (!orderId.isEmpty() && ServiceValue::text(data.value(QStringLiteral("orderId"))) == orderId);
    }
    if (funcode == QLatin1String("102408")) {
        const QString checkupId = ServiceValue::text(args.value(QStringLiteral("platCheckupId")));
        const QString answered =
            ServiceValue::text(data.value(QStringLiteral("order")).toObject().value(QStringLiteral("platCheckupId")));
        // ownCheckup takes the lock itself, so knows calls it without holding m_mutex.
        return ownCheckup(checkupId).has_value() || (!checkupId.isEmpty() && answered == checkupId);
    }
    return true;
}

// Returns a copy of the stored checkup with this id, found by a linear scan under the lock, or
// nullopt.
std::optional<QJsonObject> SandboxOrderBook::ownCheckup(const QString &checkupId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QJsonObject &order : m_checkups)
        if (ServiceValue::text(order.value(QStringLiteral("platCheckupId"))) == checkupId)
            return order;
    return std::nullopt;
}

QJsonObject SandboxOrderBook::applyToCheckup(QJsonObject order, const PaidCheck &isPaid) const
{
    const QString checkupId = ServiceValue::text(order.value(QStringLiteral("platCheckupId")));
    if (checkupId.isEmpty())
        return order;
    QString status;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        status = m_checkupStatus.value(checkupId);
    }
    // Uses the same precedence as applyToOrder, but only status 10 counts as payable for a
    // checkup.
    if (!status.isEmpty())
        order.insert(QStringLiteral("orderStatus"), status);
    else if (isPaid && isPaid(checkupId)
             && ServiceValue::text(order.value(QStringLiteral("orderStatus"))) == QLatin1String("10"))
        order.insert(QStringLiteral("orderStatus"), QStringLiteral("0"));
    return order;
}

QJsonObject SandboxOrderBook::apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                                    const PaidCheck &isPaid) const
{
    // An answer with a nonzero or missing code is returned untouched for every funcode.
    if (answer.value(QStringLiteral("code")).toInt(-1) != 0)
        return answer;
    QJsonObject result = answer;
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    const QString psnId = ServiceValue::text(args.value(QStringLiteral("psnId")));
    if (funcode == QLatin1String("100903")) {
        // A detail answer without its own orderId borrows the asked one, so applyToOrder can match
        // bookings and statuses.
        if (ServiceValue::text(data.value(QStringLiteral("orderId"))).isEmpty())
            data.insert(QStringLiteral("orderId"), ServiceValue::text(args.value(QStringLiteral("orderId"))));
        result.insert(QStringLiteral("data"), applyToOrder(data, isPaid, psnId));
    } else if (funcode == QLatin1String("100901") || funcode == QLatin1String("100902")) {
        // The list of one hospital holds that hospital's records; asked for
        // none, it holds all of them.
        const QString hosId =
            funcode == QLatin1String("100902") ? ServiceValue::text(args.value(QStringLiteral("hosId"))) : QString();
        // For example, asked for hospital H1, orders of H1 and orders naming no hospital pass and
        // H2's do not; an empty hosId, as for 100901, passes everything.
        const auto ofThisHospital = [&hosId](const QJsonObject &order) {
            const QString own = ServiceValue::text(order.value(QStringLiteral("hosId")));
            return hosId.isEmpty() || own.isEmpty() || own == hosId;
        };
        QJsonArray booked;
        {
            // The demo's own bookings first.
            std::lock_guard<std::mutex> lock(m_mutex);
            // The lock is released before applyToOrder runs, because applyToOrder takes m_mutex
            // itself.
            for (const QJsonObject &order : m_booked)
                if (ServiceValue::text(order.value(QStringLiteral("psnId"))) == psnId && ofThisHospital(order))
                    booked.append(order);
        }
        QJsonArray list;
        for (const QJsonValue &entry : booked)
            list.append(applyToOrder(entry.toObject(), isPaid, psnId));
        for (const QJsonValue &entry : data.value(QStringLiteral("list")).toArray()) {
            // Non-object entries are kept as they are; fixture orders are filtered by hospital and
            // patched after the demo's own bookings.
            if (!entry.isObject())
                list.append(entry);
            else if (ofThisHospital(entry.toObject()))
                list.append(applyToOrder(entry.toObject(), isPaid, psnId));
        }
        data.insert(QStringLiteral("list"), list);
        result.insert(QStringLiteral("data"), data);
    } else if (funcode == QLatin1String("101301")) {
        // A visit checked in to offers it no more.
        QHash<QString, QJsonObject> checkIns;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Copying the hash lets the loop below run without holding the lock.
            checkIns = m_checkIns;
        }
        QJsonArray list;
        for (const QJsonValue &entry : data.value(QStringLiteral("list")).toArray()) {
            QJsonObject visit = entry.toObject();
            if (!entry.isObject()
                || !checkIns.contains(psnId + QLatin1Char('/')
                                      + ServiceValue::text(visit.value(QStringLiteral("visitId"))))) {
                list.append(entry);
                continue;
            }
            // A checked-in visit stays in the list, but with reportFlag set to "0".
            visit.insert(QStringLiteral("reportFlag"), QStringLiteral("0"));
            list.append(visit);
        }
        data.insert(QStringLiteral("list"), list);
        result.insert(QStringLiteral("data"), data);
    } else if (funcode == QLatin1String("101802")) {
        const QString key = psnId + QLatin1Char('/') + ServiceValue::text(args.value(QStringLiteral("numId")));
        std::lock_guard<std::mutex> lock(m_mutex);
        // Without an evaluation recorded here, the fixture's answer stands.
        if (m_evaluations.contains(key))
            result.insert(QStringLiteral("data"), m_evaluations.value(key));
    } else if (funcode == QLatin1String("102404")) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The submit answer takes the id last recorded for this person; if none was recorded, the
        // answer is left unchanged.
        const QString id = m_lastCheckup.value(ServiceValue::text(args.value(QStringLiteral("psnId"))));
        if (!id.isEmpty()) {
            data.insert(QStringLiteral("platCheckupId"), id);
            result.insert(QStringLiteral("data"), data);
        }
    } else if (funcode == QLatin1String("102408")
               && ownCheckup(ServiceValue::text(args.value(QStringLiteral("platCheckupId")))).has_value()) {
        // A checkup submitted here is answered entirely from the book, replacing the fixture's
        // data with the patched order, its status and its creation time.
        const QJsonObject order =
            applyToCheckup(*ownCheckup(ServiceValue::text(args.value(QStringLiteral("platCheckupId")))), isPaid);
        result.insert(QStringLiteral("data"),
                      QJsonObject{{QStringLiteral("order"), order},
                                  {QStringLiteral("orderStatus"), order.value(QStringLiteral("orderStatus"))},
                                  {QStringLiteral("createTime"), order.value(QStringLiteral("createTime"))}});
    } else if (funcode == QLatin1String("102408") && data.value(QStringLiteral("order")).isObject()) {
        // Otherwise a fixture checkup is patched in place, and its top-level orderStatus is kept
        // in step with the order's.
        const QJsonObject order = applyToCheckup(data.value(QStringLiteral("order")).toObject(), isPaid);
        data.insert(QStringLiteral("order"), order);
        data.insert(QStringLiteral("orderStatus"), order.value(QStringLiteral("orderStatus")));
        result.insert(QStringLiteral("data"), data);
    } else if (funcode == QLatin1String("102407")) {
        QJsonArray list;
        QList<QJsonObject> own;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Own checkups match by cardId compared as text and go before the fixture's orderList,
            // so an empty cardId matches stored orders with an empty one.
            for (const QJsonObject &order : m_checkups)
                if (ServiceValue::text(order.value(QStringLiteral("cardId")))
                    == ServiceValue::text(args.value(QStringLiteral("cardId"))))
                    own.append(order);
        }
        for (const QJsonObject &order : own)
            list.append(applyToCheckup(order, isPaid));
        for (const QJsonValue &entry : data.value(QStringLiteral("orderList")).toArray())
            list.append(entry.isObject() ? QJsonValue(applyToCheckup(entry.toObject(), isPaid)) : entry);
        data.insert(QStringLiteral("orderList"), list);
        result.insert(QStringLiteral("data"), data);
    } else if (funcode == QLatin1String("102102")) {
        // An outpatient charge paid on the stand-in page reads paid from then on.
        const int state = ServiceValue::text(data.value(QStringLiteral("payState"))).toInt();
        const QString platOrderId = ServiceValue::text(args.value(QStringLiteral("platOrderId")));
        if (isPaid && (state == 1 || state == 3) && isPaid(platOrderId)) {
            data.insert(QStringLiteral("payState"), QStringLiteral("0"));
            // A paid charge is shown at the hospital by its code, as the paid ones of the fixtures are.
            if (ServiceValue::text(data.value(QStringLiteral("qrValue"))).isEmpty())
                data.insert(QStringLiteral("qrValue"),
                            QStringLiteral("MZJF|%1|%2")
                                .arg(platOrderId, ServiceValue::text(data.value(QStringLiteral("totalCost")))));
            result.insert(QStringLiteral("data"), data);
        }
    } else if (funcode == QLatin1String("101702")) {
        const QString key = ServiceValue::text(args.value(QStringLiteral("psnId"))) + QLatin1Char('/')
                            + ServiceValue::text(args.value(QStringLiteral("numId")));
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_leaveWords.contains(key)) {
            data.insert(QStringLiteral("list"), m_leaveWords.value(key));
            result.insert(QStringLiteral("data"), data);
        }
    } else if (funcode == QLatin1String("102101") && isPaid && m_unpaidCharges
               && ServiceValue::text(args.value(QStringLiteral("payState"))) == QLatin1String("0")
               && ServiceValue::text(args.value(QStringLiteral("currentPage"))).toInt() <= 1) {
        // Charges paid on the page head the paid list.
        QJsonArray groups;
        // Only the first page of the paid list is prefixed. m_unpaidCharges, called with the
        // request, supplies the unpaid groups, and each group keeps only its paid charges; a group
        // with none paid is dropped.
        for (const QJsonValue &entry : m_unpaidCharges(args)) {
            QJsonObject group = entry.toObject();
            QJsonArray charges;
            for (const QJsonValue &charge : group.value(QStringLiteral("difDeptList")).toArray())
                if (isPaid(ServiceValue::text(charge.toObject().value(QStringLiteral("platOrderId")))))
                    charges.append(charge);
            if (charges.isEmpty())
                continue;
            group.insert(QStringLiteral("difDeptList"), charges);
            groups.append(group);
        }
        QJsonObject listed = data.value(QStringLiteral("result")).toObject();
        // The fixture's own paid groups follow the groups moved here.
        for (const QJsonValue &group : listed.value(QStringLiteral("medicalCostList")).toArray())
            groups.append(group);
        listed.insert(QStringLiteral("medicalCostList"), groups);
        data.insert(QStringLiteral("result"), listed);
        result.insert(QStringLiteral("data"), data);
    } else if (funcode == QLatin1String("102101") && isPaid
               && ServiceValue::text(args.value(QStringLiteral("payState"))) == QLatin1String("1")) {
        // ... and leaves the unpaid lists.
        QJsonObject listed = data.value(QStringLiteral("result")).toObject();
        QJsonArray groups;
        for (const QJsonValue &entry : listed.value(QStringLiteral("medicalCostList")).toArray()) {
            QJsonObject group = entry.toObject();
            QJsonArray charges;
            // The unpaid list drops each charge the PaidCheck confirms and any group left empty;
            // for example, a group of two charges with one paid keeps one.
            for (const QJsonValue &charge : group.value(QStringLiteral("difDeptList")).toArray())
                if (!isPaid(ServiceValue::text(charge.toObject().value(QStringLiteral("platOrderId")))))
                    charges.append(charge);
            if (charges.isEmpty())
                continue;
            group.insert(QStringLiteral("difDeptList"), charges);
            groups.append(group);
        }
        listed.insert(QStringLiteral("medicalCostList"), groups);
        data.insert(QStringLiteral("result"), listed);
        result.insert(QStringLiteral("data"), data);
    }
    return result;
}

QJsonObject SandboxOrderBook::state() const
{
    // Both lambdas copy a QHash into a JSON object, whose keys come out sorted rather than in hash
    // order.
    const auto objects = [](const QHash<QString, QJsonObject> &hash) {
        QJsonObject out;
        for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
            out.insert(it.key(), it.value());
        return out;
    };
    const auto texts = [](const QHash<QString, QString> &hash) {
        QJsonObject out;
        for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
            out.insert(it.key(), it.value());
        return out;
    };
    // One lock covers the whole dump, so it is a consistent snapshot of every store.
    std::lock_guard<std::mutex> lock(m_mutex);
    QJsonArray booked;
    for (const QJsonObject &order : m_booked)
        booked.append(order);
    QJsonArray checkups;
    for (const QJsonObject &order : m_checkups)
        checkups.append(order);
    QJsonObject leaveWords;
    for (auto it = m_leaveWords.constBegin(); it != m_leaveWords.constEnd(); ++it)
        leaveWords.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("status"), texts(m_status)},
                       {QStringLiteral("booked"), booked},
                       {QStringLiteral("checkupStatus"), texts(m_checkupStatus)},
                       {QStringLiteral("checkups"), checkups},
                       {QStringLiteral("lastCheckup"), texts(m_lastCheckup)},
                       {QStringLiteral("leaveWords"), leaveWords},
                       {QStringLiteral("evaluations"), objects(m_evaluations)},
                       {QStringLiteral("paymentsBegun"), objects(m_paymentsBegun)},
                       {QStringLiteral("checkIns"), objects(m_checkIns)}};
}

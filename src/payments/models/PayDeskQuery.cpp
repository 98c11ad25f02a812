/*
 * Picks which state query a pay desk sends and where the patient lands afterwards. kindOf decides
 * the kind once; funcode, args and handedOver each switch on it, and landing maps the answer's
 * state to a Landing. Registration, Charge and Settlement take their hospital from hospital(), the
 * order's hosId falling back to the stored one.
 */
#include "payments/models/PayDeskQuery.h"

PayDeskQuery::Kind PayDeskQuery::kindOf(const Order &order, bool settlementDesk)
{
    // A settlement desk wins over any id the order carries; then orderId is checked before
    // platCheckupId, so an order holding both is a registration.
    if (settlementDesk)
        return Kind::Settlement;
    if (!order.orderId.isEmpty())
        return Kind::Registration;
    if (!order.platCheckupId.isEmpty())
        return Kind::Checkup;
    return Kind::Charge;
}

QString PayDeskQuery::funcode(Kind kind)
{
    switch (kind) {
    case Kind::Registration:
        return QStringLiteral("100903");
    case Kind::Checkup:
        return QStringLiteral("102408");
    case Kind::Charge:
    case Kind::Settlement:
        break;
    }
    // Charge and Settlement fall out of the switch and share this code.
    return QStringLiteral("102102");
}

QString PayDeskQuery::hospital(const Order &order, const Stored &stored)
{
    if (!order.hosId.isEmpty())
        return order.hosId;
    return stored.hosId;
}

QJsonObject PayDeskQuery::args(Kind kind, const Order &order, const Stored &stored)
{
    switch (kind) {
    case Kind::Registration:
        return {{QStringLiteral("orderId"), order.orderId},
                {QStringLiteral("hosId"), hospital(order, stored)},
                {QStringLiteral("psnId"), stored.psnId}};
    case Kind::Checkup:
        return {{QStringLiteral("platCheckupId"), order.platCheckupId}};
    case Kind::Charge:
        return order.costDic.detailArgs(hospital(order, stored));
    case Kind::Settlement:
        return {{QStringLiteral("hosId"), hospital(order, stored)},
                {QStringLiteral("platOrderId"), order.platOrderId},
                {QStringLiteral("cardId"), stored.idCard}};
    }
    return {};
}

QHash<QString, QString> PayDeskQuery::handedOver(Kind kind, const Order &order)
{
    switch (kind) {
    case Kind::Registration:
    case Kind::Checkup:
        break; // the order names itself
    case Kind::Charge:
        return order.costDic.handedOver();
    case Kind::Settlement:
        return {{QStringLiteral("totalCost"), order.totalCost}};
    }
    return {};
}

PayDeskQuery::Landing PayDeskQuery::landing(Kind kind, int state)
{
    // Registration and checkup add the processing notice only for state 50; charges also close the
    // opening screen only for state 0, so state 2, say, just closes the desk.
    switch (kind) {
    case Kind::Registration:
    case Kind::Checkup:
        return state == 50 ? Landing::NoticeThenOpener : Landing::Opener;
    case Kind::Charge:
    case Kind::Settlement:
        break;
    }
    return state == 0 ? Landing::BelowOpener : Landing::Opener;
}

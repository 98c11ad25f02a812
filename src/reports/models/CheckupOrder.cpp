/*
 * Builds a CheckupOrder from one order object of the service by copying each key into the field of
 * the same name, refusing nothing. The eleven text keys go through ServiceValue::text, and the two
 * coded ones, orderStatus and sex, go through StateValue::of. CheckupOrderDetail calls it only
 * after it has checked the order's id, state and price.
 */
#include "reports/models/CheckupOrder.h"

#include "platform/json/ServiceValue.h"
#include "platform/json/StateValue.h"

CheckupOrder CheckupOrder::from(const QJsonObject &order)
{
    CheckupOrder out;
    out.platCheckupId = ServiceValue::text(order.value(u"platCheckupId"));
    out.orderStatus = StateValue::of(order.value(u"orderStatus"));
    out.packageName = ServiceValue::text(order.value(u"packageName"));
    out.allprice = ServiceValue::text(order.value(u"allprice"));
    out.resDate = ServiceValue::text(order.value(u"resDate"));
    out.orderTime = ServiceValue::text(order.value(u"orderTime"));
    out.patName = ServiceValue::text(order.value(u"patName"));
    out.sex = StateValue::of(order.value(u"sex"));
    out.cardId = ServiceValue::text(order.value(u"cardId"));
    out.phone = ServiceValue::text(order.value(u"phone"));
    out.marriage = ServiceValue::text(order.value(u"marriage"));
    out.pregnant = ServiceValue::text(order.value(u"pregnant"));
    out.serverTime = ServiceValue::text(order.value(u"serverTime"));
    return out;
}

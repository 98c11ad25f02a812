/*
 * Builds a CardTypeRow from one entry object, reading its four fields through ServiceValue::text
 * in member order.
 */
#include "accounts/models/CardTypeRow.h"

#include "platform/json/ServiceValue.h"

CardTypeRow CardTypeRow::from(const QJsonObject &type)
{
    return CardTypeRow{ServiceValue::text(type.value(u"cardType")), ServiceValue::text(type.value(u"cardTypeName")),
                       ServiceValue::text(type.value(u"hosName")), ServiceValue::text(type.value(u"hosId"))};
}

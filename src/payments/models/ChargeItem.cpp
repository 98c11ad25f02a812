/*
 * Reads one cost item from its JSON object, taking every field as text through ServiceValue::text.
 */
#include "payments/models/ChargeItem.h"

#include "platform/json/ServiceValue.h"

ChargeItem ChargeItem::from(const QJsonObject &item)
{
    return {ServiceValue::text(item.value(u"subCostTypeName")), ServiceValue::text(item.value(u"subCost")),
            ServiceValue::text(item.value(u"units")), ServiceValue::text(item.value(u"amount"))};
}

#include "payments/models/ChargeItem.h"

#include "platform/json/ServiceValue.h"

#include <QJsonObject>

ChargeItem ChargeItem::from(const QJsonValue &item)
{
    const QJsonObject object = item.toObject();
    return {ServiceValue::text(object.value(u"subCostTypeName")), ServiceValue::text(object.value(u"subCost")),
            ServiceValue::text(object.value(u"units")), ServiceValue::text(object.value(u"amount"))};
}

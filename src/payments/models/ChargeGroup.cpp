#include "payments/models/ChargeGroup.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonObject>

ChargeGroup ChargeGroup::from(const QJsonValue &group)
{
    const QJsonObject object = group.toObject();
    ChargeGroup read{ServiceValue::text(object.value(u"visitDate")),
                     ServiceValue::text(object.value(u"weekday")),
                     ServiceValue::text(object.value(u"hosName")),
                     {}};
    for (const QJsonValue &charge : object.value(u"difDeptList").toArray())
        read.difDeptList.append(ChargeRow::from(charge));
    return read;
}

#include "payments/models/VisitDateGroup.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonObject>

VisitDateGroup VisitDateGroup::from(const QJsonValue &group)
{
    const QJsonObject object = group.toObject();
    VisitDateGroup read{ServiceValue::text(object.value(u"resDate")),
                        ServiceValue::text(object.value(u"hosName")),
                        ServiceValue::text(object.value(u"patientId")),
                        {}};
    for (const QJsonValue &visit : object.value(u"resList").toArray())
        read.resList.append(VisitRow::from(visit));
    return read;
}

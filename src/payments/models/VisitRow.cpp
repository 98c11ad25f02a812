#include "payments/models/VisitRow.h"

#include "platform/json/ServiceValue.h"

#include <QJsonObject>

VisitRow VisitRow::from(const QJsonValue &visit)
{
    const QJsonObject object = visit.toObject();
    return {ServiceValue::text(object.value(u"deptName")), ServiceValue::text(object.value(u"docName")),
            ServiceValue::text(object.value(u"appointmentNumber")), ServiceValue::text(object.value(u"transactNo"))};
}

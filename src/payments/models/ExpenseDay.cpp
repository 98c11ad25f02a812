#include "payments/models/ExpenseDay.h"

#include "platform/json/ServiceValue.h"

#include <QJsonObject>

ExpenseDay ExpenseDay::from(const QJsonValue &entry)
{
    const QJsonObject object = entry.toObject();
    return {ServiceValue::text(object.value(u"day")), ServiceValue::text(object.value(u"cost"))};
}

/*
 * Reads one expense day, its day and cost, as text.
 */
#include "payments/models/ExpenseDay.h"

#include "platform/json/ServiceValue.h"

ExpenseDay ExpenseDay::from(const QJsonObject &entry)
{
    return {ServiceValue::text(entry.value(u"day")), ServiceValue::text(entry.value(u"cost"))};
}

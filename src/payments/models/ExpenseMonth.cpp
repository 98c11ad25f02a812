#include "payments/models/ExpenseMonth.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

ExpenseMonth ExpenseMonth::from(const QJsonObject &group)
{
    ExpenseMonth month{ServiceValue::text(group.value(u"month")), ServiceValue::text(group.value(u"hosName")), {}};
    for (const QJsonValue &day : group.value(u"dayList").toArray())
        month.dayList.append(ExpenseDay::from(day));
    return month;
}

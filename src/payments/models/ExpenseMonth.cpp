/*
 * Reads one month of expenses, its text fields and its days through ExpenseDay::from.
 */
#include "payments/models/ExpenseMonth.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

ExpenseMonth ExpenseMonth::from(const QJsonObject &group)
{
    return {ServiceValue::text(group.value(u"month")), ServiceValue::text(group.value(u"hosName")),
            ServiceRows::read<ExpenseDay>(group.value(u"dayList"))};
}

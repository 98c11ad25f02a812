/*
 * Builds one PrescriptionListRow from a service object by reading each of its four keys as text
 * through ServiceValue, in the struct's field order.
 */
#include "health/models/PrescriptionListRow.h"

#include "platform/json/ServiceValue.h"

PrescriptionListRow PrescriptionListRow::from(const QJsonObject &row)
{
    const auto text = [&row](QStringView key) { return ServiceValue::text(row.value(key)); };
    return {text(u"actNumber"), text(u"orderDate"), text(u"prescNo"), text(u"prescTypeCode")};
}

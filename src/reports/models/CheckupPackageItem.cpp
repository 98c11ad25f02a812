/*
 * Reads one item object into a CheckupPackageItem, its three keys as text through
 * ServiceValue::text, filled by position in field order.
 */
#include "reports/models/CheckupPackageItem.h"

#include "platform/json/ServiceValue.h"

CheckupPackageItem CheckupPackageItem::from(const QJsonObject &item)
{
    return CheckupPackageItem{ServiceValue::text(item.value(u"num")), ServiceValue::text(item.value(u"itemName")),
                              ServiceValue::text(item.value(u"clinical"))};
}

/*
 * Builds a CheckupPackage from one package object, reading its five keys as text through
 * ServiceValue::text. The aggregate is filled by position, so the reads must follow the struct's
 * field order.
 */
#include "reports/models/CheckupPackage.h"

#include "platform/json/ServiceValue.h"

CheckupPackage CheckupPackage::from(const QJsonObject &package)
{
    return CheckupPackage{ServiceValue::text(package.value(u"packageCode")),
                          ServiceValue::text(package.value(u"packageName")),
                          ServiceValue::text(package.value(u"price")), ServiceValue::text(package.value(u"fitPeople")),
                          ServiceValue::text(package.value(u"introduce"))};
}

/*
 * Builds one package category from its JSON object: the name as text, and each object in childList
 * turned into a name and code pair by ServiceRows::read.
 */
#include "reports/models/CheckupCategory.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

CheckupCategory CheckupCategory::from(const QJsonObject &category)
{
    CheckupCategory out;
    out.packageTypeName = ServiceValue::text(category.value(u"packageTypeName"));
    out.childList = ServiceRows::read(category.value(u"childList"), [](const QJsonObject &child) {
        return Child{ServiceValue::text(child.value(u"childName")), ServiceValue::text(child.value(u"childCode"))};
    });
    return out;
}

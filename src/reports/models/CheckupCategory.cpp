#include "reports/models/CheckupCategory.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

CheckupCategory CheckupCategory::from(const QJsonObject &category)
{
    CheckupCategory out;
    out.packageTypeName = ServiceValue::text(category.value(u"packageTypeName"));
    for (const QJsonValue &entry : category.value(u"childList").toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject child = entry.toObject();
        out.childList << Child{ServiceValue::text(child.value(u"childName")),
                               ServiceValue::text(child.value(u"childCode"))};
    }
    return out;
}

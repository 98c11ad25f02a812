#include "reports/models/CheckupPackagePage.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<CheckupPackagePage> CheckupPackagePage::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupPackagePage out;
    for (const QJsonValue &entry : object->value(u"packageList").toArray())
        if (entry.isObject())
            out.packageList << CheckupPackage::from(entry.toObject());
    out.totalPages = IntegerValue::of(object->value(u"pager").toObject().value(u"totalPages"));
    return out;
}

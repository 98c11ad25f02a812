#include "reports/models/CheckupPackageDetail.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupPackageDetail> CheckupPackageDetail::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupPackageDetail out;
    out.packageCode = ServiceValue::text(object->value(u"packageCode"));
    out.packageName = ServiceValue::text(object->value(u"packageName"));
    out.price = ServiceValue::text(object->value(u"price"));
    out.fitPeople = ServiceValue::text(object->value(u"fitPeople"));
    out.introduce = ServiceValue::text(object->value(u"introduce"));
    out.notice = ServiceValue::text(object->value(u"notice"));
    out.afterSaleService = ServiceValue::text(object->value(u"afterSaleService"));
    out.itemList = ServiceRows::read<CheckupPackageItem>(object->value(u"itemList"));
    for (const QString &key : {QStringLiteral("packageCode"), QStringLiteral("packageName"), QStringLiteral("price")})
        if (object->contains(key))
            out.orderKeys.insert(key, object->value(key));
    return out;
}

/*
 * Checks a package-detail answer and reads it into a CheckupPackageDetail. The answer must be an
 * object that names the package asked and holds an amount as its price, or nothing comes back. Its
 * text keys are copied through ServiceValue::text and its items through ServiceRows::read. The
 * code, name and price are also kept as raw JSON for the order.
 */
#include "reports/models/CheckupPackageDetail.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupPackageDetail> CheckupPackageDetail::from(const QJsonValue &answer, const AskedRecord &asked)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // The detail shows the package's price beside its buy button: without
    // it, or of another package, the answer says nothing of the one asked.
    if (!object || !asked.isNamedBy(object->value(u"packageCode")) || !MoneyText::isAmount(object->value(u"price")))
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
    // Only keys the answer holds go into orderKeys, each as its raw JSON value. A price sent as
    // the number 1280 therefore goes back to the service as a number, not as the text "1280".
    for (const QString &key : {QStringLiteral("packageCode"), QStringLiteral("packageName"), QStringLiteral("price")})
        if (object->contains(key))
            out.orderKeys.insert(key, object->value(key));
    return out;
}

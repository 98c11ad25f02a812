#include "payments/models/ChargeRow.h"

#include "platform/json/ServiceValue.h"

#include <QJsonObject>

ChargeRow ChargeRow::from(const QJsonValue &charge)
{
    const QJsonObject object = charge.toObject();
    auto text = [&object](const char16_t *key) { return ServiceValue::text(object.value(QStringView(key))); };
    return {text(u"deptName"),    text(u"costTypeName"), text(u"totalCost"),
            text(u"platOrderId"), text(u"visitNo"),      text(u"paySeq")};
}

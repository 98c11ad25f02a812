/*
 * Reads one charge row from its JSON object, taking every field as text.
 */
#include "payments/models/ChargeRow.h"

#include "platform/json/ServiceValue.h"

ChargeRow ChargeRow::from(const QJsonObject &charge)
{
    auto text = [&charge](const char16_t *key) { return ServiceValue::text(charge.value(QStringView(key))); };
    // The values follow the order of ChargeRow's fields, since the braces fill them by position.
    return {text(u"deptName"),    text(u"costTypeName"), text(u"totalCost"),
            text(u"platOrderId"), text(u"visitNo"),      text(u"paySeq")};
}

/*
 * Compares values an answer carries with what a call asked for, as trimmed text via
 * ServiceValue::text. A number matches its digits, and an empty text matches nothing.
 */
#include "platform/json/AskedRecord.h"

#include "platform/json/ServiceValue.h"

namespace {

bool sameText(const QString &answered, const QString &asked)
{
    const QString named = answered.trimmed();
    return !named.isEmpty() && named == asked.trimmed();
}

} // namespace

bool AskedRecord::isNamedBy(const QJsonValue &answered) const
{
    return sameText(ServiceValue::text(answered), id);
}

QString AskedRecord::handedOver(QStringView key) const
{
    // An absent key yields a null text, which sameText then refuses as empty.
    return handed.value(key.toString());
}

bool AskedRecord::hasHandedOver(QStringView key, const QJsonValue &answered) const
{
    return sameText(ServiceValue::text(answered), handedOver(key));
}

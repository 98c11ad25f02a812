#include "platform/json/AskedRecord.h"

#include "platform/json/ServiceValue.h"

bool AskedRecord::isNamedBy(const QJsonValue &answered) const
{
    const QString named = ServiceValue::text(answered).trimmed();
    return !named.isEmpty() && named == id.trimmed();
}

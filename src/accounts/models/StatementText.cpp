/*
 * Reads the agreement text. An answer that is not an object gives no value; otherwise content goes
 * through ServiceValue::content.
 */
#include "accounts/models/StatementText.h"

#include "platform/json/ServiceValue.h"

std::optional<StatementText> StatementText::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return StatementText{ServiceValue::content(object->value(u"content"))};
}

#include "registration/models/SingleRegistration.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

std::optional<SingleRegistration> SingleRegistration::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return JsonModelMapper::fromJson<SingleRegistration>(QJsonValue(*object));
}

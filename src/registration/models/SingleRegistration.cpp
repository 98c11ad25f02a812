#include "registration/models/SingleRegistration.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"
#include "platform/json/ServiceWords.h"

std::optional<SingleRegistration> SingleRegistration::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    std::optional<SingleRegistration> record = JsonModelMapper::fromJson<SingleRegistration>(QJsonValue(*object));
    if (record) {
        // The order detail shows them as the hospital's words.
        record->hisResult = ServiceWords::clean(record->hisResult);
        record->clinicNotice = ServiceWords::clean(record->clinicNotice);
    }
    return record;
}

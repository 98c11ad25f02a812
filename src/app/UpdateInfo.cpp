/*
 * Turns the service's answer to the update check into an UpdateInfo, reading each of its four
 * fields from the answer object.
 */
#include "app/UpdateInfo.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"
#include "platform/json/ServiceWords.h"

std::optional<UpdateInfo> UpdateInfo::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> offer = ServiceValue::object(answer);
    // An answer ServiceValue::object does not accept as an object gives no offer at all.
    if (!offer)
        return std::nullopt;
    return UpdateInfo{IntegerValue::of(offer->value(u"update")), ServiceValue::text(offer->value(u"url")),
                      IntegerValue::of(offer->value(u"forceUpdate")), ServiceWords::of(offer->value(u"versionInfo"))};
}

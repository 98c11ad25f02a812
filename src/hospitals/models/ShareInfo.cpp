/*
 * Gives nullopt unless ServiceValue::object yields an object; the four texts are then read by key,
 * and the accountInfo rows become ShareAccount values through ServiceRows::read.
 */
#include "hospitals/models/ShareInfo.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ShareInfo> ShareInfo::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    const auto text = [&object](QStringView key) { return ServiceValue::text(object->value(key)); };
    return ShareInfo{text(u"downloadUrl"), text(u"shareContent"), text(u"shareSubject"), text(u"shareUrl"),
                     ServiceRows::read<ShareAccount>(object->value(u"accountInfo"))};
}

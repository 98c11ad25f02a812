#include "hospitals/models/ShareInfo.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<ShareInfo> ShareInfo::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    const auto text = [&object](QStringView key) { return ServiceValue::text(object->value(key)); };
    ShareInfo info{text(u"downloadUrl"), text(u"shareContent"), text(u"shareSubject"), text(u"shareUrl"), {}};
    for (const QJsonValue &entry : object->value(u"accountInfo").toArray())
        info.accountInfo << ShareAccount::from(entry.toObject());
    return info;
}

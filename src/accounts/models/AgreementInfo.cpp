/*
 * Reads the agreement answer into an AgreementInfo. An answer that is not an object gives no
 * value. Otherwise the six text fields are read by key through ServiceValue::text, and isControl
 * through IntegerValue::of.
 */
#include "accounts/models/AgreementInfo.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

std::optional<AgreementInfo> AgreementInfo::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // The values below follow the struct's member order, which aggregate initialisation needs.
    const auto text = [&object](QStringView key) { return ServiceValue::text(object->value(key)); };
    return AgreementInfo{text(u"title"),
                         text(u"protocol"),
                         text(u"proId"),
                         text(u"consentCode"),
                         text(u"consentVersion"),
                         text(u"appName"),
                         IntegerValue::of(object->value(u"isControl"))};
}

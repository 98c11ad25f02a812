/*
 * Reads one hospital entry, each field through ServiceValue::text.
 */
#include "registration/models/AreaHospital.h"

#include "platform/json/ServiceValue.h"

AreaHospital AreaHospital::from(const QJsonObject &entry)
{
    const auto text = [&entry](QStringView key) { return ServiceValue::text(entry.value(key)); };
    // The values are positional, so they must follow the struct's member order.
    return AreaHospital{text(u"hosId"),    text(u"hosName"),  text(u"hosLevelName"), text(u"hosLevelCode"),
                        text(u"hosPhoto"), text(u"distance"), text(u"ifClick")};
}

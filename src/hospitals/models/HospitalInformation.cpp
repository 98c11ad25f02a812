#include "hospitals/models/HospitalInformation.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<HospitalInformation> HospitalInformation::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    const auto text = [&object](QStringView key) { return ServiceValue::text(object->value(key)); };
    HospitalInformation information;
    information.hosName = text(u"hosName");
    if (object->contains(u"hosLevelName"))
        information.hosLevelName = text(u"hosLevelName");
    information.hosAddr = text(u"hosAddr");
    information.hosUrl = text(u"hosUrl");
    information.takeAddr = text(u"takeAddr");
    information.hosTel = text(u"hosTel");
    information.hosIntro = text(u"hosIntro");
    information.hosPhoto = text(u"hosPhoto");
    information.longitude = text(u"longitude");
    information.latitude = text(u"latitude");
    information.list = ServiceRows::read(object->value(u"list"), JsonModelMapper::fromObject<SingleAttachment>);
    information.orderProtocl = text(u"orderProtocl");
    return information;
}

/*
 * Turns a hospital information answer into a record. Most fields are read as text, the
 * introduction as content, banners as mapped attachments and the registration notice as cleaned
 * HTML.
 */
#include "hospitals/models/HospitalInformation.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceText.h"
#include "platform/json/ServiceValue.h"

std::optional<HospitalInformation> HospitalInformation::from(const QJsonValue &answer)
{
    // Refusal comes only from ServiceValue::object; every field below is read even when its key is
    // absent.
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    const auto text = [&object](QStringView key) { return ServiceValue::text(object->value(key)); };
    HospitalInformation information;
    information.hosName = text(u"hosName");
    // The level stays unset unless the key is present, which lets HospitalIntroduction show its
    // fallback. A present key sets it, whatever ServiceValue::text makes of its value.
    if (object->contains(u"hosLevelName"))
        information.hosLevelName = text(u"hosLevelName");
    information.hosAddr = text(u"hosAddr");
    information.hosUrl = text(u"hosUrl");
    information.takeAddr = text(u"takeAddr");
    information.hosTel = text(u"hosTel");
    information.hosIntro = ServiceValue::content(object->value(u"hosIntro"));
    information.hosPhoto = text(u"hosPhoto");
    information.longitude = text(u"longitude");
    information.latitude = text(u"latitude");
    information.list = ServiceRows::read(object->value(u"list"), JsonModelMapper::fromObject<SingleAttachment>);
    // The notice's CR LF line ends are the breaks it shows: read as <br>
    // before it is cleaned, which would leave mere blanks of them in HTML.
    information.orderProtocl = ServiceText::content(ServiceValue::exactText(object->value(u"orderProtocl"))
                                                        .replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
    return information;
}

#include "registration/models/AreaDoctorPage.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<AreaDoctorPage> AreaDoctorPage::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    AreaDoctorPage page;
    for (const QJsonValue &entry : object->value(u"docList").toArray())
        if (entry.isObject())
            page.docList.append(JsonModelMapper::fromJson<DoctorModel>(entry).value_or(DoctorModel()));
    // A count of 0, or none, is one page.
    const int pages = IntegerValue::of(object->value(u"pager").toObject().value(u"totalPages"));
    page.totalPages = pages > 0 ? pages : 1;
    return page;
}

#include "registration/models/AreaDoctorPage.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonObject>

// docs: begin area-doctor-page-reader
std::optional<AreaDoctorPage> AreaDoctorPage::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // No data is no row; an object without its list is not known.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"docList"});
    if (!rows)
        return std::nullopt;
    AreaDoctorPage page;
    page.docList = ServiceRows::read(*rows, JsonModelMapper::fromObject<DoctorModel>);
    // A count of 0, or none, is one page.
    const int pages = IntegerValue::of(object->value(u"pager").toObject().value(u"totalPages"));
    page.totalPages = pages > 0 ? pages : 1;
    return page;
}
// docs: end area-doctor-page-reader

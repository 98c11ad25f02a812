#include "registration/models/DoctorList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

QString DoctorList::funcode(int ghRegType)
{
    switch (ghRegType) {
    case 1:
        return QStringLiteral("100701");
    case 2:
        return QStringLiteral("100703");
    case 3:
        return QStringLiteral("100705");
    case 4:
        return QStringLiteral("100716");
    default:
        return QString();
    }
}

std::optional<DoctorList> DoctorList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"dataList"});
    if (!rows)
        return std::nullopt;
    return DoctorList{ServiceRows::read(*rows, [](const QJsonObject &group) {
        return Group{ServiceValue::text(group.value(u"categorName")),
                     ServiceRows::read<DoctorListRow>(group.value(u"schemeList"))};
    })};
}

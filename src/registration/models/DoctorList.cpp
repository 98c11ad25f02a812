#include "registration/models/DoctorList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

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

QString DoctorList::noScheduleMessage()
{
    return QStringLiteral("该科室暂无排班信息");
}

std::optional<DoctorList> DoctorList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    DoctorList list;
    for (const QJsonValue &entry : object->value(u"dataList").toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject group = entry.toObject();
        Group read{ServiceValue::text(group.value(u"categorName")), {}};
        for (const QJsonValue &row : group.value(u"schemeList").toArray())
            if (row.isObject())
                read.schemeList.append(DoctorListRow::from(row.toObject()));
        list.dataList.append(read);
    }
    return list;
}

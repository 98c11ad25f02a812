#include "registration/models/FavouriteDoctorList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<FavouriteDoctorList> FavouriteDoctorList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    FavouriteDoctorList list;
    for (const QJsonValue &entry : object->value(u"doctorList").toArray())
        list.doctorList.append(FavouriteDoctor::from(entry.toObject()));
    return list;
}

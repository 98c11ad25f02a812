#include "registration/models/FavouriteDoctorList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<FavouriteDoctorList> FavouriteDoctorList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return FavouriteDoctorList{ServiceRows::read<FavouriteDoctor>(object->value(u"doctorList"))};
}

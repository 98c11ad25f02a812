#include "registration/models/FavouriteDoctorList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<FavouriteDoctorList> FavouriteDoctorList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"doctorList"});
    if (!rows)
        return std::nullopt;
    return FavouriteDoctorList{ServiceRows::read<FavouriteDoctor>(*rows)};
}

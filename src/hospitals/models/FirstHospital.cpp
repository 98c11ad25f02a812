/*
 * Maps a region hospital-list answer onto the hospital to serve. An empty answer or list means no
 * hospital; an unmapped list or a blank first id is refused.
 */
#include "hospitals/models/FirstHospital.h"

#include "hospitals/models/HospitalList.h"
#include "platform/json/JsonModelMapper.h"

std::optional<FirstHospital> FirstHospital::from(const QJsonValue &answer)
{
    if (answer.isNull() || answer.isUndefined())
        return FirstHospital{};
    const std::optional<HospitalList> list = JsonModelMapper::fromJson<HospitalList>(answer);
    if (!list)
        return std::nullopt;
    if (list->hosList.isEmpty())
        return FirstHospital{};
    // Only the first entry is checked, so later hospitals are never used, even when the first
    // one's id is blank.
    const SingleHospital &first = list->hosList.first();
    if (first.hosId.trimmed().isEmpty())
        return std::nullopt;
    return FirstHospital{first};
}

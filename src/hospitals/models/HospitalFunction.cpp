#include "hospitals/models/HospitalFunction.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"

std::optional<HospitalFunction> HospitalFunction::from(const QJsonValue &answer)
{
    if (!answer.isNull() && !answer.isUndefined() && !answer.isArray())
        return std::nullopt;
    // A tile the mapper refuses empties the grid, as the mapper's own list would.
    return HospitalFunction{ServiceRows::readAllOrNone(answer, JsonModelMapper::fromObject<SingleHospitalFunc>)
                                .value_or(QList<SingleHospitalFunc>())};
}

#include "hospitals/models/HospitalFunction.h"

#include "platform/json/JsonModelMapper.h"

#include <QJsonArray>

HospitalFunction HospitalFunction::from(const QJsonValue &answer)
{
    HospitalFunction tiles;
    if (!answer.isArray())
        return tiles;
    for (const QJsonValue &record : answer.toArray()) {
        const std::optional<SingleHospitalFunc> tile = JsonModelMapper::fromJson<SingleHospitalFunc>(record);
        if (!tile)
            return {};
        tiles.list.append(*tile);
    }
    return tiles;
}

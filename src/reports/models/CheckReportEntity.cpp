/*
 * Decodes a CheckReportEntity from a JSON object through the generic mapper, or gives nothing.
 */
#include "reports/models/CheckReportEntity.h"

#include "platform/json/JsonModelMapper.h"

std::optional<CheckReportEntity> CheckReportEntity::getEntity(const QJsonObject &dictionary)
{
    return JsonModelMapper::fromJson<CheckReportEntity>(dictionary);
}

/*
 * Decodes a report summary from JSON with the generic mapper and formats the stored exam date only
 * when it is read, keeping the raw text.
 */
#include "reports/models/CheckReportSummaryEntity.h"

#include "platform/json/JsonModelMapper.h"
#include "reports/models/DateDisplayManager.h"

std::optional<CheckReportSummaryEntity> CheckReportSummaryEntity::getEntity(const QJsonObject &dictionary)
{
    return JsonModelMapper::fromJson<CheckReportSummaryEntity>(dictionary);
}

QString CheckReportSummaryEntity::examDate() const
{
    if (m_examDate.isEmpty())
        return QStringLiteral("暂无");
    // Any time part after the first ten characters is dropped before parsing as yyyy-MM-dd.
    return DateDisplayManager::dateString(m_examDate.left(10), QStringLiteral("yyyy-MM-dd"),
                                          QStringLiteral("yyyy/MM/dd"));
}

/*
 * Maps a summary object into the entity through its gadget properties and formats the lab test
 * date for display.
 */
#include "reports/models/TestReportSummaryEntity.h"

#include "platform/json/JsonModelMapper.h"
#include "reports/models/DateDisplayManager.h"

std::optional<TestReportSummaryEntity> TestReportSummaryEntity::getEntity(const QJsonObject &dictionary)
{
    return JsonModelMapper::fromJson<TestReportSummaryEntity>(dictionary);
}

QString TestReportSummaryEntity::labTestDate() const
{
    if (m_labTestDate.isEmpty())
        return QStringLiteral("暂无");
    // Only the first ten characters are read, so "2016-05-12 08:30" shows as 2016/05/12.
    return DateDisplayManager::dateString(m_labTestDate.left(10), QStringLiteral("yyyy-MM-dd"),
                                          QStringLiteral("yyyy/MM/dd"));
}

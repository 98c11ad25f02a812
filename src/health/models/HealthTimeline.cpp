/*
 * Turns a visit-list answer into days of visits. from() accepts only a list, reads its rows as
 * TimelineVisit values and hands them to the constructor, which groups them by encountDate and
 * orders the groups. The static helpers give the request's date range and the texts of a day badge
 * and a visit's place.
 */
#include "health/models/HealthTimeline.h"

#include "platform/foundation/GroupBy.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <algorithm>

HealthTimeline::HealthTimeline(const QList<TimelineVisit> &visits)
{
    const auto groups = groupBy(visits, [](const TimelineVisit &visit) { return visit.encountDate; });
    for (const auto &group : groups)
        m_days.append({group.first, group.second});
    // Keys compare as text, largest first, so with keys like "20211102" a later day comes first.
    std::stable_sort(m_days.begin(), m_days.end(), [](const Day &a, const Day &b) { return a.key > b.key; });
}

std::optional<HealthTimeline> HealthTimeline::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> list = ServiceValue::array(answer);
    if (!list)
        return std::nullopt;
    return HealthTimeline(ServiceRows::read<TimelineVisit>(*list));
}

int HealthTimeline::visitCount() const
{
    int count = 0;
    for (const Day &day : m_days)
        count += int(day.visits.size());
    return count;
}

QString HealthTimeline::startDate()
{
    // Epoch zero is shown in the device's zone, so west of UTC the start reads 1969/12/31.
    return QDateTime::fromMSecsSinceEpoch(0).toLocalTime().toString(QStringLiteral("yyyy/MM/dd 00:00:00"));
}

QString HealthTimeline::endDate(const QDateTime &now)
{
    return now.toLocalTime().toString(QStringLiteral("yyyy/MM/dd 00:00:00"));
}

QString HealthTimeline::dayTitle(const QString &key)
{
    if (key.size() < 8)
        return key;
    return QStringLiteral("%1/%2/%3").arg(key.left(4), key.mid(4, 2), key.mid(6, 2));
}

QString HealthTimeline::placeText(const TimelineVisit &visit)
{
    return QStringLiteral("%1-%2-%3").arg(visit.visitOrgName, visit.deptName, visit.doctorName);
}

#pragma once

#include "health/models/TimelineVisit.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The visit timeline (101513): visits grouped by their encountDate value in
// answer order, the groups newest first (the keys sorted as text, reversed).
// A visit without a date falls in a group of its own at the end.
class HealthTimeline
{
public:
    struct Day
    {
        QString key;
        QList<TimelineVisit> visits;
    };

    HealthTimeline() = default;
    explicit HealthTimeline(const QList<TimelineVisit> &visits);

    // No data is no visit; an answer that is no list is refused.
    static std::optional<HealthTimeline> from(const QJsonValue &answer);

    const QList<Day> &days() const { return m_days; }
    int visitCount() const;

    // The request's arguments without psnId and appImei: from 1970-01-01 (the
    // device's zone) to today, both as "yyyy/MM/dd 00:00:00".
    static QString startDate();
    static QString endDate(const QDateTime &now);
    // The day badge: "yyyy/MM/dd" from the first 8 characters; a shorter key as it is.
    static QString dayTitle(const QString &key);
    // "%1-%2-%3" of hospital, department and doctor.
    static QString placeText(const TimelineVisit &visit);

private:
    QList<Day> m_days;
};

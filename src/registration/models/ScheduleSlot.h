#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// One slot of a schedule (a `dataList` entry of 100708): a number with its
// time, handed on to the confirm screen. Whether a time was sent at all
// counts (the visit line and the submission tell an absent time from an
// empty one), so those fields are absent when the answer lacks them.
struct ScheduleSlot
{
    QString numId;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QString> timeDesc;
    std::optional<QString> timePoint;
    QString disNo;

    bool hasTimeRange() const { return startTime && endTime; }
    // Grid: "start~end" when both are present, else the slot's timeDesc.
    QString gridTimeText() const;
    // List: "start~end".
    QString listTimeText() const;

    static ScheduleSlot from(const QJsonObject &entry);

    bool operator==(const ScheduleSlot &) const = default;
};

#pragma once

#include "registration/models/ScheduleSlot.h"
#include "registration/models/SingleSch.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The slots of one schedule (100708) as the number grid and the time-slot
// list show them, with the schedule lines above them.
struct SlotList
{
    QList<ScheduleSlot> dataList; // in answer order

    // Smallest number first (integer value, then decimal value).
    QList<ScheduleSlot> byNumber() const;

    // No data is no slot; an answer that is no object is refused.
    static std::optional<SlotList> from(const QJsonValue &answer);

    // regFee + fee of the schedule, added as decimals; 0 past the range of a double.
    static double fee(const SingleSch &sch);
    // That fee with two decimals: "5.50".
    static QString feeText(const SingleSch &sch);
    // "yyyy/MM/dd" from the schedule's eight digits.
    static QString gridDate(const SingleSch &sch);
    // "yyyy/MM/dd 上午" (the date only when it is a real date).
    static QString listDate(const SingleSch &sch);
    // "心内科 - 王建国" (the chosen department's name when the schedule has
    // none) and the start of the doctor name.
    static QString header(const SingleSch &sch, const QString &chosenDeptName, int *doctorStart);
    // "<label>: 5.50元".
    static QString listFeeLine(const QString &label, const SingleSch &sch);

    // The arguments of 100708 (sysCode is added by the call) at the chosen
    // hospital, from this installation.
    static QJsonObject requestArgs(const SingleSch &sch, const QString &hosId, const QString &appImei);

    bool operator==(const SlotList &) const = default;
};

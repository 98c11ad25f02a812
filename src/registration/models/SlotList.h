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

    // No data is no slot (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<SlotList> from(const QJsonValue &answer);

    // regFee + fee of the schedule, added as decimals, with two decimals:
    // "5.50"; none when either is no amount.
    static std::optional<QString> feeText(const SingleSch &sch);
    // "yyyy/MM/dd" from the schedule's eight digits.
    static QString gridDate(const SingleSch &sch);
    // "yyyy/MM/dd 上午" (the date only when it is a real date).
    static QString listDate(const SingleSch &sch);
    // "心内科 - 王建国" (the chosen department's name when the schedule has
    // none) and the start of the doctor name.
    static QString header(const SingleSch &sch, const QString &chosenDeptName, int *doctorStart);
    // "<label>: 5.50元"; "<label>: " when the fee is no amount.
    static QString listFeeLine(const QString &label, const SingleSch &sch);

    // The arguments of 100708 (sysCode is added by the call) at the chosen
    // hospital, from this installation.
    static QJsonObject requestArgs(const SingleSch &sch, const QString &hosId, const QString &appImei);

    bool operator==(const SlotList &) const = default;
};

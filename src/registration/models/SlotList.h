#pragma once

#include "registration/models/SingleSch.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The slots of one schedule (100708) as the number grid and the time-slot
// list show them. A slot is handed on to the confirm screen unchanged.
class SlotList
{
public:
    // The answer's dataList, smallest number first (integer value, then decimal value).
    static QList<QJsonObject> byNumber(const QJsonArray &dataList);
    // The answer's dataList in answer order.
    static QList<QJsonObject> inAnswerOrder(const QJsonArray &dataList);

    static QString text(const QJsonObject &slot, const char *key);
    // Grid: "start~end" when both are present, else the slot's timeDesc.
    static QString gridTimeText(const QJsonObject &slot);
    // List: "start~end".
    static QString listTimeText(const QJsonObject &slot);

    // regFee + fee of the schedule, each read as a decimal number.
    static double fee(const SingleSch &sch);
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
};

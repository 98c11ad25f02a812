#pragma once

#include "models/HospitalParameters.h"
#include "registration/models/SingleRegistration.h"

#include <QDate>
#include <QJsonValue>
#include <QString>

// What the screens show about a registration order, derived afresh on every
// call from the record and the hospital parameters and names the caller
// gives. Records are never changed.
class RegistrationRecordRules
{
public:
    struct Stamp
    {
        int orderType = 0; // 0 .. 8
        QString picture;   // "stat-" and the label
    };

    // Under the chosen hospital's HOS_PAYOR and PAY_MODE.
    static QString orderStatusName(const SingleRegistration &record, const HospitalParameters &chosen);
    // Under the parameters of the hospital the screen names.
    static Stamp statusStamp(const SingleRegistration &record, const HospitalParameters &hospital);

    static QString halfDayName(const QString &ampm);
    static QString dateText(const SingleRegistration &record); // "yyyy/MM/dd", empty when no date
    // The number's time only under the record's own hospital's IF_SHOW_GH_NUMBER 1.
    static QString appointmentTime(const SingleRegistration &record, const HospitalParameters &hospital);
    static QString appointmentDateTime(const SingleRegistration &record);
    static QString weekdayFromDate(const QDate &date);
    static QString registerTypeName(const SingleRegistration &record);
    static QString registerTypeName(int type);
    static QString categoryName(const SingleRegistration &record);

    // Getters that give a value for unset fields.
    static QString appointmentNumber(const SingleRegistration &record);
    static QString numNo(const SingleRegistration &record);
    static QString phone(const SingleRegistration &record);
    // The record's name, else the signed-in person's.
    static QString name(const SingleRegistration &record, const QString &signedInName);
    static QString clinicNotice(const SingleRegistration &record);
    static QString ifEvaluate(const SingleRegistration &record);
    static QString ifAlreadyEvaluate(const SingleRegistration &record);
};

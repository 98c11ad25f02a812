#pragma once

#include "models/HospitalParameters.h"
#include "registration/models/RegistrationRecordRules.h"
#include "registration/models/SingleRegistration.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

// What a row of the registration records shows for one record, with the
// parameters of the record's own hospital: never the chosen one, which
// changes as the person opens records of other hospitals.
class RegistrationRecordRow
{
public:
    static constexpr int plainHeight = 115;
    static constexpr int evaluateHeight = 160;

    static RegistrationRecordRow from(const SingleRegistration &record, const HospitalParameters &hospital);

    // The evaluate area shows when the record may be evaluated (ifEvaluate 0).
    bool hasEvaluateArea() const;
    // A filled button for an evaluated visit, an outlined one otherwise.
    bool evaluateFilled() const;
    QString evaluateTitle() const;
    int height() const { return hasEvaluateArea() ? evaluateHeight : plainHeight; }

    QString typeText; // "[预约挂号]"
    QString docName;
    QString deptName;
    QString hosName;
    QString time;
    QString number; // the sequence number, empty when hidden
    QString ifEvaluate;
    QString ifAlreadyEvaluate;
    RegistrationRecordRules::Stamp stamp;

    // The order detail of a record, read with its own hospital's parameters
    // (the screens make that hospital the chosen one first, so chosen is its too).
    struct OrderDetail
    {
        QString title;
        QVariantMap properties;
    };
    static OrderDetail orderDetail(const SingleRegistration &record, const HospitalParameters &recordHospital,
                                   const HospitalParameters &chosen);
};
Q_DECLARE_METATYPE(RegistrationRecordRow)

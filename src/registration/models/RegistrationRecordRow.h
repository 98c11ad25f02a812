#pragma once

#include "models/HospitalParameters.h"
#include "registration/models/RegistrationRecordRules.h"
#include "registration/models/SingleRegistration.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

// What a row of the registration records shows for one record, with the
// parameters of the hospital the screen names: the record's own hospital in
// the list of every hospital, the chosen one in the list of one hospital.
class RegistrationRecordRow
{
public:
    static constexpr int plainHeight = 115;
    static constexpr int evaluateHeight = 160;

    // named: the parameters of the hospital the screen names; chosen: the
    // chosen hospital's, which the visit time reads on either screen.
    static RegistrationRecordRow from(const SingleRegistration &record, const HospitalParameters &named,
                                      const HospitalParameters &chosen);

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

#pragma once

#include <QJsonObject>
#include <QString>
#include <QtGlobal>
#include <optional>

// One drug of a prescription (101515). Each drug also carries the
// prescription's own fields, or some of them. Texts as sent, a number as its
// digits.
struct PrescriptionDrug
{
    QString drugName;
    QString drugSpec;
    std::optional<qint64> amount; // the whole number of units; none when it is no whole number
    QString units;
    QString administration;
    QString frequency;
    QString dosage;
    QString grugUnits; // the dose's unit; the service spells it so
    QString prescNo;
    QString prescTypeName;
    QString prescDate;
    QString diagnoseName;
    QString prescHospital;
    QString prescDept;
    QString doctor;
    QString pharmacist;
    QString payType;
    QString prescAmount; // the drug fee, as sent

    static PrescriptionDrug from(const QJsonObject &drug);

    bool operator==(const PrescriptionDrug &) const = default;
};

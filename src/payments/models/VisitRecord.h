#pragma once

#include <QString>

// A tapped visit as its charge list asks for its charges: the visit with
// the date and the patient of its date group.
struct VisitRecord
{
    QString deptName;
    QString docName;
    QString appointmentNumber;
    QString transactNo;
    QString resDate; // as the date group sent it
    QString patientId;

    bool operator==(const VisitRecord &) const = default;
};

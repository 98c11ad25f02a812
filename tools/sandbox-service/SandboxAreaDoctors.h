#pragma once

#include <QJsonObject>
#include <QString>

// The region's doctors (the area doctor list, 100511) on the booking road of
// their hospital: the doctor information (100507) and the schedules
// (10070201, 10070401, 10070601, 10071701) the fixtures give for an area
// doctor are made that doctor's, with the doctor's name, title, picture,
// department and hospital, and schedule ids of the doctor's own.
class SandboxAreaDoctors
{
public:
    // Whether the code's answer is made the area doctor's.
    static bool isDoctorCode(const QString &funcode);
    // doctor: the doctor's entry of the area list; empty when the list has
    // none, which leaves an area doctor's schedules empty.
    static QJsonObject apply(const QString &funcode, const QJsonObject &answer, const QJsonObject &doctor);
};

#pragma once

#include <QJsonObject>
#include <QString>

// One favourite doctor of the signed-in user (a `doctorList` entry of
// 100602), booked in the doctor's own hospital.
struct FavouriteDoctor
{
    QString docId;
    QString docName;
    QString docTitle;
    QString goodat;
    QString docPhoto;
    QString hosId;
    QString hosName;
    QString deptId;

    static FavouriteDoctor from(const QJsonObject &entry);

    bool operator==(const FavouriteDoctor &) const = default;
};

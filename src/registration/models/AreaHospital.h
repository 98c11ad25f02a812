#pragma once

#include <QJsonObject>
#include <QString>

// One hospital of a district near the user (a `hosList` entry of 300107).
struct AreaHospital
{
    QString hosId;
    QString hosName;
    QString hosLevelName;
    QString hosLevelCode;
    QString hosPhoto;
    QString distance; // as the service wrote it, unit and all
    QString ifClick;

    static AreaHospital from(const QJsonObject &entry);

    bool operator==(const AreaHospital &) const = default;
};

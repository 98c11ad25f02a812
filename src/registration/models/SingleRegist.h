/*
 * Holds one visit open to check-in as nineteen text fields, each mirrored by a Qt meta-object
 * property of the same name so code working through the meta-object can set and read them by name.
 * Values stay the service's strings: coordinates, fee, age and queue number are not converted
 * here.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One visit open to check-in.
class SingleRegist
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString hosCode MEMBER hosCode)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString visitId MEMBER visitId)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString visitDate MEMBER visitDate)
    Q_PROPERTY(QString reportFlag MEMBER reportFlag)
    Q_PROPERTY(QString ampm MEMBER ampm)
    Q_PROPERTY(QString hosGisLng MEMBER hosGisLng)
    Q_PROPERTY(QString hosGisLat MEMBER hosGisLat)
    Q_PROPERTY(QString qrCode MEMBER qrCode)
    Q_PROPERTY(QString qrValue MEMBER qrValue)
    Q_PROPERTY(QString queueNum MEMBER queueNum)
    Q_PROPERTY(QString patName MEMBER patName)
    Q_PROPERTY(QString sex MEMBER sex)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString categorName MEMBER categorName)
    Q_PROPERTY(QString fee MEMBER fee)
public:
    bool operator==(const SingleRegist &) const = default;

    QString hosCode;
    QString hosId;
    QString hosName;
    QString visitId;
    QString deptName;
    QString docName;
    QString visitDate;
    QString reportFlag;
    QString ampm;
    // Coordinates stay text; whatever places the hospital on a map has to parse them itself.
    QString hosGisLng;
    QString hosGisLat;
    QString qrCode;
    QString qrValue;
    QString queueNum;
    QString patName;
    QString sex;
    QString age;
    QString categorName;
    QString fee;
};

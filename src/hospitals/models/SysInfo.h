/*
 * The region's system record as a Qt gadget: ten text properties, all named optional in the class
 * info, and a banner list that the optional list leaves out. typeCode turns the type text into 1,
 * 2, 3 or -1. The class is registered as a metatype so it can travel in QVariant.
 */
#pragma once

#include "hospitals/models/SingleAttachment.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The region's system information and banners (300101).
class SysInfo
{
    Q_GADGET
    Q_PROPERTY(QString sysCode MEMBER sysCode)
    Q_PROPERTY(QString sysName MEMBER sysName)
    Q_PROPERTY(QString shortName MEMBER shortName)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString division MEMBER division)
    Q_PROPERTY(QString divisionName MEMBER divisionName)
    Q_PROPERTY(QString showAreaFlag MEMBER showAreaFlag)
    Q_PROPERTY(QString ifSpeedDial MEMBER ifSpeedDial)
    Q_PROPERTY(QString ifCollect MEMBER ifCollect)
    Q_PROPERTY(QString ifHospitalInfo MEMBER ifHospitalInfo)
    // Without its list of banners (`{}` too) the answer is not known.
    Q_PROPERTY(QList<SingleAttachment> list MEMBER list)
    Q_CLASSINFO(
        "optional",
        "sysCode,sysName,shortName,type,division,divisionName,showAreaFlag,ifSpeedDial,ifCollect,ifHospitalInfo")
public:
    // Every field keeps its text as received, flags such as ifCollect included; only typeCode
    // interprets one.
    QString sysCode;
    QString sysName;
    QString shortName;
    QString type;
    QString division;
    QString divisionName;
    QString showAreaFlag;
    QString ifSpeedDial;
    QString ifCollect;
    QString ifHospitalInfo;
    QList<SingleAttachment> list;

    // 1, 2 or 3 for "1", "2", "3"; -1 for anything else.
    int typeCode() const;

    // The defaulted comparison also compares the banner list element by element with
    // SingleAttachment's equality.
    bool operator==(const SysInfo &) const = default;
};

Q_DECLARE_METATYPE(SysInfo)

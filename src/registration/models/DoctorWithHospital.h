/*
 * Declares a Qt gadget with thirteen text properties bound by MEMBER to fields of the same name,
 * for meta-object access by property name. Names are used exactly as written, so goodAt here
 * differs in case from goodat in DoctorModel.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One doctor of the area-wide doctor search, with the doctor's hospital.
class DoctorWithHospital
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString deptId MEMBER deptId)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString docId MEMBER docId)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString docPhoto MEMBER docPhoto)
    Q_PROPERTY(QString docTitle MEMBER docTitle)
    Q_PROPERTY(QString docTitleName MEMBER docTitleName)
    Q_PROPERTY(QString goodAt MEMBER goodAt)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString hosLevel MEMBER hosLevel)
    Q_PROPERTY(QString hosLevelName MEMBER hosLevelName)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString hosPhoto MEMBER hosPhoto)
public:
    // Defaulted equality compares every field.
    bool operator==(const DoctorWithHospital &) const = default;

    QString deptId;
    QString deptName;
    QString docId;
    QString docName;
    QString docPhoto;
    QString docTitle;
    QString docTitleName;
    QString goodAt;
    QString hosId;
    QString hosLevel;
    QString hosLevelName;
    QString hosName;
    QString hosPhoto;
};

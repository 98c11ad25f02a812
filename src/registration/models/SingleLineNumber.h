/*
 * Holds one queue entry as eleven text fields, each mirrored by a Qt meta-object property of the
 * same name so code working through the meta-object can fill them by name; nothing is parsed or
 * checked here.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One queue entry; beforenNum is the service's own spelling.
class SingleLineNumber
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString visitDate MEMBER visitDate)
    Q_PROPERTY(QString ampm MEMBER ampm)
    Q_PROPERTY(QString docTime MEMBER docTime)
    Q_PROPERTY(QString curNo MEMBER curNo)
    Q_PROPERTY(QString no MEMBER no)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString updateTime MEMBER updateTime)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString beforenNum MEMBER beforenNum)
public:
    // Defaulted: two entries are equal only when every one of the eleven fields matches.
    bool operator==(const SingleLineNumber &) const = default;

    QString visitDate;
    QString ampm;
    QString docTime;
    QString curNo;
    QString no;
    QString deptName;
    QString docName;
    QString hosName;
    QString updateTime;
    QString hosId;
    QString beforenNum;
};

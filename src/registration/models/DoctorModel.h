/*
 * Declares a Qt gadget with eighteen text properties, each bound by MEMBER straight to the public
 * field of the same name, so code working through the meta-object reads and writes each field by
 * that name. It keeps no logic of its own beyond field-wise equality.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One doctor of the area-wide doctor list and of the doctor search (100511).
class DoctorModel
{
    // Q_GADGET gives the class a static meta-object without deriving from QObject, which the
    // property list needs; the class-info entry "optional" is attached to that meta-object as
    // metadata.
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString docId MEMBER docId)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString docTitle MEMBER docTitle)
    Q_PROPERTY(QString docJob MEMBER docJob)
    Q_PROPERTY(QString docSex MEMBER docSex)
    Q_PROPERTY(QString docEdu MEMBER docEdu)
    Q_PROPERTY(QString docPhoto MEMBER docPhoto)
    Q_PROPERTY(QString intro MEMBER intro)
    Q_PROPERTY(QString goodat MEMBER goodat)
    Q_PROPERTY(QString clinicTime MEMBER clinicTime)
    Q_PROPERTY(QString deptId MEMBER deptId)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString hosDocId MEMBER hosDocId)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString weixin MEMBER weixin)
    Q_PROPERTY(QString weibo MEMBER weibo)
public:
    // Defaulted equality compares all eighteen fields in declaration order.
    bool operator==(const DoctorModel &) const = default;

    QString docId;
    QString docName;
    QString docTitle;
    QString docJob;
    QString docSex;
    QString docEdu;
    QString docPhoto;
    QString intro;
    QString goodat;
    QString clinicTime;
    QString deptId;
    QString deptName;
    QString hosId;
    QString hosName;
    QString hosDocId;
    QString source;
    QString weixin;
    QString weibo;
};

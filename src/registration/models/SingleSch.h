/*
 * Holds one doctor's half-day schedule as twenty-two text fields, mirrored by Qt meta-object
 * properties of the same names so they can be set and read by name. Dates, fees and counts stay
 * the service's strings. SlotList uses a schedule to build its slot request and the lines shown
 * above the slots.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One schedule: one half-day of one doctor's clinic.
class SingleSch
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString schId MEMBER schId)
    Q_PROPERTY(QString schDate MEMBER schDate)
    Q_PROPERTY(QString ampm MEMBER ampm)
    Q_PROPERTY(QString schState MEMBER schState)
    Q_PROPERTY(QString schStateName MEMBER schStateName)
    Q_PROPERTY(QString categor MEMBER categor)
    Q_PROPERTY(QString categorName MEMBER categorName)
    Q_PROPERTY(QString deptId MEMBER deptId)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString docId MEMBER docId)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString docSex MEMBER docSex)
    Q_PROPERTY(QString docTitle MEMBER docTitle)
    Q_PROPERTY(QString docTitleName MEMBER docTitleName)
    Q_PROPERTY(QString docPhoto MEMBER docPhoto)
    Q_PROPERTY(QString goodat MEMBER goodat)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString hosDocId MEMBER hosDocId)
    Q_PROPERTY(QString fee MEMBER fee)
    Q_PROPERTY(QString regFee MEMBER regFee)
    Q_PROPERTY(QString numCount MEMBER numCount)
    Q_PROPERTY(QString numRemain MEMBER numRemain)
public:
    bool operator==(const SingleSch &) const = default;

    QString schId;
    QString schDate;
    QString ampm;
    QString schState;
    QString schStateName;
    QString categor;
    QString categorName;
    QString deptId;
    QString deptName;
    QString docId;
    QString docName;
    QString docSex;
    QString docTitle;
    QString docTitleName;
    QString docPhoto;
    QString goodat;
    QString hosId;
    QString hosDocId;
    // SlotList::feeText adds regFee to this as decimals, so both must be amounts for any fee to
    // show.
    QString fee;
    QString regFee;
    // Counts stay text; no arithmetic is done on them here.
    QString numCount;
    QString numRemain;
};

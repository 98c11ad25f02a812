/*
 * Holds one past-history record of the health overview as a Q_GADGET with id, code and name
 * properties; the class info marks only pastHistoryCode as optional.
 */
#pragma once

#include <QMetaType>
#include <QString>

// Element of the health file's lists: one past-history record.
class PastEntity
{
    Q_GADGET
    Q_CLASSINFO("optional", "pastHistoryCode")
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString pastHistoryCode MEMBER pastHistoryCode)
    Q_PROPERTY(QString pastHistoryName MEMBER pastHistoryName)
public:
    bool operator==(const PastEntity &) const = default;

    int id = 0;
    QString pastHistoryCode;
    QString pastHistoryName;
};

Q_DECLARE_METATYPE(PastEntity)

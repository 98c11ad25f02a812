/*
 * Holds one chronic-disease record as a Qt gadget, with id, code and name exposed as properties,
 * and registers it as a metatype so it can be stored in a QVariant. Defaulted equality compares
 * all three fields.
 */
#pragma once

#include <QMetaType>
#include <QString>

// Element of the health file's lists: one chronic-disease record.
class SlowEntity
{
    Q_GADGET
    Q_CLASSINFO("optional", "slowHistoryCode")
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString slowHistoryCode MEMBER slowHistoryCode)
    Q_PROPERTY(QString slowHistoryName MEMBER slowHistoryName)
public:
    bool operator==(const SlowEntity &) const = default;

    int id = 0;
    QString slowHistoryCode;
    QString slowHistoryName;
};

Q_DECLARE_METATYPE(SlowEntity)

#pragma once

#include "hospitals/models/Bulletin.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One information type under a parent type; the information screens get
// its bulletins with it.
class TypeList
{
    Q_GADGET
    Q_PROPERTY(QString typeId MEMBER typeId)
    Q_PROPERTY(QString typeName MEMBER typeName)
    Q_PROPERTY(QList<Bulletin> bulletin MEMBER bulletin)
    Q_CLASSINFO("optional", "*")
    // One unreadable bulletin refuses the whole answer.
    Q_CLASSINFO("checked", "bulletin")
public:
    QString typeId;
    QString typeName;
    QList<Bulletin> bulletin;

    bool operator==(const TypeList &) const = default;
};

Q_DECLARE_METATYPE(TypeList)

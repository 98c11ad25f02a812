/*
 * A Q_GADGET division record whose code, name, type and sub-division list are properties the model
 * mapper fills by name.
 */
#pragma once

#include "hospitals/models/SingleArea.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A division of the region with the divisions below it (300102).
class ListArea
{
    Q_GADGET
    Q_PROPERTY(QString divisionCode MEMBER divisionCode)
    Q_PROPERTY(QString divisionName MEMBER divisionName)
    Q_PROPERTY(QString divisionType MEMBER divisionType)
    Q_PROPERTY(QList<SingleArea> list MEMBER list)
    Q_CLASSINFO("optional", "list")
public:
    QString divisionCode;
    QString divisionName;
    QString divisionType;
    // This is the one property named in the class info's "optional" entry, unlike the three text
    // properties.
    QList<SingleArea> list;
    bool operator==(const ListArea &) const = default;
};

Q_DECLARE_METATYPE(ListArea)

/*
 * A Q_GADGET value holding one list of ListArea entries, exposed as the list property and compared
 * member by member.
 */
#pragma once

#include "hospitals/models/ListArea.h"

#include <QList>
#include <QMetaType>

// The administrative divisions of the region (300102).
class AreaDivide
{
    Q_GADGET
    Q_PROPERTY(QList<ListArea> list MEMBER list)
public:
    QList<ListArea> list;
    bool operator==(const AreaDivide &) const = default;
};

Q_DECLARE_METATYPE(AreaDivide)

#pragma once

#include "hospitals/models/TypeList.h"

#include <QList>
#include <QMetaType>

// The information types under a parent type (100401).
class HospitalNews
{
    Q_GADGET
    Q_PROPERTY(QList<TypeList> typeList MEMBER typeList)
public:
    QList<TypeList> typeList;

    bool operator==(const HospitalNews &) const = default;
};

Q_DECLARE_METATYPE(HospitalNews)

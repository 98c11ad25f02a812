#pragma once

#include "hospitals/models/SingleHospitalFunc.h"

#include <QList>
#include <QMetaType>

// A tile answer as a record.
class HospitalFunction
{
    Q_GADGET
    Q_PROPERTY(QList<SingleHospitalFunc> list MEMBER list)
public:
    QList<SingleHospitalFunc> list;
    bool operator==(const HospitalFunction &) const = default;
};

Q_DECLARE_METATYPE(HospitalFunction)

#pragma once

#include "hospitals/models/SingleHospitalFunc.h"

#include <QJsonValue>
#include <QList>
#include <QMetaType>

// A tile answer as a record.
class HospitalFunction
{
    Q_GADGET
    Q_PROPERTY(QList<SingleHospitalFunc> list MEMBER list)
public:
    QList<SingleHospitalFunc> list;

    // The tiles of a tile answer (300106), whose data is the list of tiles
    // itself. One record that does not map, or an answer that is no list,
    // yields no tiles; an entry that is no object is left out.
    static HospitalFunction from(const QJsonValue &answer);

    bool operator==(const HospitalFunction &) const = default;
};

Q_DECLARE_METATYPE(HospitalFunction)

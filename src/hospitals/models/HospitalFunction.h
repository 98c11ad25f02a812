#pragma once

#include "hospitals/models/SingleHospitalFunc.h"

#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <optional>

// A tile answer as a record.
class HospitalFunction
{
    Q_GADGET
    Q_PROPERTY(QList<SingleHospitalFunc> list MEMBER list)
public:
    QList<SingleHospitalFunc> list;

    // The tiles of a tile answer (300106), whose data is the list of tiles
    // itself. One record that does not map yields no tiles, and so does no
    // data; an entry that is no object is left out. An answer of another kind
    // (a text, an object) holds no tiles to read: it is refused.
    static std::optional<HospitalFunction> from(const QJsonValue &answer);

    bool operator==(const HospitalFunction &) const = default;
};

Q_DECLARE_METATYPE(HospitalFunction)

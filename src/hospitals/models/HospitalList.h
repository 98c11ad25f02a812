/*
 * A Q_GADGET record whose hospital list and row count are declared as properties, so the JSON
 * model mapper can fill them by name.
 */
#pragma once

#include "hospitals/models/SingleHospital.h"

#include <QList>
#include <QMetaType>

// The region's hospitals (300105).
class HospitalList
{
    Q_GADGET
    Q_PROPERTY(QList<SingleHospital> hosList MEMBER hosList)
    Q_PROPERTY(QString rowCount MEMBER rowCount)
public:
    QList<SingleHospital> hosList;
    QString rowCount;
    bool operator==(const HospitalList &) const = default;
};

Q_DECLARE_METATYPE(HospitalList)

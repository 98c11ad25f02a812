/*
 * A Q_GADGET record holding one type's bulletin list as a property, so the model mapper can fill
 * it by name.
 */
#pragma once

#include "hospitals/models/Bulletin.h"

#include <QList>
#include <QMetaType>

// The bulletins of one information type (100403).
class HospitalTitle
{
    Q_GADGET
    Q_PROPERTY(QList<Bulletin> titleList MEMBER titleList)
public:
    QList<Bulletin> titleList;

    bool operator==(const HospitalTitle &) const = default;
};

Q_DECLARE_METATYPE(HospitalTitle)

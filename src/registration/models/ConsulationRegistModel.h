#pragma once

#include "registration/models/SingleRegist.h"

#include <QList>
#include <QMetaType>

// Answer of the check-in list (101301); an answer without list is refused.
class ConsulationRegistModel
{
    Q_GADGET
    Q_PROPERTY(QList<SingleRegist> list MEMBER list)
public:
    bool operator==(const ConsulationRegistModel &) const = default;

    QList<SingleRegist> list;
};

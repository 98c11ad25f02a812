#pragma once

#include "registration/models/SingleSch.h"

#include <QList>
#include <QMetaType>

// Answer of the schedule functions; an answer without dataList is refused.
class SchJsonModel
{
    Q_GADGET
    Q_PROPERTY(QList<SingleSch> dataList MEMBER dataList)
public:
    bool operator==(const SchJsonModel &) const = default;

    QList<SingleSch> dataList;
};

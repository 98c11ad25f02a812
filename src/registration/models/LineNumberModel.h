#pragma once

#include "registration/models/SingleLineNumber.h"

#include <QList>
#include <QMetaType>

// Answer of the queue-number lists (100801, 100802); an answer without list is refused.
class LineNumberModel
{
    Q_GADGET
    Q_PROPERTY(QList<SingleLineNumber> list MEMBER list)
public:
    bool operator==(const LineNumberModel &) const = default;

    QList<SingleLineNumber> list;
};

#pragma once

#include "accounts/models/SingleRelation.h"

#include <QList>

// The related patients (100216).
class RelationList
{
    Q_GADGET
    // Without its list (`{}` too) the answer is not known: no patients is an empty list.
    Q_PROPERTY(QList<SingleRelation> relevantPatienList MEMBER relevantPatienList)
public:
    QList<SingleRelation> relevantPatienList;

    bool operator==(const RelationList &) const = default;
};

Q_DECLARE_METATYPE(RelationList)

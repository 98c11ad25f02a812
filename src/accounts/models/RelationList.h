#pragma once

#include "accounts/models/SingleRelation.h"

#include <QList>

// The related patients (100216).
class RelationList
{
    Q_GADGET
    Q_PROPERTY(QList<SingleRelation> relevantPatienList MEMBER relevantPatienList)
    Q_CLASSINFO("optional", "*")
public:
    QList<SingleRelation> relevantPatienList;

    bool operator==(const RelationList &) const = default;
};

Q_DECLARE_METATYPE(RelationList)

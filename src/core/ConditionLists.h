#pragma once

#include "core/ConditionTerm.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

// The service's condition lists (100108) as the last load left them, kept in
// memory for the process. KQConditions loads them; screens read them here.
class ConditionLists
{
public:
    // Replaces the lists; anything but an array leaves none.
    static void take(const QJsonValue &lists);
    static QJsonArray all();
    // The first list with exactly this code; Undefined when there is none.
    static QJsonValue byCode(const QString &code);
    // The terms of that list in order; none without one. A term that is no object is none.
    static QList<ConditionTerm> terms(const QString &code);
};

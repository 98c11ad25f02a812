#pragma once

#include "payments/models/VisitRow.h"

#include <QJsonValue>
#include <QList>
#include <QString>

// The outpatient visits of one date (an entry of dateList).
struct VisitDateGroup
{
    QString resDate; // "yyyyMMdd" or "yyyy-MM-dd"
    QString hosName;
    QString patientId; // handed on to the visits' charges
    QList<VisitRow> resList;

    // Anything that is not a date group reads as an empty one.
    static VisitDateGroup from(const QJsonValue &group);

    bool operator==(const VisitDateGroup &) const = default;
};

#pragma once

#include "payments/models/VisitRow.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The outpatient visits of one date (an entry of dateList).
struct VisitDateGroup
{
    QString resDate; // "yyyyMMdd" or "yyyy-MM-dd"
    QString hosName;
    QString patientId; // handed on to the visits' charges
    QList<VisitRow> resList;

    static VisitDateGroup from(const QJsonObject &group);

    bool operator==(const VisitDateGroup &) const = default;
};

#pragma once

#include "payments/models/ChargeRow.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

// A tapped charge of a visit as its detail and its pay desk ask about it:
// the charge with its visit's numbers and the list it was tapped in.
struct ChargeRecord
{
    ChargeRow charge;
    QString appointmentNumber; // of the visit
    QString resDate;           // of the visit, "yyyyMMdd"
    QString transactNo;        // of the visit
    QString patientId;         // of the visit
    QString payState;          // "1" from the unpaid list, "0" from the paid one

    // 102102 of this charge at the hospital given: the detail and the pay desk ask the same.
    QJsonObject detailArgs(const QString &hosId) const;
    // What its answer is told by, naming no charge: the row's total.
    QHash<QString, QString> handedOver() const;

    bool operator==(const ChargeRecord &) const = default;
};

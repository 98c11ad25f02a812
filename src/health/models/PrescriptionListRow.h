#pragma once

#include <QJsonObject>
#include <QString>

// One prescription of the patient's prescriptions (101514). Texts as sent, a
// number as its digits.
struct PrescriptionListRow
{
    QString actNumber; // the visit it belongs to
    QString orderDate;
    QString prescNo;
    QString prescTypeCode; // "1" 西药, "2" 中成药, "3" 中草药

    static PrescriptionListRow from(const QJsonObject &row);

    bool operator==(const PrescriptionListRow &) const = default;
};

/*
 * Builds the 102102 request for a tapped charge and the values its answer is checked against.
 */
#include "payments/models/ChargeRecord.h"

QJsonObject ChargeRecord::detailArgs(const QString &hosId) const
{
    // The patient id is sent under the key hosPatientId, and the order id comes from the charge
    // row.
    return {{QStringLiteral("hosId"), hosId},
            {QStringLiteral("appointmentNumber"), appointmentNumber},
            {QStringLiteral("resDate"), resDate},
            {QStringLiteral("transactNo"), transactNo},
            {QStringLiteral("hosPatientId"), patientId},
            {QStringLiteral("payState"), payState},
            {QStringLiteral("platOrderId"), charge.platOrderId}};
}

QHash<QString, QString> ChargeRecord::handedOver() const
{
    // ChargeDetail::from compares this total with the answer's, which is how it tells that the
    // answer belongs to this charge.
    return {{QStringLiteral("totalCost"), charge.totalCost}};
}

#include "health/models/PrescriptionDetail.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<PrescriptionDetail> PrescriptionDetail::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> drugs = ServiceValue::array(answer);
    if (!drugs)
        return std::nullopt;
    PrescriptionDetail out;
    for (const QJsonValue &drug : *drugs)
        out.drugs << PrescriptionDrug::from(drug.toObject());
    return out;
}

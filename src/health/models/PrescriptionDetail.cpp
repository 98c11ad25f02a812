#include "health/models/PrescriptionDetail.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<PrescriptionDetail> PrescriptionDetail::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> drugs = ServiceValue::array(answer);
    if (!drugs)
        return std::nullopt;
    PrescriptionDetail out;
    out.drugs = ServiceRows::read<PrescriptionDrug>(*drugs);
    return out;
}

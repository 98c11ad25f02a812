#include "health/models/PrescriptionList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<PrescriptionList> PrescriptionList::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> entries = ServiceValue::array(answer);
    if (!entries)
        return std::nullopt;
    PrescriptionList out;
    for (const QJsonValue &entry : *entries)
        out.list << PrescriptionListRow::from(entry.toObject());
    return out;
}

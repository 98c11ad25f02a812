/*
 * Turns a 101514 answer into a PrescriptionList. The answer must read as an array through
 * ServiceValue::array, and each of its rows is read into a PrescriptionListRow.
 */
#include "health/models/PrescriptionList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<PrescriptionList> PrescriptionList::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> entries = ServiceValue::array(answer);
    if (!entries)
        return std::nullopt;
    PrescriptionList out;
    out.list = ServiceRows::read<PrescriptionListRow>(*entries);
    return out;
}

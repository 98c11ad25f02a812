#include "health/models/PrescriptionDetail.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <algorithm>

std::optional<PrescriptionDetail> PrescriptionDetail::from(const QJsonValue &answer, const AskedRecord &asked)
{
    const std::optional<QJsonArray> drugs = ServiceValue::array(answer);
    if (!drugs)
        return std::nullopt;
    // Its drugs name their prescription: without one naming it, or with one
    // of another, it is not the one the patient opened.
    const QList<QJsonObject> entries = ServiceRows::objects(*drugs);
    const auto names = [](const QJsonObject &drug) { return ServiceValue::text(drug.value(u"prescNo")).trimmed(); };
    const auto ofIt = [&](const QJsonObject &drug) { return asked.isNamedBy(drug.value(u"prescNo")); };
    const auto ofAnother = [&](const QJsonObject &drug) { return !names(drug).isEmpty() && !ofIt(drug); };
    if (std::none_of(entries.cbegin(), entries.cend(), ofIt)
        || std::any_of(entries.cbegin(), entries.cend(), ofAnother))
        return std::nullopt;
    PrescriptionDetail out;
    out.drugs = ServiceRows::read<PrescriptionDrug>(*drugs);
    // The head shows the first amount sent as the prescription's.
    const auto sent = std::find_if(out.drugs.cbegin(), out.drugs.cend(),
                                   [](const PrescriptionDrug &drug) { return !drug.prescAmount.isEmpty(); });
    if (sent == out.drugs.cend() || !MoneyText::amount(sent->prescAmount))
        return std::nullopt;
    return out;
}

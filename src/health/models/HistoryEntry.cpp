/*
 * Reads one history row into a HistoryEntry, taking every text field through ServiceValue::text.
 */
#include "health/models/HistoryEntry.h"

#include "platform/json/ServiceValue.h"

HistoryEntry HistoryEntry::from(const QJsonObject &entry)
{
    const auto text = [&entry](QStringView key) { return ServiceValue::text(entry.value(key)); };
    // Only a missing key gives no code. A key that is present goes through text() whatever it
    // holds.
    const auto code = [&entry, &text](QStringView key) -> std::optional<QString> {
        if (!entry.contains(key))
            return std::nullopt;
        return text(key);
    };
    HistoryEntry out;
    // The id is copied raw rather than as text, so it goes back to the service in the form it
    // came.
    out.id = entry.value(u"id");
    out.recordTime = text(u"recordTime");
    out.diagnosesDate = text(u"diagnosesDate");
    out.anaphylactogenCode = code(u"anaphylactogenCode");
    out.anaphylactogenName = text(u"anaphylactogenName");
    out.diseaseCode = code(u"diseaseCode");
    out.diseaseName = text(u"diseaseName");
    out.recordSource = text(u"recordSource");
    out.symptom = text(u"symptom");
    out.treatment = text(u"treatment");
    out.description = text(u"description");
    return out;
}

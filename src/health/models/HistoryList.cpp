/*
 * Maps a history list's title to a Kind and, per Kind, to its editor tag, its service codes and
 * the entry fields it uses. Those field helpers drive the order of sorted() and ofDisease() and
 * the display texts, which replace an empty field with a fixed placeholder.
 */
#include "health/models/HistoryList.h"

#include "platform/json/IntegerValue.h"

#include <algorithm>

HistoryList::Kind HistoryList::kindOf(const QString &title)
{
    if (title == QStringLiteral("过敏史"))
        return Kind::Allergy;
    if (title == QStringLiteral("既往史"))
        return Kind::Past;
    if (title == QStringLiteral("慢病史"))
        return Kind::Chronic;
    if (title == QStringLiteral("近期药物"))
        return Kind::Drug;
    // Titles must match exactly. Any other text, including one with extra spaces, is Unknown,
    // which has no editor tag, load code or delete code.
    return Kind::Unknown;
}

std::optional<HistoryEditor::FromTag> HistoryList::fromTag(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return HistoryEditor::FromTag::Allergy;
    case Kind::Past:
        return HistoryEditor::FromTag::Past;
    case Kind::Chronic:
        return HistoryEditor::FromTag::Chronic;
    default:
        return std::nullopt;
    }
}

QString HistoryList::loadCode(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return QStringLiteral("101501");
    case Kind::Past:
        return QStringLiteral("101505");
    case Kind::Chronic:
        return QStringLiteral("101509");
    // Drug and Unknown get a null code.
    default:
        return QString();
    }
}

QString HistoryList::deleteCode(Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return QStringLiteral("101504");
    case Kind::Past:
        return QStringLiteral("101508");
    case Kind::Chronic:
        return QStringLiteral("101512");
    default:
        return QString();
    }
}

QString HistoryList::date(const HistoryEntry &entry, Kind kind)
{
    // Only past illnesses date by diagnosesDate; Allergy, Chronic, Drug and Unknown all use
    // recordTime.
    return kind == Kind::Past ? entry.diagnosesDate : entry.recordTime;
}

QString HistoryList::description(const HistoryEntry &entry, Kind kind)
{
    switch (kind) {
    case Kind::Allergy:
        return entry.symptom;
    case Kind::Past:
        return entry.treatment;
    default:
        return entry.description;
    }
}

std::optional<QString> HistoryList::code(const HistoryEntry &entry, Kind kind)
{
    // Every kind but Allergy reads diseaseCode.
    return kind == Kind::Allergy ? entry.anaphylactogenCode : entry.diseaseCode;
}

QList<HistoryEntry> HistoryList::sorted(const QList<HistoryEntry> &entries, Kind kind)
{
    QList<HistoryEntry> out = entries;
    // Dates compare as text, so "2021/11/02" sorts before "2021/09/30" only while both use the
    // same layout.
    std::stable_sort(out.begin(), out.end(), [kind](const HistoryEntry &a, const HistoryEntry &b) {
        const QString da = date(a, kind);
        const QString db = date(b, kind);
        if (da != db)
            return da > db;
        // Ties on date fall back to the id as a 64-bit integer, highest first; entries equal on
        // both keep their incoming order.
        return IntegerValue::of64(a.id) > IntegerValue::of64(b.id);
    });
    return out;
}

QList<HistoryEntry> HistoryList::ofDisease(const QList<HistoryEntry> &entries, const QString &diseaseName)
{
    QList<HistoryEntry> out;
    // Sorting before filtering keeps one disease's entries in the chronic order; disease names
    // must match exactly.
    for (const HistoryEntry &entry : sorted(entries, Kind::Chronic)) {
        if (entry.diseaseName == diseaseName)
            out << entry;
    }
    return out;
}

QString HistoryList::dateText(const HistoryEntry &entry, Kind kind)
{
    const QString value = date(entry, kind);
    return value.isEmpty() ? QStringLiteral("暂无时间") : value;
}

QString HistoryList::nameText(const HistoryEntry &entry, Kind kind)
{
    return kind == Kind::Allergy ? entry.anaphylactogenName : entry.diseaseName;
}

QString HistoryList::sourceText(const HistoryEntry &entry)
{
    return entry.recordSource.isEmpty() ? QStringLiteral("暂无来源信息") : entry.recordSource;
}

QString HistoryList::descriptionText(const HistoryEntry &entry, Kind kind)
{
    const QString value = description(entry, kind);
    return value.isEmpty() ? QStringLiteral("暂无描述") : value;
}

bool HistoryList::maySwipe(const HistoryEntry &entry)
{
    // The match is on the exact recordSource text, so an entry with an empty source cannot be
    // swiped.
    return entry.recordSource == QStringLiteral("个人");
}

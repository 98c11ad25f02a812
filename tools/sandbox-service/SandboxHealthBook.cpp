/*
 * Layers each person's health-file edits over the fixture answers. kCodes gives each of the three
 * history kinds, by index 0 to 2, its list, add, edit and remove codes. record stores additions
 * with ids from m_nextId, edits by entry id, deletions by id alone and basic indicators per
 * person. apply recognises a list code or the overview code and rebuilds data through entriesOf.
 * The kind index is shared by kCodes, Kind, overviewEntry and overviewKeys, so their orders must
 * stay matched.
 */
#include "sandbox-service/SandboxHealthBook.h"

#include "platform/json/ServiceValue.h"

namespace {
// Holds the four funcodes of one history kind; kCodes below is indexed by kind.
struct Codes
{
    const char *list;
    const char *add;
    const char *edit;
    const char *remove;
};
// Allergy, past history, chronic disease.
const Codes kCodes[] = {
    {"101501", "101502", "101503", "101504"},
    {"101505", "101506", "101507", "101508"},
    {"101509", "101510", "101511", "101512"},
};

// The overview names its list entries its own way.
QJsonObject overviewEntry(int kind, const QJsonObject &entry)
{
    // Kind 0 keeps the allergen fields. Kinds 1 and 2 both read diseaseCode and diseaseName and
    // rename them under a past or slow prefix, and any other kind also takes the default branch.
    const QJsonValue id = entry.value(QStringLiteral("id"));
    switch (kind) {
    case 0:
        return {{"id", id},
                {"anaphylactogenCode", entry.value("anaphylactogenCode")},
                {"anaphylactogenName", entry.value("anaphylactogenName")}};
    case 1:
        return {{"id", id},
                {"pastHistoryCode", entry.value("diseaseCode")},
                {"pastHistoryName", entry.value("diseaseName")}};
    default:
        return {{"id", id},
                {"slowHistoryCode", entry.value("diseaseCode")},
                {"slowHistoryName", entry.value("diseaseName")}};
    }
}
} // namespace

bool SandboxHealthBook::isChange(const QString &funcode)
{
    // The list codes are not changes; only the basic-indicator save and each kind's add, edit and
    // remove codes are.
    if (funcode == QStringLiteral("101521"))
        return true;
    for (const Codes &codes : kCodes) {
        if (funcode == QLatin1String(codes.add) || funcode == QLatin1String(codes.edit)
            || funcode == QLatin1String(codes.remove))
            return true;
    }
    return false;
}

void SandboxHealthBook::record(const QString &funcode, const QJsonObject &args)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const QString psnId = ServiceValue::text(args.value(QStringLiteral("psnId")));
    if (funcode == QStringLiteral("101521")) {
        for (const char *key : {"height", "weight", "bloodType", "bloodTypeRH"})
            m_changes[psnId].basic.insert(QLatin1String(key), args.value(QLatin1String(key)));
        return;
    }
    // A remove matches before the psnId check, so deletions are recorded even without a person. An
    // add or edit without a psnId skips every kind and is recorded nowhere.
    for (int kind = 0; kind < 3; ++kind) {
        const Codes &codes = kCodes[kind];
        if (funcode == QLatin1String(codes.remove)) {
            m_deleted.insert(ServiceValue::text(args.value(QStringLiteral("id"))));
            return;
        }
        if (psnId.isEmpty())
            continue;
        // The stored entry is the request arguments minus psnId and canAlter, so any other
        // argument becomes an entry field.
        QJsonObject entry = args;
        entry.remove(QStringLiteral("psnId"));
        entry.remove(QStringLiteral("canAlter"));
        // The service names the patient's own source.
        entry.insert(QStringLiteral("recordSource"), QStringLiteral("个人"));
        if (funcode == QLatin1String(codes.add)) {
            // Ids count up from m_nextId across all people and kinds; starting at 9001, two adds
            // get 9001 and then 9002, stored as numbers.
            entry.insert(QStringLiteral("id"), m_nextId++);
            m_changes[psnId].added[kind].append(entry);
            return;
        }
        if (funcode == QLatin1String(codes.edit)) {
            // A later edit of the same id replaces the earlier one whole rather than merging into
            // it.
            m_changes[psnId].edited.insert(ServiceValue::text(entry.value(QStringLiteral("id"))), entry);
            return;
        }
    }
}

QJsonArray SandboxHealthBook::entriesOf(const QString &psnId, Kind kind, const QJsonArray &fixtureEntries) const
{
    // Runs with m_mutex already held by apply and takes no lock itself. An unknown psnId yields
    // empty Changes, so the fixture entries pass through with only deletions applied.
    const Changes changes = m_changes.value(psnId);
    QJsonArray all = fixtureEntries;
    for (const QJsonValue &value : changes.added.value(int(kind)))
        all.append(value);
    QJsonArray out;
    for (const QJsonValue &value : all) {
        QJsonObject entry = value.toObject();
        const QString id = ServiceValue::text(entry.value(QStringLiteral("id")));
        if (m_deleted.contains(id))
            continue;
        if (changes.edited.contains(id)) {
            const QJsonObject edit = changes.edited.value(id);
            // Every edited field except id overwrites the entry's; fields the edit lacks keep
            // their fixture values.
            for (auto it = edit.begin(); it != edit.end(); ++it) {
                if (it.key() != QStringLiteral("id"))
                    entry.insert(it.key(), it.value());
            }
        }
        out.append(entry);
    }
    return out;
}

QJsonObject SandboxHealthBook::apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                                     const FixtureList &fixtureList) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const QString psnId = ServiceValue::text(args.value(QStringLiteral("psnId")));
    QJsonObject out = answer;
    for (int kind = 0; kind < 3; ++kind) {
        if (funcode == QLatin1String(kCodes[kind].list)) {
            out.insert(QStringLiteral("data"),
                       entriesOf(psnId, Kind(kind), answer.value(QStringLiteral("data")).toArray()));
            return out;
        }
    }
    // Codes other than the three list codes and the overview code get the answer back unchanged.
    if (funcode != QStringLiteral("101520"))
        return answer;
    // The overview lists what the history lists hold, under its own keys.
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    const Changes changes = m_changes.value(psnId);
    for (auto it = changes.basic.begin(); it != changes.basic.end(); ++it)
        data.insert(it.key(), it.value());
    const char *overviewKeys[] = {"allergicHistoryList", "pastHistoryList", "slowHistoryList"};
    for (int kind = 0; kind < 3; ++kind) {
        QJsonArray shortEntries;
        // Each overview list is built from that kind's list fixture, not from the overview answer,
        // and goes through the same overlay as the list answers.
        for (const QJsonValue &entry : entriesOf(psnId, Kind(kind), fixtureList(QLatin1String(kCodes[kind].list))))
            shortEntries.append(overviewEntry(kind, entry.toObject()));
        data.insert(QLatin1String(overviewKeys[kind]), shortEntries);
    }
    out.insert(QStringLiteral("data"), data);
    return out;
}

QJsonObject SandboxHealthBook::state() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QJsonObject people;
    for (auto it = m_changes.constBegin(); it != m_changes.constEnd(); ++it) {
        QJsonObject added;
        for (auto kind = it->added.constBegin(); kind != it->added.constEnd(); ++kind)
            added.insert(QString::number(kind.key()), kind.value());
        QJsonObject edited;
        for (auto entry = it->edited.constBegin(); entry != it->edited.constEnd(); ++entry)
            edited.insert(entry.key(), entry.value());
        people.insert(it.key(), QJsonObject{{QStringLiteral("added"), added},
                                            {QStringLiteral("edited"), edited},
                                            {QStringLiteral("basic"), it->basic}});
    }
    // The deleted ids are sorted so the dump does not depend on QSet iteration order.
    QStringList deleted = m_deleted.values();
    deleted.sort();
    return QJsonObject{{QStringLiteral("people"), people},
                       {QStringLiteral("deleted"), QJsonArray::fromStringList(deleted)},
                       {QStringLiteral("nextId"), m_nextId}};
}

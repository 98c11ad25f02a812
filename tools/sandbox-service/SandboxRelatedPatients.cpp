/*
 * Holds, for each person, a list of related patients that replaces the fixtures' list once the
 * person first changes it. `record` reads the current list (stored or from the fixtures), adds,
 * replaces or removes one entry, and stores the result. `apply` puts that list into a successful
 * list answer. `state` shows every stored list and the next id to hand out.
 */
#include "sandbox-service/SandboxRelatedPatients.h"

#include "platform/json/ServiceValue.h"

namespace {

QString patientText(const QJsonObject &object, const char *key)
{
    return ServiceValue::text(object.value(QLatin1String(key)));
}

// Index of the first entry whose patienId matches, or -1 when none does.
qsizetype patientIndex(const QJsonArray &patients, const QString &patienId)
{
    for (qsizetype i = 0; i < patients.size(); ++i)
        if (patientText(patients.at(i).toObject(), "patienId") == patienId)
            return i;
    return -1;
}

// The entry as the list gives one, from what the form sent.
QJsonObject patientEntry(const QJsonObject &args, const QString &patienId)
{
    QJsonObject entry{{QStringLiteral("patienId"), patienId}};
    for (const char *key : {"psnId", "name", "idCard", "phone", "cardType", "cardNumber"})
        entry.insert(QLatin1String(key), patientText(args, key));
    return entry;
}

} // namespace

bool SandboxRelatedPatients::isChange(const QString &funcode)
{
    return funcode == QLatin1String("100217") || funcode == QLatin1String("10021701")
           || funcode == QLatin1String("100218");
}

// Once a person has a stored list, the fixtures are no longer asked for them; with no fixture
// callback the list is empty.
QJsonArray SandboxRelatedPatients::patientsOf(const QString &psnId, const FixtureList &fixtureList) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto changed = m_changed.constFind(psnId);
        if (changed != m_changed.constEnd())
            return *changed;
    }
    return fixtureList ? fixtureList(psnId) : QJsonArray();
}

void SandboxRelatedPatients::record(const QString &funcode, const QJsonObject &args, const FixtureList &fixtureList)
{
    const QString psnId = patientText(args, "psnId");
    if (!isChange(funcode) || psnId.isEmpty())
        return;
    // Read before taking the lock, because patientsOf locks the same non-recursive mutex itself.
    QJsonArray patients = patientsOf(psnId, fixtureList);
    const QString patienId = patientText(args, "patienId");
    const qsizetype at = patientIndex(patients, patienId);
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new patient takes the counter's current value as its id, and the counter moves on. A
    // change or deletion whose patienId is not in the list leaves the entries as they are, but the
    // list is still stored from then on.
    if (funcode == QLatin1String("100217"))
        patients.append(patientEntry(args, QString::number(m_nextId++)));
    else if (funcode == QLatin1String("10021701") && at >= 0)
        patients.replace(at, patientEntry(args, patienId));
    else if (funcode == QLatin1String("100218") && at >= 0)
        patients.removeAt(at);
    m_changed.insert(psnId, patients);
}

QJsonObject SandboxRelatedPatients::apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                                          const FixtureList &fixtureList) const
{
    const QString psnId = patientText(args, "psnId");
    // Only a successful 100216 answer that names a person is changed; every other answer passes
    // through as it is.
    if (funcode != QLatin1String("100216") || answer.value(QStringLiteral("code")).toInt(-1) != 0 || psnId.isEmpty())
        return answer;
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    data.insert(QStringLiteral("relevantPatienList"), patientsOf(psnId, fixtureList));
    QJsonObject result = answer;
    result.insert(QStringLiteral("data"), data);
    return result;
}

QJsonObject SandboxRelatedPatients::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QJsonObject changed;
    for (auto it = m_changed.constBegin(); it != m_changed.constEnd(); ++it)
        changed.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("changed"), changed}, {QStringLiteral("nextId"), m_nextId}};
}

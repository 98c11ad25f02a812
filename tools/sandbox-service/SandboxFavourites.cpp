/*
 * Overlays each person's favourite doctors on the fixtures' lists. The first accepted add or
 * remove for a person copies the fixture list, fetched through the FixtureList callback, into
 * m_changed, and from then on favouritesOf serves that copy instead of the fixture. record edits
 * the copy, and apply rewrites successful favourites-list and doctor-information answers from
 * whichever list is current. state dumps only the people in m_changed.
 */
#include "sandbox-service/SandboxFavourites.h"

#include "platform/json/ServiceValue.h"

namespace {

QString textOf(const QJsonObject &object, const char *key)
{
    return ServiceValue::text(object.value(QLatin1String(key)));
}

// Linear search by docId compared as text; it returns -1 when the doctor is absent, so callers
// test at < 0.
qsizetype indexOf(const QJsonArray &favourites, const QString &docId)
{
    for (qsizetype i = 0; i < favourites.size(); ++i)
        if (textOf(favourites.at(i).toObject(), "docId") == docId)
            return i;
    return -1;
}

} // namespace

bool SandboxFavourites::isChange(const QString &funcode)
{
    return funcode == QLatin1String("100601") || funcode == QLatin1String("100604");
}

// The mutex is held only for the lookup and is released before fixtureList is called, so the
// callback runs unlocked. With no stored change and no callback, the person has no favourites.
QJsonArray SandboxFavourites::favouritesOf(const QString &psnId, const FixtureList &fixtureList) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto changed = m_changed.constFind(psnId);
        if (changed != m_changed.constEnd())
            return *changed;
    }
    return fixtureList ? fixtureList(psnId) : QJsonArray();
}

void SandboxFavourites::record(const QString &funcode, const QJsonObject &args, const QJsonObject &doctor,
                               const FixtureList &fixtureList)
{
    const QString psnId = textOf(args, "psnId");
    const QString docId = textOf(args, "collectContent");
    if (!isChange(funcode) || psnId.isEmpty() || docId.isEmpty())
        return;
    QJsonArray favourites = favouritesOf(psnId, fixtureList);
    const qsizetype at = indexOf(favourites, docId);
    // Adding a doctor already listed, or removing one not listed, leaves the list as it was but
    // still stores it, so the person is served from m_changed afterwards.
    if (funcode == QLatin1String("100601") && at < 0) {
        // The entry as the favourites list gives one.
        QJsonObject entry{{QStringLiteral("docId"), docId}};
        for (const char *key : {"docName", "docTitle", "goodat", "docPhoto", "hosId", "hosName", "deptId"})
            entry.insert(QLatin1String(key), textOf(doctor, key));
        favourites.append(entry);
    } else if (funcode == QLatin1String("100604") && at >= 0) {
        favourites.removeAt(at);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.insert(psnId, favourites);
}

QJsonObject SandboxFavourites::apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                                     const FixtureList &fixtureList) const
{
    const bool information = funcode == QLatin1String("100507");
    // Only an answer with code 0 is rewritten; a missing code reads as -1 and the answer passes
    // through untouched.
    if ((!information && funcode != QLatin1String("100602")) || answer.value(QStringLiteral("code")).toInt(-1) != 0)
        return answer;
    const QString psnId = textOf(args, "psnId");
    const QJsonArray favourites = psnId.isEmpty() ? QJsonArray() : favouritesOf(psnId, fixtureList);
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    if (information) {
        // "0": a favourite of the person asking; "1": not (nobody signed in included).
        const bool favourite = indexOf(favourites, textOf(args, "docId")) >= 0;
        data.insert(QStringLiteral("isCollect"), favourite ? QStringLiteral("0") : QStringLiteral("1"));
    } else {
        data.insert(QStringLiteral("doctorList"), favourites);
    }
    QJsonObject result = answer;
    result.insert(QStringLiteral("data"), data);
    return result;
}

QJsonObject SandboxFavourites::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QJsonObject out;
    for (auto it = m_changed.constBegin(); it != m_changed.constEnd(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

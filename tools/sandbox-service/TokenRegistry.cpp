/*
 * Issues random tokens, says whether a token is valid, unknown or expired, and links tokens to the
 * people who signed in with them. One mutex guards the token map, the set of people and the store
 * path. issue and signIn persist the whole state through save while they still hold that mutex.
 * setStorePath loads an earlier file into whatever the registry already holds.
 */
#include "sandbox-service/TokenRegistry.h"

#include <QFile>
#include <QFileDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {
// Expired tokens are kept a while so a late caller hears "expired", then forgotten.
constexpr qint64 forgetAfterMSecs = 3600 * 1000;
}

QString TokenRegistry::issue(qint64 nowMSecs, int lifetimeSeconds)
{
    // 16 random bytes, written as 32 hex characters.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QString token = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());

    const std::lock_guard lock(m_mutex);
    for (auto it = m_tokens.begin(); it != m_tokens.end();) {
        // Tokens are pruned only here. Example: a token issued at 0 with a 600 s lifetime expires
        // at 600,000 ms and is dropped by the first issue at or after 4,200,000 ms; check then
        // answers Unknown for it.
        if (nowMSecs >= it->issuedMSecs + it->lifetimeMSecs + forgetAfterMSecs)
            it = m_tokens.erase(it);
        else
            ++it;
    }
    m_tokens.insert(token, Issued{nowMSecs, qint64(lifetimeSeconds) * 1000, QString()});
    save();
    return token;
}

TokenRegistry::State TokenRegistry::check(const QString &token, qint64 nowMSecs) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_tokens.constFind(token);
    if (token.isEmpty() || it == m_tokens.cend())
        return State::Unknown;
    // Valid strictly before issue time plus lifetime; at that exact instant it is already Expired.
    return nowMSecs < it->issuedMSecs + it->lifetimeMSecs ? State::Valid : State::Expired;
}

void TokenRegistry::signIn(const QString &token, const QString &psnId)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_tokens.find(token);
    // Unknown tokens and empty ids are ignored. A person stays in m_signedIn even after their
    // token is forgotten.
    if (it == m_tokens.end() || psnId.isEmpty())
        return;
    it->psnId = psnId;
    m_signedIn.insert(psnId);
    save();
}

QString TokenRegistry::personOf(const QString &token) const
{
    const std::lock_guard lock(m_mutex);
    // An unknown token yields a default Issued, whose psnId is empty.
    return m_tokens.value(token).psnId;
}

bool TokenRegistry::hasSignedIn(const QString &psnId) const
{
    const std::lock_guard lock(m_mutex);
    return !psnId.isEmpty() && m_signedIn.contains(psnId);
}

QStringList TokenRegistry::signedInPeople() const
{
    const std::lock_guard lock(m_mutex);
    // The order follows QSet iteration and is unspecified.
    return QStringList(m_signedIn.cbegin(), m_signedIn.cend());
}

void TokenRegistry::setStorePath(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    m_storePath = path;
    QFile file(path);
    // With no path, or a file that cannot be read, the path is still kept, so later saves write
    // there.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    // A file of an earlier sandbox holds the tokens alone.
    const bool withSignIns = stored.value(QStringLiteral("tokens")).isObject();
    const QJsonObject tokens = withSignIns ? stored.value(QStringLiteral("tokens")).toObject() : stored;
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        // Times are stored as JSON doubles. A loaded entry replaces any held entry for the same
        // token.
        m_tokens.insert(it.key(), Issued{qint64(entry.value(QStringLiteral("issued")).toDouble()),
                                         qint64(entry.value(QStringLiteral("lifetime")).toDouble()),
                                         entry.value(QStringLiteral("psnId")).toString()});
    }
    for (const QJsonValue &person : stored.value(QStringLiteral("signedIn")).toArray())
        m_signedIn.insert(person.toString());
}

void TokenRegistry::save() const
{
    // save takes no lock itself; issue and signIn call it with m_mutex held.
    if (m_storePath.isEmpty())
        return;
    QJsonObject tokens;
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it) {
        QJsonObject entry{{QStringLiteral("issued"), double(it->issuedMSecs)},
                          {QStringLiteral("lifetime"), double(it->lifetimeMSecs)}};
        if (!it->psnId.isEmpty())
            entry.insert(QStringLiteral("psnId"), it->psnId);
        tokens.insert(it.key(), entry);
    }
    QJsonArray signedIn;
    for (const QString &person : m_signedIn)
        signedIn.append(person);
    const QJsonObject out{{QStringLiteral("tokens"), tokens}, {QStringLiteral("signedIn"), signedIn}};
    // QSaveFile writes a temporary file and replaces the store only on commit, so a failed write
    // leaves the old file in place; failures are not reported.
    QSaveFile file(m_storePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(out).toJson(QJsonDocument::Compact));
    file.commit();
}

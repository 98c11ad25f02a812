#include "sandbox-service/TokenRegistry.h"

#include <QFile>
#include <QFileDevice>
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
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QString token = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());

    const std::lock_guard lock(m_mutex);
    for (auto it = m_tokens.begin(); it != m_tokens.end();) {
        if (nowMSecs >= it->issuedMSecs + it->lifetimeMSecs + forgetAfterMSecs)
            it = m_tokens.erase(it);
        else
            ++it;
    }
    m_tokens.insert(token, Issued{nowMSecs, qint64(lifetimeSeconds) * 1000});
    save();
    return token;
}

TokenRegistry::State TokenRegistry::check(const QString &token, qint64 nowMSecs) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_tokens.constFind(token);
    if (token.isEmpty() || it == m_tokens.cend())
        return State::Unknown;
    return nowMSecs < it->issuedMSecs + it->lifetimeMSecs ? State::Valid : State::Expired;
}

void TokenRegistry::setStorePath(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    m_storePath = path;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        m_tokens.insert(it.key(), Issued{qint64(entry.value(QStringLiteral("issued")).toDouble()),
                                         qint64(entry.value(QStringLiteral("lifetime")).toDouble())});
    }
}

void TokenRegistry::save() const
{
    if (m_storePath.isEmpty())
        return;
    QJsonObject out;
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it)
        out.insert(it.key(), QJsonObject{{QStringLiteral("issued"), double(it->issuedMSecs)},
                                         {QStringLiteral("lifetime"), double(it->lifetimeMSecs)}});
    QSaveFile file(m_storePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(out).toJson(QJsonDocument::Compact));
    file.commit();
}

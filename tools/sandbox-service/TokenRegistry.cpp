#include "sandbox-service/TokenRegistry.h"

#include <QRandomGenerator>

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

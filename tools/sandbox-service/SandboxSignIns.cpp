/*
 * Keeps an in-memory journal of accepted sign-ins under one mutex: record filters by funcode and
 * appends one JSON entry, and journal hands back a copy of the whole array in the order entries
 * were appended.
 */
#include "sandbox-service/SandboxSignIns.h"

#include "platform/json/ServiceValue.h"

bool SandboxSignIns::isSignIn(const QString &funcode)
{
    return funcode == QLatin1String("100301") || funcode == QLatin1String("100201");
}

void SandboxSignIns::record(const QString &funcode, const QJsonObject &args, const QString &psnId, qint64 nowMSecs)
{
    // Any other funcode, and any call with no psnId, leaves the journal untouched.
    if (!isSignIn(funcode) || psnId.isEmpty())
        return;
    const QJsonObject entry{{QStringLiteral("psnId"), psnId},
                            {QStringLiteral("user"), ServiceValue::text(args.value(QStringLiteral("user")))},
                            {QStringLiteral("newAccount"), funcode == QLatin1String("100201")},
                            {QStringLiteral("signedIn"), double(nowMSecs)}};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_journal.append(entry);
}

QJsonArray SandboxSignIns::journal() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_journal;
}

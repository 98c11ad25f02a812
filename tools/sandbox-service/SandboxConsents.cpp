/*
 * Collects the consents signed through the two consent codes under one mutex: record drops any
 * other code, builds one object naming the consent and its fields, and appends it, so
 * signedConsents returns them in signing order.
 */
#include "sandbox-service/SandboxConsents.h"

#include "platform/json/ServiceValue.h"

bool SandboxConsents::isConsent(const QString &funcode)
{
    return funcode == QLatin1String("100229") || funcode == QLatin1String("10022901");
}

void SandboxConsents::record(const QString &funcode, const QJsonObject &args)
{
    if (!isConsent(funcode))
        return;
    QJsonObject consent{{QStringLiteral("to"), funcode == QLatin1String("100229")
                                                   ? QStringLiteral("agreement")
                                                   : QStringLiteral("medication notice")}};
    // Every one of the seven keys is inserted, whether or not args holds it.
    for (const char *key :
         {"psnId", "consentCode", "consentVersion", "consentType", "signDate", "signLocation", "appName"})
        consent.insert(QLatin1String(key), ServiceValue::text(args.value(QLatin1String(key))));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signed.append(consent);
}

QJsonArray SandboxConsents::signedConsents() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_signed;
}

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <mutex>

// The consents people signed: the user agreement (100229) and the
// medication reminders' notice (10022901), each with its code, version,
// where and when it was signed. A service keeps them as its proof of consent.
class SandboxConsents
{
public:
    static bool isConsent(const QString &funcode);
    // Notes a consent the fixtures accepted.
    void record(const QString &funcode, const QJsonObject &args);
    // Every consent signed, oldest first.
    QJsonArray signedConsents() const;

private:
    mutable std::mutex m_mutex;
    QJsonArray m_signed;
};

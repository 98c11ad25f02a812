#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <mutex>

// The journal of sign-ins: who signed in (100301, and 100201, which signs a
// new account in with the password it sets), by which user name, and when.
// A service keeps it beside the tokens; the tokens themselves are the
// envelope's (TokenRegistry), not something a person did.
class SandboxSignIns
{
public:
    static bool isSignIn(const QString &funcode);
    // Notes a sign-in the service accepted: psnId is whom it signed in.
    void record(const QString &funcode, const QJsonObject &args, const QString &psnId, qint64 nowMSecs);
    // Every sign-in, oldest first.
    QJsonArray journal() const;

private:
    mutable std::mutex m_mutex;
    QJsonArray m_journal;
};

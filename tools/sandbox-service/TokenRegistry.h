#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>

// The tokens the sandbox has issued, with when and for how long, and who
// signed in with each. Shared by the server's worker threads.
class TokenRegistry
{
public:
    enum class State { Valid, Unknown, Expired };

    // A new random token issued at nowMSecs.
    QString issue(qint64 nowMSecs, int lifetimeSeconds);
    // Expired from issue time + lifetime on.
    State check(const QString &token, qint64 nowMSecs) const;
    // The person (psnId) who signed in with the token, replacing whoever did before.
    void signIn(const QString &token, const QString &psnId);
    // Who signed in with the token; empty when nobody did.
    QString personOf(const QString &token) const;
    // Whether the person ever signed in here: a token the client renewed
    // later carries no sign-in of its own, and the client does not sign in again.
    bool hasSignedIn(const QString &psnId) const;
    QStringList signedInPeople() const;
    // Keeps the issued tokens and the sign-ins in a file, so a restarted
    // sandbox still knows the tokens a client has stored and who signed in;
    // loads what the file already holds.
    void setStorePath(const QString &path);

private:
    void save() const;
    struct Issued
    {
        qint64 issuedMSecs;
        qint64 lifetimeMSecs;
        QString psnId;
    };

    mutable std::mutex m_mutex;
    QHash<QString, Issued> m_tokens;
    QSet<QString> m_signedIn;
    QString m_storePath;
};

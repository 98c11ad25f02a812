#pragma once

#include <QHash>
#include <QString>
#include <mutex>

// The tokens the sandbox has issued, with when and for how long. Shared by
// the server's worker threads.
class TokenRegistry
{
public:
    enum class State { Valid, Unknown, Expired };

    // A new random token issued at nowMSecs.
    QString issue(qint64 nowMSecs, int lifetimeSeconds);
    // Expired from issue time + lifetime on.
    State check(const QString &token, qint64 nowMSecs) const;
    // Keeps the issued tokens in a file, so a restarted sandbox still knows
    // the tokens a client has stored; loads what the file already holds.
    void setStorePath(const QString &path);

private:
    void save() const;
    struct Issued
    {
        qint64 issuedMSecs;
        qint64 lifetimeMSecs;
    };

    mutable std::mutex m_mutex;
    QHash<QString, Issued> m_tokens;
    QString m_storePath;
};

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <mutex>

// The text messages the service sent to phones: the verification codes of a
// sign-up (100202), a forgotten password (10021301), a password change
// (100211), a phone to bind (100220) and a card to add (100223). The sandbox
// sends no SMS (its code is always 123456), but it keeps every message it
// would have sent, as a service keeps its outbox: a code sent is something
// the service holds.
class SandboxOutbox
{
public:
    static bool isMessage(const QString &funcode);
    // Notes a message the fixtures accepted to send.
    void record(const QString &funcode, const QJsonObject &args, qint64 nowMSecs);
    // Every message sent, oldest first: its phone, what it is for, when.
    QJsonArray sent() const;

private:
    mutable std::mutex m_mutex;
    QJsonArray m_sent;
};

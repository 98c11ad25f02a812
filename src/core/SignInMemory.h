#pragma once

#include <QString>
#include <QStringList>

// What the device keeps for signing in whoever signs in, as the stored
// settings keep it: the user names signed in with, the push client id sent
// with a sign-in, and an agreement to the protocol already given. Signing out
// keeps all three. Their keys live here only.
class SignInMemory
{
public:
    // The names as stored, most recent first; entries that are no text are skipped.
    static QStringList userNames();
    // Stored even when empty.
    static void setUserNames(const QStringList &names);

    // A null text when none was registered.
    static QString pushClientId();
    static void setPushClientId(const QString &clientId);

    // Any stored value counts as an agreement.
    static bool hasAgreedToProtocol();
};

#pragma once

#include <QString>
#include <QStringList>

// The signed-in person as the stored settings keep it. Its keys live here
// only; screens and the service client read and write the person through
// these. An absent value reads as a null text. When the person changes (a
// sign-in, a sign-up, a sign-out) it posts SignedInPersonChanged itself.
class Session
{
public:
    static QString psnId();
    static QString idCard();
    static QString realName();
    static QString phone();
    // A person id is stored.
    static bool isSignedIn();
    // A name is stored, even an empty one.
    static bool hasRealName();

    // Another person's id is someone else signed in: the change is posted.
    static void setPsnId(const QString &psnId);
    static void setIdCard(const QString &idCard);
    static void setRealName(const QString &name);
    static void setPhone(const QString &phone);
    static void removeIdCard();
    static void removeRealName();
    static void removePhone();

    // Signing out: the person's keys leave the settings, in the order of
    // keys(); with someone signed in, the change is posted.
    static void clear();
    static QStringList keys();
};

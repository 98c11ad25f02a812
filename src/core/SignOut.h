#pragma once

#include <QStringList>

// Signing out: the signed-in identity leaves the stored settings and the
// cached head picture is deleted. Remembered user names, the token, the push
// client id, the hospital and department choice, the parameter table and the
// payment card type stay. Nothing is sent to the service.
class SignOut
{
public:
    static void signOut();

    // The settings removed, in the order they are removed.
    static QStringList removedKeys();
    static QString headImageFileName();
};

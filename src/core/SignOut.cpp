#include "core/SignOut.h"

#include "core/Session.h"
#include "core/UserDefaultsUtils.h"

QStringList SignOut::removedKeys()
{
    return Session::keys();
}

QString SignOut::headImageFileName()
{
    return QStringLiteral("HeadImage");
}

void SignOut::signOut()
{
    // A picture that cannot be deleted only costs disk space.
    UserDefaultsUtils::deleteFileWithFilename(headImageFileName());
    // The person's messages leave the centre and the badges at once: the session says so.
    Session::clear();
}

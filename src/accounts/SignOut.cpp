/*
 * Clears the signed-in person's stored details and announces the change. Being signed in means
 * holding a non-empty stored psnId, and signOut removes that key first. The three optional keys
 * are removed only when the settings hold them, and the head picture file is deleted. A
 * SignedInPersonChanged notice is posted last, so listeners see the cleared state.
 * signOutAndCancelNotifications runs the same steps and then cancels all local notifications.
 */
#include "accounts/SignOut.h"

#include "common/core/UserDefaultsUtils.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/foundation/UserSettings.h"

namespace {
const QString kPsnId = QStringLiteral("psnId");
const QString kIdCard = QStringLiteral("idCard");
const QString kCardNumber = QStringLiteral("cardNumber");
const QString kUserRealName = QStringLiteral("UserRealName");
const QString kUserPhone = QStringLiteral("userPhone");
} // namespace

// The same five keys signOut clears, in the order it clears them.
QStringList SignOut::removedKeys()
{
    return {kPsnId, kIdCard, kCardNumber, kUserRealName, kUserPhone};
}

QString SignOut::headImageFileName()
{
    return QStringLiteral("HeadImage");
}

// An empty stored value counts as signed out, just as a missing key does.
bool SignOut::isSignedIn()
{
    return !UserDefaultsUtils::stringWithKey(kPsnId).isEmpty();
}

void SignOut::signOut()
{
    UserDefaultsUtils::removeValueWithKey(kPsnId);
    UserDefaultsUtils::removeValueWithKey(kIdCard);
    if (UserSettings::standard().contains(kCardNumber))
        UserDefaultsUtils::removeValueWithKey(kCardNumber);
    // A picture that cannot be deleted only costs disk space.
    UserDefaultsUtils::deleteFileWithFilename(headImageFileName());
    if (UserSettings::standard().contains(kUserRealName))
        UserDefaultsUtils::removeValueWithKey(kUserRealName);
    if (UserSettings::standard().contains(kUserPhone))
        UserDefaultsUtils::removeValueWithKey(kUserPhone);
    // The person's messages leave the centre and the badges at once.
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
}

void SignOut::signOutAndCancelNotifications()
{
    signOut();
    LocalNotificationHandler::cancelAllLocalNotifications();
}

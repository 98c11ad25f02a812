/*
 * Keeps the signed-in person's id, ID card, real name and phone under stored settings keys, and
 * posts SignedInPersonChanged when the person changes. setPsnId posts only when the id differs
 * from the stored one. clear removes the person's keys and the charge card number, and posts only
 * if someone was signed in. keys lists the same keys that clear removes.
 */
#include "core/Session.h"

#include "core/ChargeCardChoice.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/foundation/UserSettings.h"

namespace {
const QString kPsnId = QStringLiteral("psnId");
const QString kIdCard = QStringLiteral("idCard");
const QString kUserRealName = QStringLiteral("UserRealName");
const QString kUserPhone = QStringLiteral("userPhone");

void removeIfStored(const QString &key)
{
    if (UserSettings::standard().contains(key))
        UserDefaultsUtils::removeValueWithKey(key);
}

void personChanged()
{
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
}
} // namespace

QString Session::psnId()
{
    return UserDefaultsUtils::stringWithKey(kPsnId);
}
QString Session::idCard()
{
    return UserDefaultsUtils::stringWithKey(kIdCard);
}
QString Session::realName()
{
    return UserDefaultsUtils::stringWithKey(kUserRealName);
}
QString Session::phone()
{
    return UserDefaultsUtils::stringWithKey(kUserPhone);
}

bool Session::isSignedIn()
{
    // An empty stored id counts as signed out, just as an absent one does.
    return !psnId().isEmpty();
}

bool Session::hasRealName()
{
    // True only for a stored string, empty included; a stored value of any other type gives false.
    return UserDefaultsUtils::valueWithKey(kUserRealName).isString();
}

void Session::setPsnId(const QString &psnId)
{
    // Compared before saving, because the save replaces the old id; setting the same id again
    // posts nothing.
    const bool changed = Session::psnId() != psnId;
    UserDefaultsUtils::saveValue(psnId, kPsnId);
    if (changed)
        personChanged();
}
void Session::setIdCard(const QString &idCard)
{
    UserDefaultsUtils::saveValue(idCard, kIdCard);
}
void Session::setRealName(const QString &name)
{
    UserDefaultsUtils::saveValue(name, kUserRealName);
}
void Session::setPhone(const QString &phone)
{
    UserDefaultsUtils::saveValue(phone, kUserPhone);
}
void Session::removeIdCard()
{
    UserDefaultsUtils::removeValueWithKey(kIdCard);
}
void Session::removeRealName()
{
    UserDefaultsUtils::removeValueWithKey(kUserRealName);
}
void Session::removePhone()
{
    UserDefaultsUtils::removeValueWithKey(kUserPhone);
}

void Session::clear()
{
    // Read before the id is removed, so clearing a session that is already signed out posts no
    // notification.
    const bool signedIn = isSignedIn();
    UserDefaultsUtils::removeValueWithKey(kPsnId);
    UserDefaultsUtils::removeValueWithKey(kIdCard);
    // The charge card number goes with the person; the card type and name stay.
    removeIfStored(ChargeCardChoice::numberKey());
    removeIfStored(kUserRealName);
    removeIfStored(kUserPhone);
    if (signedIn)
        personChanged();
}

QStringList Session::keys()
{
    // The same five keys that clear removes.
    return {kPsnId, kIdCard, ChargeCardChoice::numberKey(), kUserRealName, kUserPhone};
}

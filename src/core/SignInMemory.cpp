/*
 * Reads and writes the device's remembered sign-in data through UserDefaultsUtils, one fixed
 * settings key per value. Each getter reads the stored setting anew and each setter writes it at
 * once, so nothing is held in this class between calls.
 */
#include "core/SignInMemory.h"

#include "core/UserDefaultsUtils.h"

#include <QJsonArray>

namespace {
const QString kStoredUserNameArray = QStringLiteral("storedUserNameArray");
const QString kPushClientId = QStringLiteral("pushClientId");
const QString kProtocolControl = QStringLiteral("protocolcontrol");
} // namespace

QStringList SignInMemory::userNames()
{
    return UserDefaultsUtils::textsWithKey(kStoredUserNameArray);
}

void SignInMemory::setUserNames(const QStringList &names)
{
    UserDefaultsUtils::saveValue(QJsonArray::fromStringList(names), kStoredUserNameArray);
}

QString SignInMemory::pushClientId()
{
    return UserDefaultsUtils::stringWithKey(kPushClientId);
}

void SignInMemory::setPushClientId(const QString &clientId)
{
    UserDefaultsUtils::saveValue(clientId, kPushClientId);
}

bool SignInMemory::hasAgreedToProtocol()
{
    // Only presence is checked: a stored false or an empty text still counts, since only an absent
    // key reads as undefined.
    return !UserDefaultsUtils::valueWithKey(kProtocolControl).isUndefined();
}

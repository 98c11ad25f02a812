#include "MessageTestWorld.h"

#include "accounts/AccountScreens.h"
#include "core/UserDefaultsUtils.h"
#include "messages/MessageScreens.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/PushMessage.h"
#include "registration/models/RegistrationModels.h"

#include <QDateTime>
#include <QTimeZone>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
void fileMessagePush(int type, qint64 ms, const QJsonObject &data)
{
    const QJsonObject message{
        {QStringLiteral("messageType"), type}, {QStringLiteral("time"), double(ms)}, {QStringLiteral("data"), data}};
    const std::optional<QJsonObject> parsed =
        PushMessage::fromPayload(QJsonDocument(message).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(parsed.has_value());
    if (parsed) {
        EXPECT_TRUE(PushMessage::file(*parsed, LocalDBManager::sharedManager()));
    }
}
} // namespace

MessageTestWorld::MessageTestWorld()
{
    RegistrationModels::registerAll();
    AccountScreens::registerAll();
    MessageScreens::registerAll();
    signIn(QStringLiteral("880001"), {}, {});
}

void MessageTestWorld::signOut()
{
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("psnId"));
}

void MessageTestWorld::fileRegistration(const QString &orderId, qint64 ms, const QString &message)
{
    fileMessagePush(1, ms, {{QStringLiteral("orderId"), orderId}, {QStringLiteral("message"), message}});
}

void MessageTestWorld::fileVisit(const QString &orderId, qint64 ms, const QString &message)
{
    fileMessagePush(4, ms, {{QStringLiteral("orderId"), orderId}, {QStringLiteral("message"), message}});
}

void MessageTestWorld::fileFeedBack(qint64 ms, qint64 operateMs, const QString &reply, const QString &userContent)
{
    fileMessagePush(2, ms,
                    {{QStringLiteral("content"), reply},
                     {QStringLiteral("operateTime"), double(operateMs)},
                     {QStringLiteral("userContent"), userContent},
                     {QStringLiteral("message"), reply}});
}

void MessageTestWorld::fileQueueCall(qint64 ms, const QJsonValue &beforeNum)
{
    fileMessagePush(
        3, ms,
        {{QStringLiteral("message"), QStringLiteral("叫号提醒")},
         {QStringLiteral("queuingBean"), QJsonObject{{QStringLiteral("beforeNum"), beforeNum},
                                                     {QStringLiteral("hosName"), QStringLiteral("示范市第一人民医院")},
                                                     {QStringLiteral("deptName"), QStringLiteral("内科")}}}});
}

void MessageTestWorld::fileMedication(qint64 ms, const QString &message)
{
    LocalDBManager::sharedManager().insertMedicationRemindWithDic(
        {{QStringLiteral("message"), message}, {QStringLiteral("time"), QString::asprintf("%f", double(ms))}});
}

qint64 MessageTestWorld::decemberNoon(int day)
{
    return QDateTime(QDate(2026, 12, day), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

/*
 * Converts a local notification to and from a JSON object and compares two notifications field by
 * field. toJson writes the fire date as milliseconds since the epoch in a double, and fromJson
 * reads it back through IntegerValue::fromDouble64. fromJson requires a non-empty identifier and a
 * numeric fire date. Every other field falls back to Qt's default for a missing or mistyped value:
 * an empty string, 0 or an empty object.
 */
#include "platform/notify/LocalNotification.h"

#include "platform/json/IntegerValue.h"

QString LocalNotification::defaultSoundName()
{
    return QStringLiteral("default");
}

QJsonObject LocalNotification::toJson() const
{
    // For example, a fire date 1.5 seconds after the epoch is written as 1500.0.
    return QJsonObject{{QStringLiteral("identifier"), m_identifier},
                       {QStringLiteral("fireDate"), double(m_fireDate.toMSecsSinceEpoch())},
                       {QStringLiteral("alertBody"), m_alertBody},
                       {QStringLiteral("alertAction"), m_alertAction},
                       {QStringLiteral("soundName"), m_soundName},
                       {QStringLiteral("applicationIconBadgeNumber"), m_badgeNumber},
                       {QStringLiteral("userInfo"), m_userInfo}};
}

std::optional<LocalNotification> LocalNotification::fromJson(const QJsonObject &json)
{
    const QString identifier = json.value(QStringLiteral("identifier")).toString();
    const QJsonValue fireDate = json.value(QStringLiteral("fireDate"));
    // A notification saved with an empty identifier therefore does not survive a round trip
    // through toJson and fromJson.
    if (identifier.isEmpty() || !fireDate.isDouble())
        return std::nullopt;
    LocalNotification notification;
    notification.m_identifier = identifier;
    notification.m_fireDate = QDateTime::fromMSecsSinceEpoch(IntegerValue::fromDouble64(fireDate.toDouble()));
    notification.m_alertBody = json.value(QStringLiteral("alertBody")).toString();
    notification.m_alertAction = json.value(QStringLiteral("alertAction")).toString();
    notification.m_soundName = json.value(QStringLiteral("soundName")).toString();
    notification.m_badgeNumber = json.value(QStringLiteral("applicationIconBadgeNumber")).toInt();
    notification.m_userInfo = json.value(QStringLiteral("userInfo")).toObject();
    return notification;
}

bool LocalNotification::operator==(const LocalNotification &other) const
{
    return m_identifier == other.m_identifier && m_fireDate == other.m_fireDate && m_alertBody == other.m_alertBody
           && m_alertAction == other.m_alertAction && m_soundName == other.m_soundName
           && m_badgeNumber == other.m_badgeNumber && m_userInfo == other.m_userInfo;
}

#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// One one-shot local notification: when it fires, what it says and the
// caller's own data. The identifier is given by the centre when scheduled.
class LocalNotification
{
public:
    // The platform's default notification sound.
    static QString defaultSoundName();

    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &value) { m_identifier = value; }
    QDateTime fireDate() const { return m_fireDate; }
    void setFireDate(const QDateTime &value) { m_fireDate = value; }
    QString alertBody() const { return m_alertBody; }
    void setAlertBody(const QString &value) { m_alertBody = value; }
    // The label of the action that opens the app from the alert.
    QString alertAction() const { return m_alertAction; }
    void setAlertAction(const QString &value) { m_alertAction = value; }
    QString soundName() const { return m_soundName; }
    void setSoundName(const QString &value) { m_soundName = value; }
    int applicationIconBadgeNumber() const { return m_badgeNumber; }
    void setApplicationIconBadgeNumber(int value) { m_badgeNumber = value; }
    QJsonObject userInfo() const { return m_userInfo; }
    void setUserInfo(const QJsonObject &value) { m_userInfo = value; }

    QJsonObject toJson() const;
    // Nothing for an object without an identifier or a fire date.
    static std::optional<LocalNotification> fromJson(const QJsonObject &json);

    bool operator==(const LocalNotification &other) const;

private:
    QString m_identifier;
    QDateTime m_fireDate;
    QString m_alertBody;
    QString m_alertAction;
    QString m_soundName;
    int m_badgeNumber = 0;
    QJsonObject m_userInfo;
};

Q_DECLARE_METATYPE(LocalNotification)

#pragma once

#include <QMetaType>
#include <QString>

// One hospital of the region (300105).
class SingleHospital
{
    Q_GADGET
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString aliasName MEMBER aliasName)
    Q_PROPERTY(QString hosLevel MEMBER hosLevel)
    Q_PROPERTY(QString hosPhoto MEMBER hosPhoto)
    Q_PROPERTY(QString ifClick MEMBER ifClick)
    Q_PROPERTY(QString ifShow READ getIfShow WRITE setIfShow)
    Q_PROPERTY(QString hosWeChatUrl MEMBER hosWeChatUrl)
    Q_CLASSINFO("optional", "aliasName,hosLevel,hosPhoto,ifClick,ifShow,hosWeChatUrl")
public:
    QString hosId;
    QString hosName;
    QString aliasName;
    QString hosLevel;
    QString hosPhoto;
    QString ifClick;
    QString hosWeChatUrl;

    // An absent value reads "1": not listed.
    QString getIfShow() const { return m_ifShow.isNull() ? QStringLiteral("1") : m_ifShow; }
    void setIfShow(const QString &value) { m_ifShow = value; }

    bool isListed() const;       // ifShow is the whole number 0
    bool isClickBlocked() const; // ifClick is "1"
    bool isDimmed() const;       // ifClick reads as the integer 1

    bool operator==(const SingleHospital &) const = default;

private:
    QString m_ifShow;
};

Q_DECLARE_METATYPE(SingleHospital)

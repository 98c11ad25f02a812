#pragma once

#include <QMetaType>
#include <QString>

// One patient card of the signed-in user.
class SingleCard
{
    Q_GADGET
    Q_PROPERTY(QString psnId MEMBER psnId)
    Q_PROPERTY(QString cardType MEMBER cardType)
    Q_PROPERTY(QString cardTypeName READ getCardTypeName WRITE setCardTypeName)
    Q_PROPERTY(QString appImei MEMBER appImei)
    Q_PROPERTY(QString cardNumber MEMBER cardNumber)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString hosName READ getHosName WRITE setHosName)
    Q_PROPERTY(QString defaultFlag MEMBER defaultFlag)
    Q_PROPERTY(QString id MEMBER id)
    Q_CLASSINFO("optional", "*")
public:
    QString psnId;
    QString cardType;
    QString appImei;
    QString cardNumber;
    QString hosId;
    QString defaultFlag;
    QString id;

    // Missing names read as empty text, so the dictionary form always has them.
    QString getCardTypeName() const { return m_cardTypeName.isNull() ? QStringLiteral("") : m_cardTypeName; }
    void setCardTypeName(const QString &value) { m_cardTypeName = value; }
    QString getHosName() const { return m_hosName.isNull() ? QStringLiteral("") : m_hosName; }
    void setHosName(const QString &value) { m_hosName = value; }

    bool isDefault() const; // defaultFlag read as an integer is 1

    bool operator==(const SingleCard &) const = default;

private:
    QString m_cardTypeName;
    QString m_hosName;
};

Q_DECLARE_METATYPE(SingleCard)

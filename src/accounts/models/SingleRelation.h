/*
 * Declares a related patient as a Qt gadget. Each of its seven text properties maps straight onto
 * a public member of the same name, so the model mapper reads and writes them by name. The methods
 * derive the masked ID and phone and the sex from idCard and phone.
 */
#pragma once

#include <QMetaType>
#include <QString>

// A related patient the user manages besides himself.
class SingleRelation
{
    Q_GADGET
    Q_PROPERTY(QString psnId MEMBER psnId)
    Q_PROPERTY(QString cardType MEMBER cardType)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString idCard MEMBER idCard)
    Q_PROPERTY(QString cardNumber MEMBER cardNumber)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString patienId MEMBER patienId)
    Q_CLASSINFO("optional", "*")
public:
    QString psnId;
    QString cardType;
    QString phone;
    QString idCard;
    QString cardNumber;
    QString name;
    QString patienId;

    QString idCardWithHide() const; // first 6, "****", from index 12
    // First 3 digits, "****", then the rest from index 7.
    QString phoneWithHide() const;
    // Read from the ID's sex digit. "未填" when the ID is neither 15 nor 18 characters long.
    QString getSex() const;

    bool operator==(const SingleRelation &) const = default;
};

Q_DECLARE_METATYPE(SingleRelation)

#pragma once

#include "accounts/models/SingleCard.h"
#include "accounts/models/SingleRelation.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

// The signed-in user (100203).
class UserInfo
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString idCard MEMBER idCard)
    Q_PROPERTY(QString mobile MEMBER mobile)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString sex MEMBER storedSex)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString userAuthFlag MEMBER userAuthFlag)
    Q_PROPERTY(QList<SingleCard> cardList MEMBER cardList)
    Q_PROPERTY(QList<SingleRelation> relationList MEMBER relationList)
    Q_CLASSINFO("optional", "*")
public:
    QString name;
    QString idCard;
    QString mobile;
    QString age;
    QString storedSex;
    QString picture;
    QString userAuthFlag;
    QList<SingleCard> cardList;
    QList<SingleRelation> relationList;

    // No data is an empty user; an answer that is no object is refused.
    // Fields of another kind than their own are left empty.
    static std::optional<UserInfo> from(const QJsonValue &answer);
    // The same, with a refused answer read as an empty user.
    static UserInfo fromJson(const QJsonValue &data);

    // Summary of the default card: cardNumber, cardType (the type's name), hosName.
    QJsonObject callDefaultCard() const;
    QString idCardWithHide() const; // first 6, "******", last 3 of 15 or last 4 of 18
    QString phoneWithHide() const;
    QString sex() const;         // stored 1 "男", 2 "女", other as stored; else from the ID
    QString getBirthday() const; // "yyyy-MM-dd" from the ID
    bool isShouldFillInfo() const;

    bool operator==(const UserInfo &) const = default;
};

Q_DECLARE_METATYPE(UserInfo)

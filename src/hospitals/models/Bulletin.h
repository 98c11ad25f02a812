#pragma once

#include <QMetaType>
#include <QString>

// One news item of a hospital (100403, and inside the types of 100401).
class Bulletin
{
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString bulletinId MEMBER bulletinId)
    Q_PROPERTY(QString titleId MEMBER titleId)
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString titleImg MEMBER titleImg)
    Q_PROPERTY(QString sort MEMBER sort)
    Q_CLASSINFO("optional", "createTime,bulletinId,titleId")
    Q_CLASSINFO("keys", "titleId=id")
    Q_CLASSINFO("content", "content") // the news item's HTML, shown as a page
public:
    QString content;
    QString createTime;
    QString bulletinId;
    QString titleId;
    int place = 0;
    QString source;
    QString title;
    QString titleImg;
    QString sort;

    // Place 0 puts the item in the banner; any other value in the list.
    bool isBanner() const { return place == 0; }
    // The calendar day of createTime (milliseconds), "yyyy-MM-dd"; empty
    // when the item came without a readable time.
    QString createDay() const;
    QString getBulletinId() const { return bulletinId; }

    bool operator==(const Bulletin &) const = default;
};

Q_DECLARE_METATYPE(Bulletin)

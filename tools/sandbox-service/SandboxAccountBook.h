#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>
#include <optional>

// What the demo's people did to their accounts since the sandbox started:
// who signed up (10020102, 100201), the passwords they changed or reset
// (100212, 100213), the phone they bound (100221), the head picture they
// uploaded (100205), the name (100204), and the cards added (100206),
// deleted (100208) and made the default one (10020601). Sign-in (100301),
// the user's record (100203) and the card list (100207) answer with these,
// so the demo sees its own changes; the answers that name the patient (the
// registration records 100901, 100902 and 100903, the visits of the day
// 101301, the charge 102102) name a renamed person by the new name. Only
// requests the fixtures (or the book itself) accepted count. With a store
// file the book is kept across restarts.
class SandboxAccountBook
{
public:
    // The text of the demo's SMS code, "123456", as the client sends it.
    static QString demoCodeDigest();

    // A person the fixtures know (their 100203 record), so a changed
    // password or phone can be looked up by their sign-in names.
    void know(const QString &psnId, const QJsonObject &profile);
    // Loads what the file holds and writes every change to it; empty: memory only.
    void setStorePath(const QString &path);
    // "http://host:port/uploads": where uploadedPicture() is served.
    void setUploadsBase(const QString &base);

    // The book's own answer where what it remembers decides (a person whose
    // password it knows signing in, a sign-up with a taken ID card, ...);
    // nothing leaves the request to the fixtures.
    std::optional<QJsonObject> answer(const QString &funcode, const QJsonObject &args) const;
    // Notes a request that was answered with success; an added card takes
    // its type and hospital names from the card types (hosCardList of 10020701).
    void record(const QString &funcode, const QJsonObject &args, const QJsonArray &hosCardList = {});
    // The answer with the person's changes over it.
    QJsonObject apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer) const;
    // The JPEG the person uploaded last; empty when none.
    QByteArray uploadedPicture(const QString &psnId) const;
    // Everything the book holds, as one value: what its store file keeps.
    QJsonObject state() const;

private:
    struct Person
    {
        QString name;
        QString idCard;
        QString mobile;
        QString password;         // digest; empty: the fixtures decide
        QStringList formerPhones; // no longer sign in
        QByteArray picture;
        int pictureVersion = 0;
        bool own = false; // signed up here: the book answers for the whole record
    };
    struct Changes
    {
        QJsonArray added;
        QSet<QString> deleted;
        QString defaultId;
        QString name;
    };
    QString psnIdOf(const QString &user) const;
    QJsonArray cardsOf(const QString &psnId, const QJsonArray &fixtureCards) const;
    QJsonObject ownRecord(const QString &psnId) const;
    // The answer with every patient name a person was renamed from replaced.
    QJsonObject withCurrentNames(const QString &funcode, const QJsonObject &answer) const;
    QJsonObject snapshot() const;
    void save() const;
    void load();

    mutable std::mutex m_mutex;
    QHash<QString, Person> m_people;   // by psnId
    QHash<QString, Changes> m_changes; // by psnId
    int m_nextId = 9001;
    int m_nextPsnId = 890001;
    QString m_storePath;
    QString m_uploadsBase;
};

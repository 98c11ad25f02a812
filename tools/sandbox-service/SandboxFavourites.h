#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <mutex>

// Each person's favourite doctors since the sandbox started: the person's
// list of the fixtures (100602) with the doctors added (100601) and removed
// (100604) over it. The favourites list and the doctor information (100507,
// its isCollect) are answered from it for the person asking, so an account
// starts with the favourites the fixtures give it (a new one with none) and a
// change holds when the screen asks again.
class SandboxFavourites
{
public:
    // The favourites the fixtures give a person.
    using FixtureList = std::function<QJsonArray(const QString &psnId)>;

    static bool isChange(const QString &funcode);
    // Notes a change the fixture accepted; doctor: the added doctor's
    // information as 100507 gives it.
    void record(const QString &funcode, const QJsonObject &args, const QJsonObject &doctor,
                const FixtureList &fixtureList);
    QJsonObject apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                      const FixtureList &fixtureList) const;
    // Everything the book holds, as one value.
    QJsonObject state() const;

private:
    QJsonArray favouritesOf(const QString &psnId, const FixtureList &fixtureList) const;

    mutable std::mutex m_mutex;
    QHash<QString, QJsonArray> m_changed; // psnId -> the favourites once changed
};

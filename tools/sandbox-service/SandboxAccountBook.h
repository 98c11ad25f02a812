#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <mutex>

// What the demo user changed of their account since the sandbox started:
// cards added (100206), deleted (100208) and the card made the default one
// (10020601), and the name (100204). The fixtures' card lists (100207, and
// the user's record 100203 with its cards and name) are answered with these
// changes over them, so a demo sees its own changes until the sandbox stops.
// Only requests the fixtures accepted count.
class SandboxAccountBook
{
public:
    // Notes a request the fixture answered with success; an added card takes
    // its type and hospital names from the card types (hosCardList of 10020701).
    void record(const QString &funcode, const QJsonObject &args, const QJsonArray &hosCardList = {});
    // The fixture's answer with the person's changes over its card list.
    QJsonObject apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer) const;

private:
    struct Changes
    {
        QJsonArray added;
        QSet<QString> deleted;
        QString defaultId;
        QString name;
    };
    QJsonArray cardsOf(const QString &psnId, const QJsonArray &fixtureCards) const;

    mutable std::mutex m_mutex;
    QHash<QString, Changes> m_changes;   // by psnId
    int m_nextId = 9001;
};

#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <functional>
#include <mutex>

// What the demo user changed of their health file since the sandbox
// started: history entries added, edited and deleted (1015xx) and the basic
// indicators saved (101521). The history lists and the overview are answered
// with these changes over the fixtures, so a demo sees its own entries.
// Deletions carry only the entry's id, so they count for every person.
class SandboxHealthBook
{
public:
    static bool isChange(const QString &funcode);
    // Notes a change the fixture accepted.
    void record(const QString &funcode, const QJsonObject &args);
    // The history list a list code's fixture answers for the person.
    using FixtureList = std::function<QJsonArray(const QString &listCode)>;
    // The fixture's answer with the changes over it; the overview (101520)
    // takes its three history lists from the list fixtures.
    QJsonObject apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                      const FixtureList &fixtureList) const;
    // Everything the book holds, as one value.
    QJsonObject state() const;

private:
    enum class Kind { Allergy, Past, Chronic };
    struct Changes
    {
        QHash<int, QJsonArray> added;       // by kind
        QHash<QString, QJsonObject> edited; // by id
        QJsonObject basic;
    };
    QJsonArray entriesOf(const QString &psnId, Kind kind, const QJsonArray &fixtureEntries) const;

    mutable std::mutex m_mutex;
    QHash<QString, Changes> m_changes; // by psnId
    QSet<QString> m_deleted;
    int m_nextId = 9001;
};

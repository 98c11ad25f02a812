#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <mutex>

// Each person's related patients since the sandbox started: the person's
// list of the fixtures (100216) with the patients added (100217), changed
// (10021701) and deleted (100218) over it, so the list shows what the person
// did to it.
class SandboxRelatedPatients
{
public:
    // The related patients the fixtures give a person.
    using FixtureList = std::function<QJsonArray(const QString &psnId)>;

    static bool isChange(const QString &funcode);
    // Notes a change the fixtures accepted.
    void record(const QString &funcode, const QJsonObject &args, const FixtureList &fixtureList);
    // The list (100216) with the person's changes over it.
    QJsonObject apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer,
                      const FixtureList &fixtureList) const;
    // Everything the book holds, as one value.
    QJsonObject state() const;

private:
    QJsonArray patientsOf(const QString &psnId, const FixtureList &fixtureList) const;

    mutable std::mutex m_mutex;
    QHash<QString, QJsonArray> m_changed; // psnId -> the patients once changed
    int m_nextId = 7101;
};

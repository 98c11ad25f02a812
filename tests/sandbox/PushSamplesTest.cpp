/*
 * Checks the push samples kept beside the fixtures against the fixtures' own answers. Each sample
 * must sit in a folder named by a psnId that some 100301 answer returns. For each reminder
 * (messageType 1 or 4), the order it names must appear in that person's 100901 list and in their
 * 100902 list for the region's first hospital, and the message must name that order's department
 * and doctor. Each helper opens its own FixtureStore on the default directory, and every lookup
 * passes the same fixed moment, so the answers do not move with the clock.
 */
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// The demo's waiting push messages agree with the demo's answers: each waits
// for a person who can sign in, and a reminder names one of that person's
// orders as both builds list them.

namespace {

// 2026-12-13 10:00 in Shanghai.
constexpr qint64 kSamplesNow = 1797127200000;

// Asks the store for the one answer matching these arguments. A result other than Found fails the
// running test without stopping it, and the caller still gets out, which may then be empty.
QJsonObject answerOf(const char *funcode, const QJsonObject &args)
{
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    QJsonObject out;
    EXPECT_EQ(store.answer(QString::fromLatin1(funcode), args, kSamplesNow, &out), FixtureStore::Lookup::Found)
        << funcode;
    return out;
}

QSet<QString> peopleWhoSignIn()
{
    QSet<QString> people;
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    // Every 100301 answer in the store is read at the fixed moment. An answer whose data has no
    // psnId adds nothing, and an id that appears in several answers is kept once by the set.
    for (const QJsonObject &answer : store.answers(QStringLiteral("100301"), kSamplesNow)) {
        const QString psnId = answer.value("data").toObject().value("psnId").toString();
        if (!psnId.isEmpty())
            people.insert(psnId);
    }
    return people;
}

// Scans data.list for the first entry whose orderId matches. An empty object means no match, which
// the caller asserts against.
QJsonObject recordOf(const QJsonObject &list, const QString &orderId)
{
    for (const QJsonValue &record : list.value("data").toObject().value("list").toArray())
        if (record.toObject().value("orderId").toString() == orderId)
            return record.toObject();
    return {};
}

} // namespace

TEST(PushSamplesTest, EachSampleWaitsForAPersonAndNamesThatPersonsOrder)
{
    // The samples live in a push-samples directory that is a sibling of the fixtures directory,
    // reached through "..".
    const QDir samples(QDir(SandboxSettings::defaultFixturesDir()).filePath(QStringLiteral("../push-samples")));
    ASSERT_TRUE(samples.exists());
    // Samples are delivered by folder name, so any .json file at the top level fails the test.
    EXPECT_TRUE(samples.entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty())
        << "a sample outside a person's folder reaches nobody";
    const QSet<QString> people = peopleWhoSignIn();
    const QStringList folders = samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    // A reminder's day cannot be said relative to a fixed moment.
    static const QRegularExpression relativeDay(QStringLiteral("今天|明天|后天|明日|今日"));
    int reminders = 0;
    for (const QString &psnId : folders) {
        EXPECT_TRUE(people.contains(psnId)) << psnId.toStdString() << " cannot sign in";
        // The region build's order list for this person. It is fetched once per folder and reused
        // for every sample inside it.
        const QJsonObject region = answerOf("100901", {{"psnId", psnId}});
        // The single-hospital build lists the orders of its hospital, the region's first.
        const QString firstHospital = answerOf("300105", {{"page", "1"}})
                                          .value("data")
                                          .toObject()
                                          .value("hosList")
                                          .toArray()
                                          .first()
                                          .toObject()
                                          .value("hosId")
                                          .toString();
        // The single-hospital build's list for the same person, restricted to the first hosId of
        // the first page of 300105.
        const QJsonObject single = answerOf("100902", {{"psnId", psnId}, {"hosId", firstHospital}});
        const QDir folder(samples.filePath(psnId));
        for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QJsonObject payload = QJsonDocument::fromJson(file.readAll()).object();
            ASSERT_FALSE(payload.isEmpty()) << name.toStdString();
            const int type = payload.value("messageType").toInt();
            const QJsonObject data = payload.value("data").toObject();
            // Only types 1 and 4 are reminders. Other messages must still parse to a non-empty
            // object, but they are not matched to orders.
            if (type != 1 && type != 4)
                continue;
            ++reminders;
            const QString orderId = data.value("orderId").toString();
            const QString message = data.value("message").toString();
            EXPECT_FALSE(message.contains(relativeDay)) << name.toStdString();
            // The same order must be found in both lists. Each list's record must have a hospital
            // name, and its department and doctor must both appear in the message text.
            for (const QJsonObject &list : {region, single}) {
                const QJsonObject record = recordOf(list, orderId);
                ASSERT_FALSE(record.isEmpty()) << name.toStdString() << ": " << orderId.toStdString();
                EXPECT_FALSE(record.value("hosName").toString().isEmpty());
                EXPECT_TRUE(message.contains(record.value("deptName").toString())) << name.toStdString();
                EXPECT_TRUE(message.contains(record.value("docName").toString())) << name.toStdString();
            }
        }
    }
    // Requires at least three reminders across all folders, so the test cannot pass by finding no
    // reminders at all.
    EXPECT_GE(reminders, 3);
}

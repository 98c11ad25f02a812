/*
 * Tests LocalPushClient, the in-process PushClient that passes client ids and payloads to a
 * PushClientDelegate. RecordingDelegate captures every callback. The tests check that nothing
 * passes before start and that a deleted QObject delegate is dropped. They also check that
 * PushClient::shared can be swapped. Payload files waiting in per-person folders are delivered in
 * name order, once per data root and only while started. The record of those deliveries is
 * readable by its owner alone.
 */
#include "platform/clients/LocalPushClient.h"
#include "platform/clients/PushClientDelegate.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QObject>
#include <gtest/gtest.h>

namespace {

// Keeps every client id and payload, but only the ids and offline flag of the most recent payload.
struct RecordingDelegate : PushClientDelegate
{
    void didRegisterClient(const QString &clientId) override { clientIds.append(clientId); }
    void didReceivePayload(const QByteArray &payload, const QString &taskId, const QString &messageId, bool offline,
                           const QString &appId) override
    {
        payloads.append(payload);
        lastTaskId = taskId;
        lastMessageId = messageId;
        lastOffline = offline;
        lastAppId = appId;
    }
    QStringList clientIds;
    QList<QByteArray> payloads;
    QString lastTaskId, lastMessageId, lastAppId;
    bool lastOffline = false;
};

TEST(LocalPushClient, IdleUntilStartedThenDeliversWhatTheServiceWouldSend)
{
    LocalPushClient client;
    RecordingDelegate delegate;
    // Before start both calls return false and reach no delegate.
    EXPECT_FALSE(client.deliverPayload("{}"));
    EXPECT_FALSE(client.reportClientId(QStringLiteral("cid")));
    EXPECT_TRUE(delegate.payloads.isEmpty());

    // The first argument, the app id, comes back as appId with every payload, as the check further
    // down shows.
    client.start(QStringLiteral("Xq2WlJ3xIi7CjS1qVl3Gh7"), QStringLiteral("key"), QStringLiteral("secret"), &delegate);
    EXPECT_TRUE(client.isStarted());
    EXPECT_TRUE(client.clientId().isEmpty()) << "no service, no client id on its own";
    EXPECT_TRUE(delegate.clientIds.isEmpty());

    // reportClientId stands in for the service: it sets clientId and tells the delegate once.
    EXPECT_TRUE(client.reportClientId(QStringLiteral("b5f0c2e1")));
    EXPECT_EQ(client.clientId(), QStringLiteral("b5f0c2e1"));
    EXPECT_EQ(delegate.clientIds, QStringList{QStringLiteral("b5f0c2e1")});

    const QByteArray payload = R"({"messageType":3,"time":"2025-12-06 10:00","data":{"message":"请到3诊室"}})";
    // The offline flag passes through unchanged to the delegate.
    EXPECT_TRUE(client.deliverPayload(payload, QStringLiteral("task"), QStringLiteral("msg"), true));
    ASSERT_EQ(delegate.payloads.size(), 1);
    EXPECT_EQ(delegate.payloads.first(), payload);
    EXPECT_EQ(delegate.lastTaskId, QStringLiteral("task"));
    EXPECT_EQ(delegate.lastMessageId, QStringLiteral("msg"));
    EXPECT_TRUE(delegate.lastOffline);
    EXPECT_EQ(delegate.lastAppId, QStringLiteral("Xq2WlJ3xIi7CjS1qVl3Gh7"));

    client.registerDeviceToken(QStringLiteral("0a1b2c3d"));
    EXPECT_EQ(client.deviceToken(), QStringLiteral("0a1b2c3d"));
    // Every resume call is counted, with no merging of repeats.
    client.resume();
    client.resume();
    EXPECT_EQ(client.resumeCount(), 2);
}

// The app delegate is a QObject; a payload after it has gone reaches nobody.
struct ObjectPushDelegate : QObject, RecordingDelegate
{
};

TEST(LocalPushClient, ForgetsADelegateThatWasDeleted)
{
    LocalPushClient client;
    auto *delegate = new ObjectPushDelegate;
    client.start(QStringLiteral("Xq2WlJ3xIi7CjS1qVl3Gh7"), QStringLiteral("key"), QStringLiteral("secret"), delegate);
    EXPECT_TRUE(client.deliverPayload("{}"));
    EXPECT_EQ(delegate->payloads.size(), 1);
    delete delegate;
    // Once the delegate is deleted, delivery returns false rather than calling into the freed
    // object.
    EXPECT_FALSE(client.deliverPayload("{}"));
    EXPECT_TRUE(client.reportClientId(QStringLiteral("b5f0c2e1"))); // still started, nobody told
}

TEST(LocalPushClient, SharedClientIsTheLocalOneUnlessReplaced)
{
    // Setting nullptr restores a default instance. Doing so before the stack-held replacement goes
    // out of scope keeps shared() from pointing at a destroyed object.
    EXPECT_NE(dynamic_cast<LocalPushClient *>(&PushClient::shared()), nullptr);
    LocalPushClient replacement;
    PushClient::setShared(&replacement);
    EXPECT_EQ(&PushClient::shared(), &replacement);
    PushClient::setShared(nullptr);
    EXPECT_NE(&PushClient::shared(), &replacement);
}

} // namespace

namespace {

void writePushSample(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // A failed ASSERT in a void helper returns only from the helper, so the test goes on without
    // that file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(LocalPushClient, WaitingPayloadsArriveForTheirPersonInNameOrderOncePerDataRootAndOnlyWhileStarted)
{
    TestEnvironment env;
    QTemporaryDir samples;
    ASSERT_TRUE(QDir(samples.path()).mkpath(QStringLiteral("P1001")));
    ASSERT_TRUE(QDir(samples.path()).mkpath(QStringLiteral("P2002")));
    // Name order puts 1-queue before 2-feedback, so messageType 3 is delivered before 2.
    writePushSample(samples.filePath(QStringLiteral("P1001/2-feedback.json")), R"({"messageType":2})");
    // The trailing newline is not part of the delivered payload, which the expected list shows.
    writePushSample(samples.filePath(QStringLiteral("P1001/1-queue.json")), "{\"messageType\":3}\n");
    // This file is not .json, so it is not delivered, and P1001 yields 2, not 3.
    writePushSample(samples.filePath(QStringLiteral("P1001/notes.txt")), "not a payload");
    writePushSample(samples.filePath(QStringLiteral("P2002/1-visit.json")), R"({"messageType":4,"for":"P2002"})");
    // This file sits at the folder's top, outside any person's folder.
    writePushSample(samples.filePath(QStringLiteral("0-nobody.json")), R"({"messageType":1})");

    RecordingDelegate delegate;
    LocalPushClient client;
    client.setWaitingFolder(samples.path());
    EXPECT_EQ(client.deliverWaiting(QStringLiteral("P1001")), 0) << "nothing before the client is started";

    client.start(QStringLiteral("app"), QString(), QString(), &delegate);
    EXPECT_EQ(client.deliverWaiting(QStringLiteral("P3003")), 0) << "nothing waits for this person";
    EXPECT_TRUE(delegate.payloads.isEmpty()) << "a payload naming no person reaches nobody";
    // Waiting payloads arrive flagged as offline, which the check below shows.
    EXPECT_EQ(client.deliverWaiting(QStringLiteral("P1001")), 2);
    EXPECT_EQ(delegate.payloads, (QList<QByteArray>{R"({"messageType":3})", R"({"messageType":2})"}));
    EXPECT_TRUE(delegate.lastOffline);
    // A second call for the same person finds everything already recorded as delivered.
    EXPECT_EQ(client.deliverWaiting(QStringLiteral("P1001")), 0);
    // Another person's messages are theirs, even on a data root the first one used.
    EXPECT_EQ(client.deliverWaiting(QStringLiteral("P2002")), 1);
    EXPECT_EQ(delegate.payloads.last(), QByteArray(R"({"messageType":4,"for":"P2002"})"));
    // The record of what arrived is the owner's alone, like every file of the app.
    const QString record = env.root() + QStringLiteral("/Library/LocalPushDelivered.json");
    ASSERT_TRUE(QFile::exists(record));
    // Masking out group and other read and write bits must leave no bits set.
    EXPECT_EQ(QFile::permissions(record)
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // A new launch under the same data root finds them delivered; a new file still arrives.
    LocalPushClient relaunched;
    relaunched.setWaitingFolder(samples.path());
    relaunched.start(QStringLiteral("app"), QString(), QString(), &delegate);
    writePushSample(samples.filePath(QStringLiteral("P1001/3-visit.json")), R"({"messageType":4})");
    EXPECT_EQ(relaunched.deliverWaiting(QStringLiteral("P2002")), 0);
    EXPECT_EQ(relaunched.deliverWaiting(QStringLiteral("P1001")), 1);
    EXPECT_EQ(delegate.payloads.last(), QByteArray(R"({"messageType":4})"));
}

// The person's id names a folder: an id that is not a plain name reaches no
// folder, inside or outside the waiting one.
TEST(LocalPushClient, AnIdThatIsNoPlainNameReachesNoFolder)
{
    TestEnvironment env;
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("waiting/P1001")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("elsewhere")));
    writePushSample(root.filePath(QStringLiteral("waiting/P1001/1.json")), R"({"messageType":1})");
    writePushSample(root.filePath(QStringLiteral("waiting/1.json")), R"({"messageType":1})");
    writePushSample(root.filePath(QStringLiteral("elsewhere/1.json")), R"({"messageType":1})");

    // Some of these ids resolve to folders that exist and hold payloads: the absolute path, and
    // P1001/../P1001. So the refusal rests on the id's form, not on whether a folder is found.
    for (const QString &id : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../elsewhere"),
                              QStringLiteral("P1001/.."), QStringLiteral("P1001/../P1001"), QStringLiteral("P1001/"),
                              root.filePath(QStringLiteral("waiting/P1001")), QStringLiteral("P 1001"),
                              QStringLiteral("P1001\\"), QStringLiteral("*")}) {
        // Each id gets a fresh client and delegate, so one id's delivery record cannot mask
        // another's.
        RecordingDelegate delegate;
        LocalPushClient client;
        client.setWaitingFolder(root.filePath(QStringLiteral("waiting")));
        client.start(QStringLiteral("app"), QString(), QString(), &delegate);
        EXPECT_FALSE(LocalPushClient::isPlainPersonId(id)) << id.toStdString();
        EXPECT_EQ(client.deliverWaiting(id), 0) << id.toStdString();
        EXPECT_TRUE(delegate.payloads.isEmpty()) << id.toStdString();
    }
    // Digits, letters, hyphens and underscores are accepted.
    for (const QString &id : {QStringLiteral("880001"), QStringLiteral("P-1_a")})
        EXPECT_TRUE(LocalPushClient::isPlainPersonId(id)) << id.toStdString();
}

} // namespace

// What may be sent: a person's call for the person signed in only, and a
// write once, the app's until it ends, by what it changes.
#include "service/CallPolicy.h"

#include "core/Session.h"
#include "service/ServiceCodes.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using Verdict = CallPolicy::Verdict;

// A write on its way: a request nobody carries yet.
ServiceRequestPtr onItsWay(const QString &funcode)
{
    // The request is made with empty arguments and is never sent over the wire. Only `writeSent`
    // makes the policy hold it, so each test can end it by hand when it chooses.
    return ServiceRequest::create(funcode, {});
}

class CallPolicyTest : public ::testing::Test
{
protected:
    // The policy's calls are static, so the writes it holds are shared by every test in the run.
    // `abandonAll` starts each test with none held, and signing in 880001 makes the `psnId` in the
    // cases below the signed-in person's.
    void SetUp() override
    {
        CallPolicy::abandonAll();
        Session::setPsnId(QStringLiteral("880001"));
    }
    // Clearing again here stops a write left on its way from turning a later test's verdict into
    // OnItsWay.
    void TearDown() override { CallPolicy::abandonAll(); }
    TestEnvironment env;
};

// Two writes are the same write when they change the same thing: the
// clock's arguments are no part of it, and writes about one record share it.
TEST_F(CallPolicyTest, AWriteIsKeyedByWhatItChangesNeverByTheClock)
{
    // Only `signDate` changes between two consents, so any difference between their keys could
    // come from the clock alone.
    const auto consent = [](const char *at) {
        return QJsonObject{{QStringLiteral("psnId"), QStringLiteral("880001")},
                           {QStringLiteral("consentCode"), QStringLiteral("C1")},
                           {QStringLiteral("signDate"), QString::fromLatin1(at)}};
    };
    // The clock argument `messageDT` sits inside an element of `messageList`. Equal keys for the
    // same text at 10:00 and 10:01 show that the clock is left out even when it is nested.
    const auto words = [](const char *text, const char *at) {
        return QJsonObject{{QStringLiteral("hosId"), QStringLiteral("1001")},
                           {QStringLiteral("messageList"),
                            QJsonArray{QJsonObject{{QStringLiteral("messageContent"), QString::fromUtf8(text)},
                                                   {QStringLiteral("messageDT"), QString::fromLatin1(at)}}}}};
    };
    // A card is named by its `id`. Cards with the same `id` are the same record, whichever code is
    // sent.
    const auto card = [](const char *id) {
        return QJsonObject{{QStringLiteral("id"), QString::fromLatin1(id)},
                           {QStringLiteral("psnId"), QStringLiteral("880001")}};
    };
    struct Case
    {
        const char *name;
        QString firstCode;
        QJsonObject first;
        QString secondCode;
        QJsonObject second;
        // `same` says whether the two writes must share a key, and so whether the second one must
        // wait while the first is on its way.
        bool same;
    };
    // For example, 100208 and 10020601 with `id` 5001 give one key, and so does `id` 5001 sent as
    // the number 5001. Two codes with empty arguments name no record, so they stay apart.
    const Case cases[] = {
        {"a consent signed a minute later", QStringLiteral("100229"), consent("2026/12/15 10:00:00"),
         QStringLiteral("100229"), consent("2026/12/15 10:01:00"), true},
        {"the medication notice a minute later", QStringLiteral("10022901"), consent("2026/12/15 10:00:00"),
         QStringLiteral("10022901"), consent("2026/12/15 10:01:00"), true},
        {"the same words for the doctor a minute later", QStringLiteral("101701"), words("咳嗽", "10:00"),
         QStringLiteral("101701"), words("咳嗽", "10:01"), true},
        {"other words for the doctor", QStringLiteral("101701"), words("咳嗽", "10:00"), QStringLiteral("101701"),
         words("发热", "10:00"), false},
        {"a card deleted and the same card made the default one", QStringLiteral("100208"), card("5001"),
         QStringLiteral("10020601"), card("5001"), true},
        {"another card made the default one", QStringLiteral("100208"), card("5001"), QStringLiteral("10020601"),
         card("5002"), false},
        {"a card's number sent as a number", QStringLiteral("100208"), card("5001"), QStringLiteral("100208"),
         QJsonObject{{QStringLiteral("id"), 5001}}, true},
        {"writes about no record named", QStringLiteral("100208"), QJsonObject{}, QStringLiteral("10020601"),
         QJsonObject{}, false},
        {"a booking cancelled and the same booking's refund", QStringLiteral("100712"),
         QJsonObject{{QStringLiteral("orderId"), QStringLiteral("GH1")}}, QStringLiteral("100728"),
         QJsonObject{{QStringLiteral("orderId"), QStringLiteral("GH1")},
                     {QStringLiteral("takeCode"), QStringLiteral("Q")}},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This checks the keys directly. The lines below check the verdict the policy gives once
        // the first write is held.
        EXPECT_EQ(CallPolicy::writeKey(c.firstCode, c.first) == CallPolicy::writeKey(c.secondCode, c.second), c.same);
        // This is cleared for each case, so only this case's first write is on its way.
        CallPolicy::abandonAll();
        const ServiceRequestPtr first = onItsWay(c.firstCode);
        CallPolicy::writeSent(c.firstCode, c.first, first);
        // A second write that is the same write is told OnItsWay, and any other write is told Go.
        EXPECT_EQ(CallPolicy::verdict(c.secondCode, c.second), c.same ? Verdict::OnItsWay : Verdict::Go);
    }
}

// The writes on their way are the app's and each person's: a write ended
// (however) may go again, and another person's write waits for nothing.
TEST_F(CallPolicyTest, AWriteOnItsWayIsTheAppsUntilItEnds)
{
    const QJsonObject feedback{{QStringLiteral("psnId"), QStringLiteral("880001")},
                               {QStringLiteral("content"), QStringLiteral("好")}};
    struct Case
    {
        const char *name;
        std::function<void(const ServiceRequestPtr &)> end;
    };
    const Case cases[] = {
        {"cancelled", [](const ServiceRequestPtr &request) { request->cancel(); }},
        {"answered", [](const ServiceRequestPtr &request) { request->finishQuietly(ServiceOutcome::Quiet); }},
        {"abandoned", [](const ServiceRequestPtr &request) { request->abandon(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CallPolicy::abandonAll();
        Session::setPsnId(QStringLiteral("880001"));
        ServiceRequestPtr request = onItsWay(QStringLiteral("101401"));
        CallPolicy::writeSent(QStringLiteral("101401"), feedback, request);
        // The weak pointer lets the test see whether the policy, and not the test, keeps the
        // request alive.
        const std::weak_ptr<ServiceRequest> held = request;
        request.reset();
        // It is still alive after `reset`, so `writeSent` took a share of its ownership.
        EXPECT_FALSE(held.expired()) << "nobody but the app holds the write, and it holds it";
        EXPECT_EQ(CallPolicy::verdict(QStringLiteral("101401"), feedback), Verdict::OnItsWay);
        EXPECT_EQ(CallPolicy::writesOnTheirWay(), 1);
        // The same arguments under a read code are not held back by the pending write.
        EXPECT_EQ(CallPolicy::verdict(QStringLiteral("100901"), feedback), Verdict::Go) << "a read goes";

        // With 880002 signed in and 880002's `psnId`, an identical write goes while 880001's write
        // is still held. Writes on their way are kept per person.
        Session::setPsnId(QStringLiteral("880002"));
        QJsonObject theirs = feedback;
        theirs.insert(QStringLiteral("psnId"), QStringLiteral("880002"));
        EXPECT_EQ(CallPolicy::verdict(QStringLiteral("101401"), theirs), Verdict::Go) << "another person's write";
        // Signing back in makes the ending and the checks below apply to the first person's write.
        Session::setPsnId(QStringLiteral("880001"));

        // `lock` still gives a live request because the policy holds it. Each way of ending it
        // must make the policy drop it.
        c.end(held.lock());
        EXPECT_EQ(CallPolicy::verdict(QStringLiteral("101401"), feedback), Verdict::Go);
        EXPECT_EQ(CallPolicy::writesOnTheirWay(), 0);
        // Once the temporary from `lock` is gone, nothing holds the request: the policy let go of
        // it when it ended.
        EXPECT_TRUE(held.expired()) << "an ended write is let go of";
    }
}

// A personal call whose `psnId` is someone else's is Withheld, and one with no `psnId` goes.
// 300105 goes for anyone. Signed out, personal calls are withheld even with no `psnId`, whether
// read (100901) or write (101401), while 300105 still goes.
TEST_F(CallPolicyTest, APersonsCallGoesForThePersonSignedInOnly)
{
    const QJsonObject theirs{{QStringLiteral("psnId"), QStringLiteral("880002")}};
    const QJsonObject mine{{QStringLiteral("psnId"), QStringLiteral("880001")}};
    EXPECT_EQ(CallPolicy::verdict(QStringLiteral("100901"), mine), Verdict::Go);
    EXPECT_EQ(CallPolicy::verdict(QStringLiteral("100901"), theirs), Verdict::Withheld);
    EXPECT_EQ(CallPolicy::verdict(QStringLiteral("100901"), {}), Verdict::Go);
    EXPECT_EQ(CallPolicy::verdict(QStringLiteral("300105"), theirs), Verdict::Go) << "anyone's call";
    Session::clear();
    EXPECT_EQ(CallPolicy::verdict(QStringLiteral("100901"), {}), Verdict::Withheld);
    EXPECT_EQ(CallPolicy::verdict(QStringLiteral("101401"), {}), Verdict::Withheld);
    EXPECT_EQ(CallPolicy::verdict(QStringLiteral("300105"), {}), Verdict::Go);
}

// Every write of the tables of subjects and clocks is a write of the table of
// codes, named by an argument; every write but the unread count is pressed.
TEST_F(CallPolicyTest, TheWriteTablesNameWritesOfTheTableOfCodes)
{
    // Each subject names a code that is in the table and is a write, and it gives a non-empty
    // argument by which the record is named.
    for (const ServiceCodes::Subject &subject : ServiceCodes::subjects()) {
        const QString funcode = QString::fromUtf16(subject.funcode);
        SCOPED_TRACE(funcode.toStdString());
        EXPECT_TRUE(ServiceCodes::find(funcode) && ServiceCodes::writes(funcode));
        EXPECT_FALSE(QString::fromUtf16(subject.argument).isEmpty());
    }
    // Each clock entry must also name a known write, or its clock argument would never be left out
    // of any key.
    for (const ServiceCodes::ClockArgument &clock : ServiceCodes::clockArguments()) {
        const QString funcode = QString::fromUtf16(clock.funcode);
        SCOPED_TRACE(funcode.toStdString());
        EXPECT_TRUE(ServiceCodes::find(funcode) && ServiceCodes::writes(funcode));
    }
    // `isPressed` is true for exactly the writes, except 101601, and for no read.
    for (const ServiceCodes::Entry &entry : ServiceCodes::all()) {
        const QString funcode = QString::fromUtf16(entry.funcode);
        EXPECT_EQ(ServiceCodes::isPressed(funcode), entry.kind == ServiceCodes::Kind::Write && funcode != u"101601")
            << funcode.toStdString();
    }
}

} // namespace

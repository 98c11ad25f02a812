#pragma once

#include "support/FakeHttpClient.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

// What a call is by the demo, not by the table of codes (ServiceCodes) the
// suites hold the app to: the sandbox's own service (SandboxServer) answers
// the call as the screen sent it, in the process, each time in a sandbox of
// its own, so the demo a test runs against is not touched.
// - A call after which the demo holds something else (every book of the
//   sandbox: SandboxServer::heldState) is a write. The demo person (880001)
//   is signed in.
// - A call the demo answers differently for two people is the person's: the
//   demo person; the demo's other account (880002, who has no records), with
//   the demo person's id, ID number and name in the call's person arguments
//   (psnId, idCard, cardId, patName) made theirs; and nobody signed in.
//   Whatever differs between two answers to the demo person alike (a fresh
//   token) does not count.
// A call the demo refuses to the demo person (a form filled with a phone
// already taken) says nothing of itself: the calls of its code the demo
// accepts (DemoCalls) decide. Verdicts are kept per call and per code; a
// call costs half a millisecond to judge as a write, under two as the
// person's (a sandbox for each asker).
class DemoTruth
{
public:
    static bool changesTheDemo(const FakeHttpClient::Request &request);
    static bool changesTheDemo(const QString &funcode, const QJsonObject &args);
    static bool answersByPerson(const FakeHttpClient::Request &request);
    static bool answersByPerson(const QString &funcode, const QJsonObject &args);

    // Calls for anyone that name whoever is signed in (a doctor's page, for
    // its favourite mark; the hospital's notices, for their reader): the demo
    // answers them by the person named, but they are anyone's, and go naming
    // nobody while nobody is signed in. Each with why; DemoAgreesWithTheTableTest
    // holds them to the table and the demo.
    static const QHash<QString, QString> &namesWhoeverIsSignedIn();
    // The person's call: the demo answers it by person, and it is not
    // reviewed to name whoever is signed in.
    static bool isThePersons(const FakeHttpClient::Request &request);

    // The verdicts of a code by its calls in DemoCalls that the demo accepts:
    // whether one of them changes the demo, one answers by person. A code
    // without such a call fails the test that asks, and counts as a write of
    // the person's (as a code the table lacks does).
    static bool codeChangesTheDemo(const QString &funcode);
    static bool codeAnswersByPerson(const QString &funcode);
    // Whether the demo accepts one of the code's calls in DemoCalls.
    static bool judgesCode(const QString &funcode);
    // Whether the demo, the demo person signed in, accepts the call.
    static bool accepts(const QString &funcode, const QJsonObject &args);
};

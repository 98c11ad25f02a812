// The table of codes (ServiceCodes) says of every code the app sends whether
// it reads or writes and whether it is the signed-in person's or anyone's;
// the call policy acts on it. The demo shows the same apart from the table
// (DemoTruth): a code one of whose calls leaves the demo holding something
// else is a write, one the demo answers differently for two people, or for
// nobody, is the person's. Each code of the table is held to the demo by its
// calls as the screens send them (DemoCalls). Where the product needs the
// table to differ from the demo (calls for anyone that name whoever is
// signed in: DemoTruth::namesWhoeverIsSignedIn), or the demo cannot tell,
// the code is reviewed with why; a reviewed code the demo agrees with fails
// too, so the lists stay true.
#include "app/DemoCalls.h"
#include "app/DemoTruth.h"
#include "service/ServiceCodes.h"
#include "support/TestEnvironment.h"

#include <QHash>
#include <QJsonObject>
#include <gtest/gtest.h>

// A case names its code.
static void PrintTo(const ServiceCodes::Entry &entry, std::ostream *out)
{
    *out << QString::fromUtf16(entry.funcode).toStdString() << " (" << entry.what << ")";
}

namespace {

// Codes the demo cannot judge, having no answer for them, each with why.
const QHash<QString, QString> kNotJudged = {
    {QStringLiteral("300103"),
     QStringLiteral("search suggestions: no screen sends them (SearchBusiness has no caller) and the demo has no "
                    "answer for them")},
    {QStringLiteral("300104"),
     QStringLiteral("a search: no screen sends it (SearchBusiness has no caller) and the demo has no answer for it")},
};

class DemoAgreesWithTheTableTest : public ::testing::TestWithParam<ServiceCodes::Entry>
{
protected:
    TestEnvironment environment;
};

TEST_P(DemoAgreesWithTheTableTest, WhatTheTableSaysOfTheCodeIsWhatTheDemoShows)
{
    const ServiceCodes::Entry &entry = GetParam();
    const QString code = QString::fromUtf16(entry.funcode);
    const std::string name = code.toStdString() + " (" + entry.what + ")";
    if (kNotJudged.contains(code)) {
        EXPECT_FALSE(DemoTruth::judgesCode(code)) << name << " is reviewed as one the demo cannot judge, but it can";
        return;
    }
    ASSERT_TRUE(DemoTruth::judgesCode(code))
        << name << ": the demo accepts none of its calls in DemoCalls; give it one the demo accepts";

    const bool writes = DemoTruth::codeChangesTheDemo(code);
    EXPECT_EQ(entry.kind == ServiceCodes::Kind::Write, writes)
        << name << " is a " << (entry.kind == ServiceCodes::Kind::Write ? "write" : "read")
        << " by the table, but the demo " << (writes ? "holds something else after it" : "holds the same after it");

    const bool byPerson = DemoTruth::codeAnswersByPerson(code);
    if (DemoTruth::namesWhoeverIsSignedIn().contains(code)) {
        EXPECT_TRUE(entry.whose == ServiceCodes::Whose::Anyone && byPerson)
            << name << " is reviewed as anyone's though the demo answers it by person, but the table and the demo "
            << "agree: take it off the list";
        return;
    }
    EXPECT_EQ(entry.whose == ServiceCodes::Whose::Person, byPerson)
        << name << " is " << (entry.whose == ServiceCodes::Whose::Person ? "the person's" : "anyone's")
        << " by the table, but the demo answers it "
        << (byPerson ? "differently for two people or for nobody" : "alike for everyone");
}

// Every call the demo is given is of a code the table knows, and every
// reviewed code is one.
TEST(DemoAgreementReviewTest, EveryCallAndEveryReviewedCodeIsOfTheTable)
{
    for (const QString &code : DemoCalls::codes())
        EXPECT_NE(ServiceCodes::find(code), nullptr) << code.toStdString() << " has calls but is no code of the table";
    for (const QHash<QString, QString> *reviewed : {&DemoTruth::namesWhoeverIsSignedIn(), &kNotJudged})
        for (auto it = reviewed->cbegin(); it != reviewed->cend(); ++it)
            EXPECT_NE(ServiceCodes::find(it.key()), nullptr)
                << it.key().toStdString() << " (" << it.value().toStdString() << ") is no code of the table";
}

INSTANTIATE_TEST_SUITE_P(EveryCode, DemoAgreesWithTheTableTest, ::testing::ValuesIn(ServiceCodes::all()),
                         [](const ::testing::TestParamInfo<ServiceCodes::Entry> &info) {
                             return "Code" + QString::fromUtf16(info.param.funcode).toStdString();
                         });

} // namespace

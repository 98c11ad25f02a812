/*
 * Checks how UpdateInfo::from reads an update answer's data. The demo's fixture offers no update.
 * Texts and numbers are both accepted for every field, while a list or a bare text is refused with
 * no value at all. The version text is cleaned as it is read. Each flag offers or requires an
 * update only when its value is exactly 1.
 */
#include "app/UpdateInfo.h"
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"
#include "support/ReaderAnswers.h"
#include "support/UnrulyWords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(UpdateInfoTest, TheDemoOffersNoUpdate)
{
    const FixtureStore store(SandboxSettings::defaultFixturesDir());
    QJsonObject answer;
    // The fixture must be found, or the test stops before reading any data.
    ASSERT_EQ(store.answer(QStringLiteral("100104"), {}, 0, &answer), FixtureStore::Lookup::Found);
    const std::optional<UpdateInfo> info = UpdateInfo::from(answer.value(QStringLiteral("data")));
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->offersUpdate());
}

TEST(UpdateInfoTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<UpdateInfo> read;
    };
    // Each case pairs a raw answer with what from() should give, where nullopt means refused. For
    // example, " 1" and "01" read as 1, "是" and "x" read as 0, and the number 12345678901 becomes
    // the text "12345678901".
    const Case cases[] = {
        {"every field", R"({"update":"1","url":"https://h.example/app","forceUpdate":"1","versionInfo":"修复"})",
         UpdateInfo{1, "https://h.example/app", 1, "修复"}},
        {"absent fields", "{}", UpdateInfo{}},
        {"no data", "null", UpdateInfo{}},
        {"numbers for the flags", R"({"update":1,"forceUpdate":1.0})", UpdateInfo{1, {}, 1, {}}},
        {"numbers for texts", R"({"url":12345678901,"versionInfo":2})", UpdateInfo{0, "12345678901", 0, "2"}},
        {"flags as texts with blanks", R"({"update":" 1","forceUpdate":"01"})", UpdateInfo{1, {}, 1, {}}},
        {"texts that are no number", R"({"update":"是","forceUpdate":"x"})", UpdateInfo{}},
        {"kinds that are no text or number", R"({"update":[1],"url":{"a":1},"versionInfo":true})", UpdateInfo{}},
        {"a list", R"([{"update":1}])", std::nullopt},
        {"a text", R"("1")", std::nullopt},
    };
    for (const Case &c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpdateInfo::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

// What is new is the service's words in the offer's alert: cleaned as they
// are read, so a required update's one button stays in sight.
TEST(UpdateInfoTest, WhatIsNewIsCleanedAsItIsRead)
{
    const std::optional<UpdateInfo> info =
        UpdateInfo::from(QJsonObject{{"update", 1}, {"forceUpdate", 1}, {"versionInfo", UnrulyWords::sent()}});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->versionInfo, UnrulyWords::shown());
}

TEST(UpdateInfoTest, OnlyAnUpdateOfOneOffersAndOnlyAForceOfOneRequires)
{
    // Testing values on both sides of 1 shows that neither flag treats any other nonzero number as
    // true.
    for (int value : {-1, 0, 1, 2}) {
        const UpdateInfo info{value, {}, value, {}};
        EXPECT_EQ(info.offersUpdate(), value == 1) << value;
        EXPECT_EQ(info.isRequired(), value == 1) << value;
    }
}

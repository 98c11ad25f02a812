/*
 * Checks how a chosen charge card is stored in the user settings under cardType, cardTypeName and
 * cardNumber, and how ChargeCardChoice reads those keys back. Each case starts in a fresh
 * TestEnvironment and remembers an older card before the case's own card. A key the new card lacks
 * must therefore end up absent rather than keep the older value. Further tests show that
 * keepListDefaults fills in only keys that are not set, and that Session::clear removes the number
 * while the type and name stay.
 */
#include "core/ChargeCardChoice.h"
#include "core/Session.h"
#include "platform/foundation/UserSettings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// Reads the raw JSON stored under the key, so the tests see Undefined for an absent key where the
// ChargeCardChoice getters would return a null string.
QJsonValue stored(const char *key)
{
    return UserSettings::standard().value(QString::fromUtf8(key));
}
// Means the key must not be stored at all, as opposed to being stored with empty text.
const QJsonValue kAbsent(QJsonValue::Undefined);
} // namespace

TEST(ChargeCardChoiceTest, TheDefaultCardIsKeptUnderItsThreeKeys)
{
    struct Case
    {
        const char *name;
        QJsonObject card;
        // Undefined in any of these means the key must be missing after remember; QJsonValue("")
        // means it is stored as empty text.
        QJsonValue type, typeName, number; // as stored
    };
    // Extra fields such as hosName are not among the three checked keys. A card without
    // cardTypeName leaves that key absent, while an empty cardTypeName is still stored. An empty
    // object leaves all three keys absent.
    const Case cases[] = {
        {"a default card",
         {{"cardType", "1"}, {"cardTypeName", "就诊卡"}, {"cardNumber", "0012345678"}, {"hosName", "甲医院"}},
         QJsonValue("1"),
         QJsonValue("就诊卡"),
         QJsonValue("0012345678")},
        {"no card: no name",
         {{"cardType", "诊疗卡"}, {"cardNumber", "请选择诊疗卡"}},
         QJsonValue("诊疗卡"),
         kAbsent,
         QJsonValue("请选择诊疗卡")},
        {"no default: empty name",
         {{"cardType", ""}, {"cardTypeName", ""}, {"cardNumber", "未设置默认卡"}},
         QJsonValue(""),
         QJsonValue(""),
         QJsonValue("未设置默认卡")},
        {"nothing", {}, kAbsent, kAbsent, kAbsent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment per case, so the first two checks confirm that nothing is stored
        // before remember runs.
        TestEnvironment env;
        EXPECT_TRUE(ChargeCardChoice::cardNumber().isNull());
        EXPECT_FALSE(ChargeCardChoice::hasTypeName());
        // A card read before leaves nothing of its own behind.
        ChargeCardChoice::remember({{"cardType", "9"}, {"cardTypeName", "旧卡"}, {"cardNumber", "9999"}});
        ChargeCardChoice::remember(c.card);
        EXPECT_EQ(stored("cardType"), c.type);
        EXPECT_EQ(stored("cardTypeName"), c.typeName);
        EXPECT_EQ(stored("cardNumber"), c.number);
        // hasTypeName follows whether the key exists, not whether its text is empty, as the
        // empty-name case confirms.
        EXPECT_EQ(ChargeCardChoice::hasTypeName(), !c.typeName.isUndefined());
        EXPECT_EQ(ChargeCardChoice::cardType(), c.type.isUndefined() ? QString() : c.type.toString());
        EXPECT_EQ(ChargeCardChoice::cardTypeName(), c.typeName.isUndefined() ? QString() : c.typeName.toString());
        EXPECT_EQ(ChargeCardChoice::cardNumber(), c.number.isUndefined() ? QString() : c.number.toString());
        // An absent key must read as a null QString, not just an empty one, so callers can tell
        // missing apart from empty.
        EXPECT_EQ(ChargeCardChoice::cardType().isNull(), c.type.isUndefined());
    }
}

TEST(ChargeCardChoiceTest, TheListKeepsItsDefaultsOnlyWhereNothingIsStored)
{
    {
        TestEnvironment env;
        // With nothing stored, the defaults are type 10 with an empty name and number, and the
        // stored empty name makes hasTypeName true.
        ChargeCardChoice::keepListDefaults();
        EXPECT_EQ(stored("cardType"), QJsonValue("10"));
        EXPECT_EQ(stored("cardTypeName"), QJsonValue(""));
        EXPECT_EQ(stored("cardNumber"), QJsonValue(""));
        EXPECT_TRUE(ChargeCardChoice::hasTypeName());
    }
    {
        TestEnvironment env;
        // The remembered card has no cardTypeName, so keepListDefaults adds only that key, as
        // empty text, and leaves the stored type and number untouched.
        ChargeCardChoice::remember({{"cardType", "1"}, {"cardNumber", "0012345678"}});
        ChargeCardChoice::keepListDefaults();
        EXPECT_EQ(ChargeCardChoice::cardType(), QStringLiteral("1"));
        EXPECT_EQ(stored("cardTypeName"), QJsonValue(""));
        EXPECT_EQ(ChargeCardChoice::cardNumber(), QStringLiteral("0012345678"));
    }
}

TEST(ChargeCardChoiceTest, SigningOutTakesTheNumberAndLeavesTheType)
{
    TestEnvironment env;
    ChargeCardChoice::remember({{"cardType", "1"}, {"cardTypeName", "就诊卡"}, {"cardNumber", "0012345678"}});
    // numberKey must be "cardNumber", the same key that Session::clear removes along with the
    // identity.
    EXPECT_EQ(ChargeCardChoice::numberKey(), QStringLiteral("cardNumber"));
    Session::clear();
    EXPECT_TRUE(stored("cardNumber").isUndefined());
    EXPECT_TRUE(ChargeCardChoice::cardNumber().isNull());
    EXPECT_EQ(ChargeCardChoice::cardType(), QStringLiteral("1"));
    EXPECT_EQ(ChargeCardChoice::cardTypeName(), QStringLiteral("就诊卡"));
}

/*
 * Checks SignInMemory, which keeps the remembered user names, the push client id and the protocol
 * agreement. userNames keeps only the text entries of a stored array and gives an empty list for
 * anything else. The last test shows that all three values outlive SignOut::signOut.
 */
#include "core/SignInMemory.h"
#include "core/SignOut.h"
#include "platform/foundation/UserSettings.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {
QJsonValue storedSetting(const char *key)
{
    return UserSettings::standard().value(QString::fromUtf8(key));
}
} // namespace

TEST(SignInMemoryTest, UserNamesAreTheStoredTexts)
{
    struct Case
    {
        const char *name;
        QJsonValue stored;
        QStringList names;
    };
    // Numbers, null and nested arrays are dropped. A single stored text is not treated as a
    // one-name list.
    const Case cases[] = {
        {"absent", QJsonValue(), {}},
        {"stored", QJsonArray{"13800138000", "zhangsan"}, {"13800138000", "zhangsan"}},
        {"cleared", QJsonArray{}, {}},
        {"entries that are no text", QJsonArray{1, "lisi", QJsonValue::Null, QJsonArray{"x"}}, {"lisi"}},
        {"no list", QJsonValue("zhangsan"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment env;
        // The raw setting is written directly, bypassing setUserNames, so that malformed values
        // can be tested.
        UserSettings::standard().setValue(QStringLiteral("storedUserNameArray"), c.stored);
        EXPECT_EQ(SignInMemory::userNames(), c.names);
    }
}

TEST(SignInMemoryTest, ValuesAreStoredUnderTheirKeysAndOutliveSigningOut)
{
    TestEnvironment env;
    EXPECT_TRUE(SignInMemory::pushClientId().isNull());
    EXPECT_FALSE(SignInMemory::hasAgreedToProtocol());

    SignInMemory::setUserNames({});
    EXPECT_EQ(storedSetting("storedUserNameArray"), QJsonValue(QJsonArray{})) << "an empty list is still stored";
    SignInMemory::setUserNames({"lisi", "zhangsan"});
    EXPECT_EQ(storedSetting("storedUserNameArray"), QJsonValue(QJsonArray{"lisi", "zhangsan"}));
    SignInMemory::setPushClientId(QStringLiteral("cid-42"));
    EXPECT_EQ(storedSetting("pushClientId"), QJsonValue("cid-42"));
    EXPECT_EQ(SignInMemory::pushClientId(), QStringLiteral("cid-42"));
    // Any stored value counts, even "0".
    UserSettings::standard().setValue(QStringLiteral("protocolcontrol"), QJsonValue("0"));
    EXPECT_TRUE(SignInMemory::hasAgreedToProtocol());

    // Signing out must leave all three values in place.
    SignOut::signOut();
    EXPECT_EQ(SignInMemory::userNames(), (QStringList{"lisi", "zhangsan"}));
    EXPECT_EQ(SignInMemory::pushClientId(), QStringLiteral("cid-42"));
    EXPECT_TRUE(SignInMemory::hasAgreedToProtocol());
}

/*
 * Checks the Session values and the hospital fields that share their storage. Each getter reads
 * its own settings key as text, and a number stored there reads as its digits. Session::clear
 * removes exactly the keys that Session::keys lists. isSignedIn depends only on a non-null person
 * id. The last test counts SignedInPersonChanged posts to show that the session posts only when
 * the signed-in person actually changes.
 */
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/foundation/UserSettings.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Pairs a settings key with the getter and setter that must use it, so one loop covers every
// field.
struct Field
{
    const char *key;
    std::function<QString()> read;
    std::function<void(const QString &)> write;
};

// Session and ChosenHospital fields share one table because both must read a stored value the same
// way.
std::vector<Field> fields()
{
    return {
        {"psnId", Session::psnId, Session::setPsnId},
        {"idCard", Session::idCard, Session::setIdCard},
        {"UserRealName", Session::realName, Session::setRealName},
        {"userPhone", Session::phone, Session::setPhone},
        {"selectHosId", ChosenHospital::hosId, ChosenHospital::setHosId},
        {"selectDeptName", ChosenHospital::deptName, ChosenHospital::setDeptName},
    };
}

} // namespace

TEST(SessionTest, EachValueRoundTripsUnderItsOwnKey)
{
    for (const Field &field : fields()) {
        // The environment is rebuilt per field, so each field starts with nothing stored and the
        // null check holds.
        TestEnvironment env;
        const QString key = QString::fromUtf8(field.key);
        EXPECT_TRUE(field.read().isNull()) << field.key;
        field.write(QStringLiteral("张三 42"));
        EXPECT_EQ(field.read(), QStringLiteral("张三 42")) << field.key;
        EXPECT_EQ(UserSettings::standard().value(key).toString(), QStringLiteral("张三 42")) << field.key;
        // Written elsewhere as a number, it still reads as text.
        UserDefaultsUtils::saveValue(880001, key);
        EXPECT_EQ(field.read(), QStringLiteral("880001")) << field.key;
        // After reload the value comes from the file, which shows the number form survives being
        // written and read back.
        UserSettings::standard().reload();
        EXPECT_EQ(field.read(), QStringLiteral("880001")) << field.key;
    }
}

TEST(SessionTest, SignedInOnlyWithAPersonId)
{
    TestEnvironment env;
    EXPECT_FALSE(Session::isSignedIn());
    Session::setRealName(QStringLiteral("张三"));
    EXPECT_FALSE(Session::isSignedIn());
    // A null person id does not count as signed in.
    Session::setPsnId(QString());
    EXPECT_FALSE(Session::isSignedIn());
    Session::setPsnId(QStringLiteral("880001"));
    EXPECT_TRUE(Session::isSignedIn());
}

TEST(SessionTest, ClearingRemovesThePersonAndNothingElse)
{
    TestEnvironment env;
    Session::setPsnId(QStringLiteral("880001"));
    Session::setIdCard(QStringLiteral("110101199003070000"));
    Session::setRealName(QStringLiteral("张三"));
    Session::setPhone(QStringLiteral("13800138000"));
    // cardNumber is written directly, to show that clear removes it even though it has no Session
    // setter.
    UserDefaultsUtils::saveValue(QStringLiteral("0001"), QStringLiteral("cardNumber"));
    ChosenHospital::choose(QStringLiteral("1001"), QStringLiteral("示范医院"));

    Session::clear();
    EXPECT_FALSE(Session::isSignedIn());
    for (const QString &key : Session::keys())
        EXPECT_FALSE(UserSettings::standard().contains(key)) << key.toStdString();
    // The comparison also fixes the order of the removed keys.
    EXPECT_EQ(Session::keys(),
              (QStringList{QStringLiteral("psnId"), QStringLiteral("idCard"), QStringLiteral("cardNumber"),
                           QStringLiteral("UserRealName"), QStringLiteral("userPhone")}));
    // The chosen hospital is not part of the session and survives clear.
    EXPECT_EQ(ChosenHospital::hosId(), QStringLiteral("1001"));

    Session::setIdCard(QStringLiteral("1"));
    Session::setRealName(QStringLiteral("2"));
    Session::setPhone(QStringLiteral("3"));
    // Each remove method deletes its key rather than storing an empty value, so the getters read
    // null again.
    Session::removeIdCard();
    Session::removeRealName();
    Session::removePhone();
    for (const char *key : {"idCard", "UserRealName", "userPhone"})
        EXPECT_FALSE(UserSettings::standard().contains(QString::fromUtf8(key))) << key;
    EXPECT_TRUE(Session::idCard().isNull());
    EXPECT_TRUE(Session::realName().isNull());
    EXPECT_TRUE(Session::phone().isNull());
}

TEST(SessionTest, AnEmptyStoredNameStillCounts)
{
    TestEnvironment env;
    EXPECT_FALSE(Session::hasRealName());
    Session::setRealName(QStringLiteral(""));
    // An empty name is still a stored key, so hasRealName checks presence, not content.
    EXPECT_TRUE(Session::hasRealName());
    Session::removeRealName();
    EXPECT_FALSE(Session::hasRealName());
}

// The session says when the person changes, and only then: a sign-in, a
// sign-up or another person's id, and a sign-out of someone signed in.
TEST(SessionTest, ThePersonChangeIsPostedByTheSessionItself)
{
    struct Step
    {
        const char *name;
        std::function<void()> run;
        int posted;
    };
    TestEnvironment env;
    int posted = 0;
    QObject context;
    // posted counts every notification; each step resets it to zero and compares it with what that
    // step must post.
    NotificationHub::shared().observe(NotificationName::SignedInPersonChanged, &context,
                                      [&posted](const QVariant &) { ++posted; });
    // Order matters here. The same id again posts nothing, and a profile update posts nothing. A
    // new id posts once, and clear posts only while someone is signed in.
    const Step steps[] = {
        {"a sign-out with nobody signed in", [] { Session::clear(); }, 0},
        {"someone signs in", [] { Session::setPsnId(QStringLiteral("880001")); }, 1},
        {"the same person's id again", [] { Session::setPsnId(QStringLiteral("880001")); }, 0},
        {"the profile is stored", [] { Session::setRealName(QStringLiteral("张三")); }, 0},
        {"another person's id", [] { Session::setPsnId(QStringLiteral("880002")); }, 1},
        {"a sign-out", [] { Session::clear(); }, 1},
        {"a sign-out again", [] { Session::clear(); }, 0},
    };
    for (const Step &step : steps) {
        posted = 0;
        step.run();
        EXPECT_EQ(posted, step.posted) << step.name;
    }
}

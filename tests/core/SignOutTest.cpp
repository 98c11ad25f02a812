/*
 * Checks SignOut::signOut. It must remove the five identity keys and the HeadImage file in the
 * documents folder, leave every other setting and file as it was, and write the result to the
 * settings file. Each case fills the settings with keptSettings plus some identity keys, then
 * compares the stored settings with keptSettings afterwards. Further tests show that a head
 * picture that cannot be deleted does not stop later removals, and that the settings file holding
 * identity data is readable only by its owner.
 */
#include "core/Session.h"
#include "core/SignOut.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/UserSettings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The identity keys that sign-out removes; any subset of them may be present beforehand.
const QStringList kRemoved{"psnId", "idCard", "cardNumber", "UserRealName", "userPhone"};

// Settings that must survive sign-out, including the token, the hospital choice and the card type.
// The object is built anew on each call, so every comparison uses a fresh copy.
QJsonObject keptSettings()
{
    return QJsonObject{{QStringLiteral("storedUserNameArray"), QJsonArray{"zhangsan", "lisi"}},
                       {QStringLiteral("token"), QJsonObject{{QStringLiteral("token"), QStringLiteral("T0KEN")}}},
                       {QStringLiteral("pushClientId"), QStringLiteral("cid-1")},
                       {QStringLiteral("selectHosId"), QStringLiteral("12")},
                       {QStringLiteral("selectHosName"), QStringLiteral("第一医院")},
                       {QStringLiteral("selectDeptId"), QStringLiteral("300")},
                       {QStringLiteral("selectDeptName"), QStringLiteral("内科")},
                       {QStringLiteral("HosConfigure"), QJsonArray{QJsonObject{{QStringLiteral("paramCode"), "X"}}}},
                       {QStringLiteral("cardType"), QStringLiteral("1")},
                       {QStringLiteral("cardTypeName"), QStringLiteral("诊疗卡")}};
}

QString headImagePath()
{
    // The head picture is the file HeadImage directly inside the documents folder.
    return AppDirectories::ensure(AppDirectories::documents()) + QStringLiteral("/HeadImage");
}

TEST(SignOut, RemovesTheIdentityAndTheHeadPictureAndKeepsTheRest)
{
    struct Case
    {
        const char *name;
        QStringList stored; // identity keys present before
        bool headImage;
    };
    // The cases cover a full identity with a picture, a partial identity without one, and nothing
    // at all, so sign-out must cope with missing keys and a missing file.
    for (const Case &c :
         {Case{"everything stored", kRemoved, true}, Case{"optional keys never stored", {"psnId", "idCard"}, false},
          Case{"already signed out", {}, false}}) {
        SCOPED_TRACE(c.name);
        TestEnvironment env;
        UserDefaultsUtils::saveWithDic(keptSettings());
        for (const QString &key : c.stored)
            UserDefaultsUtils::saveValue(QStringLiteral("v-") + key, key);
        if (c.headImage) {
            QFile file(headImagePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("jpeg");
        }
        // A neighbouring file with a similar name checks that only the exact HeadImage path is
        // deleted.
        QFile other(AppDirectories::ensure(AppDirectories::documents()) + QStringLiteral("/HeadImage.bak"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.close();
        EXPECT_EQ(Session::isSignedIn(), c.stored.contains(QStringLiteral("psnId")));

        SignOut::signOut();

        EXPECT_FALSE(Session::isSignedIn());
        for (const QString &key : kRemoved)
            EXPECT_FALSE(UserSettings::standard().contains(key)) << key.toStdString();
        // Compares the whole settings object, so any other key that is removed, changed or left
        // behind fails the test.
        EXPECT_EQ(UserSettings::standard().all(), keptSettings()) << "everything else stays as it was";
        EXPECT_FALSE(QFileInfo::exists(headImagePath()));
        EXPECT_TRUE(QFileInfo::exists(other.fileName())) << "only the head picture goes";

        // The removal reached the file, not only memory.
        UserSettings::standard().reload();
        EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("psnId")));
        EXPECT_TRUE(UserSettings::standard().contains(QStringLiteral("storedUserNameArray")));
    }
}

TEST(SignOut, AHeadPictureThatCannotBeDeletedIsIgnored)
{
    TestEnvironment env;
    UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
    UserDefaultsUtils::saveValue(QStringLiteral("13800138000"), QStringLiteral("userPhone"));
    // A non-empty folder at the picture's path makes the file removal fail.
    ASSERT_TRUE(QDir().mkpath(headImagePath() + QStringLiteral("/inside"))); // a folder, not a file
    SignOut::signOut();
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("psnId")));
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("userPhone"))) << "later steps still run";
}

TEST(SignOut, TheSettingsFileWithTheIdentityIsOwnerOnly)
{
    TestEnvironment env;
    UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("idCard"), QStringLiteral("110101199003071234")},
                                               {QStringLiteral("userPhone"), QStringLiteral("13800138000")}});
    const QFileDevice::Permissions permissions = QFile(UserSettings::standard().filePath()).permissions();
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    // Only the owner read bit is required; any group or other read or write bit fails the test.
    EXPECT_FALSE(
        permissions
        & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

} // namespace

/*
 * Tests the pharmacy menu. Its first row opens the drug catalogue web page without sign-in. Its
 * second row asks for sign-in and then sends request 10040401, whose answer decides between the
 * notice screen and the reminder list. Target screens are fakes registered by name, and each keeps
 * the listed properties so the tests can read what was passed to it. SetUp stores hospital 1001
 * and shows the menu before each test.
 */
#include "HospitalsScreenTest.h"

#include "accounts/NewLoginViewController.h"
#include "core/UserDefaultsUtils.h"
#include "hospitals/PharmacyServiceViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QListView>
#include <QUrlQuery>
#include <QTest>

namespace {

class PharmacyTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // The names in braces are the properties each fake keeps for the checks below.
        registerFakeScreen(QStringLiteral("HomeWebViewController"), {"strWebAdd"});
        registerFakeScreen(QStringLiteral("MedicationReminderListViewController"));
        registerFakeScreen(QStringLiteral("MedicationReminderNoticeViewController"), {"content", "mimeType", "ifSign"});
        UserDefaultsUtils::saveWithDic(QJsonObject{{"selectHosId", "1001"}});
        pharmacy = new PharmacyServiceViewController;
        showInStack(pharmacy);
        flush();
    }
    // Null when nothing is presented or when the presented root is not the sign-in screen.
    NewLoginViewController *login() const { return qobject_cast<NewLoginViewController *>(presentedRoot()); }

    // QPointer, so a menu deleted during navigation reads as null instead of dangling.
    QPointer<PharmacyServiceViewController> pharmacy;
};

} // namespace

TEST_F(PharmacyTest, TheCatalogueNeedsNoSignInAndCarriesTheSystemAndHospital)
{
    EXPECT_EQ(pharmacy->tableview()->model()->index(0).data().toString(), QStringLiteral("药品目录"));
    EXPECT_EQ(pharmacy->tableview()->model()->index(1).data().toString(), QStringLiteral("用药提醒"));
    tapRow(pharmacy->tableview(), 0, 0);
    flush();
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("HomeWebViewController"));
    EXPECT_EQ(top()->property("strWebAdd").toString(),
              QStringLiteral("https://service.test/hosws/jsp/showDrugSortList.htm?sysCode=5830264&hosId=1001"));
    EXPECT_EQ(top()->title(), QStringLiteral("药品目录")) << "the bar that shows when the page cannot load says where";
    EXPECT_TRUE(http.funcodes().isEmpty());
    EXPECT_FALSE(login());
}

TEST(PharmacyCatalogueAddress, AnIdCannotChangeTheQuery)
{
    TestEnvironment env;
    // Each id holds a character that means something in a URL: an ampersand, a hash or a space.
    for (const char *id : {"10&x=1", "10#frag", "a b"}) {
        UserDefaultsUtils::saveValue(QLatin1String(id), QStringLiteral("selectHosId"));
        const QUrlQuery query(PharmacyServiceViewController::drugCatalogueAddress());
        EXPECT_EQ(query.queryItemValue(QStringLiteral("hosId"), QUrl::FullyDecoded), QLatin1String(id)) << id;
        // Exactly two items and an empty fragment show that the id was encoded and did not split
        // the query.
        EXPECT_EQ(query.queryItems().size(), 2) << id;
        EXPECT_TRUE(PharmacyServiceViewController::drugCatalogueAddress().fragment().isEmpty()) << id;
    }
}

TEST_F(PharmacyTest, RemindersAfterSignInAskForTheNoticeAtOnce)
{
    tapRow(pharmacy->tableview(), 0, 1);
    flush();
    ASSERT_TRUE(login());
    // The menu is the sign-in delegate, so it is the one that gets the completion call made by
    // hand below.
    EXPECT_EQ(login()->delegate(), static_cast<NewLoginViewControllerDelegate *>(pharmacy.data()));
    EXPECT_TRUE(http.funcodes().isEmpty());

    http.answerData(QStringLiteral("10040401"),
                    QJsonObject{{"content", "<p>须知</p>"}, {"mimeType", "1"}, {"ifSign", 1}});
    UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "P1001"}});
    login()->dismissViewControllerAnimated(false);
    flush();
    // Called directly, as the sign-in screen would be on success, after psnId is stored so the
    // request can carry it.
    pharmacy->loginCompleteThenPushNextViewcontroller();
    ASSERT_TRUE(waitForRequest(QStringLiteral("10040401")));
    flush();
    EXPECT_EQ(http.last("10040401").args(),
              (QJsonObject{{"hosId", "1001"}, {"typeFlag", "2"}, {"psnId", "P1001"}, {"sysCode", "5830264"}}));
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("MedicationReminderNoticeViewController"));
    EXPECT_EQ(top()->property("content").toString(), QStringLiteral("<p>须知</p>"));
    // A numeric ifSign of 1 reaches the notice screen as the text "1".
    EXPECT_EQ(top()->property("ifSign").toString(), QStringLiteral("1"));
}

TEST_F(PharmacyTest, WithoutANoticeToSignTheListOpensAndAFailureLeavesTheMenu)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{"psnId", "P1001"}});
    // An error code with a message keeps the menu on top and removes its busy indicator.
    http.answer(QStringLiteral("10040401"), QJsonObject{{"code", 5}, {"messageOut", "服务繁忙"}});
    tapRow(pharmacy->tableview(), 0, 1);
    flush();
    ASSERT_TRUE(waitForRequest(QStringLiteral("10040401")));
    flush();
    EXPECT_EQ(top(), pharmacy.data());
    EXPECT_FALSE(busy(pharmacy));

    http.clearScript();
    // Empty content with ifSign "0" leaves nothing to sign, so the reminder list opens instead of
    // the notice.
    http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", ""}, {"ifSign", "0"}});
    tapRow(pharmacy->tableview(), 0, 1);
    flush();
    ASSERT_TRUE(waitForRequest(QStringLiteral("10040401"), 2));
    flush();
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("MedicationReminderListViewController"));
    EXPECT_EQ(top()->title(), QStringLiteral("用药提醒"));
}

/*
 * Tests the account settings screen against a fake HTTP service. The screen asks for the profile
 * (100203) each time it appears and shows the identity and phone masked. It alerts with the
 * service's message on failure. Signing out clears the person's keys and the reminders, and pops
 * the stack before telling the delegate. SetUp stores a signed-in person and presents a me-tab
 * stack over home; push() puts the settings screen on that stack with home as its delegate.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountSetViewController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/UserSettings.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QPushButton>
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"

#include <QListView>
#include <QTest>

namespace {

// Only the mobile number differs between answers, so the phone row shows which answer the screen
// read.
QJsonObject user(const QString &mobile)
{
    return QJsonObject{{QStringLiteral("name"), QStringLiteral("张三")},
                       {QStringLiteral("idCard"), QStringLiteral("110101199003071234")},
                       {QStringLiteral("mobile"), mobile}};
}

class AccountSetTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        // The psnId stored here is what the 100203 request must carry. storedUserNameArray is
        // expected to survive sign-out.
        UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                                   {QStringLiteral("idCard"), QStringLiteral("110101199003071234")},
                                                   {QStringLiteral("UserRealName"), QStringLiteral("张三")},
                                                   {QStringLiteral("userPhone"), QStringLiteral("13800138000")},
                                                   {QStringLiteral("cardNumber"), QStringLiteral("C123")},
                                                   {QStringLiteral("storedUserNameArray"), QJsonArray{"zhangsan"}},
                                                   {QStringLiteral("selectHosId"), QStringLiteral("12")}});
        // The me tab's stack: its root screen, with the settings pushed over it.
        meRoot = new ViewController;
        meStack = new NavigationController(meRoot);
        home->presentViewController(meStack, false);
    }
    AccountSetViewController *push()
    {
        settings = new AccountSetViewController;
        settings->setDelegate(home);
        meStack->pushViewController(settings, false);
        return settings;
    }
    QString detail(int row) const
    {
        return settings->tableAccount()->model()->index(row).data(SectionedListModel::DetailRole).toString();
    }
    // settings is a QPointer, so once the screen is gone it counts as not busy.
    bool busy() const { return settings && ScreenHarness::busy(settings); }

    QPointer<ViewController> meRoot;
    QPointer<NavigationController> meStack;
    QPointer<AccountSetViewController> settings;
};

TEST_F(AccountSetTest, RowsShowTheMaskedIdentityAndReloadOnEveryAppearance)
{
    // Two answers are queued, one for each appearance: the first for the push, the second for the
    // return after popping.
    http.answerData(QStringLiteral("100203"), user(QStringLiteral("13800138000")));
    http.answerData(QStringLiteral("100203"), user(QStringLiteral("13912345678")));
    push();
    EXPECT_EQ(settings->title(), QStringLiteral("账号设置"));
    TableView *table = settings->tableAccount();
    ASSERT_EQ(table->model()->rowCount(), 3);
    QStringList titles;
    for (int row = 0; row < 3; ++row)
        titles << table->model()->index(row).data().toString();
    EXPECT_EQ(titles, (QStringList{"账号", "修改密码", "手机绑定"}));
    // The identity detail stays empty until the answer is read, even though the stored person
    // already has an idCard.
    EXPECT_EQ(detail(0), QString()) << "empty until the answer";
    EXPECT_TRUE(busy());

    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    // The arguments must be exactly these two keys: the stored psnId and the sysCode.
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("100203")).args()),
              QJsonValue(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                     {QStringLiteral("sysCode"), QStringLiteral("5830264")}}));
    // The 18-unit idCard keeps its first six and last four characters, with six asterisks between
    // them.
    EXPECT_EQ(detail(0), QStringLiteral("110101******1234"));
    EXPECT_EQ(detail(1), QString());
    // The 11-digit number keeps its first three and last four digits, with four asterisks between
    // them.
    EXPECT_EQ(detail(2), QStringLiteral("138****8000"));

    // Back from phone binding: asked again, the new number shows.
    meStack->pushViewController(new ViewController, false);
    meStack->popViewControllerAnimated(false);
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100203")) == 2 && !busy(); }));
    EXPECT_EQ(detail(2), QStringLiteral("139****5678"));

    // Selecting the account row does nothing.
    QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->rowRect(0, 0).center());
    EXPECT_EQ(meStack->topViewController(), settings.data());
}

TEST_F(AccountSetTest, AFailedProfileShowsTheServiceMessage)
{
    // A nonzero code with a messageOut is a refusal, and the alert must show that message
    // unchanged.
    http.answer(QStringLiteral("100203"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("登录已过期")}});
    push();
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    AlertView *alert = AlertView::visibleAlerts().constLast();
    EXPECT_EQ(alert->title(), QStringLiteral("掌上医院"));
    EXPECT_EQ(alert->message(), QStringLiteral("登录已过期"));
    EXPECT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("确定"));
    EXPECT_FALSE(busy());
    // The failed answer leaves the detail built from the stored idCard.
    EXPECT_EQ(detail(0), QStringLiteral("110101******1234")) << "the stored person stays under it";
    alert->clickButton(0);
}

TEST_F(AccountSetTest, SigningOutCancelsRemindersAndHandsBackAfterPopping)
{
    http.answerData(QStringLiteral("100203"), user(QStringLiteral("13800138000")));
    LocalNotification reminder;
    // The reminder fires an hour from now, so it is still scheduled when sign-out runs.
    reminder.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 3600000));
    reminder.setUserInfo(QJsonObject{{QStringLiteral("date"), QStringLiteral("2025/12/06")},
                                     {QStringLiteral("time"), QStringLiteral("18:00")}});
    LocalNotificationCenter::shared().scheduleLocalNotification(reminder);
    push();
    // The check runs at the moment the delegate is called, proving the stack was already back at
    // its root.
    home->onCall = [&] { EXPECT_EQ(meStack->topViewController(), meRoot.data()) << "popped first"; };

    QTest::mouseClick(settings->btnLogout(), Qt::LeftButton);
    // Exactly one delegate call is made.
    EXPECT_EQ(home->calls, QStringList{QStringLiteral("logoutThenReLogin")});
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("psnId")));
    // Sign-out removes the person's keys but keeps the stored user names.
    EXPECT_TRUE(UserSettings::standard().contains(QStringLiteral("storedUserNameArray")));
    EXPECT_TRUE(LocalNotificationCenter::shared().scheduledLocalNotifications().isEmpty());
    home->onCall = {};
}

TEST_F(AccountSetTest, APasswordChangeTellsTheDelegateThenSignsOut)
{
    http.answerData(QStringLiteral("100203"), user(QStringLiteral("13800138000")));
    LocalNotification reminder;
    reminder.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 3600000));
    LocalNotificationCenter::shared().scheduleLocalNotification(reminder);
    push();
    // Called directly rather than through a button. The delegate must hear of the password change
    // before the sign-out, and the stack must end at its root.
    settings->changePwdSuccessThenLogout();
    EXPECT_EQ(home->calls, (QStringList{"changePwdThenReLogin", "logoutThenReLogin"}));
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("psnId")));
    EXPECT_TRUE(LocalNotificationCenter::shared().scheduledLocalNotifications().isEmpty());
    EXPECT_EQ(meStack->topViewController(), meRoot.data());
}

} // namespace

/*
 * Drives the change-password screen as a user reaches it from the account settings, and checks its
 * hidden fields, its bar button, its form checks, and what a sent, a refused or a delegate-less
 * change leads to. The fixture stores a signed-in user, scripts an answer for 100203, and pushes
 * the settings screen over a plain root in a navigation controller that home presents. open() then
 * selects the settings row that pushes the screen, and save() triggers the screen's first right
 * bar item. The parameterised suite types one invalid form per case and expects exactly that
 * case's alert and no request.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/AccountSetViewController.h"
#include "accounts/ChangePwdViewController.h"
#include "accounts/InfoTxtTableViewCell.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/UserSettings.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SectionedListModel.h"

#include <QLineEdit>
#include <QTest>

namespace {

class ChangePwdTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, before the steps below use the fixture's home and http.
        AccountsScreenTest::SetUp();
        AccountScreens::registerAll();
        // psnId P1001 is what a sent change must carry, and a completed change must remove it from
        // the stored settings.
        UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                                   {QStringLiteral("userPhone"), QStringLiteral("13800138000")}});
        // This is scripted before any screen exists, so a 100203 request made while the stack is
        // shown is answered with the same phone as the one stored above.
        http.answerData(QStringLiteral("100203"),
                        QJsonObject{{QStringLiteral("mobile"), QStringLiteral("13800138000")}});
        // The root is kept so a test can check that the stack falls back to it once the user is
        // signed out.
        meRoot = new ViewController;
        meStack = new NavigationController(meRoot);
        home->presentViewController(meStack, false);
        settings = new AccountSetViewController;
        // With home as the settings' delegate, home's calls list is where the change test finds
        // changePwdThenReLogin and logoutThenReLogin.
        settings->setDelegate(home);
        meStack->pushViewController(settings, false);
    }
    // The settings' change-password row opens the screen with the settings as its delegate.
    ChangePwdViewController *open()
    {
        // didSelectRow(0, 1) is the settings' change-password row. If anything else ends up on
        // top, the cast yields null and ASSERT_TRUE(open()) stops the test.
        settings->didSelectRow(0, 1);
        screen = qobject_cast<ChangePwdViewController *>(meStack->topViewController());
        return screen;
    }
    // This is valid only after screen has been set, either by open() or directly.
    void save() { screen->navigationItem()->rightBarButtonItems().constFirst()->trigger(); }

    // QPointer members turn null when their object is deleted, so checks made after flushDeletes
    // read null instead of a freed object.
    QPointer<ViewController> meRoot;
    QPointer<NavigationController> meStack;
    QPointer<AccountSetViewController> settings;
    QPointer<ChangePwdViewController> screen;
};

// One invalid form: the text for each of the three fields and the single alert message expected.
struct ChangePwdCheck
{
    QString oldPassword, newPassword, again, message;
};

class ChangePwdCheckTest : public ChangePwdTest, public ::testing::WithParamInterface<ChangePwdCheck>
{
};

} // namespace

TEST_F(ChangePwdTest, HidesThePasswordsAndSavesFromTheBar)
{
    ASSERT_TRUE(open());
    // Every line edit on the screen is checked, and its object name is printed on failure.
    for (const QLineEdit *field : screen->findChildren<QLineEdit *>())
        EXPECT_EQ(field->echoMode(), QLineEdit::Password) << field->objectName().toStdString();
    EXPECT_EQ(screen->navigationItem()->rightBarButtonItems().constFirst()->title(), QStringLiteral("保存"));
}

TEST_P(ChangePwdCheckTest, ShowsOneAlertAndSendsNothing)
{
    const ChangePwdCheck &c = GetParam();
    ASSERT_TRUE(open());
    // Requests made while opening are cleared, so the empty check at the end counts only what
    // saving sends.
    http.clearRequests();
    typeInto(screen, "txtOldPwd", c.oldPassword);
    typeInto(screen, "txtNewPwd", c.newPassword);
    typeInto(screen, "txtCheckPwd", c.again);
    save();
    // Flushing lets the alert appear before the messages are read.
    flush();
    EXPECT_EQ(alertMessages(), QStringList{c.message});
    EXPECT_TRUE(http.requests().isEmpty());
}

// The cases run the checks in order. An empty old password wins even though the confirmation is
// empty too. "abc12" has 5 characters and "abcdefghijklm" has 13, so both fall outside 6 to 12. An
// old password of "1" passes. "ABC123" differs from "abc123" only in case, and that still counts
// as a mismatch.
INSTANTIATE_TEST_SUITE_P(InOrder, ChangePwdCheckTest,
                         // only the first failure
                         ::testing::Values(ChangePwdCheck{"", "abc", "", "请输入旧密码"},
                                           ChangePwdCheck{"1", "abc12", "abc12", "请输入6-12位字符，区分大小写"},
                                           ChangePwdCheck{"1", "abcdefghijklm", "abcdefghijklm",
                                                          "请输入6-12位字符，区分大小写"},
                                           ChangePwdCheck{"1", "abc123", "", "请再次输入新密码"},
                                           ChangePwdCheck{"1", "abc123", "ABC123", "新密码输入不一致"}));

TEST_F(ChangePwdTest, AChangeSendsBothDigestsAndEndsSignedOut)
{
    ASSERT_TRUE(open());
    typeInto(screen, "txtOldPwd", QStringLiteral("123456"));
    typeInto(screen, "txtNewPwd", QStringLiteral("abc123"));
    typeInto(screen, "txtCheckPwd", QStringLiteral("abc123"));
    // A success answer is scripted before saving, so the request gets it as soon as it is sent.
    http.answerData(QStringLiteral("100212"), QJsonValue());
    save();
    ASSERT_TRUE(waitForRequest(QStringLiteral("100212")));
    ASSERT_TRUE(waitUntil([this] { return home->calls.contains(QStringLiteral("logoutThenReLogin")); }));
    QJsonObject sent = http.last(QStringLiteral("100212")).args();
    // Only the presence of sysCode is checked. It is removed so the rest can be compared exactly.
    EXPECT_TRUE(sent.contains(QStringLiteral("sysCode")));
    sent.remove(QStringLiteral("sysCode"));
    EXPECT_EQ(sent, (QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                 {QStringLiteral("oldPassword"), kDigestOf123456},
                                 {QStringLiteral("newPassword"), kDigestOfAbc123}}));
    EXPECT_EQ(home->calls, (QStringList{"changePwdThenReLogin", "logoutThenReLogin"}));
    // Losing psnId from the stored settings is what "signed out" means here.
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("psnId")));
    // Deferred deletes run first; then only the root should be left on top.
    flushDeletes();
    EXPECT_EQ(meStack->topViewController(), meRoot.data());
}

TEST_F(ChangePwdTest, ARefusalAlertsAndKeepsTheForm)
{
    ASSERT_TRUE(open());
    typeInto(screen, "txtOldPwd", QStringLiteral("wrong1"));
    typeInto(screen, "txtNewPwd", QStringLiteral("abc123"));
    typeInto(screen, "txtCheckPwd", QStringLiteral("abc123"));
    // A non-zero code with messageOut is a refusal, and its messageOut becomes the alert text
    // unchanged.
    http.answer(QStringLiteral("100212"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("旧密码错误")}});
    save();
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("旧密码错误")});
    closeAlerts();
    // After a refusal the form stays on top, no delegate call is made and the user stays signed
    // in.
    EXPECT_EQ(meStack->topViewController(), screen.data());
    EXPECT_TRUE(home->calls.isEmpty());
    EXPECT_TRUE(UserSettings::standard().contains(QStringLiteral("psnId")));
}

TEST_F(ChangePwdTest, WithoutADelegateOnlyThePopHappens)
{
    // The screen is built directly rather than through the settings row, so it has no delegate. It
    // is pushed over the settings, so a success pops back to them.
    screen = new ChangePwdViewController;
    meStack->pushViewController(screen, false);
    typeInto(screen, "txtOldPwd", QStringLiteral("123456"));
    typeInto(screen, "txtNewPwd", QStringLiteral("123456")); // the same as the old one is sent
    typeInto(screen, "txtCheckPwd", QStringLiteral("123456"));
    http.answerData(QStringLiteral("100212"), QJsonValue());
    save();
    ASSERT_TRUE(waitUntil([this] { return meStack->topViewController() == settings.data(); }));
    EXPECT_TRUE(home->calls.isEmpty());
    EXPECT_TRUE(UserSettings::standard().contains(QStringLiteral("psnId")));
}

TEST(InfoTxtTableViewCellTest, ShowsTheTitleAndItsText)
{
    // The row's first string is the cell's display text and the second is its detail text.
    const InfoTxtTableViewCell::Row row{QStringLiteral("姓名"), QStringLiteral("张三")};
    EXPECT_EQ(InfoTxtTableViewCell::data(row, Qt::DisplayRole).toString(), QStringLiteral("姓名"));
    EXPECT_EQ(InfoTxtTableViewCell::data(row, SectionedListModel::DetailRole).toString(), QStringLiteral("张三"));
}

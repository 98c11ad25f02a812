/*
 * Tests the phone-binding form on a stack presented from home: its refusal order, when its
 * complete button turns on, the code request with its 60-second countdown, and the bind request's
 * refusal and success. The fixture stores a person id and the current phone, then builds a stack
 * of [meRoot, screen], so a success shows as a pop back to meRoot. Each test types into named
 * fields, clicks the buttons and scripts funcode answers on the fake http layer.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/PhoneBindViewController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class PhoneBindTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        // The stored userPhone "13800138000" is the value a refused binding must leave unchanged.
        UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                                   {QStringLiteral("userPhone"), QStringLiteral("13800138000")}});
        meRoot = new ViewController;
        meStack = new NavigationController(meRoot);
        home->presentViewController(meStack, false);
        screen = new PhoneBindViewController;
        meStack->pushViewController(screen, false);
    }

    QPointer<ViewController> meRoot;
    QPointer<NavigationController> meStack;
    QPointer<PhoneBindViewController> screen;
};

} // namespace

TEST_F(PhoneBindTest, CompletingChecksInOrderAndSendsNothingOnARefusal)
{
    struct Case
    {
        QString phone, code, password, message;
    };
    // The password comes first: case six has an empty phone and an empty password but still gets
    // the password message. Bad numbers include 10 digits, a leading 2, embedded spaces and a +86
    // prefix.
    const Case cases[] = {
        {"13900139000", "123456", "", "请输入正确密码"},
        {"1390013900", "123456", "123456", "请输入正确的11位手机号"},
        {"23900139000", "123456", "123456", "请输入正确的11位手机号"},
        {"139 0013 900", "123456", "123456", "请输入正确的11位手机号"},
        {"+8613900139000", "123456", "123456", "请输入正确的11位手机号"},
        {"", "1", "", "请输入正确密码"},
    };
    EXPECT_EQ(field(screen, "txtPwd")->echoMode(), QLineEdit::Password);
    for (const Case &c : cases) {
        typeInto(screen, "txtUserPhone", c.phone);
        typeInto(screen, "txtUserVerifyCode", c.code);
        typeInto(screen, "txtPwd", c.password);
        // Every case has a code, so the button is on and is pressed with a real mouse click.
        ASSERT_TRUE(button(screen, "btnNextStep")->isEnabled());
        QTest::mouseClick(button(screen, "btnNextStep"), Qt::LeftButton);
        flushDeletes();
        EXPECT_EQ(alertMessages(), QStringList{c.message}) << c.phone.toStdString();
        EXPECT_TRUE(http.requests().isEmpty());
        closeAlerts();
    }
    // The empty-code rule is the last one: the button is off without a code.
    typeInto(screen, "txtUserPhone", QStringLiteral("13900139000"));
    typeInto(screen, "txtPwd", QStringLiteral("123456"));
    typeInto(screen, "txtUserVerifyCode", QString());
    // Called directly because the button is off with no code.
    screen->completeAction();
    flushDeletes();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请输入验证码")});
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(PhoneBindTest, OnlyTheCodeFieldTurnsTheCompleteButtonOn)
{
    QPushButton *complete = button(screen, "btnNextStep");
    EXPECT_FALSE(complete->isEnabled());
    typeInto(screen, "txtUserPhone", QStringLiteral("13900139000"));
    typeInto(screen, "txtPwd", QStringLiteral("123456"));
    EXPECT_FALSE(complete->isEnabled());
    typeInto(screen, "txtUserVerifyCode", QStringLiteral("1"));
    EXPECT_TRUE(complete->isEnabled());
    typeInto(screen, "txtUserVerifyCode", QString());
    // Clearing the code turns the button off again even with phone and password filled.
    EXPECT_FALSE(complete->isEnabled());
}

TEST_F(PhoneBindTest, CodeNeedsAValidNumberThenCountsDownFromSixty)
{
    typeInto(screen, "txtUserPhone", QStringLiteral("1390013900"));
    QTest::mouseClick(button(screen, "btnVerifyCode"), Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请输入正确的11位手机号")});
    EXPECT_TRUE(http.requests().isEmpty());
    closeAlerts();

    typeInto(screen, "txtUserPhone", QStringLiteral("13900139000"));
    http.answerData(QStringLiteral("100220"), QJsonValue());
    QTest::mouseClick(button(screen, "btnVerifyCode"), Qt::LeftButton);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100220")));
    QPushButton *code = button(screen, "btnVerifyCode");
    // The code request takes the person id from stored defaults, not from the form.
    ASSERT_TRUE(waitUntil([code] { return code->text() == QStringLiteral("重新获取(60秒)"); }));
    QJsonObject sent = http.last(QStringLiteral("100220")).args();
    EXPECT_EQ(sent.value(QStringLiteral("psnId")).toString(), QStringLiteral("P1001"));
    EXPECT_EQ(sent.value(QStringLiteral("phone")).toString(), QStringLiteral("13900139000"));
    EXPECT_EQ(sent.value(QStringLiteral("userType")).toString(), QStringLiteral("1"));
    QStringList titles{code->text()};
    // After k seconds the title reads 61 - k seconds. After 1 it reads 60, after 2 it reads 59,
    // after 60 it reads 1, and after 61 it reverts.
    for (int s = 1; s <= 61; ++s) {
        Clock::advanceMSecs(1000);
        titles << code->text();
    }
    EXPECT_EQ(titles.at(1), QStringLiteral("重新获取(60秒)"));
    EXPECT_EQ(titles.at(2), QStringLiteral("重新获取(59秒)"));
    EXPECT_EQ(titles.at(60), QStringLiteral("重新获取(1秒)"));
    EXPECT_EQ(titles.at(61), QStringLiteral("重新获取验证码"));
}

TEST_F(PhoneBindTest, ABindingStoresTheNewNumberAndClosesARefusalKeepsTheForm)
{
    typeInto(screen, "txtUserPhone", QStringLiteral("13900139000"));
    typeInto(screen, "txtUserVerifyCode", QStringLiteral("123456"));
    typeInto(screen, "txtPwd", QStringLiteral("abc"));
    // A non-zero code makes messageOut the alert text. The stored number stays as it was, and the
    // form stays on top.
    http.answer(QStringLiteral("100221"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("密码错误")}});
    QTest::mouseClick(button(screen, "btnNextStep"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("密码错误")});
    closeAlerts();
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("userPhone")), QStringLiteral("13800138000"));
    EXPECT_EQ(meStack->topViewController(), screen.data());

    // Drops the refusal answer so the next 100221 gets the success answer.
    http.clearScript();
    http.answerData(QStringLiteral("100221"), QJsonValue());
    typeInto(screen, "txtPwd", QStringLiteral("123456"));
    QTest::mouseClick(button(screen, "btnNextStep"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return meStack->topViewController() == meRoot.data(); }));
    QJsonObject sent = http.last(QStringLiteral("100221")).args();
    EXPECT_TRUE(sent.contains(QStringLiteral("sysCode")));
    sent.remove(QStringLiteral("sysCode"));
    // Password and code are both "123456", so both go out as the same digest.
    EXPECT_EQ(sent, (QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                 {QStringLiteral("verifyCode"), kDigestOf123456},
                                 {QStringLiteral("phone"), QStringLiteral("13900139000")},
                                 {QStringLiteral("userType"), QStringLiteral("1")},
                                 {QStringLiteral("password"), kDigestOf123456}}));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("userPhone")), QStringLiteral("13900139000"));
}

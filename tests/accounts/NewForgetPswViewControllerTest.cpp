/*
 * Drives the lost-password flow through its screens, with a scripted HTTP fake standing in for the
 * server, and checks what the user sees and what gets sent. Each test presents the sign-in form
 * over the home screen. It then either reaches the lost-password screen through its button or
 * pushes the reset screen directly. Fields are found by object name and typed into, and the test
 * inspects toasts, alerts, the presented navigation stack and the requests the fake recorded.
 * Parameterised suites cover the refusals each form makes before any request is sent. The plain
 * tests cover the get-code count-down, the code check that leads to the reset screen, the return
 * to sign-in and the static identity rules. Answers are scripted on the fake before the tap that
 * sends the matching request.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/NewForgetPswViewController.h"
#include "accounts/NewLoginViewController.h"
#include "accounts/NewResetPswViewController.h"
#include "core/SignInMemory.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture that adds screen registration to the shared setup and keeps guarded pointers to the
// sign-in and lost-password screens, so later checks can tell when either has been deleted.
class ForgetPswTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        // Registration runs in every test, after the base setup and before any screen is
        // presented.
        AccountScreens::registerAll();
    }
    // The sign-in screen's lost-password button opens the first screen.
    NewForgetPswViewController *openForget()
    {
        login = presentLogin(home.data());
        // The button is looked up by object name inside the sign-in form; a renamed button makes
        // findChild return null.
        QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("lostPswButton")), Qt::LeftButton);
        // The tap pushes onto the stack the sign-in form was presented in; qobject_cast gives null
        // if another kind of screen is on top, which callers catch with ASSERT_TRUE.
        forget = qobject_cast<NewForgetPswViewController *>(presentedStack()->topViewController());
        return forget;
    }
    // The reset screen pushed over the sign-in form, with both passwords typed.
    NewResetPswViewController *pushReset(const QString &password, const QString &again,
                                         const QString &userName = QString(), const QString &verifyCode = QString())
    {
        // Built directly instead of through the code check, so the user name and code are whatever
        // the caller passes, empty by default.
        auto *reset = new NewResetPswViewController;
        reset->setUserName(userName);
        reset->setVerifyCode(verifyCode);
        // Pushed without animation so it is the top screen at once, before the typing below.
        presentedStack()->pushViewController(reset, false);
        typeInto(reset, "pswTextField", password);
        typeInto(reset, "rePswTextField", again);
        return reset;
    }
    // QPointer turns null when the screen is deleted, so checks after a dismissal see null instead
    // of a dangling pointer.
    QPointer<NewLoginViewController> login;
    QPointer<NewForgetPswViewController> forget;
};

// One refusal case: the three field texts, the object name of the control to trigger, and the
// single toast expected.
struct ForgetPswRefusal
{
    QString id, phone, code;
    const char *button;
    QString message;
};

class ForgetPswRefusalTest : public ForgetPswTest, public ::testing::WithParamInterface<ForgetPswRefusal>
{
};

struct ResetRefusal
{
    QString password, again, message, button;
};

class ResetRefusalTest : public ForgetPswTest, public ::testing::WithParamInterface<ResetRefusal>
{
};

} // namespace

TEST_P(ForgetPswRefusalTest, GetCodeAndNextStepRefuseEmptyFieldsWithoutARequest)
{
    const ForgetPswRefusal &c = GetParam();
    ASSERT_TRUE(openForget());
    typeInto(forget, "idNumberTextField", c.id);
    typeInto(forget, "phoneNumberTextField", c.phone);
    typeInto(forget, "verificationNumberTextField", c.code);
    // Comparing the button name picks the one case that must call the action slot instead of
    // clicking.
    if (QLatin1String(c.button) == QLatin1String("nextStepButton"))
        forget->nextStepButtonAction(); // the button itself stays off without a code
    else
        tapOn(forget, c.button);
    // Drains pending events so any toast or request the tap scheduled has happened before the
    // checks.
    flush();
    EXPECT_EQ(toasts(), QStringList{c.message});
    // The refusal must happen before any request is made.
    EXPECT_TRUE(http.requests().isEmpty());
}

// Each case leaves empty a field the chosen control needs; the first case also has no code, yet
// the get-code tap asks only for the identity number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForgetPswRefusalTest,
    ::testing::Values(ForgetPswRefusal{"", "13900139000", "", "getVerificationButton", "请输入身份证号"},
                      ForgetPswRefusal{"110101199505052345", "", "", "getVerificationButton", "请输入手机号码"},
                      ForgetPswRefusal{"110101199505052345", "13900139000", "", "nextStepButton", "请输入验证码"}));

TEST_F(ForgetPswTest, NextStepFollowsTheFieldsAndTheGetCodeTapEvenWhenTheCodeRequestFails)
{
    ASSERT_TRUE(openForget());
    QPushButton *next = button(forget, "nextStepButton");
    typeInto(forget, "idNumberTextField", QStringLiteral("110101199505052345"));
    typeInto(forget, "phoneNumberTextField", QStringLiteral("13900139000"));
    // Both numbers are filled but no code has been typed, so next step stays off.
    EXPECT_FALSE(next->isEnabled());
    // A code of 1 with a messageOut is a refusal, which the screen shows as a toast.
    http.answer(QStringLiteral("10021301"),
                QJsonObject{{QStringLiteral("code"), 1},
                            {QStringLiteral("messageOut"), QStringLiteral("身份证号与手机号码不匹配")}});
    tapOn(forget, "getVerificationButton");
    EXPECT_TRUE(next->isEnabled()); // at once, before any answer
    ASSERT_TRUE(waitForRequest(QStringLiteral("10021301")));
    flush();
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("身份证号与手机号码不匹配")});
    // The refusal does not turn next step off again once the get-code tap has enabled it.
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(button(forget, "getVerificationButton")->text(), QStringLiteral("获取验证码")); // no count-down
    // Typing a code and then clearing it shows that the button follows whether the code field is
    // empty now, not whether it was ever filled.
    typeInto(forget, "verificationNumberTextField", QStringLiteral("1"));
    typeInto(forget, "verificationNumberTextField", QString());
    EXPECT_FALSE(next->isEnabled());
    typeInto(forget, "verificationNumberTextField", QStringLiteral("123456"));
    EXPECT_TRUE(next->isEnabled());
    // Clearing the phone turns it off even with a code present, so all three fields count.
    typeInto(forget, "phoneNumberTextField", QString());
    EXPECT_FALSE(next->isEnabled());

    // Over-long input is cut: 19 identity characters keep 18, and the 12-digit phone keeps its
    // first 11.
    typeInto(forget, "idNumberTextField", QString(19, u'1'));
    EXPECT_EQ(field(forget, "idNumberTextField")->text(), QString(18, u'1'));
    typeInto(forget, "phoneNumberTextField", QStringLiteral("139001390001"));
    EXPECT_EQ(field(forget, "phoneNumberTextField")->text(), QStringLiteral("13900139000"));
}

TEST_F(ForgetPswTest, CodeSentCountsDownToTheFormsOwnBlue)
{
    ASSERT_TRUE(openForget());
    typeInto(forget, "idNumberTextField", QStringLiteral("110101199505052345"));
    typeInto(forget, "phoneNumberTextField", QStringLiteral("13900139000"));
    // Empty data under a success answer is enough to start the count-down.
    http.answerData(QStringLiteral("10021301"), QJsonValue());
    tapOn(forget, "getVerificationButton");
    ASSERT_TRUE(waitForRequest(QStringLiteral("10021301")));
    QPushButton *code = button(forget, "getVerificationButton");
    // Waits for the first tick showing 59 seconds; the clock advances below are measured from that
    // point.
    ASSERT_TRUE(waitUntil([code] { return code->text() == QStringLiteral("59秒后重新获取"); }));
    // The get-code request sends the identity number as user and the phone number as phone.
    EXPECT_EQ(http.last(QStringLiteral("10021301")).args().value(QStringLiteral("user")).toString(),
              QStringLiteral("110101199505052345"));
    EXPECT_EQ(http.last(QStringLiteral("10021301")).args().value(QStringLiteral("phone")).toString(),
              QStringLiteral("13900139000"));
    // Advancing the test clock by 58000 ms takes the label from 59 to 01; one more second restores
    // the idle title and colour.
    Clock::advanceMSecs(58000);
    EXPECT_EQ(code->text(), QStringLiteral("01秒后重新获取"));
    Clock::advanceMSecs(1000);
    EXPECT_EQ(code->text(), QStringLiteral("点击获取验证码"));
    // The colour is checked through the style sheet text, by the hex name of that RGB value.
    EXPECT_TRUE(code->styleSheet().contains(QColor(2, 158, 212).name()));
}

TEST_F(ForgetPswTest, ACheckedCodeLeadsToTheResetWhoseSuccessReturnsToSignIn)
{
    ASSERT_TRUE(openForget());
    typeInto(forget, "idNumberTextField", QStringLiteral("110101199505052345"));
    typeInto(forget, "phoneNumberTextField", QStringLiteral("13900139000"));
    typeInto(forget, "verificationNumberTextField", QStringLiteral("123456"));
    http.answer(QStringLiteral("100222"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("验证码错误")}});
    // Called directly because the checks concern the request and its answer, not the button state.
    forget->nextStepButtonAction();
    ASSERT_TRUE(waitForRequest(QStringLiteral("100222")));
    // The wait result is not asserted, since the toast comparison below reports a missing toast
    // anyway.
    waitUntil([this] { return !toasts().isEmpty(); });
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("验证码错误")});
    EXPECT_EQ(presentedStack()->topViewController(), forget.data());
    // The code check sends only the phone, the code's digest and codeType 2; the identity number
    // is not part of it.
    EXPECT_EQ(http.last(QStringLiteral("100222")).args(),
              (QJsonObject{{QStringLiteral("phone"), QStringLiteral("13900139000")},
                           {QStringLiteral("verifyCode"), kDigestOf123456},
                           {QStringLiteral("codeType"), QStringLiteral("2")}}));

    // The refusal script is dropped so the second call gets the success answer.
    http.clearScript();
    http.answerData(QStringLiteral("100222"), QJsonValue());
    forget->nextStepButtonAction();
    ASSERT_TRUE(waitUntil([this] { return presentedStack()->topViewController() != forget.data(); }));
    auto *reset = qobject_cast<NewResetPswViewController *>(presentedStack()->topViewController());
    ASSERT_TRUE(reset);
    // The reset screen receives the identity number as its user name and the plain code, although
    // the code check sent only a digest.
    EXPECT_EQ(reset->userName(), QStringLiteral("110101199505052345"));
    EXPECT_EQ(reset->verifyCode(), QStringLiteral("123456"));
    EXPECT_EQ(field(reset, "pswTextField")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field(reset, "rePswTextField")->echoMode(), QLineEdit::Password);

    typeInto(reset, "pswTextField", QStringLiteral("new456"));
    typeInto(reset, "rePswTextField", QStringLiteral("new456"));
    http.answer(QStringLiteral("100213"), QJsonObject{{QStringLiteral("code"), 0},
                                                      {QStringLiteral("messageOut"), QStringLiteral("密码重置成功")}});
    tapOn(reset, "confirmButton");
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    // The reset request sends the identity number, the code digest, the new password digest and a
    // fixed userType; sysCode is checked only for presence and then removed so the rest can be
    // compared exactly.
    QJsonObject sent = http.last(QStringLiteral("100213")).args();
    EXPECT_TRUE(sent.contains(QStringLiteral("sysCode")));
    sent.remove(QStringLiteral("sysCode"));
    EXPECT_EQ(sent, (QJsonObject{{QStringLiteral("user"), QStringLiteral("110101199505052345")},
                                 {QStringLiteral("verifyCode"), kDigestOf123456},
                                 {QStringLiteral("userType"), QStringLiteral("1")},
                                 {QStringLiteral("newPassword"), kDigestOfNew456}}));
    EXPECT_EQ(AlertView::visibleAlerts().constFirst()->message(), QStringLiteral("密码重置成功"));
    AlertView::visibleAlerts().constFirst()->clickButton(0);
    // Runs the deferred deletions so the stack reflects the pop back to the sign-in form.
    flushDeletes();
    EXPECT_EQ(presentedStack()->viewControllers(), (QList<ViewController *>{login.data()}));
}

// Back from a reset, the sign-in form offers the account just reset and no
// password; a refused reset leaves the form as it was.
TEST_F(ForgetPswTest, AfterAResetTheSignInFormOffersTheAccountJustReset)
{
    // One remembered name makes the form prefill it; the later checks compare against this name.
    SignInMemory::setUserNames({QStringLiteral("13800138000")});
    login = presentLogin(home.data());
    ASSERT_EQ(field(login, "userNameTextField")->text(), QStringLiteral("13800138000"));
    typeInto(login, "pwdTextField", QStringLiteral("old123"));
    // The reset is pushed over the form with a user name different from the prefilled one, so the
    // checks show which name ends up in the field.
    auto *reset = pushReset(QStringLiteral("new456"), QStringLiteral("new456"), QStringLiteral("110101199505052345"),
                            QStringLiteral("123456"));

    http.answer(QStringLiteral("100213"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("验证码错误")}});
    tapOn(reset, "confirmButton");
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    AlertView::visibleAlerts().constFirst()->clickButton(0);
    flushDeletes();
    // A refused reset changes neither field of the form underneath.
    EXPECT_EQ(field(login, "userNameTextField")->text(), QStringLiteral("13800138000"));
    EXPECT_EQ(field(login, "pwdTextField")->text(), QStringLiteral("old123"));

    http.clearScript();
    http.answer(QStringLiteral("100213"), QJsonObject{{QStringLiteral("code"), 0},
                                                      {QStringLiteral("messageOut"), QStringLiteral("密码重置成功")}});
    // The same reset screen is tapped again; it stayed on the stack after the refusal.
    tapOn(reset, "confirmButton");
    // Waits for the newest alert and its message, so an alert left over from the refusal cannot
    // satisfy the wait.
    ASSERT_TRUE(waitUntil([] {
        return !AlertView::visibleAlerts().isEmpty()
               && AlertView::visibleAlerts().constLast()->message() == QStringLiteral("密码重置成功");
    }));
    AlertView::visibleAlerts().constLast()->clickButton(0);
    flushDeletes();
    ASSERT_EQ(presentedStack()->viewControllers(), (QList<ViewController *>{login.data()}));
    // On success the form takes the reset's user name and drops the typed password.
    EXPECT_EQ(field(login, "userNameTextField")->text(), QStringLiteral("110101199505052345"));
    EXPECT_TRUE(field(login, "pwdTextField")->text().isEmpty());
    // Remembered names stay unchanged, because only a sign-in adds one.
    EXPECT_EQ(SignInMemory::userNames(), QStringList{QStringLiteral("13800138000")})
        << "only a sign-in remembers a name";
}

TEST_F(ForgetPswTest, AFailedResetAlertsAndKeepsTheForm)
{
    login = presentLogin(home.data());
    auto *reset =
        pushReset(QStringLiteral("new456"), QStringLiteral("new456"), QStringLiteral("u"), QStringLiteral("1"));
    http.answer(QStringLiteral("100213"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("验证码错误")}});
    tapOn(reset, "confirmButton");
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(AlertView::visibleAlerts().constFirst()->message(), QStringLiteral("验证码错误"));
    AlertView::visibleAlerts().constFirst()->clickButton(0);
    flushDeletes();
    // The failure alert leaves the reset screen on top with its typed password.
    EXPECT_EQ(presentedStack()->topViewController(), reset);
    EXPECT_EQ(field(reset, "pswTextField")->text(), QStringLiteral("new456"));
}

TEST_P(ResetRefusalTest, ShowsOneAlertAndSendsNothing)
{
    const ResetRefusal &c = GetParam();
    login = presentLogin(home.data());
    // No user name or code is set; each refusal comes before either would be needed.
    auto *reset = pushReset(c.password, c.again);
    tapOn(reset, "confirmButton");
    flush();
    QStringList shown;
    // Joining the message with the first button title makes one comparison catch both a wrong text
    // and any extra alert.
    for (AlertView *alert : AlertView::visibleAlerts())
        shown << alert->message() + u'|' + alert->buttonTitleAtIndex(0);
    EXPECT_EQ(shown, QStringList{c.message + u'|' + c.button});
    EXPECT_TRUE(http.requests().isEmpty());
}

// Each case passes the checks before its own, which shows the order: password empty, confirmation
// empty, mismatch, then length. abc against abd is called a mismatch rather than too short, and
// abc123 against ABC123 shows the comparison is case-sensitive. Lengths 5 and 13 lie on either
// side of 6 to 12, and the empty-field alerts use a different button title from the others.
INSTANTIATE_TEST_SUITE_P(
    InOrder, ResetRefusalTest,
    ::testing::Values(ResetRefusal{"", "", "请输入密码", "确认"}, ResetRefusal{"abc123", "", "请输入确认密码", "确认"},
                      // before the length
                      ResetRefusal{"abc", "abd", "两次密码输入不一致", "确定"},
                      ResetRefusal{"abc123", "ABC123", "两次密码输入不一致", "确定"},
                      ResetRefusal{"abc12", "abc12", "请输入6-12位字符，区分大小写", "确定"},
                      ResetRefusal{"abcdefghijklm", "abcdefghijklm", "请输入6-12位字符，区分大小写", "确定"}));

TEST_F(ForgetPswTest, ResetPasswordsOfSixToTwelveLettersOrDigitsPass)
{
    login = presentLogin(home.data());
    auto *reset = new NewResetPswViewController;
    presentedStack()->pushViewController(reset, false);
    // Lengths 6 and 12 are the two ends of the accepted range.
    for (const QString &valid : {QStringLiteral("abc123"), QStringLiteral("abcdefghijkl")}) {
        typeInto(reset, "pswTextField", valid);
        typeInto(reset, "rePswTextField", valid);
        EXPECT_TRUE(reset->passes()) << valid.toStdString();
    }
}

// The cases cover 15- and 18-character identity numbers and 11-digit mobile numbers. A month of
// 13, an identity number starting with 0, an 11-digit number starting with 2 and empty text are
// all refused.
TEST(NewForgetPswRules, IdentityCardOrMobileNumber)
{
    struct Case
    {
        QString text;
        bool valid;
    };
    const Case cases[] = {
        {"110101900307123", true},                                    // 15 digits
        {"11010119900307123X", true},                                 // 18 with a check letter
        {"110101199003071234", true},  {"110101199013071234", false}, // month 13
        {"010101199003071234", false}, {"13900139000", true},         {"23900139000", false}, {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NewForgetPswViewController::validateIdentityCard(c.text), c.valid) << c.text.toStdString();
}

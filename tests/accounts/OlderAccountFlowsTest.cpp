/*
 * Exercises the older account forms (registration, the verification-code step, set-password and
 * the password refusal rules) inside a presented stack whose root is the sign-in screen. The
 * fixture registers the account screens, stores a signed-in person id and presents the sign-in
 * screen. Each test then pushes a form, types into its fields, taps its buttons and scripts
 * answers on the fake http layer by funcode. It then checks the arguments that were sent, the
 * alerts shown and which screen the stack ends on. Parameterised suites cover the register
 * refusals, the two code flows and the two stack shapes after a reset.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/ChangePwdViewController.h"
#include "accounts/CommonResetPwdView.h"
#include "accounts/GetVerifyCodeViewController.h"
#include "accounts/NewLoginViewController.h"
#include "accounts/RegisterViewController.h"
#include "accounts/SetPwdViewController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The older forms inside a stack whose root is the sign-in screen, as the
// set-password step expects.
class OlderFlowsTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        // The stored psnId "P1001" is what the change-password code flow later sends as its psnId.
        AccountScreens::registerAll();
        UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}});
        // Held as a QPointer, so it reads null rather than dangling if the sign-in screen is
        // destroyed.
        login = presentLogin(home.data());
    }
    // Pushes without animation and flushes before returning, so the next step sees the screen on
    // top. It returns the same pointer, so callers can write auto *s = push(new X).
    template <typename T>
    T *push(T *screen)
    {
        presentedStack()->pushViewController(screen, false);
        flush();
        return screen;
    }
    // Gives the meta-object class name of the top screen, or an empty string when nothing is on
    // top; waitUntil predicates compare it with the expected next screen.
    QString topClass() const
    {
        ViewController *top = presentedStack()->topViewController();
        return top ? QString::fromLatin1(top->metaObject()->className()) : QString();
    }
    // Takes the arguments by value, so removing sysCode never touches the recorded request. It
    // reports through hadOne, which must be non-null, whether sysCode was present, so tests can
    // require it without pinning its value.
    static QJsonObject withoutSystemCode(QJsonObject args, bool *hadOne)
    {
        *hadOne = args.contains(QStringLiteral("sysCode"));
        args.remove(QStringLiteral("sysCode"));
        return args;
    }

    QPointer<NewLoginViewController> login;
};

// One register refusal. ticked taps the agreement box; agreementStored pre-saves "protocolcontrol"
// as "1"; codeRequested sends a code request first. phoneAtCommit and code are typed just before
// Commit, and message is the single alert expected.
struct OlderRegisterCase
{
    bool ticked;
    bool agreementStored;
    bool codeRequested;
    QString phoneAtCommit;
    QString code;
    QString message;
};

class OlderRegisterCommitTest : public OlderFlowsTest, public ::testing::WithParamInterface<OlderRegisterCase>
{
};

// fromTag is cast straight to GetVerifyCodeViewController::FromTag. funcode and args describe the
// expected code request, and next is the class name the next step should bring to the top.
struct OlderCodeFlow
{
    int fromTag;
    QString funcode;
    QJsonObject args;
    QString next;
};

class OlderCodeFlowTest : public OlderFlowsTest, public ::testing::WithParamInterface<OlderCodeFlow>
{
};

// screensBelow counts the sign-in root plus the plain screens pushed under set-password; the test
// pushes screensBelow - 1 of them. expectedDepth is the stack size once the reset succeeds.
struct OlderResetCase
{
    int screensBelow;
    qsizetype expectedDepth;
};

class OlderResetTest : public OlderFlowsTest, public ::testing::WithParamInterface<OlderResetCase>
{
};

} // namespace

// The order is length 6 to 12, then only letters and digits, then both entries equal; nullopt
// means accepted. "ab_" is both short and holds an underscore, yet gets the length message.
// "abc12" (5) and "abcdef1234567" (13) fail, while 12 characters pass. "ABC123" against "abc123"
// differs, so the comparison is case-sensitive.
TEST(CommonResetPwdView, RefusesInTheFormsOrder)
{
    struct Case
    {
        QString password, again;
        std::optional<QString> message;
    };
    const QString length = QStringLiteral("请输入6-12位字符，区分大小写");
    const QString letters = QStringLiteral("密码只能输入数字和字母");
    const QString differ = QStringLiteral("两次密码输入不一致");
    const Case cases[] = {
        {"", "", length},
        {"abc12", "abc12", length},
        {"abcdef1234567", "abcdef1234567", length},
        {"ab_", "ab_", length}, // the length comes before the characters
        {"abc 123", "abc 123", letters},
        {"abc_123", "abc_123", letters},
        {"密码abc123", "密码abc123", letters},
        {"abc123", "", differ},
        {"abc123", "abc124", differ},
        {"abc123", "ABC123", differ},
        {"abcdef123456", "abcdef123456", std::nullopt},
        {"Abc123", "Abc123", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommonResetPwdView::refusal(c.password, c.again), c.message) << c.password.toStdString();
}

// Commit is called directly on each case. Exactly one alert with the case's message must appear,
// and the 100222 code check must never go out.
TEST_P(OlderRegisterCommitTest, RefusesInOrderAndChecksNothing)
{
    const OlderRegisterCase &c = GetParam();
    // A stored agreement counts as agreeing: case three has no tick but passes the agreement rule
    // and stops at the code rule.
    if (c.agreementStored)
        UserDefaultsUtils::saveValue(QStringLiteral("1"), QStringLiteral("protocolcontrol"));
    auto *screen = push(new RegisterViewController);
    typeInto(screen, "txtPhone", QStringLiteral("13900139000"));
    if (c.codeRequested) {
        http.answerData(QStringLiteral("100202"), QJsonValue());
        tapOn(screen, "btnVerifyCode");
        ASSERT_TRUE(waitForRequest(QStringLiteral("100202")));
        flush();
    }
    if (c.ticked)
        tapOn(screen, "choseButton");
    // The number is retyped after the code was sent. Cases five and six use 10 and 12 digits to
    // reach the message asking for a correct number and a fresh code.
    typeInto(screen, "txtPhone", c.phoneAtCommit);
    typeInto(screen, "txtVerifyCode", c.code);
    screen->Commit(); // the button itself stays off until a code was sent
    flush();
    EXPECT_EQ(alertMessages(), QStringList{c.message});
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("100222")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderRegisterCommitTest,
    ::testing::Values(OlderRegisterCase{false, false, true, "13900139000", "123456", "请同意协议再继续"},
                      OlderRegisterCase{true, false, false, "13900139000", "123456", "请获取验证码后填入验证码"},
                      OlderRegisterCase{false, true, false, "13900139000", "123456", "请获取验证码后填入验证码"},
                      OlderRegisterCase{true, false, true, "13900139000", "", "请获取验证码后填入验证码"},
                      OlderRegisterCase{true, false, true, "1390013900", "123456", "请正确输入手机号并重新获取验证码"},
                      OlderRegisterCase{true, false, true, "139001390001", "123456",
                                        "请正确输入手机号并重新获取验证码"}));

TEST_F(OlderFlowsTest, OlderSignUpSendsTheCodeChecksItThenSignsUpAndInAtTheRoot)
{
    auto *screen = push(new RegisterViewController);
    EXPECT_FALSE(button(screen, "btnCommit")->isEnabled());
    // A 10-digit number is refused with an alert, and no request goes out at all.
    typeInto(screen, "txtPhone", QStringLiteral("1390013900"));
    tapOn(screen, "btnVerifyCode");
    flush();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请正确填写手机号再获取验证码")});
    EXPECT_TRUE(http.requests().isEmpty());
    closeAlerts();

    typeInto(screen, "txtPhone", QStringLiteral("13900139000"));
    http.answerData(QStringLiteral("100202"), QJsonValue());
    tapOn(screen, "btnVerifyCode");
    ASSERT_TRUE(waitForRequest(QStringLiteral("100202")));
    flush();
    bool sysCode = false;
    // The code request sends the typed number as both phone and user, with userType and
    // fromProduct "1", plus a sysCode.
    EXPECT_EQ(withoutSystemCode(http.last(QStringLiteral("100202")).args(), &sysCode),
              (QJsonObject{{QStringLiteral("phone"), QStringLiteral("13900139000")},
                           {QStringLiteral("user"), QStringLiteral("13900139000")},
                           {QStringLiteral("userType"), QStringLiteral("1")},
                           {QStringLiteral("fromProduct"), QStringLiteral("1")}}));
    EXPECT_TRUE(sysCode);
    EXPECT_TRUE(button(screen, "btnCommit")->isEnabled());
    // One second into the countdown the title still reads 60 seconds.
    Clock::advanceMSecs(1000);
    EXPECT_EQ(button(screen, "btnVerifyCode")->text(), QStringLiteral("重新获取(60秒)"));

    tapOn(screen, "choseButton");
    typeInto(screen, "txtVerifyCode", QStringLiteral("123456"));
    http.answerData(QStringLiteral("100222"), QJsonValue());
    tapOn(screen, "btnCommit");
    ASSERT_TRUE(waitUntil([this] { return topClass() == QStringLiteral("SetPwdViewController"); }));
    // The code check sends the digest of the code, not the code itself, with codeType "1". After
    // it passes, set-password appears with the SignUp tag and its title.
    EXPECT_EQ(http.last(QStringLiteral("100222")).args(),
              (QJsonObject{{QStringLiteral("phone"), QStringLiteral("13900139000")},
                           {QStringLiteral("verifyCode"), kDigestOf123456},
                           {QStringLiteral("codeType"), QStringLiteral("1")}}));
    auto *setPwd = qobject_cast<SetPwdViewController *>(presentedStack()->topViewController());
    EXPECT_EQ(setPwd->fromTag(), SetPwdViewController::FromTag::SignUp);
    EXPECT_EQ(setPwd->title(), QStringLiteral("注册"));
    flush();

    // The new password goes out as a digest inside the opener's arguments.
    int personChanges = 0;
    QObject hearing;
    NotificationHub::shared().observe(NotificationName::SignedInPersonChanged, &hearing,
                                      [&personChanges](const QVariant &) { ++personChanges; });
    typeInto(setPwd, "txtUserPwd", QStringLiteral("abc123"));
    typeInto(setPwd, "txtComfirmPwd", QStringLiteral("abc123"));
    // The answer carries the new person id "P2001", which must end up stored.
    http.answerData(QStringLiteral("100201"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P2001")},
                                                          {QStringLiteral("phone"), QStringLiteral("13900139000")}});
    tapOn(setPwd, "finishButton");
    ASSERT_TRUE(waitForRequest(QStringLiteral("100201")));
    const QJsonObject signUp = http.last(QStringLiteral("100201")).args();
    EXPECT_EQ(signUp.value(QStringLiteral("password")).toString(), kDigestOfAbc123);
    EXPECT_EQ(signUp.value(QStringLiteral("verifyCode")).toString(), kDigestOf123456);
    EXPECT_EQ(signUp.value(QStringLiteral("sysCode")).toString(), QStringLiteral("5830264"));
    // The four unused sign-up fields are sent as empty strings rather than left out.
    for (const char *empty : {"idCard", "name", "registerProtocol", "zctjr"})
        EXPECT_EQ(signUp.value(QLatin1String(empty)), QJsonValue(QString())) << empty;
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    // Stored before the user answers, and every screen hears that someone signed in.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("psnId")), QStringLiteral("P2001"));
    // Exactly one person-changed notification is heard for the sign-up.
    EXPECT_EQ(personChanges, 1);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("注册成功\n立即完善实名资料，便于挂号和提问")});
    // The first alert's text ends with its buttons after a "|"; index 0 is the first listed
    // button.
    EXPECT_TRUE(alertsWithButtons().first().endsWith(QStringLiteral("|以后再说,立即填写")));

    // "以后再说": the sign-in screen at the root signs the new user in.
    answerSignIn(QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("1")}});
    closeAlerts(0);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100301")));
    const QJsonObject signIn = http.last(QStringLiteral("100301")).args();
    EXPECT_EQ(signIn.value(QStringLiteral("user")).toString(), QStringLiteral("13900139000"));
    EXPECT_EQ(signIn.value(QStringLiteral("password")).toString(), kDigestOfAbc123);
    // A dismissed stack (null) also counts as depth 1, so either outcome leaves only the root.
    EXPECT_EQ(presentedStack() ? presentedStack()->viewControllers().size() : 1, 1);
}

TEST_F(OlderFlowsTest, FillInNowKeepsTheUserOnTheFormWithThePersonStored)
{
    auto *setPwd = new SetPwdViewController;
    setPwd->setFromTag(SetPwdViewController::FromTag::SignUp);
    // Set-password reads the phone from a nested "args" object.
    setPwd->setArgs(
        QJsonObject{{QStringLiteral("args"), QJsonObject{{QStringLiteral("phone"), QStringLiteral("13900139000")}}}});
    push(setPwd);
    typeInto(setPwd, "txtUserPwd", QStringLiteral("abc123"));
    typeInto(setPwd, "txtComfirmPwd", QStringLiteral("abc123"));
    http.answerData(QStringLiteral("100201"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P2001")}});
    tapOn(setPwd, "finishButton");
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    // Button index 1 is the second listed button: the screen stays on top, the person is stored,
    // and no sign-in request follows.
    closeAlerts(1);
    flush();
    EXPECT_EQ(presentedStack()->topViewController(), setPwd);
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("psnId")), QStringLiteral("P2001"));
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("100301")));
}

TEST_P(OlderCodeFlowTest, SendsTheFlowsRequestAndLeadsToItsNextScreen)
{
    const OlderCodeFlow &flow = GetParam();
    auto *screen = new GetVerifyCodeViewController;
    screen->setFromTag(GetVerifyCodeViewController::FromTag(flow.fromTag));
    // The stored user name differs from the typed number, so each flow's arguments show which
    // number it uses.
    screen->setUserName(QStringLiteral("13800138000"));
    push(screen);
    EXPECT_FALSE(button(screen, "btnNextStep")->isEnabled());
    typeInto(screen, "txtUserPhone", QStringLiteral("13900139000"));
    http.answerData(flow.funcode, QJsonObject{{QStringLiteral("captcha"), QStringLiteral("654321")}});
    tapOn(screen, "btnVerifyCode");
    ASSERT_TRUE(waitForRequest(flow.funcode));
    flush();
    bool sysCode = false;
    EXPECT_EQ(withoutSystemCode(http.last(flow.funcode).args(), &sysCode), flow.args);
    EXPECT_TRUE(sysCode);
    // Counting down, the button takes no touches.
    EXPECT_TRUE(button(screen, "btnVerifyCode")->testAttribute(Qt::WA_TransparentForMouseEvents));
    // 61 seconds outlasts the 60-second countdown: the title reverts and the button takes touches
    // again.
    Clock::advanceMSecs(61000);
    EXPECT_EQ(button(screen, "btnVerifyCode")->text(), QStringLiteral("重新获取验证码"));
    EXPECT_FALSE(button(screen, "btnVerifyCode")->testAttribute(Qt::WA_TransparentForMouseEvents));

    typeInto(screen, "txtUserVerifyCode", QStringLiteral("123456"));
    // Next step turns on only once a code is typed.
    EXPECT_TRUE(button(screen, "btnNextStep")->isEnabled());
    http.answerData(QStringLiteral("100222"), QJsonValue());
    tapOn(screen, "btnNextStep");
    ASSERT_TRUE(waitUntil([this, &flow] { return topClass() == flow.next; }));
    // Both flows check the code with codeType "2", where sign-up uses "1".
    EXPECT_EQ(http.last(QStringLiteral("100222")).args(),
              (QJsonObject{{QStringLiteral("phone"), QStringLiteral("13900139000")},
                           {QStringLiteral("verifyCode"), kDigestOf123456},
                           {QStringLiteral("codeType"), QStringLiteral("2")}}));
    // Only the flow leading to set-password enters this block. That screen carries the typed
    // number and the raw code, not its digest, with the Reset tag.
    if (auto *setPwd = qobject_cast<SetPwdViewController *>(presentedStack()->topViewController())) {
        EXPECT_EQ(setPwd->fromTag(), SetPwdViewController::FromTag::Reset);
        EXPECT_EQ(setPwd->userName(), QStringLiteral("13900139000"));
        EXPECT_EQ(setPwd->verifyCode(), QStringLiteral("123456"));
        EXPECT_EQ(setPwd->title(), QStringLiteral("重置密码"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flows, OlderCodeFlowTest,
    ::testing::Values(
        OlderCodeFlow{1, "10021301", {{"user", "13900139000"}, {"userType", "1"}}, "SetPwdViewController"},
        // The code goes to the signed-in user's own number, not to the typed one.
        OlderCodeFlow{2, "100211", {{"phone", "13800138000"}, {"psnId", "P1001"}}, "ChangePwdViewController"}));

TEST_F(OlderFlowsTest, CodeScreenRefusesABadNumberAndRevivesTheButtonAfterAFailure)
{
    auto *screen = new GetVerifyCodeViewController;
    screen->setFromTag(GetVerifyCodeViewController::FromTag::ForgottenPassword);
    push(screen);
    // A 10-digit number, a leading 2 and a trailing newline are each refused. The newline case
    // shows the whole text must match, not a prefix.
    for (const QString &number :
         {QStringLiteral("1390013900"), QStringLiteral("23900139000"), QStringLiteral("13900139000\n")}) {
        typeInto(screen, "txtUserPhone", number);
        tapOn(screen, "btnVerifyCode");
        flush();
        EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请正确输入手机号码")}) << number.toStdString();
        closeAlerts();
    }
    EXPECT_TRUE(http.requests().isEmpty());

    typeInto(screen, "txtUserPhone", QStringLiteral("13900139000"));
    // After a failed request the button is enabled again and shows its padded starting title.
    http.fail(QStringLiteral("10021301"));
    tapOn(screen, "btnVerifyCode");
    ASSERT_TRUE(waitForRequest(QStringLiteral("10021301")));
    flush();
    EXPECT_TRUE(button(screen, "btnVerifyCode")->isEnabled());
    EXPECT_EQ(button(screen, "btnVerifyCode")->text(), QStringLiteral("    获取验证码    "));

    // The next step checks its own fields first.
    screen->clickNextStep();
    flush();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请输入验证码")});
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("100222")));
}

TEST_P(OlderResetTest, ReturnsBeneathTheCodeScreenOrToTheRootOfAShortStack)
{
    const OlderResetCase &c = GetParam();
    // With screensBelow 3 this pushes two plain screens; the second one plays the code screen.
    for (int i = 1; i < c.screensBelow; ++i)
        push(new ViewController);
    auto *setPwd = new SetPwdViewController;
    setPwd->setFromTag(SetPwdViewController::FromTag::Reset);
    setPwd->setUserName(QStringLiteral("13900139000"));
    setPwd->setVerifyCode(QStringLiteral("123456"));
    push(setPwd);
    typeInto(setPwd, "txtUserPwd", QStringLiteral("new456"));
    typeInto(setPwd, "txtComfirmPwd", QStringLiteral("new456"));
    http.answerData(QStringLiteral("100213"), QJsonValue());
    tapOn(setPwd, "finishButton");
    ASSERT_TRUE(waitUntil([this, &c] { return presentedStack()->viewControllers().size() == c.expectedDepth; }));
    bool sysCode = false;
    // The reset sends the digests of both the code and the new password, with the typed user and
    // userType "1".
    EXPECT_EQ(withoutSystemCode(http.last(QStringLiteral("100213")).args(), &sysCode),
              (QJsonObject{{QStringLiteral("user"), QStringLiteral("13900139000")},
                           {QStringLiteral("verifyCode"), kDigestOf123456},
                           {QStringLiteral("userType"), QStringLiteral("1")},
                           {QStringLiteral("newPassword"), kDigestOfNew456}}));
    EXPECT_TRUE(sysCode);
}

// [sign-in, A, code screen, set-password] ends on A; [sign-in, set-password] on the root.
INSTANTIATE_TEST_SUITE_P(Stacks, OlderResetTest, ::testing::Values(OlderResetCase{3, 2}, OlderResetCase{1, 1}));

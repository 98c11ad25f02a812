/*
 * Exercises the sign-up screen the way a user reaches it: the sign-in screen's signUpButton pushes
 * NewRegisterViewController, which fetches its agreement through 10021901. The fixture fills six
 * form cells and gets a verification code through 10020101 and then 100202. It then ticks
 * ifAgreeButton and presses confirmButton, which sends 10020102 and, once that is answered, signs
 * in through 100301. Parameterised suites cover the order of the form's checks, the checks before
 * a code request, how the agreement answer governs the confirm button, and answers that are not an
 * agreement object. Further tests cover the countdown on the harness Clock, a refused ID, field
 * length limits and the invitation-row rule.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/NewLoginViewController.h"
#include "accounts/NewRegisterViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

const QString kNewId = QStringLiteral("110101199505052345");

// As the agreement suite shows, isControl "0" or absent requires the tick before signing up, while
// "1" makes it optional. An Undefined argument leaves the key out entirely.
QJsonObject agreement(const QJsonValue &isControl = QStringLiteral("0"))
{
    QJsonObject answer{{QStringLiteral("title"), QStringLiteral("用户服务协议")},
                       {QStringLiteral("proId"), QStringLiteral("7")},
                       {QStringLiteral("consentCode"), QStringLiteral("C-1")},
                       {QStringLiteral("consentVersion"), QStringLiteral("2.0")},
                       {QStringLiteral("appName"), QStringLiteral("掌上医院")}};
    if (!isControl.isUndefined())
        answer.insert(QStringLiteral("isControl"), isControl);
    return answer;
}

class NewRegisterTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        AccountScreens::registerAll();
    }
    // The sign-in screen's sign-up button opens the screen; the agreement answer is scripted first.
    NewRegisterViewController *openRegister(const QJsonValue &agreementAnswer = agreement())
    {
        // Undefined means the caller has queued its own 10021901 answers, and no flush happens
        // here, so the caller decides when they are delivered.
        if (!agreementAnswer.isUndefined())
            http.answerData(QStringLiteral("10021901"), agreementAnswer);
        login = presentLogin(home.data());
        QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("signUpButton")), Qt::LeftButton);
        // qobject_cast gives null when the top controller is another screen, and every caller
        // asserts on the result.
        screen = qobject_cast<NewRegisterViewController *>(presentedStack()->topViewController());
        if (screen && !agreementAnswer.isUndefined())
            flush();
        return screen;
    }
    // Cells in order: 0 ID, 1 name, 2 password, 3 repeated password, 4 phone, 5 verification code.
    void fill(const QString &id, const QString &password, const QString &again)
    {
        typeInto(screen, "cell0", id);
        typeInto(screen, "cell1", QStringLiteral("李四"));
        typeInto(screen, "cell2", password);
        typeInto(screen, "cell3", again);
        typeInto(screen, "cell4", QStringLiteral("13900139000"));
        typeInto(screen, "cell5", QStringLiteral("123456"));
    }
    // Asks for the code and has it sent.
    void getCode()
    {
        // registerFlag "1" lets the screen go on to 100202; "0" raises an alert instead, as the
        // refused-ID test shows.
        http.answerData(QStringLiteral("10020101"), QJsonObject{{QStringLiteral("registerFlag"), QStringLiteral("1")}});
        http.answerData(QStringLiteral("100202"), QJsonValue());
        tapOn(screen, "GetVerifitionBtn");
        // Waiting for 100202 and then flushing leaves its answer handled and the countdown started
        // before the caller goes on.
        waitForRequest(QStringLiteral("100202"));
        flush();
    }

    QPointer<NewLoginViewController> login;
    QPointer<NewRegisterViewController> screen;
};

// Each case's message is the toast of the earliest failing check, in this order: ID length,
// password length of 6 to 12, then matching passwords. Worked: 17 ones fail the ID check, while 15
// arbitrary characters pass it, so "abc12" at 5 characters fails the password length.
struct NewRegisterSignUpCheck
{
    QString id, password, again, message;
};

class NewRegisterSignUpCheckTest : public NewRegisterTest, public ::testing::WithParamInterface<NewRegisterSignUpCheck>
{
};

struct NewRegisterGetCodeCheck
{
    QString id, phone, message;
};

class NewRegisterGetCodeCheckTest : public NewRegisterTest,
                                    public ::testing::WithParamInterface<NewRegisterGetCodeCheck>
{
};

struct NewRegisterAgreement
{
    const char *name;
    QJsonValue answer;
    bool failAgreement;
    bool enabledUnticked;
    bool enabledTicked;
};

class NewRegisterAgreementTest : public NewRegisterTest, public ::testing::WithParamInterface<NewRegisterAgreement>
{
};

} // namespace

TEST_P(NewRegisterSignUpCheckTest, ShowsOneMessageAndSendsNothing)
{
    const NewRegisterSignUpCheck &c = GetParam();
    ASSERT_TRUE(openRegister());
    fill(c.id, c.password, c.again);
    getCode();
    typeInto(screen, "cell5", QStringLiteral("123456")); // any edit re-evaluates the button
    tapOn(screen, "ifAgreeButton");
    // The button is enabled, so the toast comes from the screen's checks after the press, not from
    // a disabled button.
    ASSERT_TRUE(button(screen, "confirmButton")->isEnabled());
    http.clearRequests();
    tapOn(screen, "confirmButton");
    flush();
    EXPECT_EQ(toasts(), QStringList{c.message});
    EXPECT_TRUE(http.requests().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    InOrder, NewRegisterSignUpCheckTest,
    ::testing::Values(NewRegisterSignUpCheck{QString(17, u'1'), "abc123", "abc123", "请输入正确的身份证号"},
                      // the first failing check only
                      NewRegisterSignUpCheck{QString(16, u'1'), "abc12", "abc", "请输入正确的身份证号"},
                      // 15 arbitrary characters pass
                      NewRegisterSignUpCheck{QString(15, u'x'), "abc12", "abc12", "请输入6-12位密码"},
                      // letter case counts
                      NewRegisterSignUpCheck{kNewId, "abc123", "ABC123", "两次输入的密码不一致"}));

// Before a code request, only an empty ID and then an empty phone are reported, in that order; an
// empty ID is reported even when the phone is empty too.
TEST_P(NewRegisterGetCodeCheckTest, NeedsTheIdThenThePhoneAndChecksNothingElse)
{
    const NewRegisterGetCodeCheck &c = GetParam();
    ASSERT_TRUE(openRegister());
    typeInto(screen, "cell0", c.id);
    typeInto(screen, "cell4", c.phone);
    http.clearRequests();
    tapOn(screen, "GetVerifitionBtn");
    flush();
    EXPECT_EQ(toasts(), QStringList{c.message});
    EXPECT_TRUE(http.requests().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(InOrder, NewRegisterGetCodeCheckTest,
                         ::testing::Values(NewRegisterGetCodeCheck{"", "13900139000", "请输入用户名"},
                                           NewRegisterGetCodeCheck{"", "", "请输入用户名"},
                                           NewRegisterGetCodeCheck{"abc", "", "请输入手机号码"}));

TEST_F(NewRegisterTest, CodeIsAskedForInTwoStepsAndCountsDownOnTheClock)
{
    ASSERT_TRUE(openRegister());
    typeInto(screen, "cell0", QStringLiteral("abc")); // this step checks no format
    typeInto(screen, "cell4", QStringLiteral("139"));
    getCode();
    // The first step sends only the ID, as idCard; the second sends phone and user, with userType
    // and fromProduct both "1".
    EXPECT_EQ(http.last(QStringLiteral("10020101")).args(),
              (QJsonObject{{QStringLiteral("idCard"), QStringLiteral("abc")}}));
    const QJsonObject codeArgs = http.last(QStringLiteral("100202")).args();
    EXPECT_EQ(codeArgs.value(QStringLiteral("phone")).toString(), QStringLiteral("139"));
    EXPECT_EQ(codeArgs.value(QStringLiteral("user")).toString(), QStringLiteral("abc"));
    EXPECT_EQ(codeArgs.value(QStringLiteral("userType")).toString(), QStringLiteral("1"));
    EXPECT_EQ(codeArgs.value(QStringLiteral("fromProduct")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(codeArgs.contains(QStringLiteral("sysCode")));

    QPushButton *code = button(screen, "GetVerifitionBtn");
    QStringList titles{code->text()};
    // Collects sixty titles: one just after sending and one per simulated second. Worked: index 0
    // reads 59, index 1 reads 58, index 58 reads a zero-padded 01, and index 59, after 59 seconds,
    // is back to the idle title.
    for (int s = 1; s <= 59; ++s) {
        Clock::advanceMSecs(1000);
        titles << code->text();
    }
    EXPECT_EQ(titles.at(0), QStringLiteral("59秒后重新获取"));
    EXPECT_EQ(titles.at(1), QStringLiteral("58秒后重新获取"));
    EXPECT_EQ(titles.at(58), QStringLiteral("01秒后重新获取"));
    EXPECT_EQ(titles.at(59), QStringLiteral("点击获取验证码"));
    // Once the countdown ends, the button accepts mouse clicks again.
    EXPECT_FALSE(code->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(NewRegisterTest, ARefusedIdAlertsAndItsButtonReturnsToSignIn)
{
    ASSERT_TRUE(openRegister());
    typeInto(screen, "cell0", QStringLiteral("110101199003071234"));
    typeInto(screen, "cell4", QStringLiteral("13900139000"));
    // An answered 10020101 with registerFlag "0" stops before 100202, clears the progress HUD and
    // shows messageOut in an alert whose first button returns to sign-in.
    http.answer(
        QStringLiteral("10020101"),
        QJsonObject{{QStringLiteral("code"), 0},
                    {QStringLiteral("data"), QJsonObject{{QStringLiteral("registerFlag"), QStringLiteral("0")}}},
                    {QStringLiteral("messageOut"), QStringLiteral("该身份证号已注册")}});
    tapOn(screen, "GetVerifitionBtn");
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(http.count(QStringLiteral("100202")), 0);
    EXPECT_FALSE(ProgressHUD::HUDForView(screen));
    AlertView *alert = AlertView::visibleAlerts().constFirst();
    EXPECT_EQ(alert->message(), QStringLiteral("该身份证号已注册"));
    alert->clickButton(0);
    flushDeletes();
    EXPECT_EQ(presentedStack()->topViewController(), login.data());
}

TEST_P(NewRegisterAgreementTest, SignUpWaitsForTheAgreementAndItsTick)
{
    const NewRegisterAgreement &c = GetParam();
    if (c.failAgreement)
        http.answer(
            QStringLiteral("10021901"),
            QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("协议获取失败")}});
    // For the failed case the refusal is queued above, and openRegister is told to queue nothing
    // and not flush.
    ASSERT_TRUE(openRegister(c.failAgreement ? QJsonValue(QJsonValue::Undefined) : c.answer));
    flush();
    fill(kNewId, QStringLiteral("abc123"), QStringLiteral("abc123"));
    getCode();
    typeInto(screen, "cell5", QStringLiteral("654321"));
    EXPECT_EQ(button(screen, "confirmButton")->isEnabled(), c.enabledUnticked);
    tapOn(screen, "ifAgreeButton");
    EXPECT_EQ(button(screen, "confirmButton")->isEnabled(), c.enabledTicked);
    http.clearRequests();
    tapOn(screen, "confirmButton");
    flush();
    // When the button stays disabled, pressing it must send no 10020102.
    if (!c.enabledTicked) {
        EXPECT_EQ(http.count(QStringLiteral("10020102")), 0);
    }
}

// Worked: isControl "1" enables confirm before the tick, "0" or an absent key only after it, and a
// failed fetch leaves it disabled both ways.
INSTANTIATE_TEST_SUITE_P(
    Answers, NewRegisterAgreementTest,
    ::testing::Values(
        NewRegisterAgreement{"tick required", agreement(QStringLiteral("0")), false, false, true},
        NewRegisterAgreement{"no isControl requires the tick", agreement(QJsonValue::Undefined), false, false, true},
        NewRegisterAgreement{"tick optional", agreement(QStringLiteral("1")), false, true, true},
        NewRegisterAgreement{"agreement failed", QJsonValue(), true, false, false},
        // An answered fetch is the agreement, whatever values it gives.
        NewRegisterAgreement{"agreement without consent values",
                             QJsonObject{{QStringLiteral("isControl"), QStringLiteral("1")}}, false, true, true}));

// A refused fetch shows an alert rather than the failure view, and the protocalBtn link fetches
// again in place. The second answer's blank or missing values then go out as empty strings.
TEST_F(NewRegisterTest, AFailedAgreementIsAskedAgainFromItsLinkAndEmptyValuesGoOut)
{
    http.answer(
        QStringLiteral("10021901"),
        QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("协议获取失败")}});
    // Blank proId and consentCode with no consentVersion; isControl "1" so the tick is not needed.
    QJsonObject empty = agreement(QStringLiteral("1"));
    empty.insert(QStringLiteral("proId"), QString());
    empty.insert(QStringLiteral("consentCode"), QString());
    empty.remove(QStringLiteral("consentVersion"));
    http.answerData(QStringLiteral("10021901"), empty);
    ASSERT_TRUE(openRegister(QJsonValue(QJsonValue::Undefined)));
    flush();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("协议获取失败")});
    closeAlerts();
    QPushButton *link = button(screen, "protocalBtn");
    // The alert said the refusal: the form stays in sight, and its link asks again.
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    fill(kNewId, QStringLiteral("abc123"), QStringLiteral("abc123"));
    getCode();
    typeInto(screen, "cell5", QStringLiteral("654321"));
    EXPECT_FALSE(button(screen, "confirmButton")->isEnabled()) << "waits for the agreement";

    QWidget *window = screen->window();
    // Clicks through the window at the link's centre, so the click reaches the link the way a
    // user's would.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, link->mapTo(window, link->rect().center()));
    flush();
    EXPECT_EQ(http.count(QStringLiteral("10021901")), 2);
    EXPECT_EQ(presentedStack()->topViewController(), screen.data()) << "asking again opens no page";
    EXPECT_EQ(link->text(), QStringLiteral("我已阅读并同意《用户服务协议》"));
    // Retyping the code re-evaluates the confirm button now that the agreement has arrived.
    typeInto(screen, "cell5", QStringLiteral("123456"));
    ASSERT_TRUE(button(screen, "confirmButton")->isEnabled());
    // 10020102 is refused, so the screen stays open after the sent arguments are checked.
    http.answer(QStringLiteral("10020102"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("x")}});
    tapOn(screen, "confirmButton");
    ASSERT_TRUE(waitForRequest(QStringLiteral("10020102")));
    const QJsonObject sent = http.last(QStringLiteral("10020102")).args();
    // registerProtocol carries the agreement's proId, blank here.
    EXPECT_EQ(sent.value(QStringLiteral("registerProtocol")), QJsonValue(QString()));
    EXPECT_EQ(sent.value(QStringLiteral("consentCode")), QJsonValue(QString()));
    EXPECT_EQ(sent.value(QStringLiteral("consentVersion")), QJsonValue(QString()));
}

struct UnreadableAgreement
{
    const char *name;
    QJsonValue answer;
};

class NewRegisterUnreadableAgreementTest : public NewRegisterTest,
                                           public ::testing::WithParamInterface<UnreadableAgreement>
{
};

// An answer that is not an object cannot be read as an agreement. The failure view covers the
// form, no alert appears, and reloading from the view fetches again while typed fields keep their
// text.
TEST_P(NewRegisterUnreadableAgreementTest, CoversTheFormWithTheFailureViewUntilReloaded)
{
    // The first queued answer is the unreadable one; the second is a proper agreement for the
    // reload.
    http.answerData(QStringLiteral("10021901"), GetParam().answer);
    http.answerData(QStringLiteral("10021901"), agreement());
    ASSERT_TRUE(openRegister(QJsonValue(QJsonValue::Undefined)));
    flush();
    typeInto(screen, "cell1", QStringLiteral("李四"));
    ASSERT_NE(screen->shownLoadFailedView(), nullptr);
    EXPECT_TRUE(alertMessages().isEmpty()) << "no alert in its place";
    EXPECT_EQ(http.count(QStringLiteral("10021901")), 1);

    // Keys on it press its 重新加载 or nothing: no alert, no leaving, one
    // load again, which brings the agreement; what was typed is still there.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        pressKeyThroughWindow(screen->window(), key);
    flush();
    EXPECT_TRUE(alertMessages().isEmpty());
    ASSERT_EQ(presentedStack()->topViewController(), screen.data());
    // If the keys already reloaded, the view is gone and this tap is skipped; either way exactly
    // one more fetch must have been made.
    if (LoadFailedView *failure = screen->shownLoadFailedView()) {
        tapInWindow(failure->reloadButton());
        flush();
    }
    EXPECT_EQ(http.count(QStringLiteral("10021901")), 2);
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(button(screen, "protocalBtn")->text(), QStringLiteral("我已阅读并同意《用户服务协议》"));
    EXPECT_EQ(field(screen, "cell1")->text(), QStringLiteral("李四"));
}

INSTANTIATE_TEST_SUITE_P(Answers, NewRegisterUnreadableAgreementTest,
                         ::testing::Values(UnreadableAgreement{"a list", QJsonArray()},
                                           UnreadableAgreement{"a text", QStringLiteral("用户服务协议")}));

TEST_F(NewRegisterTest, SignUpSendsDigestsAndConsentThenTheNewUserSignsIn)
{
    ASSERT_TRUE(openRegister());
    EXPECT_EQ(field(screen, "cell2")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field(screen, "cell3")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(button(screen, "confirmButton")->text(), QStringLiteral("注册"));
    EXPECT_EQ(button(screen, "protocalBtn")->text(), QStringLiteral("我已阅读并同意《用户服务协议》"));
    fill(kNewId, QStringLiteral("abc123"), QStringLiteral("abc123"));
    typeInto(screen, "zctjrTextField", QStringLiteral("INV9"));
    getCode();
    EXPECT_FALSE(button(screen, "confirmButton")->isEnabled()); // not ticked yet
    tapOn(screen, "ifAgreeButton");
    // Queues the 100301 answer ahead, so the sign-in that follows a successful sign-up is
    // answered.
    answerSignIn(QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("1")}});
    http.answerData(QStringLiteral("10020102"), QJsonValue());
    tapOn(screen, "confirmButton");
    ASSERT_TRUE(waitForRequest(QStringLiteral("100301")));
    // sysCode is checked only for presence and then removed, so the remaining arguments can be
    // compared whole.
    QJsonObject sent = http.last(QStringLiteral("10020102")).args();
    EXPECT_TRUE(sent.contains(QStringLiteral("sysCode")));
    sent.remove(QStringLiteral("sysCode"));
    // Password and code go out as digests, the invitation text goes out twice as zctjr and
    // invitationCode, and registerProtocol is the agreement's proId.
    EXPECT_EQ(sent, (QJsonObject{{QStringLiteral("phone"), QStringLiteral("13900139000")},
                                 {QStringLiteral("user"), kNewId},
                                 {QStringLiteral("password"), kDigestOfAbc123},
                                 {QStringLiteral("verifyCode"), kDigestOf123456},
                                 {QStringLiteral("userType"), QStringLiteral("1")},
                                 {QStringLiteral("idCard"), kNewId},
                                 {QStringLiteral("name"), QStringLiteral("李四")},
                                 {QStringLiteral("fromProduct"), QStringLiteral("1")},
                                 {QStringLiteral("registerProtocol"), QStringLiteral("7")},
                                 {QStringLiteral("zctjr"), QStringLiteral("INV9")},
                                 {QStringLiteral("invitationCode"), QStringLiteral("INV9")},
                                 {QStringLiteral("consentCode"), QStringLiteral("C-1")},
                                 {QStringLiteral("consentVersion"), QStringLiteral("2.0")}}));
    const QJsonObject signIn = http.last(QStringLiteral("100301")).args();
    EXPECT_EQ(signIn.value(QStringLiteral("user")).toString(), kNewId);
    // The sign-in reuses the new ID and the same password digest.
    EXPECT_EQ(signIn.value(QStringLiteral("password")).toString(), kDigestOfAbc123);
    ASSERT_TRUE(waitUntil([this] { return home->calls.contains(QStringLiteral("loginComplete")); }));
    flushDeletes();
    // The register screen is deleted once sign-in completes.
    EXPECT_TRUE(screen.isNull());
}

// Worked limits: the ID keeps 18 of 19 typed characters, the phone 11 digits of a 15-digit paste,
// the name 20 of 25 and the password 12 of 14.
TEST_F(NewRegisterTest, FieldsAreCutToTheirLimitsWhenTypedOrPasted)
{
    ASSERT_TRUE(openRegister());
    typeInto(screen, "cell0", QString(19, u'1'));
    EXPECT_EQ(field(screen, "cell0")->text(), QString(18, u'1'));
    QApplication::clipboard()->setText(QStringLiteral("139001390001234"));
    field(screen, "cell4")->setFocus();
    field(screen, "cell4")->paste();
    EXPECT_EQ(field(screen, "cell4")->text(), QStringLiteral("13900139000"));
    typeInto(screen, "cell1", QString(25, u'名'));
    EXPECT_EQ(field(screen, "cell1")->text(), QString(20, u'名'));
    typeInto(screen, "cell2", QStringLiteral("abcdefghijklmn"));
    EXPECT_EQ(field(screen, "cell2")->text(), QStringLiteral("abcdefghijkl"));
}

// Only the exact string "1" hides the invitation row; the empty string, "0" and "2" all show it.
TEST(NewRegisterRules, InvitationRowIsHiddenOnlyByOne)
{
    EXPECT_FALSE(NewRegisterViewController::invitationShown(QStringLiteral("1")));
    EXPECT_TRUE(NewRegisterViewController::invitationShown(QString()));
    EXPECT_TRUE(NewRegisterViewController::invitationShown(QStringLiteral("0")));
    EXPECT_TRUE(NewRegisterViewController::invitationShown(QStringLiteral("2")));
}

/*
 * Checks, for each of four account screens with a get-code button, that once a code has been
 * requested the button refuses every click and key sent through the window until its countdown
 * ends, and then sends again. open() stores a signed-in user, registers models and screens, builds
 * the named screen with the fields it needs filled and its code request scripted, and returns the
 * button. The test taps the button once, then moves the Clock to the start, to second 1 and to the
 * last refusing second, pressing every way each time, and finally moves one more second. Each case
 * gives its funcode, how long the refusal lasts and whether the button is disabled meanwhile
 * rather than merely ignoring presses.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/AddCardViewController.h"
#include "accounts/models/AccountsModels.h"
#include "accounts/NewLoginViewController.h"
#include "accounts/PhoneBindViewController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/NavigationController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum class CodeScreen { PhoneBinding, SignUp, ForgottenPassword, AddCard };

struct CodeButtonCase
{
    const char *name;
    CodeScreen screen;
    const char *funcode; // sent once per press of the button
    int refusingSeconds; // how long after the code was sent the button refuses input
    // When this is false, the button stays enabled during the countdown and must ignore presses by
    // itself.
    bool disabledWhileCounting;
};

class CodeButtonInputTest : public AccountsScreenTest, public ::testing::WithParamInterface<CodeButtonCase>
{
protected:
    // Opens the screen with its fields filled and the code answers scripted; gives its get-code button.
    QPushButton *open(CodeScreen kind)
    {
        // The same user and phone are stored for every screen before it is built.
        UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                                   {QStringLiteral("userPhone"), QStringLiteral("13800138000")}});
        AccountsModels::registerAll();
        AccountScreens::registerAll();
        switch (kind) {
        case CodeScreen::PhoneBinding: {
            auto *screen = new PhoneBindViewController;
            home->presentViewController(new NavigationController(screen), false);
            flush();
            typeInto(screen, "txtUserPhone", QStringLiteral("13900139000"));
            http.answerData(QStringLiteral("100220"), QJsonValue());
            return button(screen, "btnVerifyCode");
        }
        case CodeScreen::SignUp: {
            // These answers are in place before the login screen appears, whichever of them its
            // sign-up path requests.
            http.answerData(QStringLiteral("10021901"),
                            QJsonObject{{QStringLiteral("isControl"), QStringLiteral("1")}});
            http.answerData(QStringLiteral("10020101"),
                            QJsonObject{{QStringLiteral("registerFlag"), QStringLiteral("1")}});
            http.answerData(QStringLiteral("100202"), QJsonValue());
            NewLoginViewController *login = presentLogin(home.data());
            QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("signUpButton")), Qt::LeftButton);
            flush();
            // The screen the sign-up button opened is the one now on top of the presented stack.
            ViewController *screen = presentedStack()->topViewController();
            typeInto(screen, "cell0", QStringLiteral("110101199505052345"));
            typeInto(screen, "cell4", QStringLiteral("13900139000"));
            return button(screen, "GetVerifitionBtn");
        }
        case CodeScreen::ForgottenPassword: {
            http.answerData(QStringLiteral("10021301"), QJsonValue());
            NewLoginViewController *login = presentLogin(home.data());
            QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("lostPswButton")), Qt::LeftButton);
            flush();
            ViewController *screen = presentedStack()->topViewController();
            typeInto(screen, "idNumberTextField", QStringLiteral("110101199505052345"));
            typeInto(screen, "phoneNumberTextField", QStringLiteral("13900139000"));
            return button(screen, "getVerificationButton");
        }
        case CodeScreen::AddCard: {
            auto *screen = new AddCardViewController;
            home->presentViewController(new NavigationController(screen), false);
            flush();
            // The card type is chosen before the number is typed and before the code request is
            // scripted.
            screen->updateCardType(QStringLiteral("1"), QStringLiteral("诊疗卡"), QStringLiteral("示例医院"),
                                   QStringLiteral("1001"));
            ScreenHarness::type(screen->textFieldCardNumber(), QStringLiteral("A1"));
            http.answerData(QStringLiteral("100223"), QJsonValue());
            return screen->btnVerifyCode();
        }
        }
        // No listed value reaches this, and the test asserts the button is non-null.
        return nullptr;
    }

    // Every way a user presses a button, each through the window.
    void pressEveryWay(QPushButton *code)
    {
        tapInWindow(code);
        code->setFocus(); // as a click or Tab gives it; a disabled button takes none
        // Keys are tried only if the button actually took focus. A disabled button gets the tap
        // but no keys.
        if (code->window()->focusWidget() == code) {
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
                pressKeyThroughWindow(code, key);
        }
        // Queued handlers run before the caller counts requests.
        flush();
    }
};

} // namespace

TEST_P(CodeButtonInputTest, TheCountDownRefusesClicksAndKeysUntilItEnds)
{
    const CodeButtonCase &c = GetParam();
    QPushButton *code = open(c.screen);
    ASSERT_NE(code, nullptr);
    const QString funcode = QString::fromLatin1(c.funcode);

    // The first tap must send exactly one request. The loop below then checks that nothing adds to
    // it.
    tapInWindow(code);
    ASSERT_TRUE(waitForRequest(funcode));
    flush();
    ASSERT_EQ(http.count(funcode), 1);

    for (int second : {0, 1, c.refusingSeconds - 1}) {
        // Worked for 61: the clock moves 0, then 1000 ms, then 59000 ms, so the presses fall at 0,
        // 1 and 60 seconds. For 59 the last step is 57000 ms, which puts the last press at 58
        // seconds.
        Clock::advanceMSecs(second == 0 ? 0 : 1000 * (second == 1 ? 1 : c.refusingSeconds - 2));
        pressEveryWay(code);
        EXPECT_EQ(http.count(funcode), 1) << "pressed at " << second << " s";
        EXPECT_EQ(code->isEnabled(), !c.disabledWhileCounting) << "at " << second << " s";
    }

    // At the end it takes the keyboard again: the refusals above were real.
    Clock::advanceMSecs(1000);
    // One more second reaches 61 or 59 seconds, so the countdown is over and the button is enabled
    // again.
    flush();
    EXPECT_TRUE(code->isEnabled());
    code->setFocus();
    ASSERT_EQ(code->window()->focusWidget(), code);
    pressKeyThroughWindow(code, Qt::Key_Space);
    // The second request proves that the earlier refusals were not caused by a broken key path.
    EXPECT_TRUE(waitForRequest(funcode, 2));
}

INSTANTIATE_TEST_SUITE_P(
    EveryCodeButton, CodeButtonInputTest,
    ::testing::Values(CodeButtonCase{"phoneBinding", CodeScreen::PhoneBinding, "100220", 61, true},
                      CodeButtonCase{"signUp", CodeScreen::SignUp, "100202", 59, false},
                      CodeButtonCase{"forgottenPassword", CodeScreen::ForgottenPassword, "10021301", 59, false},
                      CodeButtonCase{"addCard", CodeScreen::AddCard, "100223", 61, true}),
    [](const ::testing::TestParamInfo<CodeButtonCase> &info) { return std::string(info.param.name); });

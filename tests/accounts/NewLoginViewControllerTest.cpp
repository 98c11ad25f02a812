/*
 * Tests the sign-in screen. The cases cover the three-request sign-in sequence and what it stores,
 * refusals before any request, and how a failing step or an answer of the wrong shape stops the
 * sequence with one toast. They also cover the consent screen chosen by the sign-in answer, the
 * remembered user names with their drop-down list, and the sign-in gate. The fixture presents the
 * form over the home screen, and the calls that screen records as delegate show whether the
 * sign-in completed. Answers are scripted on the HTTP fake before the tap. The requests go 100301,
 * 100203, 100228, each only after the one before succeeded, and the psnId from the first answer is
 * stored before the second request is sent.
 */
#include "AccountsScreenTest.h"

#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "common/SignInGate.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/UserSettings.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableCellDelegate.h"
#include "platform/ui/TableView.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Everything Qt or the app writes to the log while it is installed.
class LogCapture
{
public:
    LogCapture()
    {
        // Cleared on construction so that one capture never sees lines from an earlier one.
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QString all() const { return s_lines.join(u'\n'); }

private:
    // Type and context are dropped and nothing is passed on to the previous handler, so messages
    // are only collected while the capture is installed.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Reads the remembered names in stored order; each element goes through toString, so an element
// that is not a string becomes an empty entry.
QStringList storedNames()
{
    QStringList names;
    for (const QJsonValue &v : UserDefaultsUtils::valueWithKey(QStringLiteral("storedUserNameArray")).toArray())
        names << v.toString();
    return names;
}

// Fixture for the sign-in form. signIn clears both fields before typing, so repeated sign-ins in
// one test start from empty fields.
class NewLoginTest : public AccountsScreenTest
{
protected:
    NewLoginViewController *openLogin(bool withDelegate = true)
    {
        // Without a delegate the form is presented with none, so no delegate call can be recorded.
        login = presentLogin(withDelegate ? home.data() : nullptr);
        return login;
    }
    template <typename T = QPushButton>
    T *button(const char *name) const
    {
        return login->findChild<T *>(QLatin1String(name));
    }
    void signIn(const QString &user, const QString &password)
    {
        field(login, "userNameTextField")->clear();
        QTest::keyClicks(field(login, "userNameTextField"), user);
        field(login, "pwdTextField")->clear();
        QTest::keyClicks(field(login, "pwdTextField"), password);
        QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    }
    // Also false once the form has been deleted, so a wait for !busy ends when the form closes.
    bool busy() const { return login && ScreenHarness::busy(login); }

    QPointer<NewLoginViewController> login;
};

QJsonObject signInRefusal()
{
    return QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("密码错误")}};
}

// script answers the fake up to the failing step; sent lists the request codes expected,
// storedPsnId is the psnId left in storage (empty when none), and toast is the single message
// expected.
struct NewLoginFailedStep
{
    const char *name;
    std::function<void(FakeHttpClient &)> script;
    QStringList sent;
    QString storedPsnId;
    QString toast;
};

class NewLoginFailedStepTest : public NewLoginTest, public ::testing::WithParamInterface<NewLoginFailedStep>
{
};

// answer goes to answerSignIn, and its ifUpdateVersion field decides whether the consent screen is
// due.
struct NewLoginConsent
{
    const char *name;
    QJsonValue answer;
    bool consentDue;
};

class NewLoginConsentTest : public NewLoginTest, public ::testing::WithParamInterface<NewLoginConsent>
{
};

// pushClientId is stored before the sign-in; expectedClientId is what the 100301 request must
// carry, an empty string when the stored value is undefined.
struct NewLoginSignIn
{
    const char *name;
    QJsonValue pushClientId;
    QString expectedClientId;
};

class NewLoginSignInTest : public NewLoginTest, public ::testing::WithParamInterface<NewLoginSignIn>
{
};

struct NewLoginEmptyField
{
    QString user, password, toast;
};

class NewLoginEmptyFieldTest : public NewLoginTest, public ::testing::WithParamInterface<NewLoginEmptyField>
{
};

TEST_P(NewLoginSignInTest, SendsTheDigestAndStoresTheIdentity)
{
    const NewLoginSignIn &c = GetParam();
    SCOPED_TRACE(c.name);
    // Saved before the form opens so the sign-in request can pick it up.
    UserDefaultsUtils::saveValue(c.pushClientId, QStringLiteral("pushClientId"));
    answerSignIn(QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("1")}});
    openLogin();
    EXPECT_EQ(field(login, "pwdTextField")->echoMode(), QLineEdit::Password);

    // Installed just before the tap so it covers the whole sequence up to the last request.
    LogCapture log;
    signIn(QStringLiteral("zhangsan"), QStringLiteral("123456"));
    // The indicator starts at the tap, before any answer.
    EXPECT_TRUE(busy());
    ASSERT_TRUE(waitForRequest(QStringLiteral("100228")));
    // Both the plain password and its digest are checked, since the digest is what gets sent.
    for (const QString &secret : {QStringLiteral("123456"), kDigestOf123456})
        EXPECT_FALSE(log.all().contains(secret)) << "the password never reaches the log";
    // 100301 carries the user, the password digest, the stored client id and fixed sysCode,
    // userType and source values.
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("100301")).args()),
              QJsonValue(QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                                     {QStringLiteral("user"), QStringLiteral("zhangsan")},
                                     {QStringLiteral("password"), kDigestOf123456},
                                     {QStringLiteral("clientId"), c.expectedClientId},
                                     {QStringLiteral("userType"), QStringLiteral("1")},
                                     {QStringLiteral("source"), QStringLiteral("1")}}));
    // The next two requests carry only the psnId from the first answer and the same sysCode.
    const QJsonValue withPerson(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")},
                                            {QStringLiteral("sysCode"), QStringLiteral("5830264")}});
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("100203")).args()), withPerson);
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("100228")).args()), withPerson);
    EXPECT_EQ(http.funcodes(), (QStringList{"100301", "100203", "100228"}));

    // The identity fields stored here come from the answers that answerSignIn scripts.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("psnId")), QStringLiteral("P1001"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("UserRealName")), QStringLiteral("张三"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("idCard")), QStringLiteral("110101199003071234"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("userPhone")), QStringLiteral("13800138000"));
    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("zhangsan")});
    // After success the presented stack closes completely.
    ASSERT_TRUE(waitUntil([&] { return presentedStack() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(
    PushClientIds, NewLoginSignInTest,
    ::testing::Values(NewLoginSignIn{"with a push client id", QStringLiteral("cid-77"), QStringLiteral("cid-77")},
                      NewLoginSignIn{"without one", QJsonValue(QJsonValue::Undefined), QString("")}));

TEST_P(NewLoginEmptyFieldTest, IsRefusedWithoutARequest)
{
    const NewLoginEmptyField &c = GetParam();
    openLogin();
    signIn(c.user, c.password);
    // The toast is checked before the flush, so the refusal appears during the tap itself; busy
    // stays false because no request started.
    EXPECT_EQ(toasts(), QStringList{c.toast});
    EXPECT_FALSE(busy());
    flush();
    EXPECT_TRUE(http.requests().isEmpty());
}

// With both fields empty the user-name message is shown, so the user name is checked first.
INSTANTIATE_TEST_SUITE_P(InOrder, NewLoginEmptyFieldTest,
                         ::testing::Values(NewLoginEmptyField{"", "123456", "请输入用户名"},
                                           NewLoginEmptyField{"zhangsan", "", "请输入密码"},
                                           NewLoginEmptyField{"", "", "请输入用户名"}));

TEST_P(NewLoginFailedStepTest, StopsTheSequenceAndTellsTheUser)
{
    const NewLoginFailedStep &c = GetParam();
    SCOPED_TRACE(c.name);
    c.script(http);
    openLogin();
    signIn(QStringLiteral("zhangsan"), QStringLiteral("123456"));
    // The indicator ending marks the end of the sequence in every case.
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    flush(); // nothing further may follow
    EXPECT_EQ(http.funcodes(), c.sent);
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("psnId")), c.storedPsnId);
    EXPECT_EQ(toasts(), QStringList{c.toast});
    EXPECT_EQ(presented<NewLoginViewController>(), login.data()) << "the sign-in form stays";
    // The home screen, as delegate, receives no call after any failing step.
    EXPECT_TRUE(home->calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NewLoginFailedStepTest,
    ::testing::Values(
        NewLoginFailedStep{"100301 refused",
                           [](FakeHttpClient &h) { h.answer(QStringLiteral("100301"), signInRefusal()); },
                           {"100301"},
                           QString(),
                           QStringLiteral("密码错误")},
        NewLoginFailedStep{"100301 success without a person id",
                           [](FakeHttpClient &h) {
                               // A code of 0 without a psnId still fails, and the server's
                               // messageOut becomes the toast.
                               h.answer(QStringLiteral("100301"),
                                        QJsonObject{{QStringLiteral("code"), 0},
                                                    {QStringLiteral("data"), QJsonObject{}},
                                                    {QStringLiteral("messageOut"), QStringLiteral("账号未激活")}});
                           },
                           {"100301"},
                           QString(),
                           QStringLiteral("账号未激活")},
        NewLoginFailedStep{
            "100301 success with an empty person id and no message",
            [](FakeHttpClient &h) {
                // An empty psnId with no messageOut falls back to the screen's own failure text.
                h.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), QString("")}});
            },
            {"100301"},
            QString(),
            QStringLiteral("登录失败，请稍后重试")},
        NewLoginFailedStep{"100203 refused after the person id was stored",
                           [](FakeHttpClient &h) {
                               // The psnId arrives as the number 2002 and is stored as the string
                               // 2002, which survives the later refusal.
                               h.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), 2002}});
                               h.answer(QStringLiteral("100203"),
                                        QJsonObject{{QStringLiteral("code"), 1},
                                                    {QStringLiteral("messageOut"), QStringLiteral("用户不存在")}});
                           },
                           {"100301", "100203"},
                           QStringLiteral("2002"),
                           QStringLiteral("用户不存在")},
        NewLoginFailedStep{
            "100228 refused",
            [](FakeHttpClient &h) {
                // The psnId stays stored when the last step is refused.
                h.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}});
                h.answerData(QStringLiteral("100203"), QJsonObject{{QStringLiteral("name"), QStringLiteral("张三")}});
                h.answer(QStringLiteral("100228"),
                         QJsonObject{{QStringLiteral("code"), 1},
                                     {QStringLiteral("messageOut"), QStringLiteral("服务繁忙")}});
            },
            {"100301", "100203", "100228"},
            QStringLiteral("P1001"),
            QStringLiteral("服务繁忙")},
        // An answer of another kind than asked for is not believed.
        NewLoginFailedStep{"100301 answer that is no object",
                           [](FakeHttpClient &h) {
                               // The array wraps an object with a valid psnId, yet nothing is
                               // stored.
                               h.answerData(
                                   QStringLiteral("100301"),
                                   QJsonArray{QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}}});
                           },
                           {"100301"},
                           QString(),
                           QStringLiteral("加载失败，请稍后重试")},
        NewLoginFailedStep{
            "100203 answer that is no object",
            [](FakeHttpClient &h) {
                h.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}});
                // A bare string for 100203 fails after the psnId from 100301 was already stored.
                h.answerData(QStringLiteral("100203"), QStringLiteral("张三"));
            },
            {"100301", "100203"},
            QStringLiteral("P1001"),
            QStringLiteral("加载失败，请稍后重试")},
        NewLoginFailedStep{
            "100228 answer that is no object",
            [](FakeHttpClient &h) {
                h.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}});
                h.answerData(QStringLiteral("100203"), QJsonObject{{QStringLiteral("name"), QStringLiteral("张三")}});
                // An array for 100228 fails with the same load message as the earlier steps.
                h.answerData(QStringLiteral("100228"), QJsonArray{QStringLiteral("1")});
            },
            {"100301", "100203", "100228"},
            QStringLiteral("P1001"),
            QStringLiteral("加载失败，请稍后重试")}));

// The stored token's connTime lies exactly its timeout of 7200 seconds in the past (now minus 7200
// × 1000 ms). The form then renews the token first through 100102, so that failing request is the
// only one sent; with a valid token, only 100301 is sent.
TEST_F(NewLoginTest, WithoutTheServiceTheTapSaysSoAlsoWhenTheTokenMustBeRenewedFirst)
{
    struct Case
    {
        const char *name;
        bool tokenExpired;
    };
    for (const Case c : {Case{"token valid", false}, Case{"token renewed first", true}}) {
        SCOPED_TRACE(c.name);
        // Script and recorded requests are reset so each iteration starts clean.
        http.clearScript();
        http.clearRequests();
        if (c.tokenExpired)
            UserDefaultsUtils::saveValue(
                QJsonObject{{QStringLiteral("token"), QStringLiteral("OLD")},
                            {QStringLiteral("connTime"), double(Clock::nowMSecs() - 7200 * 1000)},
                            {QStringLiteral("timeout"), 7200}},
                QStringLiteral("token"));
        // Both requests fail, so either path stops at its first request.
        http.fail(QStringLiteral("100102"));
        http.fail(QStringLiteral("100301"));
        openLogin();
        flush();
        type(field(login, "userNameTextField"), QStringLiteral("zhangsan"));
        type(field(login, "pwdTextField"), QStringLiteral("123456"));
        tapInWindow(button("loginButton"));
        EXPECT_TRUE(waitUntil([&] { return !busy(); }));
        EXPECT_EQ(toasts(), QStringList{QStringLiteral("无法连接到服务器")});
        EXPECT_EQ(http.funcodes(), QStringList{QLatin1String(c.tokenExpired ? "100102" : "100301")});
        // Dismissed so the next iteration presents a fresh form.
        login->dismissViewControllerAnimated(false);
        flush();
    }
}

TEST_F(NewLoginTest, ATransportErrorEndsTheIndicator)
{
    http.fail(QStringLiteral("100301"));
    openLogin();
    signIn(QStringLiteral("zhangsan"), QStringLiteral("123456"));
    EXPECT_TRUE(busy());
    EXPECT_TRUE(waitUntil([&] { return !busy(); }));
    // A transport failure leaves no psnId in the settings.
    EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("psnId")));
}

TEST_P(NewLoginConsentTest, StatusDecidesBetweenClosingAndTheConsentScreen)
{
    const NewLoginConsent &c = GetParam();
    SCOPED_TRACE(c.name);
    answerSignIn(c.answer);
    // The consent request (10021901) is answered with an empty object in case the consent screen
    // asks for it.
    http.answerData(QStringLiteral("10021901"), QJsonObject{});
    openLogin();
    signIn(QStringLiteral("zhangsan"), QStringLiteral("123456"));
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    if (c.consentDue) {
        EXPECT_TRUE(home->calls.isEmpty());
        auto *loginStack = presentedStack();
        ASSERT_NE(loginStack, nullptr);
        // The consent screen is the root of a navigation stack presented over the sign-in stack,
        // with the form as its delegate.
        auto *consentStack = qobject_cast<NavigationController *>(loginStack->presentedViewController());
        ASSERT_NE(consentStack, nullptr);
        auto *consent = qobject_cast<NewProtocolViewController *>(consentStack->viewControllers().value(0));
        ASSERT_NE(consent, nullptr);
        EXPECT_EQ(consent->delegate(), login.data());
    } else {
        // When consent is not due, the delegate gets exactly one loginComplete while the form is
        // still presented, and the form then closes.
        EXPECT_EQ(home->calls, QStringList{QStringLiteral("loginComplete")});
        EXPECT_EQ(home->presentingAtCall, QList<bool>{true}) << "told before the sign-in closes";
        EXPECT_EQ(presentedStack(), nullptr);
    }
}

// Among these answers, the string 1 and the number 2 skip consent; the string 0, a missing field
// or no data at all require it.
INSTANTIATE_TEST_SUITE_P(
    Answers, NewLoginConsentTest,
    ::testing::Values(
        NewLoginConsent{"\"1\"", QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("1")}}, false},
        NewLoginConsent{"2 as a number", QJsonObject{{QStringLiteral("ifUpdateVersion"), 2}}, false},
        NewLoginConsent{"\"0\"", QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("0")}}, true},
        NewLoginConsent{"missing", QJsonObject{}, true},
        NewLoginConsent{"no data at all", QJsonValue(QJsonValue::Undefined), true}));

TEST_F(NewLoginTest, AgreeingClosesThenTellsTheDelegateAndRefusingSignsOut)
{
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "agree" : "refuse");
        home->calls.clear();
        home->presentingAtCall.clear();
        http.clearScript();
        // Removed so each iteration starts with only the name it signs in with.
        UserDefaultsUtils::removeValueWithKey(QStringLiteral("storedUserNameArray"));
        answerSignIn(QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("0")}});
        http.answerData(QStringLiteral("10021901"),
                        QJsonObject{{QStringLiteral("title"), QStringLiteral("用户协议")},
                                    {QStringLiteral("protocol"), QStringLiteral("not an address")},
                                    {QStringLiteral("consentCode"), QStringLiteral("C1")},
                                    {QStringLiteral("consentVersion"), QStringLiteral("3")},
                                    {QStringLiteral("appName"), QStringLiteral("掌上医院")}});
        http.answerData(QStringLiteral("100229"), QJsonValue(QJsonValue::Undefined));
        openLogin();
        signIn(QStringLiteral("lisi"), QStringLiteral("123456"));
        ASSERT_TRUE(waitUntil([&] { return presentedStack() && presentedStack()->presentedViewController(); }));
        auto *consentStack = qobject_cast<NavigationController *>(presentedStack()->presentedViewController());
        auto *consent = qobject_cast<NewProtocolViewController *>(consentStack->viewControllers().value(0));
        ASSERT_NE(consent, nullptr);
        // Waits until the consent content has arrived (appName set), so the buttons act on a
        // loaded screen.
        ASSERT_TRUE(waitUntil([&] { return !consent->appNameStr().isEmpty(); }));

        if (agree) {
            // The hook runs at the moment of the delegate call, so it sees the state at that
            // moment, not after it.
            home->onCall = [&] {
                EXPECT_EQ(home->presentedViewController(), nullptr) << "the sign-in is closed first";
            };
            QTest::mouseClick(consent->findChild<QPushButton *>(QStringLiteral("agreeButton")), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return !home->calls.isEmpty(); }));
            EXPECT_EQ(home->calls, QStringList{QStringLiteral("loginComplete")});
            EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("psnId")), QStringLiteral("P1001"));
        } else {
            // Refusing signs out: the psnId and real name are removed, while the remembered name,
            // the field text and the form stay.
            QTest::mouseClick(consent->findChild<QPushButton *>(QStringLiteral("disagreeButton")), Qt::LeftButton);
            EXPECT_TRUE(home->calls.isEmpty());
            EXPECT_EQ(presented<NewLoginViewController>(), login.data()) << "the sign-in form stays open";
            EXPECT_EQ(presentedStack()->presentedViewController(), nullptr);
            EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("psnId")));
            EXPECT_FALSE(UserSettings::standard().contains(QStringLiteral("UserRealName")));
            EXPECT_EQ(storedNames(), QStringList{QStringLiteral("lisi")}) << "the name just remembered stays";
            EXPECT_EQ(field(login, "userNameTextField")->text(), QStringLiteral("lisi"));
            // Closed from the home screen so the next iteration starts with nothing presented.
            home->dismissViewControllerAnimated(false);
        }
        // The hook captures by reference, so it is cleared before the loop's locals go out of
        // scope.
        home->onCall = {};
        flushDeletes();
    }
}

// rememberUserName puts the name first, removes every entry equal to it, and keeps at most five.
// Matching is exact, so A and "a " are new names. {x, a, x} plus x gives {x, a}, and seven entries
// plus h give h followed by the first four.
TEST(RememberedUserNames, NewestFirstAtMostFiveNoDuplicates)
{
    struct Case
    {
        QStringList before;
        QString name;
        QStringList after;
    };
    const Case cases[] = {
        {{}, "a", {"a"}},
        {{"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d"}},
        {{"a", "b", "c", "d", "e"}, "c", {"c", "a", "b", "d", "e"}},
        {{"a", "b"}, "b", {"b", "a"}},
        {{"a", "b"}, "A", {"A", "a", "b"}},
        {{"a", "b"}, "a ", {"a ", "a", "b"}},
        {{"x", "a", "x"}, "x", {"x", "a"}},
        {{"a", "b", "c", "d", "e", "f", "g"}, "h", {"h", "a", "b", "c", "d"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NewLoginViewController::rememberUserName(c.before, c.name), c.after) << c.name.toStdString();
}

TEST_F(NewLoginTest, SigningInAsASixthUserDropsTheOldestName)
{
    // Five stored names; a sixth sign-in puts u6 first and drops u5, the last one.
    UserDefaultsUtils::saveValue(QJsonArray{"u1", "u2", "u3", "u4", "u5"}, QStringLiteral("storedUserNameArray"));
    answerSignIn(QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("1")}});
    openLogin(false);
    // The first stored entry is filled in when the form opens.
    EXPECT_EQ(field(login, "userNameTextField")->text(), QStringLiteral("u1")) << "the newest name is filled in";
    signIn(QStringLiteral("u6"), QStringLiteral("123456"));
    ASSERT_TRUE(waitUntil([&] { return presentedStack() == nullptr; }));
    EXPECT_EQ(storedNames(), (QStringList{"u6", "u1", "u2", "u3", "u4"}));
}

TEST_F(NewLoginTest, DropDownListOfRememberedNames)
{
    UserDefaultsUtils::saveValue(QJsonArray{"u1", "u2", "u3"}, QStringLiteral("storedUserNameArray"));
    openLogin();
    TableView *list = login->storeUserNameTableView();
    QWidget *rows = list->listView()->viewport();
    auto *arrow = button<QToolButton>("dropDownButton");
    auto *box = login->findChild<QWidget *>(QStringLiteral("viewContainTxtField"));
    // The list is closed by giving it a height of zero.
    EXPECT_EQ(list->height(), 0);

    QTest::mouseClick(arrow, Qt::LeftButton);
    // Three names open it at 120 pixels; after one deletion it is 80, i.e. 40 per row in these
    // cases.
    EXPECT_EQ(list->height(), 120);
    EXPECT_EQ(login->dropDownImageName(), QStringLiteral("LoginDropup"));
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(1).data().toString(), QStringLiteral("u2"));
    // The list hangs under the user-name box and pushes the buttons down instead of covering them.
    QApplication::processEvents();
    // The list sits exactly 82 pixels below the top of the user-name box, and the sign-in button
    // starts at or below its bottom edge.
    EXPECT_EQ(list->y(), box->y() + 82);
    EXPECT_GE(button<QPushButton>("loginButton")->y(), list->y() + list->height());

    // Choosing a name fills the field and closes the list; the arrow keeps its picture.
    field(login, "pwdTextField")->setText(QStringLiteral("kept"));
    // A click inside rowRect(0, 2) picks u3, the third name.
    QTest::mouseClick(rows, Qt::LeftButton, {}, list->rowRect(0, 2).center());
    EXPECT_EQ(field(login, "userNameTextField")->text(), QStringLiteral("u3"));
    EXPECT_EQ(field(login, "pwdTextField")->text(), QStringLiteral("kept"));
    EXPECT_EQ(list->height(), 0);
    EXPECT_EQ(login->dropDownImageName(), QStringLiteral("LoginDropup"));

    // The arrow reads the list's height: closed, so it opens again.
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(list->height(), 120);

    // Deleting rows: the stored list follows, the field keeps its text.
    QTest::mouseClick(rows, Qt::LeftButton, {}, TableCellDelegate::accessoryRect(list->rowRect(0, 2)).center());
    EXPECT_EQ(storedNames(), (QStringList{"u1", "u2"}));
    EXPECT_EQ(list->height(), 80);
    EXPECT_EQ(field(login, "userNameTextField")->text(), QStringLiteral("u3"));
    // Two more deletions at the first row empty the list.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(rows, Qt::LeftButton, {}, TableCellDelegate::accessoryRect(list->rowRect(0, 0)).center());
    EXPECT_TRUE(storedNames().isEmpty());
    // The key stays, holding an empty list, rather than being removed.
    EXPECT_TRUE(UserSettings::standard().contains(QStringLiteral("storedUserNameArray")));
    EXPECT_EQ(list->height(), 0);
    EXPECT_EQ(login->dropDownImageName(), QStringLiteral("LoginDropup"));
}

TEST_F(NewLoginTest, NobodyRememberedStartsEmptyAndStoresAnEmptyList)
{
    openLogin();
    EXPECT_TRUE(field(login, "userNameTextField")->text().isEmpty());
    // Opening the form with nothing remembered writes an empty array under the key.
    EXPECT_EQ(UserDefaultsUtils::valueWithKey(QStringLiteral("storedUserNameArray")), QJsonValue(QJsonArray{}));
    // With no names, the arrow leaves the list closed.
    QTest::mouseClick(button<QToolButton>("dropDownButton"), Qt::LeftButton);
    EXPECT_EQ(login->storeUserNameTableView()->height(), 0);
    EXPECT_EQ(login->dropDownImageName(), QStringLiteral("LoginDropup"));
}

TEST_F(NewLoginTest, ReturnKeyMovesToThePasswordAndNeverSignsIn)
{
    openLogin();
    // The window must be active for keyboard focus to move between the fields.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field(login, "userNameTextField")->setFocus();
    QTest::keyClicks(field(login, "userNameTextField"), QStringLiteral("zhangsan"));
    QTest::keyClick(field(login, "userNameTextField"), Qt::Key_Return);
    EXPECT_TRUE(field(login, "pwdTextField")->hasFocus());
    QTest::keyClicks(field(login, "pwdTextField"), QStringLiteral("123456"));
    QTest::keyClick(field(login, "pwdTextField"), Qt::Key_Return);
    // Return in the password field only drops focus, and no request follows.
    EXPECT_FALSE(field(login, "pwdTextField")->hasFocus());
    flush(); // nothing further may follow
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(NewLoginTest, SignInOnDemandAndCancelling)
{
    openLogin();
    auto *stack = presentedStack();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->viewControllers(), QList<ViewController *>{login.data()});
    // The form is the only screen of its stack, the stack hides its navigation bar, and the home
    // screen is the delegate.
    EXPECT_TRUE(stack->isNavigationBarHidden());
    EXPECT_EQ(login->delegate(), home.data());
    // Cancelling closes the stack without any delegate call.
    QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(presentedStack(), nullptr);
    EXPECT_TRUE(home->calls.isEmpty());
}

TEST_F(NewLoginTest, RequireSignInPresentsTheFormOnlyWithoutAPersonId)
{
    struct Case
    {
        QJsonValue psnId;
        bool signedIn;
    };
    // A non-empty psnId counts as signed in; an empty string and an undefined value both present
    // the form with the caller as delegate.
    for (const Case &c :
         {Case{QStringLiteral("P1"), true}, Case{QString(""), false}, Case{QJsonValue(QJsonValue::Undefined), false}}) {
        UserDefaultsUtils::saveValue(c.psnId, QStringLiteral("psnId"));
        EXPECT_EQ(SignInGate::requireSignIn(home, home), c.signedIn);
        auto *shown = presented<NewLoginViewController>();
        EXPECT_EQ(shown != nullptr, !c.signedIn);
        if (shown) {
            EXPECT_EQ(shown->delegate(), home.data());
            // Dismissed so the next case starts with nothing presented.
            home->dismissViewControllerAnimated(false);
        }
    }
}

TEST_F(NewLoginTest, ADelegateThatIsGoneIsNotCalled)
{
    auto *other = new AskingScreen;
    answerSignIn(QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("1")}});
    login = presentLogin(other);
    // Deleting the delegate leaves the form with a null delegate; the sign-in still completes and
    // closes.
    delete other;
    EXPECT_EQ(login->delegate(), nullptr);
    signIn(QStringLiteral("zhangsan"), QStringLiteral("123456"));
    EXPECT_TRUE(waitUntil([&] { return presentedStack() == nullptr; }));
}

TEST_F(NewLoginTest, SignUpSignsInWithTheNewUser)
{
    answerSignIn(QJsonObject{{QStringLiteral("ifUpdateVersion"), QStringLiteral("1")}});
    openLogin();
    // Signs in with the given credentials without typing; the request carries the user and the
    // password digest, and the delegate gets loginComplete.
    login->loginAfterRegisterWithUser(QStringLiteral("newuser"), QStringLiteral("123456"));
    ASSERT_TRUE(waitForRequest(QStringLiteral("100301")));
    EXPECT_EQ(http.last(QStringLiteral("100301")).args().value(QStringLiteral("user")).toString(),
              QStringLiteral("newuser"));
    EXPECT_EQ(http.last(QStringLiteral("100301")).args().value(QStringLiteral("password")).toString(), kDigestOf123456);
    EXPECT_TRUE(waitUntil([&] { return home->calls == QStringList{QStringLiteral("loginComplete")}; }));
}

} // namespace

/*
 * Tests what the app does when it comes back to the foreground: it renews the token with a 100102
 * request and, once that succeeds, sends one 100104 update check whose answer may raise an update
 * offer. Each test scripts the fake http layer through AppTest's helpers and drives the lifecycle
 * state by hand. It then waits for the requests to appear and checks their order and arguments,
 * the stored token record, the alerts shown and the links opened. Offers are built by offer(),
 * which can leave the update and forceUpdate fields out, so the cases cover text, number and
 * absent values.
 */
#include "AppTestFixture.h"

#include "platform/foundation/AppLifecycle.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/AlertView.h"
#include "service/HandlerBusiness.h"
#include "service/TokenRecord.h"

#include <QJsonArray>

namespace {

// Going hidden and then active is what counts as a return from the background; the
// Inactive-to-Active step at the end of the first test is expected to send nothing.
void returnFromBackground()
{
    AppLifecycle &lifecycle = AppLifecycle::instance();
    lifecycle.setApplicationState(Qt::ApplicationHidden);
    lifecycle.setApplicationState(Qt::ApplicationActive);
}

// Passing QJsonValue::Undefined leaves that key out of the answer, unlike passing 0, so "absent"
// and "0" are separate cases; the url defaults to an https address.
QJsonObject offer(const QJsonValue &update, const QJsonValue &force,
                  const QString &url = QStringLiteral("https://example.org/app"))
{
    QJsonObject data{{QStringLiteral("url"), url}, {QStringLiteral("versionInfo"), QStringLiteral("修复了若干问题")}};
    if (!update.isUndefined())
        data.insert(QStringLiteral("update"), update);
    if (!force.isUndefined())
        data.insert(QStringLiteral("forceUpdate"), force);
    return data;
}

}

TEST_F(AppTest, ReturningToTheForegroundRenewsTheTokenAndThenChecksForUpdates)
{
    setGuideSeen();
    storeValidToken();
    launch();
    settleHomeStart();
    // Both answers are scripted before the return so the renewal finds them; update 0 means no
    // offer is shown in this test.
    http.answerData(QStringLiteral("100102"), QJsonObject{{QStringLiteral("token"), QStringLiteral("NEW")},
                                                          {QStringLiteral("connTime"), 1765000000000.0},
                                                          {QStringLiteral("timeout"), 7200}});
    http.answerData(QStringLiteral("100104"), offer(0, QJsonValue::Undefined));

    returnFromBackground();
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100104")) == 1; }));
    // Waiting for the update check first means the token request has already gone, and the funcode
    // list then pins their order: token first, update check second.
    EXPECT_EQ(http.funcodes(), QStringList({QStringLiteral("100102"), QStringLiteral("100104")}));
    // The token request must carry an authCode and a non-empty password; the update check's
    // arguments are compared as a whole object, so an extra or missing field fails the test.
    const QJsonObject tokenArgs = http.last(QStringLiteral("100102")).args();
    EXPECT_EQ(tokenArgs.value(QStringLiteral("authCode")).toString(), QStringLiteral("5830264"));
    EXPECT_FALSE(tokenArgs.value(QStringLiteral("password")).toString().isEmpty());
    EXPECT_EQ(TokenRecord::stored().value(QStringLiteral("token")).toString(), QStringLiteral("NEW"));
    const QJsonObject updateArgs = http.last(QStringLiteral("100104")).args();
    EXPECT_EQ(updateArgs, (QJsonObject{{QStringLiteral("syscode"), QStringLiteral("5830264")},
                                       {QStringLiteral("apkName"), QStringLiteral("2.3.1")},
                                       {QStringLiteral("phoneType"), QStringLiteral("2")},
                                       {QStringLiteral("version"), QStringLiteral("20261201")}}));

    // Losing and regaining focus is no return from the background.
    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    // One round of events gives any request started by the state change a chance to be recorded
    // before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(http.count(QStringLiteral("100102")), 1);
}

namespace {

// Whether the stored token has expired as the app comes back.
class ForegroundRenewal : public AppTest, public ::testing::WithParamInterface<bool>
{
};

} // namespace

// The foreground's token request is the renewal: one 100102 goes, for it
// and for whatever else finds the token expired meanwhile, and its ending
// (the record stored, one update check) comes once, however often the app
// came back while it was on its way.
TEST_P(ForegroundRenewal, TheForegroundTokenRequestIsTheOneRenewal)
{
    // The token is made stale only after launch has settled, so the launch itself runs on a valid
    // token.
    const bool expired = GetParam();
    setGuideSeen();
    storeValidToken();
    launch();
    settleHomeStart();
    if (expired)
        storeExpiredToken();
    // Hanging the token request keeps it in flight, so the second return and the 100203 call both
    // happen while it is still unanswered.
    http.hang(QStringLiteral("100102"));
    http.answerData(QStringLiteral("100104"), offer(1, 0));
    http.answerData(QStringLiteral("100203"), QJsonObject{});

    returnFromBackground();
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));
    returnFromBackground();
    bool called = false;
    // A service call made while the renewal is pending: with a valid token it goes out at once,
    // with an expired one it must wait for the renewal already on its way instead of starting
    // another 100102.
    HandlerBusiness::VantorServiceWithFuncode(QStringLiteral("100203"), {},
                                              [&called](const QVariant &, const QString &) { called = true; });
    flush();
    EXPECT_EQ(http.count(QStringLiteral("100102")), 1) << "one token request on its way";
    EXPECT_EQ(http.count(QStringLiteral("100203")), expired ? 0 : 1) << "an expired token waits for it";

    // The hanging request is answered with a connTime taken from Clock now, so the new token
    // counts as valid at once.
    http.releaseHanging(
        QJsonObject{{QStringLiteral("code"), 0},
                    {QStringLiteral("data"), QJsonObject{{QStringLiteral("token"), QStringLiteral("NEW")},
                                                         {QStringLiteral("connTime"), double(Clock::nowMSecs())},
                                                         {QStringLiteral("timeout"), 7200}}}});
    ASSERT_TRUE(waitUntil([&] { return called && http.count(QStringLiteral("100104")) == 1; }));
    flush();
    EXPECT_EQ(TokenRecord::stored().value(QStringLiteral("token")).toString(), QStringLiteral("NEW"));
    EXPECT_EQ(http.count(QStringLiteral("100102")), 1);
    EXPECT_EQ(http.count(QStringLiteral("100104")), 1) << "one update check";
    // offer(1, 0) is an optional offer; only one alert may show although the app came back twice
    // while the renewal was pending.
    EXPECT_EQ(alertTexts().size(), 1) << "one offer";
    if (expired) {
        // The 100203 body carries the token in its captcha field.
        EXPECT_EQ(http.last(QStringLiteral("100203")).body.value(QStringLiteral("captcha")).toString(),
                  QStringLiteral("NEW"))
            << "it went out with the token the foreground's request brought";
    }

    // Back once more after it ended: a token request of its own.
    http.clearScript();
    // With the script cleared, every token request gets a fresh answer; a return after the renewal
    // has ended starts its own 100102, so the count reaches 2.
    http.answerTokenRequests(Clock::nowMSecs(), 7200);
    http.answerData(QStringLiteral("100104"), offer(0, 0));
    returnFromBackground();
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100104")) == 2; }));
    EXPECT_EQ(http.count(QStringLiteral("100102")), 2);
}

// Runs the test once with a valid and once with an expired stored token, naming the cases Valid
// and Expired.
INSTANTIATE_TEST_SUITE_P(StoredToken, ForegroundRenewal, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Expired" : "Valid");
                         });

TEST_F(AppTest, AFailedForegroundTokenRequestShowsNothingAndChecksNothing)
{
    setGuideSeen();
    storeValidToken();
    launch();
    // A code of 1 is a failure reply; a failed renewal must end the chain with no update check and
    // no alert.
    http.answer(QStringLiteral("100102"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("拒绝")}});
    returnFromBackground();
    ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(http.count(QStringLiteral("100104")), 0);
    EXPECT_TRUE(alertTexts().isEmpty());
}

TEST_F(AppTest, UpdateOffersAndTheirButtons)
{
    setGuideSeen();
    storeValidToken();
    // One offer to try: the answer scripted for 100104, the alert text expected, the button
    // pressed and whether the link is opened.
    struct Case
    {
        const char *name;
        QJsonObject data;
        QString alert; // empty: no alert
        int button;    // pressed when there is an alert
        bool opens;
    };
    // The expected texts differ only in their last part: the optional offer has two buttons, the
    // forced offer one.
    const QString optional = QStringLiteral("发现新版本|修复了若干问题|稍后再说,立即去更新");
    const QString required = QStringLiteral("发现新版本|修复了若干问题|立即去更新");
    // Only an update of 1, as text or number, raises an offer, while 0, "0", 2 and absent do not;
    // a forceUpdate of 1 in either form leaves a single button. A forced offer whose url is not
    // http or https still shows but opens nothing, while plain http opens.
    const QList<Case> cases{
        {"update as text, later", offer(QStringLiteral("1"), 0), optional, 0, false},
        {"update as number, update now", offer(1, QJsonValue::Undefined), optional, 1, true},
        {"forceUpdate absent: two buttons", offer(1, QJsonValue::Undefined), optional, 0, false},
        {"forced as text", offer(1, QStringLiteral("1")), required, 0, true},
        {"forced as number", offer(QStringLiteral("1"), 1), required, 0, true},
        {"update 0", offer(0, 1), QString(), 0, false},
        {"update absent", offer(QJsonValue::Undefined, 1), QString(), 0, false},
        {"update text 0", offer(QStringLiteral("0"), 0), QString(), 0, false},
        {"update 2", offer(2, 0), QString(), 0, false},
        {"forced, but not a web address", offer(1, 1, QStringLiteral("javascript:alert(1)")), required, 0, false},
        {"forced, a file", offer(1, 1, QStringLiteral("file:///etc/passwd")), required, 0, false},
        {"forced, a phone number", offer(1, 1, QStringLiteral("tel:10086")), required, 0, false},
        {"optional over plain http", offer(1, 0, QStringLiteral("http://example.org/app")), optional, 1, true},
    };
    launch();
    // Each case clears opened links, the script and the recorded requests, so a count of 1 refers
    // to this case's update check alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openedUrls.clear();
        http.clearScript();
        http.clearRequests();
        http.answerData(QStringLiteral("100104"), c.data);
        app->update();
        ASSERT_TRUE(waitUntil([&] { return http.count(QStringLiteral("100104")) == 1; }));
        // Two rounds of events let the answer be handled and its alert be put up before the alerts
        // are read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(alertTexts().isEmpty());
            continue;
        }
        ASSERT_EQ(alertTexts(), QStringList{c.alert});
        // updateUrl holds the offered url even in the cases where pressing the button opens
        // nothing.
        EXPECT_EQ(app->updateUrl(), c.data.value(QStringLiteral("url")).toString());
        ASSERT_TRUE(AlertView::visibleAlerts().first()->clickButton(c.button));
        // Deferred deletions run here so the dismissed alert is really gone before the alerts are
        // read again.
        flushDeletes();
        EXPECT_TRUE(alertTexts().isEmpty()); // the app stays usable
        if (c.opens)
            EXPECT_EQ(openedUrls, QList<QUrl>{QUrl(c.data.value(QStringLiteral("url")).toString())});
        else
            EXPECT_TRUE(openedUrls.isEmpty());
    }
}

TEST_F(AppTest, EachReturnToTheForegroundOffersAPendingUpdateAgain)
{
    setGuideSeen();
    storeValidToken();
    launch();
    // Every token request is answered with this connTime and timeout, so both returns renew and
    // both check for updates.
    http.answerTokenRequests(1765000000000LL, 7200);
    http.answerData(QStringLiteral("100104"), offer(1, 0));
    returnFromBackground();
    ASSERT_TRUE(waitUntil([] { return AlertView::visibleAlerts().size() == 1; }));
    returnFromBackground();
    // The second return puts up a second alert while the first is still showing.
    ASSERT_TRUE(waitUntil([] { return AlertView::visibleAlerts().size() == 2; }));
    // The older offer still answers, though a newer one is kept.
    ASSERT_TRUE(AlertView::visibleAlerts().first()->clickButton(1));
    EXPECT_EQ(openedUrls.size(), 1);
}

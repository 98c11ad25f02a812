/*
 * Tests the pay desks with fake web pages, a scripted HTTP client and a controllable clock. Each
 * desk is pushed above an opener over a root screen. Pressing back runs a count-down before one
 * state query, and the answer decides whether the desk closes to the opener, drops below it or
 * stays under a notice. Other cases check the iosBack bridge, which origins may use it, each order
 * kind's query arguments, and which addresses are refused.
 */
#include "PaymentsTestSupport.h"

#include "core/UserDefaultsUtils.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/PayDiagnosisViewController.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CountDownOverlay.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// This address fixes the desk's origin; APageOfAnotherOriginCannotCloseTheDesk changes its host,
// scheme and port in turn.
const QString kPayPage = QStringLiteral("https://127.0.0.1:9/pages/pay/payBank.do?orderId=GH1&joinType=1");

class PayDeskTest : public ScreenHarness, public ::testing::Test
{
public:
    PayDeskTest()
    {
        // The person's number 880001 reaches the registration query as psnId, and the stored
        // hospital 2002 is the hosId of charge and settlement queries.
        signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        chooseHospital(QStringLiteral("2002"));
    }

    // The desk pushed over an opener over a first screen.
    template <typename Desk>
    Desk *push(Desk *desk)
    {
        // Two screens sit below the desk, so a desk that pops lands on the opener (stack of 2),
        // and one that drops below the opener leaves only the root (stack of 1).
        opener = new ViewController;
        stack = showInStack(new ViewController);
        stack->pushViewController(opener, false);
        stack->pushViewController(desk, false);
        flush();
        return desk;
    }

    ChinaBankWebViewController *registrationDesk()
    {
        auto *desk = new ChinaBankWebViewController;
        desk->setUrlStr(kPayPage);
        desk->setOrderId(QStringLiteral("GH1"));
        // Hospital 1001 differs from the stored 2002, letting the back-query test tell which one
        // the desk sends.
        desk->setHosId(QStringLiteral("1001"));
        return push(desk);
    }

    // Triggers the item directly rather than tapping the bar button;
    // AQueryAnsweredWithoutTheOrderAskedLandsOnTheOpener taps it in the window instead.
    void pressBack(PayDeskViewController *desk) { desk->navigationItem()->leftBarButtonItems().first()->trigger(); }

    FakeWebPages pages;
    ViewController *opener = nullptr;
    NavigationController *stack = nullptr;
};

TEST_F(PayDeskTest, LoadsThePageWithTheBridge)
{
    ChinaBankWebViewController *desk = registrationDesk();
    EXPECT_EQ(desk->title(), QStringLiteral("支付台"));
    FakeWebPage *page = FakeWebPages::of(desk->webView());
    ASSERT_NE(page, nullptr);
    // Exactly one load of the given address, and iosBack is the only function the page may call.
    EXPECT_EQ(page->loads(), QList<QUrl>{QUrl(kPayPage)});
    EXPECT_EQ(page->settings().scriptFunctions, QStringList{QStringLiteral("iosBack")});
    // busy stays true until the page reports its load finished; only then are the two scripts that
    // turn off text selection and the touch callout run.
    EXPECT_TRUE(busy(desk));
    page->finishLoad();
    EXPECT_FALSE(busy(desk));
    EXPECT_EQ(page->scripts(), (QStringList{"document.documentElement.style.webkitUserSelect='none';",
                                            "document.documentElement.style.webkitTouchCallout='none';"}));

    ASSERT_TRUE(page->call(QStringLiteral("iosBack")));
    flush();
    EXPECT_EQ(topScreen(), opener);
    EXPECT_TRUE(http.funcodes().isEmpty()) << "a page that closes the desk needs no query";
}

TEST_F(PayDeskTest, BackCountsDownThenAsksOnceAndWaitsForTheNotice)
{
    StatisticsClient::shared().startWithAppKey(QStringLiteral("test"));
    StatisticsClient::shared().clearRecords();
    ChinaBankWebViewController *desk = registrationDesk();
    FakeWebPages::of(desk->webView())->finishLoad();
    // Order status 50 is the answer that keeps the desk open under a notice.
    http.answerData(QStringLiteral("100903"),
                    QJsonObject{{"orderId", "GH1"}, {"orderStatus", "50"}, {"registerType", "1"}, {"fee", "15.00"}});
    pressBack(desk);
    // Back shows 3 at once, and each second takes one off, reading 3, 2, 1, 0 after three seconds,
    // with no query sent yet.
    QList<int> shown{CountDownOverlay::visibleOverlays().first()->shownNumber()};
    for (int i = 0; i < 3; ++i) {
        Clock::advanceMSecs(1000);
        shown << CountDownOverlay::visibleOverlays().first()->shownNumber();
    }
    EXPECT_EQ(shown, (QList<int>{3, 2, 1, 0}));
    EXPECT_TRUE(http.funcodes().isEmpty());

    // The page can no longer close the desk once back was pressed.
    EXPECT_TRUE(FakeWebPages::of(desk->webView())->call(QStringLiteral("iosBack")));
    flush();
    EXPECT_EQ(topScreen(), desk);

    // The fourth second ends the count-down and sends the query exactly once.
    Clock::advanceMSecs(1000);
    flush();
    EXPECT_EQ(http.funcodes(), QStringList{"100903"});
    EXPECT_EQ(http.last(QStringLiteral("100903")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"orderId", "GH1"}, {"hosId", "1001"}, {"psnId", "880001"}}))
        << "the order's own hospital, not the stored one";
    // The notice's title is the app's display name, joined to its text by a bar in this list.
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|状态处理中，请稍后查询")});
    EXPECT_EQ(topScreen(), desk) << "closes only when the notice is dismissed";
    // The desk keeps the last answered status, 50, while it waits on the notice.
    EXPECT_EQ(desk->lastOrderStatus(), QStringLiteral("50"));
    // Status 50 must not end the booking-to-payment event; no record of that name may exist at
    // all.
    for (const StatisticsClient::Record &record : StatisticsClient::shared().records())
        EXPECT_NE(record.name, QStringLiteral("registrUntilPayComplete"));
    closeAlerts();
    flush();
    EXPECT_EQ(topScreen(), opener);
}

TEST_F(PayDeskTest, PaidAnswerClosesAtOnceAndEndsTheBookingEvent)
{
    StatisticsClient::shared().startWithAppKey(QStringLiteral("test"));
    StatisticsClient::shared().clearRecords();
    ChinaBankWebViewController *desk = registrationDesk();
    // Status 0 closes without a notice and ends the event; the page is never finished here, so
    // back works while it still loads.
    http.answerData(QStringLiteral("100903"),
                    QJsonObject{{"orderId", "GH1"}, {"orderStatus", "0"}, {"registerType", "1"}, {"fee", "15.00"}});
    pressBack(desk);
    // 4000 ms covers the three-second count-down and the second that sends the query, in one step.
    Clock::advanceMSecs(4000);
    flush();
    EXPECT_EQ(topScreen(), opener);
    EXPECT_TRUE(alerts().isEmpty());
    bool ended = false;
    for (const StatisticsClient::Record &record : StatisticsClient::shared().records())
        ended |= record.kind == StatisticsClient::Record::Kind::EventEnd
                 && record.name == QStringLiteral("registrUntilPayComplete")
                 && record.label == QStringLiteral("从挂号到支付完成(event)");
    EXPECT_TRUE(ended);
}

TEST_F(PayDeskTest, FailedOrUnreachableQueryLeavesThePayDesk)
{
    // Round 0 gets an answer with a failing code and a message, round 1 a failed transport. Each
    // round pushes a fresh stack, after clearing the previous round's alerts and scripted answers.
    for (int transport = 0; transport < 2; ++transport) {
        ScreenHarness::closeAlerts();
        ChinaBankWebViewController *desk = registrationDesk();
        http.clearScript();
        if (transport)
            http.fail(QStringLiteral("100903"));
        else
            http.answer(QStringLiteral("100903"), QJsonObject{{"code", 1}, {"messageOut", "查询失败"}});
        pressBack(desk);
        Clock::advanceMSecs(4000);
        flush();
        EXPECT_EQ(topScreen(), opener) << transport;
    }
}

// The state query lands by the order asked only: an answer of another order,
// or one without the order's state and amount, is no answer of it, and the
// desk closes to the screen that opened it, which asks again as it shows.
TEST_F(PayDeskTest, AQueryAnsweredWithoutTheOrderAskedLandsOnTheOpener)
{
    // A charge known only by platOrderId P1, used by the 102102 cases.
    ChargeRecord charge;
    charge.charge.platOrderId = QStringLiteral("P1");
    struct Case
    {
        const char *name;
        const char *funcode;
        QJsonObject answer;
    };
    const Case cases[] = {
        // Each would land elsewhere were it the order asked: a notice, or below the opener.
        {"another order, being paid",
         "100903",
         {{"orderId", "GH2"}, {"orderStatus", "50"}, {"registerType", "1"}, {"fee", "15.00"}}},
        {"an order without its id", "100903", {{"orderStatus", "50"}, {"registerType", "1"}, {"fee", "15.00"}}},
        {"another checkup order, being paid",
         "102408",
         {{"order", QJsonObject{{"platCheckupId", "C8"}, {"orderStatus", 50}, {"allprice", "88"}}},
          {"orderStatus", 50}}},
        {"a paid charge without its total", "102102", {{"payState", "0"}}},
        {"an empty charge", "102102", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness::closeAlerts();
        auto *desk = new ChinaBankWebViewController;
        desk->setUrlStr(kPayPage);
        const QString funcode = QString::fromLatin1(c.funcode);
        // The query kind follows what the desk was given: an order id sends 100903, a checkup id
        // 102408, a charge 102102.
        if (funcode == u"100903")
            desk->setOrderId(QStringLiteral("GH1"));
        else if (funcode == u"102408")
            desk->setPlatCheckupId(QStringLiteral("C7"));
        else
            desk->setCostDic(charge);
        push(desk);
        // Cleared each round, so count(funcode) sees only this round's single query.
        http.clearScript();
        http.clearRequests();
        http.answerData(funcode, c.answer);
        // Taps the bar's own button in the window, so back takes the path a user's touch takes.
        ScreenHarness::tapInWindow(
            stack->navigationBar()->buttonForItem(desk->navigationItem()->leftBarButtonItems().first()));
        Clock::advanceMSecs(4000);
        flush();
        EXPECT_EQ(http.count(funcode), 1);
        EXPECT_TRUE(alerts().isEmpty());
        EXPECT_EQ(topScreen(), opener);
        // Had any of these answers counted as the paid charge, the desk would have dropped below
        // the opener, leaving only the root.
        EXPECT_EQ(stack->viewControllers().size(), 2) << "the opener stays";
    }
}

TEST_F(PayDeskTest, CheckupQuerySendsOnlyTheCheckupId)
{
    auto *desk = new ChinaBankWebViewController;
    // The address names C7 as orderId, but the query is built from the checkup id alone.
    desk->setUrlStr(QStringLiteral("https://127.0.0.1:9/pages/pay/checkUpPay.do?orderId=C7&joinType=1"));
    desk->setPlatCheckupId(QStringLiteral("C7"));
    push(desk);
    http.answerData(
        QStringLiteral("102408"),
        QJsonObject{{"order", QJsonObject{{"platCheckupId", "C7"}, {"orderStatus", 60}, {"allprice", "88"}}},
                    {"orderStatus", 60}});
    pressBack(desk);
    Clock::advanceMSecs(4000);
    flush();
    // No sysCode, hospital or person goes with the checkup query, unlike the registration and
    // charge queries.
    EXPECT_EQ(http.last(QStringLiteral("102408")).args(), (QJsonObject{{"platCheckupId", "C7"}}));
    EXPECT_EQ(topScreen(), opener);
}

TEST_F(PayDeskTest, PaidChargeLandsBelowTheChargeDetail)
{
    struct Case
    {
        QJsonObject answer;
        bool belowOpener;
    };
    // payState 0 drops the desk below the opener, leaving only the root; payState 1 lands on the
    // opener. The answer's 86.40 against the charge's 86.4 still drops it, so the same total
    // written differently counts as the same.
    for (const Case &c : {Case{{{"payState", "0"}, {"totalCost", "86.40"}}, true},
                          Case{{{"payState", "1"}, {"totalCost", "86.40"}}, false}}) {
        auto *desk = new ChinaBankWebViewController;
        desk->setUrlStr(QStringLiteral("https://127.0.0.1:9/pages/pay/clinicalPay.do?orderId=P1&joinType=1"));
        ChargeRecord charge;
        charge.charge.platOrderId = QStringLiteral("P1");
        charge.charge.totalCost = QStringLiteral("86.4"); // as its row showed it
        charge.appointmentNumber = QStringLiteral("A1");
        charge.resDate = QStringLiteral("20261212");
        charge.transactNo = QStringLiteral("T1");
        charge.patientId = QStringLiteral("P9");
        charge.payState = QStringLiteral("1");
        desk->setCostDic(charge);
        push(desk);
        http.clearScript();
        http.answerData(QStringLiteral("102102"), c.answer);
        pressBack(desk);
        Clock::advanceMSecs(4000);
        flush();
        // hosId comes from the stored hospital 2002, hosPatientId from patientId, and payState
        // from the charge itself, not from the answer.
        EXPECT_EQ(http.last(QStringLiteral("102102")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                           {"hosId", "2002"},
                                                                           {"appointmentNumber", "A1"},
                                                                           {"resDate", "20261212"},
                                                                           {"transactNo", "T1"},
                                                                           {"hosPatientId", "P9"},
                                                                           {"payState", "1"},
                                                                           {"platOrderId", "P1"}}));
        EXPECT_EQ(stack->viewControllers().size(), c.belowOpener ? 1 : 2);
    }
}

TEST_F(PayDeskTest, SettlementDeskHasNoBridgeAndSendsTheIdCard)
{
    UserDefaultsUtils::saveValue(QStringLiteral("110101199003071234"), QStringLiteral("idCard"));
    auto *desk = new PayDiagnosisViewController;
    // The space in S 1 must come back percent-encoded as S%201 through webPayUrlString.
    desk->setWebPayUrlString(QStringLiteral("https://127.0.0.1:9/pages/pay/clinicalPay.do?orderId=S 1&joinType=1"));
    desk->setPlatOrderIdStr(QStringLiteral("S1"));
    push(desk);
    FakeWebPage *page = FakeWebPages::of(desk->webView());
    ASSERT_NE(page, nullptr);
    // The settlement desk exposes no script function, so its page has no way to close it.
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());
    EXPECT_EQ(desk->webPayUrlString(),
              QStringLiteral("https://127.0.0.1:9/pages/pay/clinicalPay.do?orderId=S%201&joinType=1"));
    // payState arrives as a number rather than a string, and the desk still closes to the opener.
    http.answerData(QStringLiteral("102102"), QJsonObject{{"payState", 2}, {"totalCost", "12.5"}});
    pressBack(desk);
    Clock::advanceMSecs(4000);
    flush();
    // cardId carries the value saved under idCard before the desk was pushed.
    EXPECT_EQ(http.last(QStringLiteral("102102")).args(),
              (QJsonObject{
                  {"sysCode", "5830264"}, {"hosId", "2002"}, {"platOrderId", "S1"}, {"cardId", "110101199003071234"}}));
    EXPECT_EQ(topScreen(), opener);
}

TEST_F(PayDeskTest, OnlyWebAddressesLoad)
{
    auto *desk = new ChinaBankWebViewController;
    desk->setUrlStr(QStringLiteral("javascript:alert(1)"));
    desk->setOrderId(QStringLiteral("GH1"));
    push(desk);
    // A javascript: address creates no page at all; the desk toasts 暂无数据 instead.
    EXPECT_EQ(FakeWebPages::of(desk->webView()), nullptr);
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("暂无数据")});
}

// An order, and on a real desk a card, never travels in clear.
TEST_F(PayDeskTest, PagesLoadOverHttpsOnly)
{
    auto *desk = new ChinaBankWebViewController;
    desk->setUrlStr(QStringLiteral("http://127.0.0.1:9/pages/pay/payBank.do?orderId=GH1&joinType=1"));
    desk->setOrderId(QStringLiteral("GH1"));
    push(desk);
    EXPECT_EQ(FakeWebPages::of(desk->webView()), nullptr);
    auto *settlement = new PayDiagnosisViewController;
    settlement->setWebPayUrlString(QStringLiteral("http://127.0.0.1:9/pages/pay/clinicalPay.do?orderId=S1&joinType=1"));
    settlement->setPlatOrderIdStr(QStringLiteral("S1"));
    // Pushed directly onto the same stack above the refused desk, so one of the two toasts comes
    // from each desk.
    stack->pushViewController(settlement, false);
    flush();
    EXPECT_EQ(FakeWebPages::of(settlement->webView()), nullptr);
    EXPECT_EQ(toasts(), (QStringList{QStringLiteral("暂无数据"), QStringLiteral("暂无数据")}));
}

// A page the pay page led to on another origin cannot close the desk.
TEST_F(PayDeskTest, APageOfAnotherOriginCannotCloseTheDesk)
{
    ChinaBankWebViewController *desk = registrationDesk();
    FakeWebPage *page = FakeWebPages::of(desk->webView());
    ASSERT_NE(page, nullptr);
    page->finishLoad();
    // Each address differs from the pay page's origin in one part: host, scheme, then port.
    // page->call still succeeds, but the desk ignores it.
    for (const char *elsewhere : {"https://pay.example/pages/pay/done.html", "http://127.0.0.1:9/pages/pay/done.html",
                                  "https://127.0.0.1:10/pages/pay/done.html"}) {
        page->load(QUrl(QString::fromLatin1(elsewhere)));
        page->finishLoad();
        ASSERT_TRUE(page->call(QStringLiteral("iosBack")));
        flush();
        EXPECT_EQ(topScreen(), desk) << elsewhere;
    }
    // Same scheme, host and port as the pay page, though another path, so iosBack closes the desk.
    page->load(QUrl(QStringLiteral("https://127.0.0.1:9/pages/pay/done.html")));
    page->finishLoad();
    ASSERT_TRUE(page->call(QStringLiteral("iosBack")));
    flush();
    EXPECT_EQ(topScreen(), opener);
}

} // namespace

/*
 * Drives the checkup orders list and order detail screens against scripted service answers: 102407
 * for the list and 102408 for one order. The tests check how these screens format days, prices and
 * status stamps, what a signed-out user sees, and that long numeric ids stay whole. They also
 * cover the payment window reckoned from createTime and serverTime, the payment desk, and the
 * confirm, count-down and request path for cancels (102406) and refunds (102409). Each test
 * scripts its answers before opening a screen, and flush delivers them. Clock::advanceMSecs moves
 * the timers behind the window and the count-down.
 */
#include "ReportsScreenTest.h"

#include "common/PaymentCountDown.h"
#include "core/ConditionLists.h"
#include "common/PaymentWindowLabel.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/PaymentScreens.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/CountDownOverlay.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "reports/PhysicalExaminationOrdersDetailViewController.h"
#include "reports/PhysicalExaminationOrdersTableViewCell.h"
#include "reports/PhysicalExaminationOrdersViewController.h"
#include "reports/ReportsScreens.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

using namespace ReportsTest;

namespace {

// Signs in, chooses the hospital and registers the reports and payment screens, so the detail can
// open the payment desk.
struct OrdersSetup
{
    ScreenHarness h;
    OrdersSetup()
    {
        ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
        ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
        ReportsScreens::registerAll();
        PaymentScreens::registerAll();
    }
};

TEST(CheckupOrders, ListsTheOrdersWithStampsAndOpensOne)
{
    OrdersSetup s;
    const QJsonArray orders{
        QJsonObject{{"platCheckupId", "C1"},
                    {"packageName", "入职"},
                    {"resDate", "20160712"},
                    {"allprice", "12.5"},
                    {"orderStatus", 45}},
        QJsonObject{{"platCheckupId", "C2"}, {"packageName", "健康"}, {"resDate", "2016-07-12"}, {"allprice", "100"}}};
    s.h.http.answerData("102407", QJsonObject{{"orderList", orders}});
    // A fake detail screen that records only platCheckupId, so opening an order needs no 102408
    // answer.
    ScreenHarness::registerFakeScreen("PhysicalExaminationOrdersDetailViewController", {"platCheckupId"});
    auto *screen = new PhysicalExaminationOrdersViewController;
    NavigationController *stack = openOverHome(s.h, screen);
    ASSERT_TRUE(s.h.waitForRequest("102407"));
    // The screen stays busy while 102407 is outstanding and stops once flush delivers the answer.
    EXPECT_TRUE(ScreenHarness::busy(screen));
    s.h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_EQ(s.h.http.last("102407").args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"cardId", "110101199001011234"}}));
    EXPECT_EQ(ScreenHarness::rows(screen->tableview()), (QStringList{"入职", "健康"}));
    const QAbstractItemModel *model = screen->tableview()->model();
    auto at = [model](int row, int role) { return model->index(row, 0).data(role).toString(); };
    // A yyyyMMdd day is rewritten with slashes, while 2016-07-12 in row 1 is not recognised and
    // shows blank; 12.5 is shown with two decimals.
    EXPECT_EQ(at(0, PhysicalExaminationOrdersTableViewCell::ResDateRole), "2016/07/12");
    EXPECT_EQ(at(1, PhysicalExaminationOrdersTableViewCell::ResDateRole), "");
    EXPECT_EQ(at(0, PhysicalExaminationOrdersTableViewCell::AllPriceRole), "12.50");
    EXPECT_EQ(at(0, PhysicalExaminationOrdersTableViewCell::StampRole), ":/images/stat-已取消.svg");
    // An order the service sent no state for is of none, never 已付费.
    EXPECT_EQ(at(1, PhysicalExaminationOrdersTableViewCell::StampRole), ":/images/stat-未知.svg");

    // Taps the second order; the fake screen must receive C2.
    ScreenHarness::tapRow(screen->tableview(), 0, 1);
    s.h.flush();
    EXPECT_EQ(s.h.topScreen()->property("platCheckupId").toString(), "C2");
    // Pops the fake detail first, so popToRootVC is called from the list and must reach home.
    stack->popViewControllerAnimated(false);
    s.h.flush();
    screen->popToRootVC();
    s.h.flush();
    EXPECT_EQ(s.h.topScreen()->objectName(), "home");
}

// Signed out no one's orders are asked for: the list offers the sign-in once
// and says why it is empty; signed in there, the person's orders load.
TEST(CheckupOrders, SignedOutAsksForTheSignInAndShowsNoOrders)
{
    // The same scenario runs twice: once the user signs in before the sign-in closes, once they
    // just close it.
    for (const bool signsIn : {false, true}) {
        SCOPED_TRACE(signsIn ? "signs in" : "closes the sign-in");
        ScreenHarness h;
        ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
        ReportsScreens::registerAll();
        ScreenHarness::registerFakeScreen(QStringLiteral("NewLoginViewController"));
        h.http.answerData("102407", QJsonObject{{"orderList", QJsonArray{QJsonObject{{"platCheckupId", "C1"},
                                                                                     {"packageName", "入职"},
                                                                                     {"resDate", "20160712"},
                                                                                     {"allprice", "12.5"}}}}});
        auto *screen = new PhysicalExaminationOrdersViewController;
        NavigationController *stack = openOverHome(h, screen);
        h.flush();
        ASSERT_TRUE(h.presentedRoot());
        EXPECT_EQ(h.presentedRoot()->objectName(), QStringLiteral("NewLoginViewController"));
        // While signed out, no 102407 request goes out at all.
        EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("102407")));

        if (signsIn)
            ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
        // Closing the sign-in is what lets the list load; the checks below show it is not offered
        // a second time.
        stack->dismissViewControllerAnimated(false);
        h.flush();
        EXPECT_FALSE(h.presentedRoot()) << "asked once";
        if (signsIn) {
            ASSERT_EQ(h.http.count("102407"), 1);
            EXPECT_EQ(h.http.last("102407").args().value("cardId"), QJsonValue("110101199001011234"));
            EXPECT_EQ(ScreenHarness::rows(screen->tableview()), QStringList{"入职"});
            EXPECT_FALSE(screen->tableview()->isEmptyStateShown());
        } else {
            EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("102407")));
            EXPECT_TRUE(ScreenHarness::rows(screen->tableview()).isEmpty());
            ASSERT_TRUE(screen->tableview()->isEmptyStateShown());
            EXPECT_EQ(screen->tableview()->emptyLabel()->text(), QStringLiteral("您还未登录"));
        }
    }
}

// Builds a 102408 answer with serverTime inside the order and createTime beside it; an undefined
// status leaves orderStatus out entirely.
QJsonObject orderAnswer(const QJsonValue &status, const QString &createTime, const QString &serverTime)
{
    QJsonObject order{
        {"platCheckupId", "C9"},  {"packageName", "入职"},   {"allprice", "12.5"}, {"resDate", "20261220"},
        {"orderTime", "上午"},    {"patName", "张三"},       {"sex", "1"},         {"cardId", "110101199001011234"},
        {"phone", "13800138000"}, {"serverTime", serverTime}};
    if (!status.isUndefined())
        order.insert("orderStatus", status);
    return QJsonObject{{"order", order}, {"createTime", createTime}};
}

// The answer is scripted before the screen is created, so the detail's first 102408 request
// receives it.
PhysicalExaminationOrdersDetailViewController *openDetail(OrdersSetup &s, const QJsonObject &answer)
{
    s.h.http.answerData("102408", answer);
    auto *detail = new PhysicalExaminationOrdersDetailViewController;
    detail->setPlatCheckupId("C9");
    openOverHome(s.h, detail);
    s.h.flush();
    return detail;
}

// Some service versions send ids and phones as JSON numbers: every digit is
// shown and sent on.
TEST(CheckupOrderDetail, LongNumbersShowAndTravelWhole)
{
    OrdersSetup s;
    s.h.http.answerData("102407",
                        QJsonObject{{"orderList", QJsonArray{QJsonObject{{"platCheckupId", qint64(20261212000000123)},
                                                                         {"packageName", "入职"},
                                                                         {"resDate", "20261220"},
                                                                         {"allprice", 12.5}}}}});
    auto *list = new PhysicalExaminationOrdersViewController;
    openOverHome(s.h, list);
    s.h.flush();
    QJsonObject answer = orderAnswer(50, QString(), QString());
    QJsonObject order = answer.value("order").toObject();
    // 20261212000000123 is larger than 2^53 (9007199254740992), so it must survive as an integer;
    // the checks below require its exact digits in the request, and the id card and phone digits
    // on the labels.
    order.insert("platCheckupId", qint64(20261212000000123));
    order.insert("cardId", qint64(110101199003074519));
    order.insert("phone", qint64(13800138000));
    answer.insert("order", order);
    s.h.http.answerData("102408", answer);
    ScreenHarness::tapRow(list->tableview(), 0, 0);
    s.h.flush();
    auto *detail = s.h.top<PhysicalExaminationOrdersDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(s.h.http.last("102408").args(), (QJsonObject{{"platCheckupId", "20261212000000123"}}));
    EXPECT_EQ(detail->findChild<QLabel *>("lblIdCard")->text(), "110101199003074519");
    EXPECT_EQ(detail->findChild<QLabel *>("lblMobile")->text(), "13800138000");
}

// The detail shows the day and time as the service sent them; only the
// orders list writes a yyyyMMdd day as a date.
TEST(CheckupOrderDetail, TheDayAndTimeShowAsReceivedWhileTheListWritesTheDay)
{
    // The day as the service sends it, the order's time of day, and the texts expected on the
    // detail and in the list.
    struct Case
    {
        QJsonValue resDate;
        const char *orderTime;
        const char *detail;
        const char *list;
    };
    // The detail joins the day and time with one space even when the day is empty, so "" with 上午
    // gives " 上午"; the list turns 20261203 into 2026/12/03 and leaves other forms blank.
    const Case cases[] = {
        {"20261220", "上午", "20261220 上午", "2026/12/20"},
        {20261203, "下午", "20261203 下午", "2026/12/03"},
        {"2026-12-20", "08:30-09:00", "2026-12-20 08:30-09:00", ""},
        {"", "上午", " 上午", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.detail);
        OrdersSetup s;
        QJsonObject order{{"platCheckupId", "C9"}, {"packageName", "入职"}, {"resDate", c.resDate}};
        s.h.http.answerData("102407", QJsonObject{{"orderList", QJsonArray{order}}});
        QJsonObject answer = orderAnswer(50, QString(), QString());
        order = answer.value("order").toObject();
        order.insert("resDate", c.resDate);
        order.insert("orderTime", c.orderTime);
        answer.insert("order", order);
        s.h.http.answerData("102408", answer);
        auto *list = new PhysicalExaminationOrdersViewController;
        openOverHome(s.h, list);
        s.h.flush();
        EXPECT_EQ(list->tableview()
                      ->model()
                      ->index(0, 0)
                      .data(PhysicalExaminationOrdersTableViewCell::ResDateRole)
                      .toString(),
                  QString::fromUtf8(c.list));
        ScreenHarness::tapRow(list->tableview(), 0, 0);
        s.h.flush();
        auto *detail = s.h.top<PhysicalExaminationOrdersDetailViewController>();
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->lblTime()->text(), QString::fromUtf8(c.detail));
    }
}

// An order id of 20 digits sent as a JSON number is asked for by its digits.
TEST(CheckupOrderDetail, AnOrderIdLongerThan64BitsTravelsWhole)
{
    OrdersSetup s;
    // Sent as raw bytes because 12345678901234567890 is above the qint64 maximum
    // (9223372036854775807) and cannot be built as a QJsonValue; the request must still carry
    // those 20 digits as text.
    s.h.http.answerBytes("102407", R"({"code":0,"data":{"orderList":[{"platCheckupId":12345678901234567890,)"
                                   R"("packageName":"入职","resDate":"20261220","allprice":12.5}]}})");
    s.h.http.answerData("102408", orderAnswer(50, QString(), QString()));
    auto *list = new PhysicalExaminationOrdersViewController;
    openOverHome(s.h, list);
    s.h.flush();
    ScreenHarness::tapRow(list->tableview(), 0, 0);
    s.h.flush();
    ASSERT_TRUE(s.h.top<PhysicalExaminationOrdersDetailViewController>());
    EXPECT_EQ(s.h.http.last("102408").args(), (QJsonObject{{"platCheckupId", "12345678901234567890"}}));
}

// elapsedSeconds is the gap between createTime and serverTime; text is the warning on the first
// tick; timedOut says whether the window has already closed.
struct WindowCase
{
    int elapsedSeconds;
    const char *text;
    bool timedOut;
};

class CheckupOrderWindow : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(CheckupOrderWindow, FirstTickText)
{
    const WindowCase c = GetParam();
    OrdersSetup s;
    const QDateTime created(QDate(2026, 12, 12), QTime(10, 0));
    // Creation is at 10:00:00 and the service's clock is that time plus elapsedSeconds, both in
    // yyyy/MM/dd HH:mm:ss.
    auto *detail = openDetail(s, orderAnswer(10, created.toString("yyyy/MM/dd HH:mm:ss"),
                                             created.addSecs(c.elapsedSeconds).toString("yyyy/MM/dd HH:mm:ss")));
    EXPECT_EQ(s.h.http.last("102408").args(), (QJsonObject{{"platCheckupId", "C9"}}));
    EXPECT_EQ(detail->title(), "支付详情");
    EXPECT_EQ(detail->lblState()->text(), "未付费");
    EXPECT_EQ(detail->lblAllPrice()->text(), "12.50");
    EXPECT_EQ(detail->lblTime()->text(), "20261220 上午") << "the day and time as received";
    EXPECT_EQ(detail->warningLabel()->property("plainText").toString(), QString::fromUtf8(c.text));
    // The pay and cancel buttons are shown only while the window is still open.
    EXPECT_EQ(detail->viewContainBtns()->isVisible(), !c.timedOut);
    if (c.timedOut)
        EXPECT_EQ(ScreenHarness::alerts(),
                  QStringList{BundleInfo::displayName() + QStringLiteral("|订单支付超时，请重新下单")});
    else
        EXPECT_EQ(detail->payOrCancelBtn()->text(), "去支付");
}

// The shown remainder is 1800 − elapsed − 1 seconds: 0 elapsed gives 1799, or 29分59秒, and 1254
// elapsed gives 545, or 09分05秒. At 1799 elapsed nothing remains, so the order has timed out.
INSTANTIATE_TEST_SUITE_P(Elapsed, CheckupOrderWindow,
                         ::testing::Values(WindowCase{0, "29分59秒后未支付订单将失效！", false},
                                           WindowCase{20 * 60 + 54, "09分05秒后未支付订单将失效！", false},
                                           WindowCase{29 * 60 + 58, "00分01秒后未支付订单将失效！", false},
                                           WindowCase{29 * 60 + 59, "订单支付超时，请重新下单", true}));

TEST(CheckupOrderDetail, TheWindowRunsOutWhileShown)
{
    OrdersSetup s;
    // 10:29:57 is 1797 seconds in, leaving 2; two more seconds on the clock close the window while
    // the screen is open, yet the state stays 未付费.
    auto *detail = openDetail(s, orderAnswer(10, "2026/12/12 10:00:00", "2026/12/12 10:29:57"));
    EXPECT_EQ(detail->warningLabel()->property("plainText").toString(), "00分02秒后未支付订单将失效！");
    Clock::advanceMSecs(2000);
    s.h.flush();
    EXPECT_EQ(detail->warningLabel()->property("plainText").toString(), "订单支付超时，请重新下单");
    EXPECT_FALSE(detail->viewContainBtns()->isVisible());
    EXPECT_EQ(detail->lblState()->text(), "未付费");
}

TEST(CheckupOrderDetail, PayOpensTheDeskOnTheCheckupPage)
{
    OrdersSetup s;
    // The desk URL is built from this base with checkUpPay.do?orderId=<platCheckupId>&joinType=1,
    // and the desk's own orderId stays empty because the id travels as platCheckupId.
    ScreenHarness::setHospitalParameters({{"KQVIA_PAYFOR_URL", "https://pay.example/pages/pay/"}});
    auto *detail = openDetail(s, orderAnswer(10, "2026/12/12 10:00:00", "2026/12/12 10:00:00"));
    ScreenHarness::tap(detail->payOrCancelBtn());
    s.h.flush();
    auto *desk = s.h.top<ChinaBankWebViewController>();
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->urlStr(), "https://pay.example/pages/pay/checkUpPay.do?orderId=C9&joinType=1");
    EXPECT_EQ(desk->platCheckupId(), "C9");
    EXPECT_TRUE(desk->orderId().isEmpty());
}

// The window is reckoned from the order's creation on the service's clock:
// without both times it is not known. No count-down is shown (neither from
// nothing nor from the phone's clock), none runs out, and the order stays
// payable.
TEST(CheckupOrderDetail, AnUnpaidOrderWithoutBothTimesShowsNoWindowAndStaysPayable)
{
    const struct
    {
        const char *name;
        QJsonValue createTime; // undefined: left out
        QJsonValue serverTime;
    } cases[] = {
        {"no creation time", QJsonValue::Undefined, "2026/12/12 10:00:00"},
        {"an empty creation time", "", "2026/12/12 10:00:00"},
        {"a creation time in words", "abc", "2026/12/12 10:00:00"},
        {"no server time", "2026/12/12 10:00:00", QJsonValue::Undefined},
        {"an empty server time", "2026/12/12 10:00:00", ""},
        {"a server time that is no time", "2026/12/12 10:00:00", "1e400"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrdersSetup s;
        ScreenHarness::setHospitalParameters({{"KQVIA_PAYFOR_URL", "https://pay.example/pages/pay/"}});
        QJsonObject answer = orderAnswer(10, QString(), QString());
        QJsonObject order = answer.value("order").toObject();
        // Both times are removed first, so each case adds back only the ones it names.
        order.remove("serverTime");
        answer.remove("createTime");
        if (!c.serverTime.isUndefined())
            order.insert("serverTime", c.serverTime);
        if (!c.createTime.isUndefined())
            answer.insert("createTime", c.createTime);
        answer.insert("order", order);
        auto *detail = openDetail(s, answer);
        EXPECT_EQ(detail->lblState()->text(), "未付费");
        EXPECT_FALSE(detail->warningLabel()->isVisibleTo(detail));
        EXPECT_FALSE(detail->countDown()->isRunning());
        // Advancing by a full 1800 seconds would close any window, so no alert proves no window
        // was running.
        Clock::advanceMSecs(1800 * 1000);
        s.h.flush();
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << "it never claims the order ran out";
        ASSERT_TRUE(detail->payOrCancelBtn()->isVisibleTo(detail));
        EXPECT_EQ(detail->payOrCancelBtn()->text(), "去支付");
        ScreenHarness::tap(detail->payOrCancelBtn());
        s.h.flush();
        EXPECT_TRUE(s.h.top<ChinaBankWebViewController>());
    }
}

// The examinee's sex, marriage and pregnancy are shown as the order says
// them; one the order does not say (or says as no code of its list) is left
// blank, never 女 or the lists' 不限.
TEST(CheckupOrderDetail, WhatTheOrderDoesNotSayOfTheExamineeIsLeftBlank)
{
    // Each list holds a "" code meaning 不限; the cases make sure a missing or empty value never
    // maps to that entry.
    const QJsonArray conditions{QJsonObject{{"code", "MARRIAGE_TYPE"},
                                            {"terms", QJsonArray{QJsonObject{{"code", ""}, {"meaning", "不限"}},
                                                                 QJsonObject{{"code", "1"}, {"meaning", "未婚"}},
                                                                 QJsonObject{{"code", "2"}, {"meaning", "已婚"}}}}},
                                QJsonObject{{"code", "CONCEIVE_TYPE"},
                                            {"terms", QJsonArray{QJsonObject{{"code", ""}, {"meaning", "不限"}},
                                                                 QJsonObject{{"code", "1"}, {"meaning", "未孕"}}}}}};
    const struct
    {
        const char *name;
        QJsonValue value; // undefined: left out
        const char *sex, *marriage, *pregnant;
    } cases[] = {
        {"said", "1", "男", "未婚", "未孕"},
        {"said as a number", 2, "女", "已婚", ""},
        {"not said", QJsonValue::Undefined, "", "", ""},
        {"empty", "", "", "", ""},
        {"in words", "免费", "", "", ""},
        {"past any number", "1e400", "", "", ""},
        {"with a unit", " 7元", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrdersSetup s;
        ConditionLists::take(conditions);
        QJsonObject answer = orderAnswer(50, QString(), QString());
        QJsonObject order = answer.value("order").toObject();
        // The same value, or its absence, is used for all three fields.
        for (const char *key : {"sex", "marriage", "pregnant"}) {
            order.remove(key);
            if (!c.value.isUndefined())
                order.insert(key, c.value);
        }
        answer.insert("order", order);
        auto *detail = openDetail(s, answer);
        EXPECT_EQ(detail->lblSex()->text(), QString::fromUtf8(c.sex));
        EXPECT_EQ(detail->lblMarriage()->text(), QString::fromUtf8(c.marriage));
        EXPECT_EQ(detail->lblPregnant()->text(), QString::fromUtf8(c.pregnant));
        ConditionLists::take(QJsonArray());
    }
}

// The order's status, which control is tapped, the hospital's CANCEL_TIME_PER_DAY value, the
// confirm text expected, the function code to be sent and the state shown afterwards.
struct CancelCase
{
    QJsonValue status;
    bool useCancelControl;
    const char *parameter; // null: no row
    const char *message;
    const char *funcode;
    const char *state;
};

class CheckupOrderCancel : public ::testing::TestWithParam<CancelCase>
{
};

TEST_P(CheckupOrderCancel, ConfirmCountDownThenRequest)
{
    const CancelCase c = GetParam();
    OrdersSetup s;
    if (c.parameter)
        ScreenHarness::setHospitalParameters({{"CANCEL_TIME_PER_DAY", QString::fromLatin1(c.parameter)}});
    auto *detail = openDetail(s, orderAnswer(c.status, "2026/12/12 10:00:00", "2026/12/12 10:00:00"));
    ScreenHarness::tap(c.useCancelControl ? detail->cancelButton() : detail->payOrCancelBtn());
    EXPECT_EQ(
        ScreenHarness::alertsWithButtons(),
        QStringList{BundleInfo::displayName() + u'|' + QString::fromUtf8(c.message) + QStringLiteral("|取消,确定")});

    // "取消" does nothing.
    ScreenHarness::closeAlerts(0);
    s.h.flush();
    // Declining shows no count-down and sends nothing.
    EXPECT_TRUE(CountDownOverlay::visibleOverlays().isEmpty());

    ScreenHarness::tap(c.useCancelControl ? detail->cancelButton() : detail->payOrCancelBtn());
    // The answer is scripted before 确定 is pressed, so the request made after the count-down
    // receives it.
    s.h.http.answer(QString::fromLatin1(c.funcode),
                    QJsonObject{{"code", 0}, {"messageOut", "操作成功"}, {"data", QJsonObject{}}});
    ScreenHarness::closeAlerts(1);
    QList<int> shown;
    // Samples the visible overlay once a second, writing -1 when none shows.
    for (int i = 0; i < 4; ++i) {
        Clock::advanceMSecs(1000);
        const QList<CountDownOverlay *> overlays = CountDownOverlay::visibleOverlays();
        shown << (overlays.isEmpty() ? -1 : overlays.first()->shownNumber());
    }
    EXPECT_EQ(shown, (QList<int>{3, 2, 1, 0}));
    s.h.flush();
    // Four seconds in, the overlay shows 0 but nothing has been sent; the request goes out one
    // second later.
    EXPECT_EQ(s.h.http.count(QString::fromLatin1(c.funcode)), 0);
    Clock::advanceMSecs(1000);
    s.h.flush();
    EXPECT_EQ(s.h.http.last(QString::fromLatin1(c.funcode)).args(), (QJsonObject{{"platCheckupId", "C9"}}));
    EXPECT_EQ(detail->lblState()->text(), QString::fromUtf8(c.state));
    // After success both the buttons and the window warning are hidden, and the service's
    // messageOut is shown as a toast.
    EXPECT_FALSE(detail->viewContainBtns()->isVisible());
    EXPECT_FALSE(detail->warningLabel()->isVisible());
    EXPECT_EQ(s.h.toasts(), QStringList{"操作成功"});
}

// Shown when CANCEL_TIME_PER_DAY is 3; with 0 or no row, the plain question is asked instead.
const char *const kLimited = "一天内3次预约体检套餐成功后取消预约，当天将不能再进行手机预约购买套餐!";

// Status 10 is cancelled from its cancel control with 102406; statuses 50 and 0 are refunded from
// the pay-or-cancel button with 102409.
INSTANTIATE_TEST_SUITE_P(Orders, CheckupOrderCancel,
                         ::testing::Values(CancelCase{10, true, "3", kLimited, "102406", "已取消"},
                                           CancelCase{10, true, "0", "是否取消预约", "102406", "已取消"},
                                           CancelCase{50, false, nullptr, "是否申请退费", "102409", "已退费"},
                                           CancelCase{0, false, "3", kLimited, "102409", "已退费"}));

TEST(CheckupOrderDetail, FailedCancelAlertsAndKeepsTheOrder)
{
    OrdersSetup s;
    auto *detail = openDetail(s, orderAnswer(10, "2026/12/12 10:00:00", "2026/12/12 10:00:00"));
    ScreenHarness::tap(detail->cancelButton());
    // A non-zero code fails the request; five seconds covers the count-down and the request.
    s.h.http.answer("102406", QJsonObject{{"code", 5}, {"messageOut", "已超过取消次数"}});
    ScreenHarness::closeAlerts(1);
    Clock::advanceMSecs(5000);
    s.h.flush();
    // The failure shows messageOut as an alert and leaves the state and buttons as they were.
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|已超过取消次数")});
    EXPECT_EQ(detail->lblState()->text(), "未付费");
    EXPECT_TRUE(detail->viewContainBtns()->isVisible());
}

// An answer without its order (one the service no longer knows) is no
// order to show: the screen says it got none, never a paid order whose
// refund can be asked for; "重新加载" then shows the order the service sends.
TEST(CheckupOrderDetail, AnAnswerWithoutItsOrderShowsTheFailureViewNotAPaidOrder)
{
    const struct
    {
        const char *name;
        QJsonValue data;
    } answers[] = {
        {"its state and time beside no order", QJsonObject{{"orderStatus", 50}, {"createTime", "2026/12/12 10:00:00"}}},
        {"an empty order", QJsonObject{{"order", QJsonObject{}}, {"orderStatus", 50}}},
        {"no data", QJsonValue()},
    };
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.name);
        OrdersSetup s;
        s.h.http.answerData("102408", answer.data);
        auto *detail = new PhysicalExaminationOrdersDetailViewController;
        detail->setPlatCheckupId("C9");
        openOverHome(s.h, detail);
        s.h.flush();
        ASSERT_NE(detail->shownLoadFailedView(), nullptr);
        EXPECT_TRUE(detail->lblState()->text().isEmpty());
        EXPECT_TRUE(detail->lblAllPrice()->text().isEmpty());
        EXPECT_FALSE(detail->viewContainBtns()->isVisibleTo(detail)) << "no refund is offered";

        // Drops the earlier answer so the reload receives the full order scripted next.
        s.h.http.clearScript();
        s.h.http.answerData("102408", orderAnswer(50, "", ""));
        ScreenHarness::tapInWindow(detail->shownLoadFailedView()->reloadButton());
        s.h.flush();
        EXPECT_EQ(detail->shownLoadFailedView(), nullptr);
        EXPECT_EQ(detail->lblState()->text(), QStringLiteral("已付费"));
        EXPECT_EQ(detail->lblAllPrice()->text(), QStringLiteral("12.50"));
        EXPECT_TRUE(detail->viewContainBtns()->isVisibleTo(detail));
    }
}

TEST(CheckupOrderDetail, OrdersWithNothingToGiveBackOfferNoButton)
{
    OrdersSetup s;
    // For each of these statuses the detail offers no buttons and runs no count-down; all four
    // screens share one harness.
    for (int status : {45, 41, 70, 20}) {
        auto *detail = openDetail(s, orderAnswer(status, "", ""));
        EXPECT_FALSE(detail->viewContainBtns()->isVisible()) << status;
        EXPECT_FALSE(detail->countDown()->isRunning()) << status;
    }
}

TEST(CheckupOrderDetail, BackOpensTheOrdersListAboveIt)
{
    OrdersSetup s;
    s.h.http.answerData("102407", QJsonObject{{"orderList", QJsonArray{}}});
    auto *detail = openDetail(s, orderAnswer(50, "", ""));
    // The detail was opened straight over home, so going back inserts a new orders list; the stack
    // then holds three screens.
    detail->popToRootVC();
    s.h.flush();
    ASSERT_TRUE(s.h.top<PhysicalExaminationOrdersViewController>());
    EXPECT_EQ(s.h.stack()->viewControllers().size(), 3);
    EXPECT_EQ(s.h.topScreen()->title(), QStringLiteral("体检订单"))
        << "reached from the booking form: no list to take a title from";
}

TEST(CheckupOrderDetail, BackFromAListedOrderKeepsTheListsTitle)
{
    OrdersSetup s;
    s.h.http.answerData(
        "102407",
        QJsonObject{{"orderList", QJsonArray{QJsonObject{{"platCheckupId", "C9"}, {"packageName", "入职"}}}}});
    auto *list = new PhysicalExaminationOrdersViewController;
    // A title set on the list; going back from its order must carry it over to the list it returns
    // to.
    list->setTitle(QStringLiteral("体检预约")); // the tile's title
    openOverHome(s.h, list);
    s.h.flush();
    s.h.http.answerData("102408", orderAnswer(50, "", ""));
    ScreenHarness::tapRow(list->tableview(), 0, 0);
    s.h.flush();
    auto *detail = s.h.top<PhysicalExaminationOrdersDetailViewController>();
    ASSERT_TRUE(detail);
    detail->popToRootVC();
    s.h.flush();
    ASSERT_TRUE(s.h.top<PhysicalExaminationOrdersViewController>());
    // Going back reaches a newly made list, not the one that was tapped.
    EXPECT_NE(s.h.topScreen(), list);
    EXPECT_EQ(s.h.topScreen()->title(), QStringLiteral("体检预约"));
}

} // namespace

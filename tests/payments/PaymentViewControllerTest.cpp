/*
 * Drives PaymentViewController, the order detail screen, through ScreenHarness with scripted
 * service answers, a stepped Clock and a controllable app state. Every load asks for the order
 * (100903) and then for the hospital's notice (10040401). The order answer sets the status words,
 * the detail rows and the pay, refund or cancel button. It may also start a payment window counted
 * on the service's clock. Taps on that button go through the rules checked in PaymentRulesTest:
 * they may ask the order again for the service time, confirm in an alert, count down on an overlay
 * and only then send the refund or cancel request. The tests also cover the QR, leave-word, back
 * and registry routes out of the screen.
 */
#include "PaymentsTestSupport.h"

#include "common/PaymentCountDown.h"
#include "common/PaymentWindowLabel.h"
#include "core/UserDefaultsUtils.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/OrderDetailRow.h"
#include "payments/PaymentScreens.h"
#include "payments/PaymentViewController.h"
#include "payments/QRcodeViewController.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CountDownOverlay.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenRegistry.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QLabel>
#include <cctype>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// Each test starts signed in as patient 880001 with a hospital chosen. A fake leave-word screen is
// registered with the three properties the leave-word tap must set, so they can be read back.
class OrderDetailTest : public ScreenHarness, public ::testing::Test
{
public:
    OrderDetailTest()
    {
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        ScreenHarness::chooseHospital();
        registerFakeScreen(QStringLiteral("LeaveWordViewController"),
                           {QStringLiteral("orderId"), QStringLiteral("hosId"), QStringLiteral("ifSubmit")});
    }

    // The order detail pushed over a first screen, its first answer delivered.
    PaymentViewController *open(const QJsonObject &answer, bool ifPay = true)
    {
        // Clearing first drops answers queued by an earlier open in the same test, such as the
        // loop in LongSequenceNumberShrinksToFit.
        http.clearScript();
        http.answerData(QStringLiteral("100903"), answer);
        // The notice comes as HTML; the first test expects it shown without tags.
        http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "<p>请携带<b>身份证</b>就诊</p>"}});
        auto *detail = new PaymentViewController;
        detail->setTitle(QStringLiteral("挂号详情"));
        detail->setOrderId(QStringLiteral("GH1"));
        detail->setHosId(QStringLiteral("1001"));
        detail->setIfPay(ifPay);
        // A plain first screen sits under the detail so that popping or going back has somewhere
        // to land.
        stack = showInStack(new ViewController);
        stack->pushViewController(detail, false);
        // Returns only after both scripted answers have been delivered.
        flush();
        return detail;
    }

    QString warning(PaymentViewController *detail) const
    {
        // The warning is read from the plainText property, not from text().
        return detail->warningLabel()->property("plainText").toString();
    }

    // Replaces what the service answers from now on (scripted answers otherwise queue up).
    void rescript(const QString &funcode, const QJsonObject &json)
    {
        http.clearScript();
        // The notice answer is scripted again because every order request is followed by a notice
        // request.
        http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "须知"}});
        http.answer(funcode, json);
    }
    void rescriptData(const QString &funcode, const QJsonObject &data)
    {
        // Wraps the data in a successful envelope with code 0.
        rescript(funcode, QJsonObject{{"code", 0}, {"data", data}});
    }

    void tapPay(PaymentViewController *detail)
    {
        // The same button pays, refunds or cancels, depending on what the last answer showed.
        tap(detail->payOrCancelBtn());
        flush();
    }

    // Steps the overlay through its numbers, one second each.
    QList<int> runOverlay(int seconds)
    {
        // -1 stands for a second with no overlay visible; only the first visible overlay is read.
        QList<int> shown;
        for (int i = 0; i < seconds; ++i) {
            Clock::advanceMSecs(1000);
            const QList<CountDownOverlay *> overlays = CountDownOverlay::visibleOverlays();
            shown << (overlays.isEmpty() ? -1 : overlays.first()->shownNumber());
        }
        // The final flush lets whatever follows the last step run, such as a request sent when the
        // count ends.
        flush();
        return shown;
    }

    // Null until a test shows a stack.
    NavigationController *stack = nullptr;
};

TEST_F(OrderDetailTest, AsksForTheOrderThenTheNoticeOfItsOwnHospital)
{
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("selectHosId")); // as the reminder lists leave it
    // Holding the order request open keeps the screen busy, so its state before any answer can be
    // checked.
    http.hang(QStringLiteral("100903"));
    auto *detail = new PaymentViewController;
    detail->setOrderId(QStringLiteral("GH1"));
    detail->setHosId(QStringLiteral("1001"));
    detail->setAppointmentNumber(QStringLiteral("12"));
    stack = showInStack(new ViewController);
    stack->pushViewController(detail, false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100903")));
    // The request carries the order, its hospital and the signed-in psnId.
    EXPECT_EQ(http.last(QStringLiteral("100903")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"orderId", "GH1"}, {"hosId", "1001"}, {"psnId", "880001"}}));
    EXPECT_TRUE(busy(detail));
    // The number set before the push is shown before any answer arrives.
    EXPECT_EQ(detail->numberLabel()->text(), QStringLiteral("12"));
    EXPECT_FALSE(detail->payOrCancelBtn()->isVisibleTo(detail)) << "nothing to pay before the order is known";

    http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "<p>请携带<b>身份证</b>就诊</p>"}});
    // Status "50" reads 已挂号 and turns the button into 申请退号.
    http.releaseHanging(QJsonObject{{"code", 0}, {"data", orderAnswer({{"orderStatus", "50"}})}});
    flush();
    EXPECT_FALSE(busy(detail));
    // The notice is asked for the order's hospital 1001 even though no hospital is selected any
    // more, with typeFlag 4.
    EXPECT_EQ(http.last(QStringLiteral("10040401")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"typeFlag", "4"}, {"psnId", "880001"}}));
    EXPECT_EQ(detail->yyNoticeLabel()->text(), QStringLiteral("请携带身份证就诊"));
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("已挂号"));
    EXPECT_EQ(detail->payOrCancelBtn()->text(), QStringLiteral("申请退号"));
    QStringList values;
    // A content label carries its value either as plainText or as text, so both are joined.
    for (QLabel *label : detail->infoTableView()->findChildren<QLabel *>(QStringLiteral("content")))
        values << label->property("plainText").toString() + label->text();
    EXPECT_TRUE(values.contains(QStringLiteral("心血管内科")));
    EXPECT_TRUE(values.contains(QStringLiteral("0012345678(就诊卡)")));
    EXPECT_FALSE(detail->warningLabel()->isVisibleTo(detail));
}

// The shown lines as "title|value" (the fee by its plain text), in order.
QStringList shownLines(PaymentViewController *detail)
{
    // Hidden rows are skipped. A value label with an empty plainText falls back to its text.
    QStringList lines;
    for (OrderDetailRow *line : detail->infoTableView()->findChildren<OrderDetailRow *>()) {
        if (!line->isVisibleTo(detail))
            continue;
        auto *title = line->findChild<QLabel *>(QStringLiteral("title"));
        auto *value = line->findChild<QLabel *>(QStringLiteral("content"));
        const QString plain = value->property("plainText").toString();
        lines << title->text() + QLatin1Char('|') + (plain.isEmpty() ? value->text() : plain);
    }
    return lines;
}

TEST_F(OrderDetailTest, ALaterAnswerUpdatesTheSameLinesInsteadOfBuildingNewOnes)
{
    PaymentViewController *detail = open(orderAnswer());
    // The row pointers are kept so the later answers can be checked to reuse the very same
    // widgets.
    const QList<OrderDetailRow *> before = detail->infoTableView()->findChildren<OrderDetailRow *>();
    const QStringList first = shownLines(detail);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(first.contains(QStringLiteral("预约科室|心血管内科"))) << first.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("患者姓名|张三"))) << first.join(QLatin1Char(',')).toStdString();

    // Coming back asks again: another department, another patient, the fee of a paid order.
    rescriptData(QStringLiteral("100903"),
                 orderAnswer({{"deptName", "骨科"}, {"name", "李四"}, {"fee", "30"}, {"orderStatus", "50"}}));
    // viewWillAppear asks for the order again, as coming back to the screen does.
    detail->viewWillAppear(false);
    flush();
    const QStringList second = shownLines(detail);
    EXPECT_TRUE(second.contains(QStringLiteral("预约科室|骨科"))) << second.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("患者姓名|李四"))) << second.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("预约科室|心血管内科")));
    // The same set of fields is shown, so the number of visible rows does not change.
    EXPECT_EQ(second.size(), first.size());
    // The same line widgets, none added, none deleted.
    EXPECT_EQ(detail->infoTableView()->findChildren<OrderDetailRow *>(), before);

    // The same answer again changes nothing.
    rescriptData(QStringLiteral("100903"),
                 orderAnswer({{"deptName", "骨科"}, {"name", "李四"}, {"fee", "30"}, {"orderStatus", "50"}}));
    detail->viewWillAppear(false);
    flush();
    EXPECT_EQ(detail->infoTableView()->findChildren<OrderDetailRow *>(), before);
    EXPECT_EQ(shownLines(detail), second);
}

TEST_F(OrderDetailTest, FailedOrderAnswerStillAsksForTheNotice)
{
    // A failed order answer (code 1) raises no alert; the notice is still asked for and shown, and
    // the buttons stay hidden.
    http.answer(QStringLiteral("100903"), QJsonObject{{"code", 1}, {"messageOut", "订单不存在"}});
    http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "须知"}});
    auto *detail = new PaymentViewController;
    detail->setOrderId(QStringLiteral("GH1"));
    detail->setHosId(QStringLiteral("1001"));
    stack = showInStack(new ViewController);
    stack->pushViewController(detail, false);
    flush();
    EXPECT_EQ(http.funcodes(), (QStringList{"100903", "10040401"}));
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(detail->yyNoticeLabel()->text(), QStringLiteral("须知"));
    EXPECT_FALSE(detail->btnsView()->isVisibleTo(detail));
}

TEST_F(OrderDetailTest, PaymentWindowCountsDownOnTheServiceClockAndTimesOut)
{
    // The numbers fit a window ending at 10:30:00 on the service clock, and the first text shown
    // is already one second below the time left.
    PaymentViewController *detail = open(orderAnswer({{"serverTime", "2026/12/12 10:00:00"}}));
    EXPECT_EQ(warning(detail), QStringLiteral("29分59秒后未支付订单将失效！"));
    EXPECT_TRUE(detail->warningLabel()->isVisibleTo(detail));
    Clock::advanceMSecs(1000);
    EXPECT_EQ(warning(detail), QStringLiteral("29分58秒后未支付订单将失效！"));

    // Ten minutes away: the activation answer's service time counts, not the ticks.
    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    // Scripted while inactive, so the request sent on becoming active gets this answer.
    rescriptData(QStringLiteral("100903"), orderAnswer({{"serverTime", "2026/12/12 10:27:54"}}));
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    flush();
    // Becoming active sends exactly one more order request.
    EXPECT_EQ(http.count(QStringLiteral("100903")), 2);
    Clock::advanceMSecs(1000);
    // 10:27:54 leaves 2分06秒 before 10:30:00; one tick later 02分05秒 shows, whatever the phone's
    // clock did meanwhile.
    EXPECT_EQ(warning(detail), QStringLiteral("02分05秒后未支付订单将失效！"));

    // 124 more ticks reach 00分01秒 with no alert; the next tick times the order out.
    Clock::advanceMSecs(124 * 1000);
    EXPECT_EQ(warning(detail), QStringLiteral("00分01秒后未支付订单将失效！"));
    EXPECT_TRUE(alerts().isEmpty());
    Clock::advanceMSecs(1000);
    EXPECT_EQ(warning(detail), QStringLiteral("订单支付超时，请重新下单"));
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|订单支付超时，请重新下单")});
    // On time-out the buttons hide and the count-down stops.
    EXPECT_FALSE(detail->btnsView()->isVisibleTo(detail));
    EXPECT_FALSE(detail->countDown()->isRunning());
}

TEST_F(OrderDetailTest, AnOrderPastItsWindowTimesOutAtOnce)
{
    // 10:45:00 is past the window's end, so the time-out shows on the first answer with no
    // counting.
    PaymentViewController *detail = open(orderAnswer({{"serverTime", "2026/12/12 10:45:00"}}));
    EXPECT_EQ(warning(detail), QStringLiteral("订单支付超时，请重新下单"));
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|订单支付超时，请重新下单")});
    EXPECT_FALSE(detail->payOrCancelBtn()->isVisibleTo(detail));
}

// The window is reckoned from the order's creation on the service's clock:
// without both times it is not known. No count-down is shown, neither from
// nothing nor from the phone's clock; none runs out, and the order stays
// payable on the pay desk.
class UnknownWindow : public OrderDetailTest, public ::testing::WithParamInterface<QJsonObject>
{
};

TEST_P(UnknownWindow, ShowsNoCountDownAndKeepsTheOrderPayable)
{
    // A pay address is set so that the final tap can open the pay desk.
    ScreenHarness::setHospitalParameters({{"KQVIA_PAYFOR_URL", "https://127.0.0.1:9/pages/pay/"}});
    FakeWebPages pages;
    PaymentViewController *detail = open(orderAnswer(GetParam()));
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("未付费"));
    EXPECT_FALSE(detail->warningLabel()->isVisibleTo(detail));
    EXPECT_FALSE(detail->countDown()->isRunning());
    // A full thirty minutes pass on the clock without any time-out.
    Clock::advanceMSecs(1800 * 1000);
    flush();
    EXPECT_TRUE(alerts().isEmpty()) << "it never claims the order ran out";
    ASSERT_TRUE(detail->payOrCancelBtn()->isVisibleTo(detail));
    EXPECT_EQ(detail->payOrCancelBtn()->text(), QStringLiteral("去支付"));
    tapPay(detail);
    EXPECT_NE(top<ChinaBankWebViewController>(), nullptr);
}

// createTime null, empty or unreadable, and serverTime null, empty or "1e400": each leaves the
// window unknown.
INSTANTIATE_TEST_SUITE_P(WithoutATime, UnknownWindow,
                         ::testing::Values(QJsonObject{{"createTime", QJsonValue::Null}},
                                           QJsonObject{{"createTime", ""}}, QJsonObject{{"createTime", "abc"}},
                                           QJsonObject{{"serverTime", QJsonValue::Null}},
                                           QJsonObject{{"serverTime", ""}}, QJsonObject{{"serverTime", "1e400"}}));

// A later answer without the service's time keeps the count of the ticks:
// the window neither starts again at 29分59秒 nor runs on the phone's clock.
TEST_F(OrderDetailTest, AnActivationAnswerWithoutTheServersTimeKeepsTheCount)
{
    PaymentViewController *detail = open(orderAnswer({{"serverTime", "2026/12/12 10:20:00"}}));
    // 10:20:00 leaves ten minutes, shown as 09分59秒.
    EXPECT_EQ(warning(detail), QStringLiteral("09分59秒后未支付订单将失效！"));
    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    // The activation answer carries a null serverTime.
    rescriptData(QStringLiteral("100903"), orderAnswer({{"serverTime", QJsonValue::Null}}));
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    flush();
    EXPECT_EQ(http.count(QStringLiteral("100903")), 2);
    Clock::advanceMSecs(1000);
    // The tick count goes on from 09分59秒 instead of restarting.
    EXPECT_EQ(warning(detail), QStringLiteral("09分58秒后未支付订单将失效！"));
}

TEST_F(OrderDetailTest, LeavingStopsTheWindowAndComingBackAsksAgain)
{
    PaymentViewController *detail = open(orderAnswer());
    EXPECT_TRUE(detail->countDown()->isRunning());
    // Covering the detail with another screen stops its count-down.
    stack->pushViewController(new ViewController, false);
    flush();
    EXPECT_FALSE(detail->countDown()->isRunning());
    rescriptData(QStringLiteral("100903"), orderAnswer({{"orderStatus", "0"}}));
    stack->popViewControllerAnimated(false);
    flush();
    EXPECT_EQ(http.count(QStringLiteral("100903")), 2);
    // Status "0" with the default register type reads 已挂号, which has no payment window to restart.
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("已挂号"));
    EXPECT_FALSE(detail->countDown()->isRunning());
    EXPECT_FALSE(detail->warningLabel()->isVisibleTo(detail));
}

TEST_F(OrderDetailTest, AnAnswerArrivingAfterLeavingStartsNoWindow)
{
    http.hang(QStringLiteral("100903"));
    auto *detail = new PaymentViewController;
    detail->setOrderId(QStringLiteral("GH1"));
    detail->setHosId(QStringLiteral("1001"));
    stack = showInStack(new ViewController);
    stack->pushViewController(detail, false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100903")));
    // Another screen covers the detail while the order request is still open.
    stack->pushViewController(new ViewController, false);
    http.answerData(QStringLiteral("10040401"), QJsonObject{});
    http.releaseHanging(QJsonObject{{"code", 0}, {"data", orderAnswer()}});
    flush();
    // The late answer still fills in the status, but starts no count-down.
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("未付费"));
    EXPECT_FALSE(detail->countDown()->isRunning());
    Clock::advanceMSecs(1800 * 1000);
    EXPECT_TRUE(alerts().isEmpty()) << "no time-out over another screen";
}

TEST_F(OrderDetailTest, PayOpensThePayDeskWithTheOrdersAddressAndHospital)
{
    ScreenHarness::setHospitalParameters({{"KQVIA_PAYFOR_URL", "https://127.0.0.1:9/pages/pay/"}});
    FakeWebPages pages;
    // Started and cleared so the check below sees only this tap's records.
    StatisticsClient::shared().startWithAppKey(QStringLiteral("test"));
    StatisticsClient::shared().clearRecords();
    PaymentViewController *detail = open(orderAnswer());
    tapPay(detail);
    auto *desk = top<ChinaBankWebViewController>();
    ASSERT_NE(desk, nullptr);
    // The desk URL is the hospital's pay base plus payBank.do, built as in
    // PayAddress::registration.
    EXPECT_EQ(desk->urlStr(), QStringLiteral("https://127.0.0.1:9/pages/pay/payBank.do?orderId=GH1&joinType=1"));
    EXPECT_EQ(desk->orderId(), QStringLiteral("GH1"));
    EXPECT_EQ(desk->hosId(), QStringLiteral("1001"));
    // Without PAY_MODE 2 the pay tap sends no 100725 first.
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("100725")));
    bool counted = false;
    for (const StatisticsClient::Record &record : StatisticsClient::shared().records())
        counted |= record.name == QStringLiteral("payImmediatelyButtonClick");
    EXPECT_TRUE(counted);
}

TEST_F(OrderDetailTest, HospitalThatTakesPaymentsIsAskedFirst)
{
    ScreenHarness::setHospitalParameters({{"KQVIA_PAYFOR_URL", "https://127.0.0.1:9/pages/pay/"}, {"PAY_MODE", "2"}});
    FakeWebPages pages;
    PaymentViewController *detail = open(orderAnswer({{"registerType", "1"}}));
    // Under PAY_MODE 2 no payment window is counted.
    EXPECT_FALSE(detail->warningLabel()->isVisibleTo(detail)) << "no window under this payment mode";
    http.answer(QStringLiteral("100725"), QJsonObject{{"code", 1}, {"messageOut", "号源已被锁定"}});
    tapPay(detail);
    // The pre-pay request carries the hospital and order only.
    EXPECT_EQ(http.last(QStringLiteral("100725")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"orderId", "GH1"}}));
    // A failed answer shows its messageOut and the detail stays on top.
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|号源已被锁定")});
    EXPECT_EQ(topScreen(), detail);
    closeAlerts();

    // Rescripted with a success, the second tap opens the pay desk.
    rescriptData(QStringLiteral("100725"), QJsonObject{});
    tapPay(detail);
    EXPECT_NE(top<ChinaBankWebViewController>(), nullptr);
}

TEST_F(OrderDetailTest, NoPaymentAddressOpensNothing)
{
    // No KQVIA_PAYFOR_URL is set, so the tap only shows the 暂无数据 toast.
    PaymentViewController *detail = open(orderAnswer());
    tapPay(detail);
    EXPECT_EQ(topScreen(), detail);
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("暂无数据")});
}

struct RefundCase
{
    // Test name, turned into the gtest parameter name below.
    const char *name;
    // Service time returned by the order request made on the tap.
    const char *serverTime;
    // The IF_BACK_ORDER_TYPE parameter, which chooses the confirmation wording.
    const char *backOrderType;
    QString alert; // "message|buttons"
    // Whether the case goes on to confirm and send the refund request.
    bool sendsRefund;
};

class RefundDecision : public OrderDetailTest, public ::testing::WithParamInterface<RefundCase>
{
};

TEST_P(RefundDecision, AskedOnTheServiceClockBeforeTheDeadline)
{
    const RefundCase &c = GetParam();
    // Payor 1 without online refund makes the tap ask for the service time first. A 17:00 deadline
    // before a visit on 20261215 gives "2026/12/14 17:00".
    ScreenHarness::setHospitalParameters({{"HOS_PAYOR", "1"},
                                          {"IF_ONLINE_BACK", "0"},
                                          {"IF_BACK_ORDER_TYPE", c.backOrderType},
                                          {"BACK_ORDER_DEADLINE", "17:00"}});
    PaymentViewController *detail = open(orderAnswer({{"orderStatus", "50"}, {"appointmentDate", "20261215"}}), false);
    ASSERT_EQ(detail->payOrCancelBtn()->text(), QStringLiteral("申请退号"));
    // Cleared so the funcode check sees only what the tap sends.
    http.clearRequests();
    rescriptData(QStringLiteral("100903"),
                 orderAnswer({{"orderStatus", "50"}, {"appointmentDate", "20261215"}, {"serverTime", c.serverTime}}));
    tapPay(detail);
    // The tap sends nothing but a fresh order request to learn the service time.
    EXPECT_EQ(http.funcodes(), QStringList{"100903"}) << c.name;
    EXPECT_EQ(alertsWithButtons(), QStringList{BundleInfo::displayName() + u'|' + c.alert}) << c.name;
    if (!c.sendsRefund)
        return;
    // The refund answer is scripted before confirming; closeAlerts(1) presses 确定.
    http.answerData(QStringLiteral("100728"), QJsonObject{});
    closeAlerts(1);
    // The overlay shows 3, 2, 1 and 0, and the refund request goes out on the fifth second.
    EXPECT_EQ(runOverlay(4), (QList<int>{3, 2, 1, 0})) << "one number a second, from a second after the tap";
    EXPECT_EQ(http.funcodes(), QStringList{"100903"}) << "nothing sent during the count-down";
    Clock::advanceMSecs(1000);
    flush();
    EXPECT_TRUE(CountDownOverlay::visibleOverlays().isEmpty());
    // takeCode is the order's take password, mapped as requestArgs does.
    EXPECT_EQ(http.last(QStringLiteral("100728")).args(),
              (QJsonObject{{"sysCode", "5830264"},
                           {"orderId", "GH1"},
                           {"hosId", "1001"},
                           {"takeCode", "T123"},
                           {"appImei", DeviceIdentifier::withoutHyphens()}}));
    // After a refund both status labels read 已退号, the leave-word button offers 查看留言, and the
    // refund button hides.
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("已退号"));
    EXPECT_EQ(detail->noNumOrderStatusLabel()->text(), QStringLiteral("已退号"));
    EXPECT_EQ(detail->leaveWordBtn()->text(), QStringLiteral("查看留言"));
    EXPECT_FALSE(detail->payOrCancelBtn()->isVisibleTo(detail));
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName()
                                    + QStringLiteral("|申请退款成功，退款将于1-3个工作日内退回原账户")});
}

// Case by case: 16:59:59 sorts before the deadline and is confirmed. The doctor-wording case
// checks only its alert. "17:00:00" sorts after "17:00", so that case and the visit day go to the
// window, as does an empty service time.
INSTANTIATE_TEST_SUITE_P(
    OrderDetail, RefundDecision,
    ::testing::Values(
        RefundCase{"before the deadline", "2026/12/14 16:59:59", "1",
                   "退号后无法再次预约该科室当天号源，是否确定退号并申请退款？|取消,确定", true},
        RefundCase{"doctor wording", "2026/12/13 09:00:00", "2",
                   "退号后无法再次预约该医生当天号源，是否确定退号并申请退款？|取消,确定", false},
        RefundCase{"at the deadline minute", "2026/12/14 17:00:00", "0", "请至医院窗口办理退号退费|我知道了", false},
        RefundCase{"the visit day", "2026/12/15 08:00:00", "0", "请至医院窗口办理退号退费|我知道了", false},
        RefundCase{"no service time", "", "0", "请至医院窗口办理退号退费|我知道了", false}),
    [](const ::testing::TestParamInfo<RefundCase> &info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character becomes '_'.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(OrderDetailTest, CancellingAnAppointmentShowsTheServicesMessage)
{
    // HOS_PAYOR 2 goes straight to the cancel confirmation, so the tap asks nothing of the
    // service.
    ScreenHarness::setHospitalParameters({{"HOS_PAYOR", "2"}});
    PaymentViewController *detail = open(orderAnswer({{"orderStatus", "0"}, {"takePassword", QJsonValue()}}), false);
    ASSERT_EQ(detail->payOrCancelBtn()->text(), QStringLiteral("取消预约"));
    http.clearRequests();
    tapPay(detail);
    EXPECT_TRUE(http.funcodes().isEmpty()) << "no deadline to judge";
    EXPECT_EQ(alertsWithButtons(), QStringList{BundleInfo::displayName() + QStringLiteral("|是否取消预约|取消,确定")});

    // Pressing 取消 (button 0) and running the overlay's time sends no request.
    closeAlerts(0);
    runOverlay(6);
    EXPECT_TRUE(http.funcodes().isEmpty()) << "取消 does nothing";

    // A failed cancel shows its messageOut with 我知道了 and leaves the status at 已预约.
    http.answer(QStringLiteral("100712"), QJsonObject{{"code", 1}, {"messageOut", "已过取消时间"}});
    tapPay(detail);
    closeAlerts(1);
    runOverlay(5);
    // With a null takePassword the cancel request has no takeCode key.
    EXPECT_EQ(http.last(QStringLiteral("100712")).args(),
              (QJsonObject{{"sysCode", "5830264"},
                           {"orderId", "GH1"},
                           {"hosId", "1001"},
                           {"appImei", DeviceIdentifier::withoutHyphens()}}));
    EXPECT_EQ(alertsWithButtons(), QStringList{BundleInfo::displayName() + QStringLiteral("|已过取消时间|我知道了")});
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("已预约"));
    closeAlerts();

    // rescript drops the failure answer scripted above.
    rescript(QStringLiteral("100712"), QJsonObject{{"code", 0}, {"messageOut", "取消成功"}, {"data", QJsonObject{}}});
    tapPay(detail);
    closeAlerts(1);
    runOverlay(5);
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("已取消"));
    EXPECT_FALSE(detail->payOrCancelBtn()->isVisibleTo(detail));
    EXPECT_EQ(detail->leaveWordBtn()->text(), QStringLiteral("查看留言"));
    // A successful cancel shows the service's messageOut as a toast.
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("取消成功")});
}

TEST_F(OrderDetailTest, HospitalThatRefundsOnlyAtTheWindow)
{
    // IF_ONLINE_BACK 1 sends a refund only to the window: no request, just the window alert.
    ScreenHarness::setHospitalParameters({{"HOS_PAYOR", "1"}, {"IF_ONLINE_BACK", "1"}});
    PaymentViewController *detail = open(orderAnswer({{"orderStatus", "50"}}), false);
    http.clearRequests();
    tapPay(detail);
    EXPECT_TRUE(http.funcodes().isEmpty());
    EXPECT_EQ(alertsWithButtons(),
              QStringList{BundleInfo::displayName() + QStringLiteral("|请至医院窗口办理退号退费|我知道了")});
}

TEST_F(OrderDetailTest, QrItemLeaveWordAndBack)
{
    ScreenHarness::setHospitalParameters({{"PAY_MODE", "2"}, {"GH_QR_NOTICE", "请在自助机扫码取号"}});
    PaymentViewController *detail = open(orderAnswer({{"orderStatus", "80"}}), false);
    const QList<BarButtonItem *> right = detail->navigationItem()->rightBarButtonItems();
    // With PAY_MODE 2 and status "80" the navigation bar holds exactly one item, which opens the
    // QR screen.
    ASSERT_EQ(right.size(), 1);
    right.first()->trigger();
    flush();
    auto *qr = top<QRcodeViewController>();
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->title(), QStringLiteral("挂号详情"));
    // The QR value is the order id and the hospital name joined by '|'; the printed note comes
    // from GH_QR_NOTICE.
    EXPECT_EQ(qr->qrValue(), QStringLiteral("GH1|甲医院"));
    EXPECT_EQ(qr->strPrint(), QStringLiteral("请在自助机扫码取号"));
    stack->popViewControllerAnimated(false);
    flush();

    ASSERT_EQ(detail->leaveWordBtn()->text(), QStringLiteral("查看留言"));
    tap(detail->leaveWordBtn());
    flush();
    ViewController *words = topScreen();
    // The leave-word tap pushes a different screen with the order, its hospital and ifSubmit 0.
    ASSERT_EQ(words->metaObject()->className() == QByteArray("PaymentViewController"), false);
    EXPECT_EQ(words->property("orderId").toString(), QStringLiteral("GH1"));
    EXPECT_EQ(words->property("hosId").toString(), QStringLiteral("1001"));
    EXPECT_EQ(words->property("ifSubmit").toInt(), 0);
    stack->popViewControllerAnimated(false);
    flush();

    // Reached from a pushed message, the back button leaves the detail, and only the first screen
    // stays on the stack.
    detail->setIfMyMessagePush(true);
    detail->navigationItem()->leftBarButtonItems().first()->trigger();
    flush();
    EXPECT_NE(topScreen(), detail);
    EXPECT_EQ(stack->viewControllers().size(), 1);
}

TEST_F(OrderDetailTest, TheMessageCentresRoadOpensItByName)
{
    // registerAll registers the detail and the three screens it opens, checked at the end.
    PaymentScreens::registerAll();
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("selectHosId"));
    http.answerData(QStringLiteral("100903"), orderAnswer({{"orderStatus", "10"}}));
    http.answerData(QStringLiteral("10040401"), QJsonObject{});
    // The registry builds the screen from named properties, as the message centre does.
    ViewController *screen =
        ScreenRegistry::shared().create(QStringLiteral("PaymentViewController"), {{"appointmentNumber", "12"},
                                                                                  {"orderId", "GH1"},
                                                                                  {"hosId", "1001"},
                                                                                  {"ifPay", true},
                                                                                  {"ifMyMessagePush", true},
                                                                                  {"title", "挂号详情"},
                                                                                  {"hosReturn", ""}});
    ASSERT_NE(screen, nullptr);
    stack = showInStack(new ViewController);
    stack->pushViewController(screen, false);
    flush();
    auto *detail = qobject_cast<PaymentViewController *>(screen);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), QStringLiteral("挂号详情"));
    // The notice is asked for the order's hospital, since no hospital is selected.
    EXPECT_EQ(http.last(QStringLiteral("10040401")).args().value("hosId"), QJsonValue("1001"));
    EXPECT_EQ(detail->payOrCancelBtn()->text(), QStringLiteral("去支付"));
    EXPECT_TRUE(alerts().isEmpty()) << "an empty hospital return shows nothing";
    for (const char *name : {"ChinaBankWebViewController", "PayDiagnosisViewController", "QRcodeViewController"})
        EXPECT_TRUE(ScreenRegistry::shared().contains(QLatin1String(name))) << name;
}

TEST_F(OrderDetailTest, LongSequenceNumberShrinksToFit)
{
    // A short number and a long one go through the same screen in turn.
    for (const char *number : {"12", "A20261215-0000012345"}) {
        PaymentViewController *detail = open(orderAnswer({{"appointmentNumber", number}}));
        QLabel *label = detail->numberLabel();
        EXPECT_EQ(label->text(), QString::fromLatin1(number));
        // The number always fits its label's width.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << number;
        // Exactly the numbers shorter than five characters keep the 30-pixel font; longer ones
        // shrink.
        EXPECT_EQ(label->font().pixelSize() == 30, QByteArray(number).size() < 5) << number;
    }
}

// A booking's kind decides its state's words and its buttons (已预约 with
// 取消预约, or 已挂号 with 申请退号): an order of no readable kind is no usable
// answer, shown as the failure with 重新加载, never taken for a registration.
class UnreadableKind : public OrderDetailTest, public ::testing::WithParamInterface<QJsonValue>
{
};

TEST_P(UnreadableKind, ShowsTheFailureNotARegistration)
{
    PaymentViewController *detail = open(orderAnswer({{"orderStatus", "0"}, {"registerType", GetParam()}}), false);
    // The load-failed view is shown in place of the order.
    LoadFailedView *failed = detail->shownLoadFailedView();
    ASSERT_NE(failed, nullptr);
    EXPECT_NE(detail->orderStatusLabel()->text(), QStringLiteral("已挂号"));
    EXPECT_FALSE(detail->payOrCancelBtn()->isVisibleTo(detail));

    // Reloading with type "4" and status "0" clears the failure and shows 已预约 with 取消预约.
    rescriptData(QStringLiteral("100903"), orderAnswer({{"orderStatus", "0"}, {"registerType", "4"}}));
    tapInWindow(failed->reloadButton());
    flush();
    EXPECT_EQ(detail->shownLoadFailedView(), nullptr);
    EXPECT_EQ(detail->orderStatusLabel()->text(), QStringLiteral("已预约"));
    EXPECT_EQ(detail->payOrCancelBtn()->text(), QStringLiteral("取消预约"));
}

// Null, empty, non-numeric, "NaN", a value out of double range, and a number with a leading space
// and a suffix.
INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableKind,
                         ::testing::Values(QJsonValue(QJsonValue::Null), QJsonValue(""), QJsonValue("abc"),
                                           QJsonValue("免费"), QJsonValue("NaN"), QJsonValue("1e400"),
                                           QJsonValue(" 7元")));

TEST_F(OrderDetailTest, HospitalReturnIsShownOnce)
{
    http.answerData(QStringLiteral("100903"), orderAnswer());
    auto *detail = new PaymentViewController;
    detail->setOrderId(QStringLiteral("GH1"));
    detail->setHosId(QStringLiteral("1001"));
    // hosReturn is set before the push; it is shown as an alert once the order has loaded.
    detail->setHosReturn(QStringLiteral("请于就诊当天取号"));
    stack = showInStack(new ViewController);
    stack->pushViewController(detail, false);
    flush();
    // Exactly one alert, though the screen has loaded both the order and the notice.
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|请于就诊当天取号")});
}

} // namespace

/*
 * Drives the by-date outpatient payment screens through ScreenHarness's scripted HTTP client: the
 * visits screen, the charge list, the charge detail, the bank desk web screen and the QR screen.
 * Each test scripts an answer per funcode before the screen asks for it, then taps, flushes the
 * event loop and checks the request arguments and the widgets. The fixture signs in, picks a
 * hospital, saves the card in user defaults and sets hospital parameters, and the screens echo
 * these values back in their requests. openDetail builds a ChargeRecord by hand and pushes the
 * detail over a placeholder root, so the detail screen can be tested without walking the earlier
 * screens.
 */
#include "PaymentsTestSupport.h"

#include "common/RequestScope.h"
#include "core/UserDefaultsUtils.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/InterDiagnosisPaymentDetailViewController.h"
#include "payments/InterDiagnosisPaymentListViewController.h"
#include "payments/MedicalTableViewCell.h"
#include "payments/InterDiagnosisPaymentViewController.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/PaymentScreens.h"
#include "payments/QRcodeViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Toast.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// The fixture sets KQVIA_PAYFOR_URL to this value, and the bank desk's address is checked as this
// prefix followed by the order query.
const QString kByDatePayBase = QStringLiteral("https://127.0.0.1:9/pages/pay/");

// Clicks the centre of the row's rectangle on the list view's viewport, so the screen's own
// row-selection handling runs as it would for a real tap.
void tapListRow(TableView *table, int section, int row)
{
    QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->rowRect(section, row).center());
}

// Returns a charge-detail answer with the given payState; each key in more replaces its default,
// so a test can empty or null a single field, e.g. {"transactNo", ""}, and keep the rest.
QJsonObject chargeAnswer(const QString &state, const QJsonObject &more = {})
{
    QJsonObject answer{
        {"payState", state},
        {"totalCost", "86.4"},
        {"patName", "张三"},
        {"cardNumber", "0012345678"},
        {"cardTypeName", "就诊卡"},
        {"createTime", "2026/12/11 10:05:00"},
        {"transactNo", "T1"},
        {"invoiceNum", "F1"},
        {"age", "36"},
        {"costList", QJsonArray{QJsonObject{
                         {"subCostTypeName", "阿莫西林胶囊"}, {"units", "盒"}, {"amount", "2"}, {"subCost", "46.4"}}}}};
    // QJsonObject::insert overwrites an existing key, so the overrides always win over the
    // defaults above.
    for (auto it = more.begin(); it != more.end(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

class ByDateFlowTest : public ScreenHarness, public ::testing::Test
{
public:
    // Registers the screens first so they can be created by name. The saved idCard and card fields
    // and the hospital parameters are the values later asserted in request arguments. The 10040401
    // answer is the disclaimer HTML that the detail loads before its charge.
    ByDateFlowTest()
    {
        PaymentScreens::registerAll();
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        ScreenHarness::chooseHospital();
        UserDefaultsUtils::saveWithDic(
            {{"idCard", "110101199003071234"}, {"cardTypeName", "就诊卡"}, {"cardNumber", "0012345678"}});
        ScreenHarness::setHospitalParameters(
            {{QStringLiteral("KQVIA_PAYFOR_URL"), kByDatePayBase}, {QStringLiteral("CLINIC_QR_NOTICE"), "请扫码"}});
        http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "<p>免责&mdash;声明</p>"}});
    }

    // Scripts the 102102 answer before the push because the detail sends its request during the
    // flush that follows. totalCost is copied from the answer, so the row and the detail agree.
    InterDiagnosisPaymentDetailViewController *openDetail(const QJsonObject &answer)
    {
        http.answerData(QStringLiteral("102102"), answer);
        auto *detail = new InterDiagnosisPaymentDetailViewController;
        ChargeRecord charge;
        charge.charge.costTypeName = QStringLiteral("西药费");
        charge.charge.platOrderId = QStringLiteral("D1");
        charge.charge.visitNo = QStringLiteral("V1");
        charge.appointmentNumber = QStringLiteral("8");
        charge.resDate = QStringLiteral("20261211");
        charge.transactNo = QStringLiteral("T1");
        charge.patientId = QStringLiteral("P9");
        charge.payState = QStringLiteral("1");
        // The row showed the charge's total: the answer names no charge.
        charge.charge.totalCost = ServiceValue::text(answer.value(QStringLiteral("totalCost")));
        detail->setCostDic(charge);
        // The placeholder root keeps the detail off the bottom of the stack, so the detail has a
        // screen below it.
        stack = showInStack(new ViewController);
        stack->pushViewController(detail, false);
        flush();
        return detail;
    }

    // Set by openDetail and by the tests that show a stack themselves; it stays nullptr otherwise.
    NavigationController *stack = nullptr;
    // Held for the fixture's lifetime, so web views that the screens open, such as the bank desk,
    // get fake pages instead of the real engine.
    FakeWebPages pages;
};

// Follows one visit from the visits screen to its charge, pays the charge, and returns to an
// emptied charge list.
TEST_F(ByDateFlowTest, VisitsToChargesToDetailCarryTheVisit)
{
    http.answerData(
        QStringLiteral("102106"),
        QJsonObject{{"dateList", QJsonArray{QJsonObject{{"resDate", "2026-12-12"},
                                                        {"hosName", "乙医院"},
                                                        {"patientId", "P9"},
                                                        {"resList", QJsonArray{QJsonObject{{"deptName", "内科"},
                                                                                           {"docName", "陈"},
                                                                                           {"appointmentNumber", "8"},
                                                                                           {"transactNo", "T1"}}}}}}}});
    http.answerData(
        QStringLiteral("102101"),
        QJsonObject{
            {"result",
             QJsonObject{{"medicalCostList",
                          QJsonArray{QJsonObject{{"difDeptList", QJsonArray{QJsonObject{{"costTypeName", "西药费"},
                                                                                        {"totalCost", 86.4},
                                                                                        {"platOrderId", "D1"}}}}}}}}}});
    http.answerData(QStringLiteral("102102"), chargeAnswer("1"));
    auto *visits = new InterDiagnosisPaymentViewController;
    stack = showInStack(visits);
    flush();
    // The visits request carries only the hospital and the saved idCard, and no visit fields.
    EXPECT_EQ(http.last(QStringLiteral("102106")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"idCard", "110101199003071234"}}));
    // The section header joins the visit date and its weekday, then the hospital name on a second
    // line.
    EXPECT_EQ(visits->tableview()->model()->headerText(0), QStringLiteral("2026-12-12 星期六\n乙医院"));
    tapListRow(visits->tableview(), 0, 0);
    flush();
    auto *list = top<InterDiagnosisPaymentListViewController>();
    ASSERT_NE(list, nullptr);
    // The list's request takes appointmentNumber, transactNo and patientId (sent as hosPatientId)
    // from the tapped visit. resDate is sent with its dashes removed, and the person and card
    // fields come from the sign-in and the user defaults.
    EXPECT_EQ(http.last(QStringLiteral("102101")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                       {"hosId", "1001"},
                                                                       {"appointmentNumber", "8"},
                                                                       {"resDate", "20261212"},
                                                                       {"transactNo", "T1"},
                                                                       {"hosPatientId", "P9"},
                                                                       {"source", "1"},
                                                                       {"psnId", "880001"},
                                                                       {"idCard", "110101199003071234"},
                                                                       {"patName", "张三"},
                                                                       {"cardType", "2"},
                                                                       {"cardTypeName", "就诊卡"},
                                                                       {"cardNumber", "0012345678"},
                                                                       {"payState", "1"},
                                                                       {"currentPage", "1"},
                                                                       {"pageSize", "10000"},
                                                                       {"lastDate", ""}}));
    // The answer's numeric totalCost 86.4 is shown as the two-decimal text "86.40".
    EXPECT_EQ(list->tableview()->model()->rowData(0, 0, SectionedListModel::DetailRole).toString(),
              QStringLiteral("86.40"));
    tapListRow(list->tableview(), 0, 0);
    flush();
    auto *detail = top<InterDiagnosisPaymentDetailViewController>();
    ASSERT_NE(detail, nullptr);
    // mid(size - 2) takes the last two funcodes sent, in order.
    EXPECT_EQ(http.funcodes().mid(http.funcodes().size() - 2),
              (QStringList{QStringLiteral("10040401"), QStringLiteral("102102")}))
        << "the charge after the disclaimer";
    // The detail request repeats the visit fields that the list passed on and adds the charge's
    // platOrderId, so the visit is carried across two screens.
    EXPECT_EQ(http.last(QStringLiteral("102102")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                       {"hosId", "1001"},
                                                                       {"appointmentNumber", "8"},
                                                                       {"resDate", "20261212"},
                                                                       {"transactNo", "T1"},
                                                                       {"hosPatientId", "P9"},
                                                                       {"payState", "1"},
                                                                       {"platOrderId", "D1"}}));
    EXPECT_EQ(detail->lblDisclaimer()->text(), QStringLiteral("免责—声明"));
    EXPECT_EQ(detail->lblCostName()->text(), QStringLiteral("西药费"));

    // Pay, then back to the charge list once the desk hears the charge is paid.
    http.answerData(QStringLiteral("102105"), QJsonValue());
    tap(detail->payButton());
    flush();
    const QJsonObject pay = http.last(QStringLiteral("102105")).args();
    // The amount is sent as two-decimal text, not as the number 86.4 that the list's answer held.
    EXPECT_EQ(pay.value("totalCost"), QJsonValue("86.40"));
    // The charge answer had no extend list, so an empty array is sent.
    EXPECT_EQ(pay.value("extend"), QJsonValue(QJsonArray()));
    auto *desk = top<ChinaBankWebViewController>();
    ASSERT_NE(desk, nullptr);
    // The orderId in the query is the charge's platOrderId.
    EXPECT_EQ(desk->urlStr(), kByDatePayBase + QStringLiteral("clinicalPay.do?orderId=D1&joinType=1"));
    // Counts the list loads so far, so that exactly one reload after the payment can be checked.
    const int listLoads = http.count(QStringLiteral("102101"));
    // Drops the answers that are still scripted, so only the two below answer what the screens
    // send next.
    http.clearScript();
    // The detail's next look at the charge sees payState "0", which this flow takes as paid, and
    // that sends the screens back to the list.
    http.answerData(QStringLiteral("102102"), QJsonObject{{"payState", "0"}, {"totalCost", "86.40"}});
    http.answerData(
        QStringLiteral("102101"),
        QJsonObject{{QStringLiteral("result"), QJsonObject{{QStringLiteral("medicalCostList"), QJsonArray()}}}});
    desk->popToRootVC();
    // Moves the harness clock on by 4000 ms before the flush, so work that the screens put on the
    // clock comes due.
    Clock::advanceMSecs(4000);
    flush();
    // The charge list ends on top, not the visits screen, even though the desk's method is named
    // popToRootVC.
    EXPECT_EQ(topScreen(), list);
    EXPECT_EQ(http.count(QStringLiteral("102101")), listLoads + 1);
    // The reload's empty medicalCostList replaces the list with the unpaid no-data label.
    EXPECT_TRUE(list->lblNoData()->isVisibleTo(list));
    EXPECT_EQ(list->lblNoData()->text(), QStringLiteral("您暂无未付费信息！"));
}

// The service writes its amounts with the C library's "%.2f": a tie of the
// binary value rounds to even on the detail, its items and the amount paid.
TEST_F(ByDateFlowTest, AmountsOnATieRoundToEvenAsTheServiceWritesThem)
{
    // Scripted first so that tapping pay below completes.
    http.answerData(QStringLiteral("102105"), QJsonValue());
    // 86.125 is 86 + 1/8 and 46.625 is 46 + 5/8, so both are exact in binary and are true ties.
    // Round-half-even keeps the even digit, giving 86.12 and 46.62. One amount arrives as a number
    // and the other as text, and both take the same path.
    auto *detail = openDetail(chargeAnswer(
        "1", {{"totalCost", 86.125},
              {"costList", QJsonArray{QJsonObject{{"subCostTypeName", "阿莫西林胶囊"}, {"subCost", "46.625"}}}}}));
    EXPECT_EQ(detail->lblTotalFee()->text(), QStringLiteral("86.12"));
    EXPECT_EQ(detail->tableview()->model()->rowData(0, 0, MedicalTableViewCell::FeeRole).toString(),
              QStringLiteral("46.62"));
    tap(detail->payButton());
    flush();
    // The amount paid is rounded the same way as the amount shown.
    EXPECT_EQ(http.last(QStringLiteral("102105")).args().value("totalCost"), QJsonValue("86.12"));
}

// The list the detail's answer hands back with the payment keeps every digit
// of a number longer than 64 bits: its text goes back as it came.
TEST_F(ByDateFlowTest, TheHandedBackListKeepsTheDigitsOfALongNumber)
{
    // Scripted as raw bytes because a QJsonObject built in C++ would store 12345678901234567890 as
    // a double, which keeps only about 16 significant digits.
    http.answerBytes(QStringLiteral("102102"),
                     R"({"code":0,"data":{"payState":"1","totalCost":"86.4","createTime":"2026/12/11 10:05:00",)"
                     R"("extend":[{"itemId":12345678901234567890,"fee":12.5}]}})");
    http.answerData(QStringLiteral("102105"), QJsonValue());
    // Builds the detail by hand because openDetail would script its own 102102 answer over the raw
    // one.
    auto *detail = new InterDiagnosisPaymentDetailViewController;
    ChargeRecord charge;
    charge.charge.platOrderId = QStringLiteral("D1");
    charge.charge.totalCost = QStringLiteral("86.40");
    charge.payState = QStringLiteral("1");
    detail->setCostDic(charge);
    stack = showInStack(new ViewController);
    stack->pushViewController(detail, false);
    flush();
    tap(detail->payButton());
    flush();
    const QJsonArray extend = http.last(QStringLiteral("102105")).args().value("extend").toArray();
    ASSERT_EQ(extend.size(), 1);
    // ServiceValue::text gives the number's digits exactly as they arrived.
    EXPECT_EQ(ServiceValue::text(extend.at(0).toObject().value("itemId")), QStringLiteral("12345678901234567890"));
    // A small number in the same list still compares equal as a number.
    EXPECT_EQ(extend.at(0).toObject().value("fee"), QJsonValue(12.5));
}

// Runs DetailOffersByPayState once for each payState parameter.
class ByDateState : public ByDateFlowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ByDateState, DetailOffersByPayState)
{
    const int state = GetParam();
    http.answerData(QStringLiteral("102105"), QJsonValue());
    auto *detail = openDetail(chargeAnswer(QString::number(state), {{"qrValue", "QR-D1"}}));
    // Takes the expected text, pay button, QR item and alert from
    // OutpatientChargeRules::byDateState, so the screen is checked against the rules for every
    // state.
    const OutpatientChargeRules::StateView view = OutpatientChargeRules::byDateState(state);
    EXPECT_EQ(detail->lblPayStat()->text(), view.text);
    EXPECT_EQ(detail->lblTotalFee()->text(), QStringLiteral("86.40"));
    // createTime is shown with its slashes turned into dashes and the seconds dropped.
    EXPECT_EQ(detail->lblCreateTime()->text(), QStringLiteral("2026-12-11 10:05"));
    EXPECT_EQ(detail->payButton()->isVisibleTo(detail), view.payButton);
    EXPECT_EQ(!detail->navigationItem()->rightBarButtonItems().isEmpty(), view.qrItem);
    // The harness records an alert as the app's display name, '|' and the message. A state with
    // the timeout alert ends the case once the alert's button has been pressed.
    if (view.timeoutAlert) {
        EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + u'|' + QStringLiteral("支付超时，请重新支付")});
        closeAlerts();
        flush();
        EXPECT_NE(topScreen(), detail) << "the alert's button leaves the detail";
        return;
    }
    // A state that offers the QR item opens the QR screen with the answer's qrValue and the
    // hospital's CLINIC_QR_NOTICE text.
    if (view.qrItem) {
        detail->qrItem()->trigger();
        flush();
        auto *qr = top<QRcodeViewController>();
        ASSERT_NE(qr, nullptr);
        EXPECT_EQ(qr->qrValue(), QStringLiteral("QR-D1"));
        EXPECT_EQ(qr->strPrint(), QStringLiteral("请扫码"));
        return;
    }
    tap(detail->payButton());
    flush();
    // Only payState 1 sends the pay request; the other states that reach here open the desk
    // without it.
    EXPECT_EQ(http.count(QStringLiteral("102105")), state == 1 ? 1 : 0);
    ASSERT_NE(top<ChinaBankWebViewController>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(PayStates, ByDateState, ::testing::Values(0, 1, 2, 3));

TEST_F(ByDateFlowTest, OptionalRowsCollapseAndAPaidChargeWithoutCodeOpensNothing)
{
    // Replaces the fixture's parameters, so CLINIC_QR_NOTICE is no longer set and
    // IF_SHOWCLINIC_AGE is "1".
    ScreenHarness::setHospitalParameters(
        {{QStringLiteral("KQVIA_PAYFOR_URL"), kByDatePayBase}, {QStringLiteral("IF_SHOWCLINIC_AGE"), "1"}});
    // An empty transactNo, a null invoiceNum and an empty qrValue each collapse their row or
    // disable their action, while the default card fields keep the card row.
    auto *detail = openDetail(chargeAnswer("0", {{"transactNo", ""}, {"invoiceNum", QJsonValue()}, {"qrValue", ""}}));
    EXPECT_TRUE(detail->cardRow()->isVisibleTo(detail));
    EXPECT_FALSE(detail->contractRow()->isVisibleTo(detail));
    EXPECT_FALSE(detail->invoiceRow()->isVisibleTo(detail));
    EXPECT_FALSE(detail->ageRow()->isVisibleTo(detail)) << "the hospital hides ages";
    // With an empty qrValue, triggering the QR item leaves the detail on top.
    detail->qrItem()->trigger();
    flush();
    EXPECT_EQ(topScreen(), detail);
}

// No visit: the screen's own label in the table's place. A refusal, with
// words or quietly, is no empty list: the table says it, with "重新加载".
TEST_F(ByDateFlowTest, NoVisitShowsTheEmptyStateAndARefusalTheFailureView)
{
    struct Case
    {
        const char *name;
        QJsonObject answer;
        // An empty failure expects the empty state; otherwise it is the text the failure view
        // should show.
        QString failure; // empty: the empty state
    };
    const Case cases[] = {
        {"no visit", QJsonObject{{"code", 0}, {"data", QJsonObject{{"dateList", QJsonArray{}}}}}, QString()},
        {"refused", QJsonObject{{"code", 1}, {"messageOut", "无"}}, QStringLiteral("无")},
        {"refused quietly", QJsonObject{{"code", 1}}, LoadFailedView::defaultText()}};
    // Each case clears the script and shows a new visits screen, so no answer or screen state
    // carries over to the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        http.clearScript();
        http.answer(QStringLiteral("102106"), c.answer);
        auto *visits = new InterDiagnosisPaymentViewController;
        showInStack(visits);
        flush();
        // The no-data view and the table are shown one at a time: the table comes up only to carry
        // the failure view.
        EXPECT_EQ(visits->viewNoData()->isVisibleTo(visits), c.failure.isEmpty());
        EXPECT_EQ(visits->tableview()->isVisibleTo(visits), !c.failure.isEmpty());
        EXPECT_EQ(visits->tableview()->isLoadFailedShown(), !c.failure.isEmpty());
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(visits->tableview()->loadFailedView()->label()->text(), c.failure);
        }
        // Neither a refusal nor an empty list raises an alert.
        EXPECT_TRUE(alerts().isEmpty());
    }
}

TEST_F(ByDateFlowTest, ChargeListShowsTheNoDataPictureWithItsText)
{
    const QJsonObject oneCharge{
        {"result",
         QJsonObject{{"medicalCostList",
                      QJsonArray{QJsonObject{
                          {"difDeptList", QJsonArray{QJsonObject{{"costTypeName", "西药费"}, {"totalCost", 1}}}}}}}}}};
    const QJsonObject noCharges{{"result", QJsonObject{{"medicalCostList", QJsonArray{}}}}};
    auto *list = new InterDiagnosisPaymentListViewController;
    VisitRecord visit;
    visit.appointmentNumber = QStringLiteral("8");
    visit.resDate = QStringLiteral("2026-12-12");
    visit.patientId = QStringLiteral("P9");
    // Gives the list its visit before it is shown, so its first load has the visit fields.
    list->setResDic(visit);
    // The first load, on segment 0, is answered with no charges.
    http.answerData(QStringLiteral("102101"), noCharges);
    stack = showInStack(new ViewController);
    stack->pushViewController(list, false);
    flush();

    struct Step
    {
        const char *name;
        int segment;
        // An empty answer stands for a refused request, scripted below with code 1 and the message
        // "无".
        QJsonObject answer; // empty: the request is refused
        bool empty;
        QString text;
        bool failure; // the table says the refusal, with "重新加载"
        bool rows;
    };
    // A refusal is no empty segment: over the segment's rows it keeps them,
    // said in a toast; over none the table says it.
    const QList<Step> steps{
        {"no unpaid charges", 0, noCharges, true, "您暂无未付费信息！", false, false},
        {"paid charges", 1, oneCharge, false, QString(), false, true},
        {"a refusal of the paid charges shown", 1, QJsonObject(), false, QString(), false, true},
        {"a refusal of the unpaid segment", 0, QJsonObject(), false, QString(), true, false},
        {"unpaid charges again", 0, oneCharge, false, QString(), false, true},
    };
    for (const Step &step : steps) {
        // Hides the toasts left from the last step, so toasts() sees only this step's message.
        for (Toast *toast : list->window()->findChildren<Toast *>())
            toast->hideAnimated(false);
        http.clearScript();
        if (step.answer.isEmpty())
            http.answer(QStringLiteral("102101"), QJsonObject{{"code", 1}, {"messageOut", "无"}});
        else
            http.answerData(QStringLiteral("102101"), step.answer);
        // Every tap reloads its segment, even when that segment is already selected, as in the
        // second and third steps.
        tap(list->segmentButton(step.segment));
        flush();
        EXPECT_EQ(list->imgNoData()->isVisibleTo(list), step.empty) << step.name;
        EXPECT_EQ(list->lblNoData()->isVisibleTo(list), step.empty) << step.name;
        if (step.empty) {
            EXPECT_EQ(list->lblNoData()->text(), step.text) << step.name;
        }
        EXPECT_EQ(list->tableview()->isLoadFailedShown(), step.failure) << step.name;
        EXPECT_EQ(!ScreenHarness::rows(list->tableview()).isEmpty(), step.rows) << step.name;
        // The toast "无" appears only when a refusal lands on a segment that still shows rows.
        EXPECT_EQ(toasts(), step.answer.isEmpty() && step.rows ? QStringList{"无"} : QStringList()) << step.name;
    }
}

// The charge list's answer: one charge of a kind.
QJsonObject chargesOf(const char *costTypeName, double totalCost)
{
    // totalCost is a number, shown with two decimals, e.g. 56.8 becomes "56.80".
    const QJsonObject charge{{"costTypeName", costTypeName}, {"totalCost", totalCost}};
    // The full envelope with code 0, because http.answer and releaseHanging take the whole
    // response.
    return QJsonObject{
        {"code", 0},
        {"data", QJsonObject{{"result", QJsonObject{{"medicalCostList",
                                                     QJsonArray{QJsonObject{{"difDeptList", QJsonArray{charge}}}}}}}}}};
}

// The amounts the list shows, top to bottom.
QStringList amountsShown(const TableView *table)
{
    // Reads column 0 of the top-level rows only and skips rows whose detail text is empty, so a
    // list with no amounts gives an empty QStringList.
    QStringList out;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString amount = model->index(row, 0).data(SectionedListModel::DetailRole).toString();
        if (!amount.isEmpty())
            out << amount;
    }
    return out;
}

// 已付费 tapped while its load is on its way: the busy cover over the list
// takes the tap on 未付费, and the paid rows come under 已付费 only. Then
// 未付费 is tapped and the list shown again while that load is on its way
// (the person came back to it): the two loads of 未付费 cross. Whichever
// lands last, 未付费 shows the newer answer and never the paid rows; an
// older load without an answer says nothing and is not one "重新加载" sends.
TEST_F(ByDateFlowTest, UnpaidNeverShowsThePaidRowsWhicheverAnswerLandsLast)
{
    // How the two loads of 未付费 end: the newer answered first or last, or
    // the older without an answer after the newer was answered.
    enum class Crossing { NewerFirst, OlderFirst, OlderUnanswered };
    // Amounts taken from chargesOf's totals: 56.8 for the paid answer and 86.4 for the newer
    // unpaid answer.
    const QStringList paid{QStringLiteral("56.80")};
    const QStringList unpaid{QStringLiteral("86.40")};
    // Each crossing builds a new list and stack, so the pending loads of one pass cannot reach the
    // next.
    for (const Crossing crossing : {Crossing::NewerFirst, Crossing::OlderFirst, Crossing::OlderUnanswered}) {
        SCOPED_TRACE(crossing == Crossing::NewerFirst   ? "the newer answered first"
                     : crossing == Crossing::OlderFirst ? "the older answered first"
                                                        : "the older without an answer");
        auto *list = new InterDiagnosisPaymentListViewController;
        VisitRecord visit;
        visit.appointmentNumber = QStringLiteral("8");
        visit.resDate = QStringLiteral("2026-12-12");
        visit.patientId = QStringLiteral("P9");
        list->setResDic(visit);
        http.clearScript();
        // The first unpaid load is answered at once, so the list starts with the unpaid row.
        http.answer(QStringLiteral("102101"), chargesOf("西药费", 86.4));
        stack = showInStack(new ViewController);
        stack->pushViewController(list, false);
        flush();
        ASSERT_EQ(amountsShown(list->tableview()), unpaid);

        http.clearScript();
        // Clearing the recorded requests makes the counts below start from zero.
        http.clearRequests();
        // From here each 102101 request stays pending until releaseHanging or failHanging ends it
        // by its id.
        http.hang(QStringLiteral("102101"));
        // tapInWindow clicks at the button's place in the window, so a cover over the list
        // receives the click instead of the button.
        tapInWindow(list->segmentButton(1));
        flush();
        tapInWindow(list->segmentButton(0));
        flush();
        ASSERT_EQ(http.count(QStringLiteral("102101")), 1) << "the busy cover takes the tap on 未付费";
        // The paid segment sends payState "0"; the unpaid segment sends "1", as checked below.
        EXPECT_EQ(http.last(QStringLiteral("102101")).args().value("payState"), QJsonValue("0"));
        EXPECT_TRUE(list->segmentButton(1)->isChecked());
        // Releases the paid load with a different cost type, so its rows can be told apart by
        // amount.
        http.releaseHanging(http.last(QStringLiteral("102101")).id, chargesOf("检查费", 56.8));
        flush();
        ASSERT_EQ(amountsShown(list->tableview()), paid);

        tapInWindow(list->segmentButton(0));
        flush();
        // The older unpaid load, still pending.
        const FakeHttpClient::Request older = http.last(QStringLiteral("102101"));
        EXPECT_EQ(older.args().value("payState"), QJsonValue("1"));
        EXPECT_TRUE(amountsShown(list->tableview()).isEmpty()) << "the paid rows went as 未付费's load started";
        // Pushing and popping a screen shows the list again, which starts a second unpaid load
        // with the same arguments and a new id.
        stack->pushViewController(new ViewController, false);
        flush();
        stack->popViewControllerAnimated(false);
        flush();
        const FakeHttpClient::Request newer = http.last(QStringLiteral("102101"));
        ASSERT_NE(newer.id, older.id);
        EXPECT_EQ(newer.args(), older.args());
        EXPECT_TRUE(amountsShown(list->tableview()).isEmpty());

        // The older answer carries an amount of 35, which must never be shown: seeing it would
        // mean the stale answer won.
        const QJsonObject olderCharges = chargesOf("治疗费", 35);
        const QJsonObject newerCharges = chargesOf("西药费", 86.4);
        switch (crossing) {
        case Crossing::NewerFirst:
            http.releaseHanging(newer.id, newerCharges);
            flush();
            EXPECT_EQ(amountsShown(list->tableview()), unpaid);
            http.releaseHanging(older.id, olderCharges);
            break;
        case Crossing::OlderFirst:
            http.releaseHanging(older.id, olderCharges);
            flush();
            EXPECT_TRUE(amountsShown(list->tableview()).isEmpty()) << "the older answer is not the list's any more";
            http.releaseHanging(newer.id, newerCharges);
            break;
        case Crossing::OlderUnanswered:
            http.releaseHanging(newer.id, newerCharges);
            flush();
            // Ends the older load without an answer after the newer one has been answered.
            http.failHanging(older.id);
            break;
        }
        flush();
        // Every crossing ends on the newer answer's single row, with nothing left for a reload to
        // resend.
        EXPECT_EQ(amountsShown(list->tableview()), unpaid);
        EXPECT_TRUE(list->segmentButton(0)->isChecked());
        EXPECT_TRUE(toasts().isEmpty()) << "an older load's ending says nothing";
        EXPECT_FALSE(list->tableview()->isLoadFailedShown());
        EXPECT_EQ(list->api().unansweredCount(), 0) << "nothing for 重新加载 to send again";
    }
}

} // namespace

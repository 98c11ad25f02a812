/*
 * Drives the outpatient settlement screens against a scripted HTTP fake: the query form, the paged
 * charge list, a charge's detail and the pay desk. SettlementHarness registers the screens, signs
 * a user in, picks a hospital and stores the pay page base. The helpers group, charge and page
 * build list answers in the shape the list reads. Each test scripts answers by request code before
 * it acts, flushes pending work, then checks the requests sent, toasts, alerts and the screen on
 * top. The form tests build a harness per case, while the TEST_F tests use the fixture's.
 */
#include "PaymentsTestSupport.h"

#include "accounts/models/AccountsModels.h"
#include "core/UserDefaultsUtils.h"
#include "payments/DiagnosisSettlementViewController.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/PayDiagnosisViewController.h"
#include "payments/PaymentScreens.h"
#include "payments/SettleDetailViewController.h"
#include "payments/SettlementListViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// Stored below as the hospital's KQVIA_PAYFOR_URL; the desk URL in the detail test is expected to
// start with this value.
const QString kPayBase = QStringLiteral("https://127.0.0.1:9/pages/pay/");

// One visit day's group of charges as a list answer carries it, under a fixed hospital name that
// the list's section header shows.
QJsonObject group(const QString &date, int weekday, const QJsonArray &charges)
{
    return {{"visitDate", date}, {"weekday", weekday}, {"hosName", "甲医院"}, {"difDeptList", charges}};
}

// cost is a QJsonValue so a test can send a total as text ("12.5") or as a number (30).
QJsonObject charge(const QString &dept, const QString &platOrderId, const QJsonValue &cost)
{
    return {{"deptName", dept}, {"platOrderId", platOrderId}, {"totalCost", cost}};
}

// Wraps groups into a 102101 answer. totalPages bounds paging: with 3 pages, the list test's later
// loads ask for pages 2 and 3, and a further load sends nothing.
QJsonObject page(const QJsonArray &groups, int totalPages)
{
    return {{"result", QJsonObject{{"medicalCostList", groups}}}, {"pager", QJsonObject{{"totalPages", totalPages}}}};
}

// Sets up the state the settlement screens read from user defaults: signed-in user 880001, a
// chosen hospital, the stored ID card and the pay base.
class SettlementHarness : public ScreenHarness
{
public:
    SettlementHarness()
    {
        // The real screens are registered by class name so pushes by name reach them; the two
        // chooser screens are fakes, the hospital one taking a fromTag parameter.
        PaymentScreens::registerAll();
        AccountsModels::registerAll();
        registerFakeScreen(QStringLiteral("ChooseCardViewController"));
        registerFakeScreen(QStringLiteral("ChooseHospitalViewController"), {QStringLiteral("fromTag")});
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        ScreenHarness::chooseHospital();
        // The ID card is saved directly because the 102101 and 102105 requests below are expected
        // to carry it as idCard and cardId.
        UserDefaultsUtils::saveValue(QStringLiteral("110101199003071234"), QStringLiteral("idCard"));
        // The pay base is stored as a hospital parameter and is later joined onto the desk's URL.
        ScreenHarness::setHospitalParameters({{QStringLiteral("KQVIA_PAYFOR_URL"), kPayBase}});
    }

    // Shows the form as the root of a navigation stack and flushes, so its opening requests are
    // answered before a test looks. With singleHosOrArea 0 the hospital row is hidden; with 1 it
    // is shown.
    DiagnosisSettlementViewController *openForm(int singleHosOrArea = 0)
    {
        auto *form = new DiagnosisSettlementViewController;
        form->setSingleHosOrArea(singleHosOrArea);
        stack = showInStack(form);
        flush();
        return form;
    }

    // The stack the form or list was shown in; null until a test shows one.
    NavigationController *stack = nullptr;
    FakeWebPages pages;
};

// Alerts are recorded as the app's display name and the message joined by '|', so expected alerts
// are built the same way.
QString alertOf(const QString &message)
{
    return BundleInfo::displayName() + u'|' + message;
}

// Joins the harness with the gtest fixture, so TEST_F bodies call http, tap, flush and top
// directly.
class SettlementFlowTest : public SettlementHarness, public ::testing::Test
{
};

// Three card lists: one with a default card, one whose only card is not default, and an empty one.
// Only the default card's number is shown and sent; the other two leave placeholder texts, and the
// check refuses them with a toast.
TEST(SettlementFormTest, DefaultCardDecidesWhatTheCheckSends)
{
    struct Case
    {
        const char *name;
        QJsonArray cards;
        QString shownNumber;
        bool typeNameStored;
        bool sends;
    };
    const QJsonObject defaultCard{{"cardNumber", "0012345678"}, {"cardType", "1"}, {"cardTypeName", "就诊卡"},
                                  {"defaultFlag", "1"},         {"hosId", "1001"}, {"hosName", "甲医院"}};
    QJsonObject other = defaultCard;
    // The same card with defaultFlag 0, so the list has a card but no default.
    other.insert("defaultFlag", "0");
    const Case cases[] = {
        {"default card", QJsonArray{defaultCard}, QStringLiteral("0012345678"), true, true},
        {"no default", QJsonArray{other}, QStringLiteral("未设置默认卡"), true, false},
        {"no card", QJsonArray{}, QStringLiteral("请选择诊疗卡"), false, false},
    };
    for (const Case &c : cases) {
        SettlementHarness h;
        h.http.answerData(QStringLiteral("100207"), QJsonObject{{"cardList", c.cards}});
        auto *form = h.openForm();
        EXPECT_FALSE(form->hospitalRow()->isVisibleTo(form)) << c.name;
        EXPECT_TRUE(form->cardNumberRow()->isVisibleTo(form)) << c.name;
        EXPECT_EQ(form->cardNumberLabel()->text(), c.shownNumber) << c.name;
        EXPECT_EQ(form->userNameLabel()->text(), QStringLiteral("张三"));
        // cardTypeName is stored whenever the list has a card, even one that is not default, and
        // is left undefined when the list is empty.
        EXPECT_EQ(UserDefaultsUtils::valueWithKey(QStringLiteral("cardTypeName")).isUndefined(), !c.typeNameStored)
            << c.name;
        // An empty first page is scripted so the list the check pushes gets an answer.
        h.http.answerData(QStringLiteral("102101"), page({}, 0));
        h.tap(form->checkButton());
        h.flush();
        if (!c.sends) {
            // A placeholder is never sent as a card number.
            EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("您好，请选择您的卡号！")}) << c.name;
            EXPECT_EQ(h.http.count(QStringLiteral("102101")), 0) << c.name;
            continue;
        }
        // The check sends the stored user, hospital, ID card and default card, with payState 1,
        // page 1 of size 15 and an empty lastDate.
        EXPECT_EQ(h.http.last(QStringLiteral("102101")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                             {"psnId", "880001"},
                                                                             {"hosId", "1001"},
                                                                             {"idCard", "110101199003071234"},
                                                                             {"patName", "张三"},
                                                                             {"cardType", "1"},
                                                                             {"cardTypeName", "就诊卡"},
                                                                             {"cardNumber", "0012345678"},
                                                                             {"payState", "1"},
                                                                             {"currentPage", "1"},
                                                                             {"pageSize", "15"},
                                                                             {"lastDate", ""}}));
        auto *list = h.top<SettlementListViewController>();
        ASSERT_NE(list, nullptr) << c.name;
        // The pushed list keeps the payState 1 that the request carried.
        EXPECT_EQ(list->payStateStr(), QStringLiteral("1"));
    }
}

// With no cards, an IF_MEDI_CARD_SHOW of 0 or empty makes the check require a card. With 2 or 3
// the check goes on and sends an empty card number instead of the placeholder.
TEST(SettlementFormTest, OnlyAHospitalAskingForTheCardMakesTheCheckWaitForOne)
{
    struct Case
    {
        const char *cardShow;
        bool waits;
    };
    const Case cases[] = {{"0", true}, {"", true}, {"2", false}, {"3", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cardShow);
        SettlementHarness h;
        ScreenHarness::setHospitalParameters({{QStringLiteral("IF_MEDI_CARD_SHOW"), QString::fromUtf8(c.cardShow)}});
        h.http.answerData(QStringLiteral("100207"), QJsonObject{{"cardList", QJsonArray{}}});
        auto *form = h.openForm();
        // With no cards the form stores the placeholder as the card number; the cases differ only
        // in whether the check accepts it.
        ASSERT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("cardNumber")), QStringLiteral("请选择诊疗卡"));
        h.http.answerData(QStringLiteral("102101"), page({}, 0));
        QWidget *window = form->window();
        // The click goes through the window at the button's centre, so it passes through window
        // hit-testing as a user's press would.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          form->checkButton()->mapTo(window, form->checkButton()->rect().center()));
        h.flush();
        if (c.waits) {
            EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("您好，请选择您的卡号！")});
            EXPECT_EQ(h.http.count(QStringLiteral("102101")), 0);
            continue;
        }
        EXPECT_TRUE(h.toasts().isEmpty());
        // More than one 102101 may go out, so every one is checked for an empty card number.
        ASSERT_GE(h.http.count(QStringLiteral("102101")), 1);
        for (const FakeHttpClient::Request &sent : h.http.requests())
            if (sent.funcode == QStringLiteral("102101")) {
                EXPECT_EQ(sent.args().value("cardNumber"), QJsonValue(QString()))
                    << "a placeholder is never sent as a card number";
            }
        EXPECT_NE(h.top<SettlementListViewController>(), nullptr);
    }
}

// With the hospital row shown, no chosen hospital stops at a toast. CLINIC_MODE 2 opens
// InterDiagnosisPaymentViewController without querying. Otherwise the query runs, and its failed
// answer leaves the form on top with the service message as an alert.
TEST(SettlementFormTest, CheckStopsOrTurnsByTheChosenHospital)
{
    struct Case
    {
        const char *name;
        bool hospital;
        QString clinicMode;
        QString toast;
        QString opens;
    };
    const Case cases[] = {
        {"no hospital", false, QStringLiteral("1"), QStringLiteral("您好，请选择医院！"), QString()},
        {"by date", true, QStringLiteral("2"), QString(), QStringLiteral("InterDiagnosisPaymentViewController")},
        {"refused", true, QStringLiteral("1"), QString(), QString()},
    };
    for (const Case &c : cases) {
        SettlementHarness h;
        // A fake screen for the by-date case, so its push can be seen by objectName.
        ScreenHarness::registerFakeScreen(QStringLiteral("InterDiagnosisPaymentViewController"));
        ScreenHarness::setHospitalParameters(
            {{QStringLiteral("CLINIC_MODE"), c.clinicMode}, {QStringLiteral("IF_MEDI_CARD_SHOW"), "1"}});
        if (!c.hospital)
            UserDefaultsUtils::removeValueWithKey(QStringLiteral("selectHosId"));
        // code 1 marks a failed answer; the refused case expects its messageOut as the alert text.
        h.http.answer(QStringLiteral("102101"), QJsonObject{{"code", 1}, {"messageOut", "查询失败"}});
        auto *form = h.openForm(1);
        EXPECT_TRUE(form->hospitalRow()->isVisibleTo(form));
        EXPECT_FALSE(form->cardTypeRow()->isVisibleTo(form)) << "IF_MEDI_CARD_SHOW 1 hides the card rows";
        // With singleHosOrArea 1 and these parameters, the form asks for no card list.
        EXPECT_EQ(h.http.count(QStringLiteral("100207")), 0);
        h.tap(form->checkButton());
        h.flush();
        EXPECT_EQ(h.toasts(), c.toast.isEmpty() ? QStringList() : QStringList{c.toast}) << c.name;
        if (!c.opens.isEmpty()) {
            EXPECT_EQ(h.topScreen()->objectName(), c.opens) << c.name;
            EXPECT_EQ(h.http.count(QStringLiteral("102101")), 0);
        } else {
            EXPECT_EQ(h.topScreen(), form) << c.name;
        }
        if (QLatin1String(c.name) == QLatin1String("refused")) {
            EXPECT_EQ(h.alerts(), QStringList{alertOf(QStringLiteral("查询失败"))});
        }
    }
}

// The first load brings page 1 of 3 and moves the counter to 2, and a failed page leaves the
// counter there. Pages 2 and 3 then load, and no further request goes out. Switching segment
// reloads from page 1 with payState 0.
TEST_F(SettlementFlowTest, ListPagesOnAndAFailedPageEndsLoading)
{
    // With no stored card, the list sends cardType 10 and stores it.
    UserDefaultsUtils::removeValueWithArray(
        {QStringLiteral("cardType"), QStringLiteral("cardTypeName"), QStringLiteral("cardNumber")});
    http.answerData(QStringLiteral("102101"),
                    page({group("2026-12-10", 5, {charge("内科", "S1", "12.5"), charge("检验科", "S2", 30)})}, 3));
    auto *list = new SettlementListViewController;
    stack = showInStack(list);
    // The model checks are attached before the first flush, so they cover the changes every load
    // makes.
    checkModel(list->tableView());
    flush();
    EXPECT_EQ(http.last(QStringLiteral("102101")).args().value("cardType"), QJsonValue("10"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("cardType")), QStringLiteral("10"))
        << "the default is stored";
    EXPECT_EQ(http.last(QStringLiteral("102101")).args().value("payState"), QJsonValue("1"));
    // currentPage is the next page to ask for: once page 1 arrives it reads 2.
    EXPECT_EQ(list->currentPage(), 2);
    // The header puts the visit date and a weekday on one line and the hospital name on the next.
    EXPECT_EQ(list->tableView()->model()->headerText(0), QStringLiteral("2026-12-10 星期四\n甲医院"));
    // The row's detail shows the total to two decimals: "12.5" sent as text shows as 12.50.
    EXPECT_EQ(list->tableView()->model()->rowData(0, 0, SectionedListModel::DetailRole).toString(),
              QStringLiteral("12.50"));

    // Page 2 fails: the counter stays, the control ends its loading state.
    http.clearScript();
    // clearScript drops the earlier answers so this scripted failure is what the next 102101
    // meets.
    http.fail(QStringLiteral("102101"));
    emit list->tableView()->loadMoreRequested();
    flush();
    EXPECT_EQ(http.last(QStringLiteral("102101")).args().value("currentPage"), QJsonValue("2"));
    EXPECT_FALSE(list->tableView()->isLoadingMore());
    EXPECT_EQ(list->currentPage(), 2);

    // Page 2 is asked again after its failure, then page 3; each answer still reports 3 pages.
    for (const char *pageNumber : {"2", "3"}) {
        http.clearScript();
        // Each later page carries one group, so with the first page's group the list holds 3,
        // showing every page was kept.
        http.answerData(QStringLiteral("102101"), page({group("2026-12-0" + QString::fromLatin1(pageNumber), 1,
                                                              {charge("外科", QStringLiteral("P") + pageNumber, 1)})},
                                                       3));
        emit list->tableView()->loadMoreRequested();
        flush();
        EXPECT_EQ(http.last(QStringLiteral("102101")).args().value("currentPage"), QJsonValue(pageNumber));
    }
    EXPECT_EQ(list->groups().size(), 3);
    // The request count is taken here to show that the next load request sends nothing.
    const int sent = http.count(QStringLiteral("102101"));
    emit list->tableView()->loadMoreRequested();
    flush();
    EXPECT_EQ(http.count(QStringLiteral("102101")), sent) << "every page is loaded";
    EXPECT_FALSE(list->tableView()->isLoadingMore());

    // The paid segment asks again from the first page; nothing there shows the empty state.
    http.clearScript();
    http.answerData(QStringLiteral("102101"), page({}, 0));
    // Segment 1 reloads with payState 0; its empty page 1 still moves the counter to 2 and swaps
    // the table for the no-data label.
    tap(list->segmentButton(1));
    flush();
    EXPECT_EQ(http.last(QStringLiteral("102101")).args().value("payState"), QJsonValue("0"));
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_TRUE(list->noDataLabel()->isVisibleTo(list));
    EXPECT_FALSE(list->tableView()->isVisibleTo(list));
}

// Runs DetailOffersByPayState once for each payState 0 to 3, as instantiated below.
class DetailState : public SettlementFlowTest, public ::testing::WithParamInterface<int>
{
};

// The detail asks 102102 for the order and shows the total it was handed along with the answer's
// fields. Its pay button follows OutpatientChargeRules::settlementState. State 1 creates the
// payment with 102105 before opening the desk, while other states that offer the button open the
// desk directly.
TEST_P(DetailState, DetailOffersByPayState)
{
    const int state = GetParam();
    http.answerData(
        QStringLiteral("102102"),
        QJsonObject{{"payState", QString::number(state)},
                    {"totalCost", "42.5"},
                    {"patName", "张三"},
                    {"cardNumber", "0012345678"},
                    {"cardTypeName", "就诊卡"},
                    {"createTime", "2026/12/10 09:30:15"},
                    {"costList", QJsonArray{QJsonObject{{"subCostTypeName", "西药费"}, {"subCost", "40"}},
                                            QJsonObject{{"subCostTypeName", "材料费"}, {"subCost", 2.5}}}}});
    // A null data answer is scripted for 102105, the payment creation this test expects to
    // succeed.
    http.answerData(QStringLiteral("102105"), QJsonValue());
    auto *detail = new SettleDetailViewController;
    // An order id with a space and an ampersand is sent as is in the request but percent-encoded
    // in the desk URL (S%201%26x).
    detail->setPlatOrderIdStr(QStringLiteral("S 1&x"));
    detail->setTotalCostStr(QStringLiteral("42.50")); // as its row showed it
    detail->setHosNameStr(QStringLiteral("甲医院"));
    // A plain screen under the detail puts the detail second in the stack.
    stack = showInStack(new ViewController);
    stack->pushViewController(detail, false);
    flush();
    EXPECT_EQ(http.last(QStringLiteral("102102")).args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"platOrderId", "S 1&x"}}));
    EXPECT_EQ(detail->totalCostLabel()->text(), QStringLiteral("42.50"));
    // Card number and type name are joined as number(type).
    EXPECT_EQ(detail->cardNumberLabel()->text(), QStringLiteral("0012345678(就诊卡)"));
    // createTime is shown with dashes and without seconds.
    EXPECT_EQ(detail->creatTimeLabel()->text(), QStringLiteral("2026-12-10 09:30"));
    EXPECT_EQ(detail->hosNameLabel()->text(), QStringLiteral("甲医院"));
    // With the two cost items, the table is expected to be 65 high.
    EXPECT_EQ(detail->tableView()->height(), 65);
    // Expectations come from the same rules object the screen consults, so this checks that the
    // screen follows it for each state.
    const OutpatientChargeRules::StateView view = OutpatientChargeRules::settlementState(state);
    EXPECT_EQ(detail->payStatusLabel()->text(), view.text);
    EXPECT_EQ(detail->payImmediaButton()->isVisibleTo(detail), view.payButton);
    if (!view.payButton)
        return;
    tap(detail->payImmediaButton());
    flush();
    EXPECT_EQ(http.count(QStringLiteral("102105")), state == 1 ? 1 : 0) << "payable at once skips creating the payment";
    if (state == 1) {
        EXPECT_EQ(http.last(QStringLiteral("102105")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                           {"hosId", "1001"},
                                                                           {"platOrderId", "S 1&x"},
                                                                           {"cardId", "110101199003071234"}}));
    }
    auto *desk = top<PayDiagnosisViewController>();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->platOrderIdStr(), QStringLiteral("S 1&x"));
    EXPECT_EQ(desk->totalCostStr(), QStringLiteral("42.50")) << "its state query is told by the total";
    // The desk URL is the stored base plus clinicalPay.do, the encoded order id and joinType 1.
    EXPECT_EQ(desk->webPayUrlString(), kPayBase + QStringLiteral("clinicalPay.do?orderId=S%201%26x&joinType=1"));
}

INSTANTIATE_TEST_SUITE_P(PayStates, DetailState, ::testing::Values(0, 1, 2, 3));

// A failed 102105 shows its message as an alert and leaves the detail on top, with no desk pushed.
TEST_F(SettlementFlowTest, FailedPaymentCreationOpensNoDesk)
{
    http.answerData(QStringLiteral("102102"), QJsonObject{{"payState", "1"}, {"totalCost", "1"}});
    http.answer(QStringLiteral("102105"), QJsonObject{{"code", 1}, {"messageOut", "订单已失效"}});
    auto *detail = new SettleDetailViewController;
    detail->setPlatOrderIdStr(QStringLiteral("S1"));
    detail->setTotalCostStr(QStringLiteral("1"));
    showInStack(detail);
    flush();
    tap(detail->payImmediaButton());
    flush();
    EXPECT_EQ(alerts(), QStringList{alertOf(QStringLiteral("订单已失效"))});
    EXPECT_EQ(topScreen(), detail);
}

// Tapping a list row opens its detail with the row's order id and its group's hospital, and paying
// opens the desk. When the next state query answers, the desk pops back to the list, which
// reloads.
TEST_F(SettlementFlowTest, ListToDetailToDeskAndBackToTheListWhenPaid)
{
    http.answerData(QStringLiteral("102101"), page({group("2026-12-10", 5, {charge("内科", "S1", "12.5")})}, 1));
    http.answerData(QStringLiteral("102102"), QJsonObject{{"payState", "1"}, {"totalCost", "12.5"}});
    http.answerData(QStringLiteral("102105"), QJsonValue());
    auto *list = new SettlementListViewController;
    stack = showInStack(list);
    checkModel(list->tableView());
    flush();
    ScreenHarness::tapRow(list->tableView(), 0, 0);
    flush();
    auto *detail = top<SettleDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->platOrderIdStr(), QStringLiteral("S1"));
    EXPECT_EQ(detail->hosNameStr(), QStringLiteral("甲医院"));
    tap(detail->payImmediaButton());
    flush();
    auto *desk = top<PayDiagnosisViewController>();
    ASSERT_NE(desk, nullptr);
    const int listLoads = http.count(QStringLiteral("102101"));
    http.clearScript();
    // The desk's next 102102 answer reports payState 0, and a fresh empty list page is ready for
    // the reload.
    http.answerData(QStringLiteral("102102"), QJsonObject{{"payState", 0}, {"totalCost", "12.5"}});
    http.answerData(QStringLiteral("102101"), page({}, 0));
    desk->popToRootVC();
    // The test clock moves on 4000 ms so any timed work after the pop has run before the flush.
    Clock::advanceMSecs(4000);
    flush();
    EXPECT_EQ(topScreen(), list);
    EXPECT_EQ(http.count(QStringLiteral("102101")), listLoads + 1) << "the list reloads when it reappears";
}

// Screens opened by name are built through the registry, with properties passed as a map;
// singleHosOrArea 1 reaches the form.
TEST_F(SettlementFlowTest, TileTargetsOpenByClassName)
{
    ViewController *form = ScreenRegistry::shared().create(QStringLiteral("DiagnosisSettlementViewController"),
                                                           {{QStringLiteral("singleHosOrArea"), 1}});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(qobject_cast<DiagnosisSettlementViewController *>(form)->singleHosOrArea(), 1);
    // Built outside any stack, so the test deletes them itself.
    delete form;
    ViewController *list = ScreenRegistry::shared().create(QStringLiteral("SettlementListViewController"));
    ASSERT_NE(list, nullptr);
    delete list;
}

} // namespace

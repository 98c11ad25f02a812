/*
 * Runs one parameterised fixture over every amount from MoneyAmounts, each pairing the JSON value
 * placed in an answer with the text a screen must show for it. Each test scripts an answer
 * carrying that value in every money field the screen reads, pushes the screen and compares list
 * rows, section headers or labels against shown(), with 元 appended where that screen adds it.
 * Detail screens are first given the amount their list row would hand on, as ServiceValue::text of
 * the sent value, and the fixture supplies the sign-in, hospital parameters and a fake leave-word
 * screen the payment screens may need.
 */
#include "PaymentsTestSupport.h"

#include "core/UserDefaultsUtils.h"
#include "payments/ExpensesTableViewCell.h"
#include "payments/HospitalizationExpensesDetailViewController.h"
#include "payments/HospitalizationExpensesViewController.h"
#include "payments/HospitalizationRemindersViewController.h"
#include "payments/InterDiagnosisPaymentDetailViewController.h"
#include "payments/InterDiagnosisPaymentListViewController.h"
#include "payments/MedicalTableViewCell.h"
#include "payments/OrderDetailRow.h"
#include "payments/PaymentScreens.h"
#include "payments/PaymentViewController.h"
#include "payments/SettleDetailViewController.h"
#include "payments/SettlementListViewController.h"
#include "payments/models/PaymentsModels.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "support/FakeWebPage.h"
#include "support/MoneyAmounts.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// Every payments screen that shows an amount shows the cents that were sent,
// whether the amount came as text or as a JSON number, up to ten digits.
class MoneyOnPaymentScreens : public ScreenHarness, public ::testing::TestWithParam<MoneyAmounts::Amount>
{
public:
    MoneyOnPaymentScreens()
    {
        PaymentsModels::registerAll();
        PaymentScreens::registerAll();
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        ScreenHarness::chooseHospital();
        UserDefaultsUtils::saveValue(QStringLiteral("110101199003071234"), QStringLiteral("idCard"));
        // The pay address points at a loopback host on port 9; the fake registered under
        // LeaveWordViewController accepts orderId, hosId and ifSubmit.
        ScreenHarness::setHospitalParameters(
            {{QStringLiteral("HOSPITAL_TAB_DIS"), QStringLiteral("日费用单")},
             {QStringLiteral("KQVIA_PAYFOR_URL"), QStringLiteral("https://127.0.0.1:9/pages/pay/")}});
        registerFakeScreen(QStringLiteral("LeaveWordViewController"),
                           {QStringLiteral("orderId"), QStringLiteral("hosId"), QStringLiteral("ifSubmit")});
    }

    // The raw value put in the scripted JSON, and the text every screen must show for it.
    const QJsonValue &sent() const { return GetParam().sent; }
    const QString &shown() const { return GetParam().shown; }

    template <typename Screen>
    Screen *push(Screen *screen)
    {
        // Pushing without animation and flushing lets the request and its answer be handled before
        // the test looks.
        showInStack(new ViewController)->pushViewController(screen, false);
        flush();
        return screen;
    }

    FakeWebPages pages;
};

TEST_P(MoneyOnPaymentScreens, InpatientDayCosts)
{
    // One day nested in one month; its cost must reach the row's CostRole as shown().
    const QJsonObject day{{"day", "2026-12-02"}, {"cost", sent()}};
    const QJsonObject month{{"month", "2026年12月"}, {"hosName", "甲医院"}, {"dayList", QJsonArray{day}}};
    http.answerData("102201",
                    QJsonObject{{"result", QJsonObject{{"monthList", QJsonArray{month}}, {"lastDate", "2026-12-02"}}},
                                {"pager", QJsonObject{{"currentPage", "1"}, {"totalPages", "1"}}}});
    auto *list = push(new HospitalizationExpensesViewController);
    ASSERT_EQ(list->rows().sectionCount(), 1);
    EXPECT_EQ(list->rows().data(list->rows().indexOf(0, 0), ExpensesTableViewCell::CostRole).toString(), shown());
}

TEST_P(MoneyOnPaymentScreens, ExpenseSheetSubtotals)
{
    // Only categoryCost varies here; the sheet total and the day's amount stay fixed at 1, so the
    // header fee alone reflects the case.
    const QJsonObject category{{"category", "西药费"}, {"categoryCost", sent()}, {"subCostList", QJsonArray{}}};
    http.answerData("102202",
                    QJsonObject{{"result", QJsonObject{{"totalCost", "1"}, {"costList", QJsonArray{category}}}}});
    auto *sheet = new HospitalizationExpensesDetailViewController;
    sheet->setDic(ExpenseDay{"2026-12-02", "1"});
    push(sheet);
    ASSERT_NE(sheet->sectionHeader(0), nullptr);
    EXPECT_EQ(sheet->sectionHeader(0)->fee, shown());
}

TEST_P(MoneyOnPaymentScreens, DunningNotice)
{
    QJsonObject notice{{"deadline", "2026/12/15 12:00:00"}, {"createDate", "2026/12/10 09:30:00"}};
    // All five money fields get the same value, so any one formatted differently fails its own
    // check.
    for (const char *key : {"temporaryPay", "totalCost", "medicareCost", "payableCost", "prepaidCost"})
        notice.insert(QLatin1String(key), sent());
    http.answerData("102203", notice);
    auto *screen = new HospitalizationRemindersViewController;
    // The notice names no day: its row showed the sum it asks for.
    screen->setDic(ExpenseDay{"2026-12-02", ServiceValue::text(sent())});
    push(screen);
    // Temporary pay shows bare; the other four carry 元.
    EXPECT_EQ(screen->label("lblTemporaryPay")->text(), shown());
    for (const char *label : {"lblTotalCost", "lblMedicareCost", "lblPayableCost", "lblPrepaidCost"})
        EXPECT_EQ(screen->label(QLatin1String(label))->text(), shown() + QStringLiteral("元")) << label;
}

TEST_P(MoneyOnPaymentScreens, SettledOutpatientCharges)
{
    // One settled charge in one visit group; the list row's detail text is its totalCost.
    const QJsonObject charge{{"deptName", "内科"}, {"platOrderId", "S1"}, {"totalCost", sent()}};
    const QJsonObject group{
        {"visitDate", "2026-12-10"}, {"weekday", 5}, {"hosName", "甲医院"}, {"difDeptList", QJsonArray{charge}}};
    http.answerData("102101", QJsonObject{{"result", QJsonObject{{"medicalCostList", QJsonArray{group}}}},
                                          {"pager", QJsonObject{{"totalPages", 1}}}});
    auto *list = push(new SettlementListViewController);
    EXPECT_EQ(list->tableView()->model()->rowData(0, 0, SectionedListModel::DetailRole).toString(), shown());

    // The settlement detail formats both its total label and each cost line, the latter with 元.
    http.answerData(
        "102102",
        QJsonObject{{"payState", "0"},
                    {"totalCost", sent()},
                    {"createTime", "2026/12/10 09:30:15"},
                    {"costList", QJsonArray{QJsonObject{{"subCostTypeName", "西药费"}, {"subCost", sent()}}}}});
    auto *detail = new SettleDetailViewController;
    detail->setPlatOrderIdStr(QStringLiteral("S1"));
    detail->setTotalCostStr(ServiceValue::text(sent())); // as its row showed it
    push(detail);
    EXPECT_EQ(detail->totalCostLabel()->text(), shown());
    EXPECT_EQ(detail->tableView()->model()->rowData(0, 0, SectionedListModel::DetailRole).toString(),
              shown() + QStringLiteral("元"));
}

TEST_P(MoneyOnPaymentScreens, ChargesByDate)
{
    const QJsonObject charge{{"costTypeName", "西药费"}, {"totalCost", sent()}, {"platOrderId", "D1"}};
    http.answerData(
        "102101", QJsonObject{{"result", QJsonObject{{"medicalCostList",
                                                      QJsonArray{QJsonObject{{"difDeptList", QJsonArray{charge}}}}}}}});
    // The list is opened for a visit given by appointment number and date.
    auto *list = new InterDiagnosisPaymentListViewController;
    VisitRecord visit;
    visit.appointmentNumber = QStringLiteral("8");
    visit.resDate = QStringLiteral("2026-12-12");
    list->setResDic(visit);
    push(list);
    EXPECT_EQ(list->tableview()->model()->rowData(0, 0, SectionedListModel::DetailRole).toString(), shown());

    http.answerData(
        "102102",
        QJsonObject{{"payState", "1"},
                    {"totalCost", sent()},
                    {"createTime", "2026/12/11 10:05:00"},
                    {"costList", QJsonArray{QJsonObject{{"subCostTypeName", "阿莫西林胶囊"}, {"subCost", sent()}}}}});
    http.answerData("102105", QJsonValue());
    http.answerData("10040401", QJsonObject{{"content", "须知"}});
    auto *detail = new InterDiagnosisPaymentDetailViewController;
    ChargeRecord record;
    record.charge.platOrderId = QStringLiteral("D1");
    record.charge.totalCost = ServiceValue::text(sent()); // as its row showed it
    record.payState = QStringLiteral("1");
    detail->setCostDic(record);
    push(detail);
    EXPECT_EQ(detail->lblTotalFee()->text(), shown());
    EXPECT_EQ(detail->tableview()->model()->rowData(0, 0, MedicalTableViewCell::FeeRole).toString(), shown());
    // The amount paid is sent as shown.
    tap(detail->payButton());
    flush();
    // The argument is compared as a JSON string, so passing on the raw number or unformatted text
    // would fail.
    EXPECT_EQ(http.last("102105").args().value("totalCost"), QJsonValue(shown()));
}

TEST_P(MoneyOnPaymentScreens, RegistrationOrderFee)
{
    http.answerData("100903", orderAnswer({{"fee", sent()}, {"orderStatus", "50"}}));
    http.answerData("10040401", QJsonObject{{"content", "须知"}});
    auto *detail = new PaymentViewController;
    detail->setOrderId(QStringLiteral("GH1"));
    detail->setHosId(QStringLiteral("1001"));
    push(detail);
    QStringList amounts;
    // Looks at each visible detail row of the order and keeps values ending in 元, taking plainText
    // when it is set and the label text otherwise.
    for (OrderDetailRow *line : detail->infoTableView()->findChildren<OrderDetailRow *>()) {
        auto *value = line->findChild<QLabel *>(QStringLiteral("content"));
        const QString plain = value->property("plainText").toString();
        const QString text = plain.isEmpty() ? value->text() : plain;
        if (line->isVisibleTo(detail) && text.endsWith(u'元'))
            amounts << text;
    }
    // Exactly one amount must appear, the fee, formatted with 元.
    EXPECT_EQ(amounts, QStringList{shown() + QStringLiteral("元")});
}

// Each case is named by MoneyAmounts::name, so a failure names the amount that broke it.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyOnPaymentScreens, ::testing::ValuesIn(MoneyAmounts::all()),
                         [](const auto &info) { return MoneyAmounts::name(info.param); });

} // namespace

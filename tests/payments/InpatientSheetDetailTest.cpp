/*
 * Drives the inpatient day-sheet detail screen and the dunning-notice screen through ScreenHarness
 * against scripted HTTP answers, and checks the RemindersModel text helpers directly. The fixture
 * signs in, chooses a hospital and saves an id card before each test, then open() hands a screen
 * its day and card number and pushes it, so the request goes out and its answer is applied before
 * any assertion. The tests read back the request arguments, the labels the answer filled and how
 * header taps open and close categories, then repeat with empty or failing answers.
 */
#include "PaymentsTestSupport.h"

#include "core/UserDefaultsUtils.h"
#include "payments/ExpensesDetailFooterView.h"
#include "payments/ExpensesDetailHeaderView.h"
#include "payments/HospitalizationExpensesDetailViewController.h"
#include "payments/HospitalizationRemindersViewController.h"
#include "payments/models/PaymentsModels.h"
#include "payments/models/RemindersModel.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// One billed line: two units at 45.5 valued at 91, which the detail screen shows as 91.00 in a
// row's AmountRole.
QJsonObject item(const QString &name)
{
    return QJsonObject{
        {"costName", name}, {"quantity", "2"}, {"unit", "盒"}, {"unitPrice", "45.5"}, {"valuationAmount", "91"}};
}

// A category carries its own subtotal text and item list; an empty list gives a category with a
// header but no rows.
QJsonObject category(const QString &name, const QString &cost, const QJsonArray &items)
{
    return QJsonObject{{"category", name}, {"categoryCost", cost}, {"subCostList", items}};
}

// totalCost 544 becomes the header's 544.00, while balance 1856.2 is expected back unformatted in
// the footer.
QJsonObject sheet(const QJsonArray &categories)
{
    return QJsonObject{{"result", QJsonObject{{"totalCost", "544"},
                                              {"costList", categories},
                                              {"hosName", "甲医院"},
                                              {"deptName", "内科病区"},
                                              {"hospitalDate", "2026-11-05"},
                                              {"queryDate", "2026-12-12"},
                                              {"costTypeName", "医保"},
                                              {"prepaidPayment", "10000"},
                                              {"balance", "1856.2"}}}};
}

class InpatientSheetDetailTest : public ScreenHarness, public ::testing::Test
{
public:
    // Each test starts signed in with the name the requests must echo as patName, and with the id
    // card saved under idCard so it reaches the idCard argument.
    InpatientSheetDetailTest()
    {
        PaymentsModels::registerAll();
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        ScreenHarness::chooseHospital();
        UserDefaultsUtils::saveValue(QStringLiteral("110101199003071234"), QStringLiteral("idCard"));
    }

    // Opened as its day's row opens it: the day and the amount the row showed
    // (a sheet's total, a notice's sum), which tells its answer.
    template <typename Screen>
    Screen *open(Screen *screen, const QString &cardNumber, const QString &cost = QStringLiteral("544"))
    {
        screen->setDic(ExpenseDay{"2026-12-02", cost});
        // A null card number skips setCardNumber, which is how the empty and failing cases check
        // that hospitalId is then left out of the request.
        if (!cardNumber.isNull())
            screen->setCardNumber(cardNumber);
        // Pushing without animation over a fresh root and then flushing lets the screen send its
        // request and apply the scripted answer before the caller asserts.
        showInStack(new ViewController)->pushViewController(screen, false);
        flush();
        return screen;
    }

    // Which categories are open, and how many rows each shows.
    static QList<int> shownRows(HospitalizationExpensesDetailViewController *detail)
    {
        QList<int> rows;
        // One entry per section in order, so {4, 0, 0} means the first category shows four rows
        // and the rest show none.
        for (int s = 0; s < detail->rows().sectionCount(); ++s)
            rows << detail->rows().rowsInSection(s);
        return rows;
    }

    void tapHeader(HospitalizationExpensesDetailViewController *detail, int section)
    {
        TableView *table = detail->tableview();
        // Clicks the centre of the header's rect on the list's viewport rather than calling a
        // toggle directly; the flush lets the click take effect before rows are counted.
        QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->headerRect(section).center());
        flush();
    }
};

TEST_F(InpatientSheetDetailTest, FirstCategoryStartsOpenAndHeadersOpenAndCloseTheirOwn)
{
    http.answerData(QStringLiteral("102202"),
                    sheet({category("西药费", "35.5", {item("头孢"), item("阿莫西林"), item("氯化钠")}),
                           category("检查费", "180", {item("血常规")}), category("床位费", "60", {})}));
    auto *detail = open(new HospitalizationExpensesDetailViewController, QStringLiteral("ZY001"));
    detail->setTitle(QStringLiteral("日费用单明细"));

    // The request must carry the row's day, the card number as hospitalId, one page of up to 10000
    // entries, an empty lastDate, the chosen hospital and the signed-in patient.
    const QJsonObject args = http.last(QStringLiteral("102202")).args();
    EXPECT_EQ(args.value("costDay").toString(), QStringLiteral("2026-12-02"));
    EXPECT_EQ(args.value("hospitalId").toString(), QStringLiteral("ZY001"));
    EXPECT_EQ(args.value("pageSize").toString(), QStringLiteral("10000"));
    EXPECT_EQ(args.value("currentPage").toString(), QStringLiteral("1"));
    EXPECT_EQ(args.value("lastDate").toString(), QString());
    EXPECT_EQ(args.value("hosId").toString(), QStringLiteral("1001"));
    EXPECT_EQ(args.value("idCard").toString(), QStringLiteral("110101199003071234"));
    EXPECT_EQ(args.value("patName").toString(), QStringLiteral("张三"));

    EXPECT_EQ(detail->headerView()->lblTotalFee()->text(), QStringLiteral("544.00"));
    EXPECT_EQ(detail->footerView()->lblHosNumber()->text(), QStringLiteral("ZY001"));
    EXPECT_EQ(detail->footerView()->lblName()->text(), QStringLiteral("张三"));
    EXPECT_EQ(detail->footerView()->lblBalance()->text(), QStringLiteral("1856.2"));
    ASSERT_NE(detail->sectionHeader(0), nullptr);
    // Subtotals are padded to two decimals: 35.5 shows as 35.50.
    EXPECT_EQ(detail->sectionHeader(0)->fee, QStringLiteral("35.50"));
    // Only the first category starts open; its three items are followed by a row counting them,
    // held at index 3 with the value 3.
    EXPECT_EQ(shownRows(detail), (QList<int>{4, 0, 0})) << "three items and the count row";
    EXPECT_EQ(detail->rows().data(detail->rows().indexOf(0, 3), ExpensesSubCostListTableViewCell::CountRole).toInt(),
              3);
    EXPECT_EQ(
        detail->rows().data(detail->rows().indexOf(0, 0), ExpensesSubCostListTableViewCell::AmountRole).toString(),
        QStringLiteral("91.00"));

    // Headers toggle independently: opening the second leaves the first open, and the second shows
    // its one item plus its count row.
    tapHeader(detail, 1);
    EXPECT_EQ(shownRows(detail), (QList<int>{4, 2, 0}));
    EXPECT_TRUE(detail->sectionHeader(1)->isSpread());
    tapHeader(detail, 0);
    EXPECT_EQ(shownRows(detail), (QList<int>{0, 2, 0}));
    EXPECT_FALSE(detail->categories().at(0).isSpread);
    // The empty third category still flips to spread, but adds neither items nor a count row.
    tapHeader(detail, 2);
    EXPECT_EQ(shownRows(detail), (QList<int>{0, 2, 0})) << "an empty category shows its header only";
    EXPECT_TRUE(detail->categories().at(2).isSpread);
    // All the toggling reuses the loaded sheet; the request went out once.
    EXPECT_EQ(http.count(QStringLiteral("102202")), 1);
}

TEST_F(InpatientSheetDetailTest, EmptyOrFailedSheetListsNothing)
{
    // An empty cost list builds no sections and raises no alert.
    http.answerData(QStringLiteral("102202"), sheet({}));
    auto *empty = open(new HospitalizationExpensesDetailViewController, QString());
    EXPECT_EQ(empty->rows().sectionCount(), 0);
    EXPECT_FALSE(http.last(QStringLiteral("102202")).args().contains("hospitalId"));
    EXPECT_TRUE(alerts().isEmpty());

    http.clearScript();
    http.answer(QStringLiteral("102202"), QJsonObject{{"code", 1}, {"messageOut", "未查询到费用信息"}});
    auto *failed = open(new HospitalizationExpensesDetailViewController, QString());
    EXPECT_EQ(failed->rows().sectionCount(), 0);
    // A nonzero code shows an alert of the app's display name and messageOut joined by a bar, and
    // the busy state is still cleared.
    EXPECT_EQ(alerts().value(0), BundleInfo::displayName() + QStringLiteral("|未查询到费用信息"));
    EXPECT_FALSE(busy(failed));
}

TEST(RemindersModelTest, AmountsAndDates)
{
    RemindersModel notice;
    notice.totalCost = QStringLiteral("35");
    notice.temporaryPay = QStringLiteral("20");
    notice.deadline = QStringLiteral("2026/12/15 12:05:09");
    notice.createDate = QStringLiteral("2026/12/10 09:30:00");
    // Amounts get two decimals; total cost also gets the 元 suffix, temporary pay does not, and an
    // unset payable cost gives empty text.
    EXPECT_EQ(notice.totalCostText(), QStringLiteral("35.00元"));
    EXPECT_EQ(notice.temporaryPayText(), QStringLiteral("20.00"));
    EXPECT_EQ(notice.payableCostText(), QString()) << "no amount is none, never 0.00";
    // Slash-form times are rewritten with the date in Chinese and seconds dropped, 12:05:09
    // becoming 12:05.
    EXPECT_EQ(notice.deadlineText(), QStringLiteral("（截至2026年12月15日 12:05）"));
    EXPECT_EQ(notice.createDateText(), QStringLiteral("2026-12-10 09:30"));
    // A dash-form creation date gives empty text, as does an empty deadline.
    notice.createDate = QStringLiteral("2026-12-10 09:30:00");
    notice.deadline = QString();
    EXPECT_EQ(notice.createDateText(), QString());
    EXPECT_EQ(notice.deadlineText(), QString());
}

TEST_F(InpatientSheetDetailTest, DunningNoticeFillsItsLabels)
{
    // payableCost is left out of the answer, so its label must stay empty.
    http.answerData(QStringLiteral("102203"), QJsonObject{{"temporaryPay", "20"},
                                                          {"totalCost", "35"},
                                                          {"medicareCost", "10.5"},
                                                          {"prepaidCost", "4"},
                                                          {"deadline", "2026/12/15 12:00:00"},
                                                          {"hosName", "甲医院"},
                                                          {"sickRoom", "内科二病区"},
                                                          {"bedNo", "12床"},
                                                          {"createDate", "2026/12/10 09:30:00"}});
    auto *notice = open(new HospitalizationRemindersViewController, QStringLiteral("ZY001"), QStringLiteral("20"));
    EXPECT_EQ(notice->title(), QStringLiteral("催款单明细"));
    const QJsonObject args = http.last(QStringLiteral("102203")).args();
    EXPECT_EQ(args.value("costDay").toString(), QStringLiteral("2026-12-02"));
    EXPECT_EQ(args.value("hospitalId").toString(), QStringLiteral("ZY001"));
    // Labels are found by object name; the deadline label prefixes the model's deadline text, and
    // the patient name and hospital id come from sign-in and the card number, not from the answer.
    const QList<QPair<QString, QString>> expected{{"lblTemporaryPay", "20.00"},
                                                  {"lblDeadline", "费用情况（截至2026年12月15日 12:00）"},
                                                  {"lblTotalCost", "35.00元"},
                                                  {"lblMedicareCost", "10.50元"},
                                                  {"lblPayableCost", ""},
                                                  {"lblPrepaidCost", "4.00元"},
                                                  {"lblPatName", "张三"},
                                                  {"lblHosName", "甲医院"},
                                                  {"lblHospitalId", "ZY001"},
                                                  {"lblSickroom", "内科二病区"},
                                                  {"lblBedNo", "12床"},
                                                  {"lblPayState", "未付费"},
                                                  {"lblCreateDate", "2026-12-10 09:30"}};
    for (const auto &label : expected) {
        ASSERT_NE(notice->label(label.first), nullptr) << label.first.toStdString();
        EXPECT_EQ(notice->label(label.first)->text(), label.second) << label.first.toStdString();
    }

    http.clearScript();
    // A failed request leaves the labels empty and shows neither toast nor alert, yet still clears
    // the busy state.
    http.fail(QStringLiteral("102203"));
    auto *failed = open(new HospitalizationRemindersViewController, QString());
    EXPECT_EQ(failed->label("lblTotalCost")->text(), QString());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_FALSE(busy(failed));
}

} // namespace

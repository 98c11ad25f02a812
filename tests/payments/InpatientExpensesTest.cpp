#include "PaymentsTestSupport.h"

#include "common/SegmentedControl.h"
#include "core/UserDefaultsUtils.h"
#include "payments/ExpensesTableViewCell.h"
#include "payments/HospitalizationExpensesViewController.h"
#include "payments/HospitalizationInformationViewController.h"
#include "payments/models/InpatientSheets.h"
#include "payments/models/InpatientTab.h"
#include "models/MoneyText.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// Passing QJsonValue::Undefined leaves the cost key out entirely, which is the no-amount case.
QJsonObject day(const QString &date, const QJsonValue &cost)
{
    QJsonObject entry{{QStringLiteral("day"), date}};
    if (!cost.isUndefined())
        entry.insert(QStringLiteral("cost"), cost);
    return entry;
}

QJsonObject month(const QString &name, const QJsonArray &days)
{
    return QJsonObject{{QStringLiteral("month"), name},
                       {QStringLiteral("hosName"), QStringLiteral("甲医院")},
                       {QStringLiteral("dayList"), days}};
}

// The list sends the answer's lastDate back with its next page request; current and total feed
// InpatientTab's paging.
QJsonObject page(const QJsonArray &months, const QString &lastDate, const QString &current, const QString &total)
{
    return QJsonObject{{QStringLiteral("result"),
                        QJsonObject{{QStringLiteral("monthList"), months}, {QStringLiteral("lastDate"), lastDate}}},
                       {QStringLiteral("pager"),
                        QJsonObject{{QStringLiteral("currentPage"), current}, {QStringLiteral("totalPages"), total}}}};
}

TEST(InpatientSheetsTest, TabsFollowTheHospitalsTextInTableOrder)
{
    struct Case
    {
        QString tabDis;
        QStringList titles;
    };
    // Titles always come in table order (日费用单, 总计清单, 催款单), whatever order the text uses and
    // whether it is separated by 、 or a comma. Text that names no known sheet, or no text at all,
    // gives no tabs.
    const Case cases[] = {
        {QStringLiteral("催款单、日费用单"), {QStringLiteral("日费用单"), QStringLiteral("催款单")}},
        {QStringLiteral("总计清单"), {QStringLiteral("总计清单")}},
        {QStringLiteral("日费用单,总计清单,催款单"),
         {QStringLiteral("日费用单"), QStringLiteral("总计清单"), QStringLiteral("催款单")}},
        {QStringLiteral("门诊"), {}},
        {QString(), {}},
    };
    for (const Case &c : cases) {
        QStringList titles;
        for (const InpatientSheets::Sheet &sheet : InpatientSheets::offered(c.tabDis))
            titles << sheet.title;
        EXPECT_EQ(titles, c.titles) << c.tabDis.toStdString();
    }
}

TEST(InpatientSheetsTest, CardTypeByIdentifierNameAndNumber)
{
    struct Case
    {
        QString name;
        QString number;
        QString cardType; // null: not sent
    };
    // With a number, 住院号 maps to "11", 病历号 to "12", and 档案号 sends no cardType. Without a number,
    // the cardType is "10" whatever the name.
    const Case cases[] = {
        {QStringLiteral("住院号"), QStringLiteral("ZY1"), QStringLiteral("11")},
        {QStringLiteral("病历号"), QStringLiteral("BL1"), QStringLiteral("12")},
        {QStringLiteral("档案号"), QStringLiteral("DA1"), QString()},
        {QStringLiteral("住院号"), QString(), QStringLiteral("10")},
        {QStringLiteral("档案号"), QString(), QStringLiteral("10")},
    };
    for (const Case &c : cases) {
        InpatientSheets::Query query;
        query.identifierName = c.name;
        query.cardNumber = c.number;
        query.costType = QStringLiteral("1");
        const QJsonObject args = InpatientSheets::listArgs(query);
        // A null expected value means the key must be absent, not present with an empty value.
        EXPECT_EQ(args.contains(QStringLiteral("cardType")), !c.cardType.isNull()) << c.name.toStdString();
        EXPECT_EQ(args.value(QStringLiteral("cardType")).toString(), c.cardType);
        // cardNumber is sent only when it is non-empty.
        EXPECT_EQ(args.contains(QStringLiteral("cardNumber")), !c.number.isEmpty());
        EXPECT_EQ(args.value(QStringLiteral("pageSize")).toString(), QStringLiteral("15"));
        EXPECT_EQ(args.value(QStringLiteral("source")).toString(), QStringLiteral("1"));
    }
}

TEST(InpatientSheetsTest, AmountsWithTwoDecimals)
{
    // What is no amount is none, never 0.00.
    const QPair<QJsonValue, std::optional<QString>> cases[] = {
        {QJsonValue(QStringLiteral("12.5")), QStringLiteral("12.50")},
        {QJsonValue(QJsonValue::Undefined), std::nullopt},
        {QJsonValue(35), QStringLiteral("35.00")},
        {QJsonValue(QStringLiteral(" 7.125 ")), QStringLiteral("7.12")},
        {QJsonValue(QStringLiteral(" 7.125元")), std::nullopt},
        {QJsonValue(QStringLiteral("abc")), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MoneyText::amount(c.first), c.second);
}

TEST(InpatientTabTest, PagesEndAtThePageCountAndZeroCountsAsOne)
{
    struct Case
    {
        QString current;
        QString total;
        bool all;
        int next;
    };
    // A total of 0 counts as one page, so 1/0 is complete. A current page at or past the total, as
    // in 3/2, is complete. Current pages of 0 or -1 leave the next page at 1. At
    // 2147483647/2147483647 the next page stays at 2147483647 rather than wrapping.
    const Case cases[] = {
        {QStringLiteral("2"), QStringLiteral("2"), true, 3},
        {QStringLiteral("2"), QStringLiteral("3"), false, 3},
        {QStringLiteral("1"), QStringLiteral("0"), true, 2},
        {QStringLiteral("3"), QStringLiteral("2"), true, 4},
        {QStringLiteral("-1"), QStringLiteral("-1"), false, 1},
        {QStringLiteral("0"), QStringLiteral("3"), false, 1},
        {QStringLiteral("2147483647"), QStringLiteral("2147483647"), true, 2147483647},
    };
    for (const Case &c : cases) {
        InpatientTab tab;
        // A fresh tab always starts incomplete, at page 1, with no lastDate.
        EXPECT_FALSE(tab.hasAllPages());
        EXPECT_EQ(tab.nextPage(), 1);
        EXPECT_EQ(tab.lastDate(), QString());
        tab.absorb(*ExpenseSheetPage::from(page({}, QStringLiteral("2026-11-20"), c.current, c.total)));
        EXPECT_EQ(tab.hasAllPages(), c.all) << c.current.toStdString() << "/" << c.total.toStdString();
        EXPECT_EQ(tab.nextPage(), c.next);
        EXPECT_EQ(tab.lastDate(), QStringLiteral("2026-11-20"));
    }
    // An answer without a pager marks the tab complete, so pulling for more sends nothing.
    InpatientTab withoutPager;
    withoutPager.absorb(*ExpenseSheetPage::from(
        QJsonObject{{QStringLiteral("result"), QJsonObject{{QStringLiteral("monthList"), QJsonArray()}}}}));
    EXPECT_TRUE(withoutPager.hasAllPages()) << "an answer that cannot say what follows is the last";
}

class InpatientExpensesTest : public ScreenHarness, public ::testing::Test
{
public:
    InpatientExpensesTest()
    {
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        ScreenHarness::chooseHospital();
        UserDefaultsUtils::saveValue(QStringLiteral("110101199003071234"), QStringLiteral("idCard"));
        ScreenHarness::setHospitalParameters(
            {{QStringLiteral("HOSPITAL_TAB_DIS"), QStringLiteral("日费用单,总计清单,催款单")},
             {QStringLiteral("QUERY_INHOSPITAL_ID_NAME"), QStringLiteral("住院号")}});
        // The fake screens record the listed properties, which the tests read from the screen on
        // top after a tap.
        registerFakeScreen(QStringLiteral("HospitalizationExpensesDetailViewController"),
                           {QStringLiteral("dic"), QStringLiteral("cardNumber"), QStringLiteral("title")});
        registerFakeScreen(QStringLiteral("HospitalizationRemindersViewController"),
                           {QStringLiteral("dic"), QStringLiteral("cardNumber")});
    }

    HospitalizationExpensesViewController *openList(const QString &cardNumber = QString())
    {
        auto *list = new HospitalizationExpensesViewController;
        // Only a non-null number is set, so openList() leaves the card number unset and the
        // request sends cardType "10" without cardNumber.
        if (!cardNumber.isNull())
            list->setCardNumber(cardNumber);
        showInStack(new ViewController)->pushViewController(list, false);
        // checkModel is attached to the table before the first load runs in the flush.
        checkModel(list->tableview());
        flush();
        return list;
    }
};

TEST_F(InpatientExpensesTest, ThreeTabsPageByLastDateAndKeepTheirMonths)
{
    // Two answers are scripted in order: page 1 of 2, then page 2 of 2.
    http.answerData(
        QStringLiteral("102201"),
        page({month(QStringLiteral("2026年12月"), {day(QStringLiteral("2026-12-02"), QStringLiteral("12.5")),
                                                   day(QStringLiteral("2026-12-01"), QJsonValue::Undefined)})},
             QStringLiteral("2026-12-01"), QStringLiteral("1"), QStringLiteral("2")));
    http.answerData(QStringLiteral("102201"),
                    page({month(QStringLiteral("2026年12月"), {day(QStringLiteral("2026-11-30"), 3)})},
                         QStringLiteral("2026-11-30"), QStringLiteral("2"), QStringLiteral("2")));
    HospitalizationExpensesViewController *list = openList();

    EXPECT_EQ(list->title(), QStringLiteral("住院清单"));
    ASSERT_TRUE(list->segementControl()->isVisibleTo(list));
    EXPECT_EQ(list->segmentButton(0)->text(), QStringLiteral("日费用单"));
    EXPECT_EQ(list->segmentButton(1)->text(), QStringLiteral("总计清单"));
    EXPECT_EQ(list->segmentButton(2)->text(), QStringLiteral("催款单"));
    QJsonObject args = http.last(QStringLiteral("102201")).args();
    EXPECT_EQ(args.value(QStringLiteral("costType")).toString(), QStringLiteral("1"));
    EXPECT_EQ(args.value(QStringLiteral("currentPage")).toString(), QStringLiteral("1"));
    EXPECT_EQ(args.value(QStringLiteral("lastDate")).toString(), QString());
    EXPECT_EQ(args.value(QStringLiteral("cardType")).toString(), QStringLiteral("10")) << "opened without a number";
    EXPECT_FALSE(args.contains(QStringLiteral("cardNumber")));
    EXPECT_EQ(args.value(QStringLiteral("hosId")).toString(), QStringLiteral("1001"));
    EXPECT_EQ(args.value(QStringLiteral("idCard")).toString(), QStringLiteral("110101199003071234"));
    EXPECT_EQ(args.value(QStringLiteral("patName")).toString(), QStringLiteral("张三"));
    EXPECT_EQ(args.value(QStringLiteral("psnId")).toString(), QStringLiteral("880001"));
    // Both days of page 1 fall in one month, which gives one section.
    ASSERT_EQ(list->rows().sectionCount(), 1);
    EXPECT_EQ(list->rows().data(list->rows().indexOf(0, 0), ExpensesTableViewCell::CostRole).toString(),
              QStringLiteral("12.50"));
    EXPECT_EQ(list->rows().data(list->rows().indexOf(0, 1), ExpensesTableViewCell::CostRole).toString(), QString())
        << "a day without its cost shows none, never 0.00";
    EXPECT_FALSE(list->viewNoData()->isVisibleTo(list));

    // Pulling up asks for the next page with the server's lastDate; the page's month is a section of its own.
    emit list->tableview()->loadMoreRequested();
    flush();
    args = http.last(QStringLiteral("102201")).args();
    EXPECT_EQ(args.value(QStringLiteral("currentPage")).toString(), QStringLiteral("2"));
    EXPECT_EQ(args.value(QStringLiteral("lastDate")).toString(), QStringLiteral("2026-12-01"));
    // Page 2's month has the same name but is added as a second section rather than merged into
    // the first.
    ASSERT_EQ(list->rows().sectionCount(), 2);
    EXPECT_EQ(list->rows().headerText(1), QStringLiteral("2026年12月"));
    EXPECT_FALSE(list->tableview()->isLoadingMore());

    // Every page is in: a further pull asks nothing.
    emit list->tableview()->loadMoreRequested();
    flush();
    EXPECT_EQ(http.count(QStringLiteral("102201")), 2);
    EXPECT_FALSE(list->tableview()->isLoadingMore());

    // The dunning tab loads on its first selection; its rows carry the badge.
    http.clearScript();
    http.answerData(
        QStringLiteral("102201"),
        page({month(QStringLiteral("2026年12月"), {day(QStringLiteral("2026-12-10"), QStringLiteral("2000"))})},
             QStringLiteral("2026-12-10"), QStringLiteral("1"), QStringLiteral("1")));
    tap(list->segmentButton(2));
    flush();
    EXPECT_EQ(http.last(QStringLiteral("102201")).args().value(QStringLiteral("costType")).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(http.last(QStringLiteral("102201")).args().value(QStringLiteral("currentPage")).toString(),
              QStringLiteral("1"));
    ASSERT_EQ(list->rows().sectionCount(), 1);
    EXPECT_TRUE(list->rows().data(list->rows().indexOf(0, 0), ExpensesTableViewCell::BadgeRole).toBool());

    // Back to a loaded tab: its months without a request.
    tap(list->segmentButton(0));
    flush();
    // Returning to the first tab sends no request; the count stays at 3 and its two sections
    // return without the badge.
    EXPECT_EQ(http.count(QStringLiteral("102201")), 3);
    EXPECT_EQ(list->rows().sectionCount(), 2);
    EXPECT_FALSE(list->rows().data(list->rows().indexOf(0, 0), ExpensesTableViewCell::BadgeRole).toBool());
}

TEST_F(InpatientExpensesTest, AFailedTabSaysTheConnectionFailedAndAsksAgainOnTheNextSelection)
{
    http.answerData(QStringLiteral("102201"),
                    page({month(QStringLiteral("2026年12月"), {day(QStringLiteral("2026-12-02"), 1)})},
                         QStringLiteral("2026-12-02"), QStringLiteral("1"), QStringLiteral("1")));
    HospitalizationExpensesViewController *list = openList(QStringLiteral("ZY001"));
    QJsonObject args = http.last(QStringLiteral("102201")).args();
    // The name 住院号 with the number ZY001 sends cardType "11".
    EXPECT_EQ(args.value(QStringLiteral("cardType")).toString(), QStringLiteral("11"));
    EXPECT_EQ(args.value(QStringLiteral("cardNumber")).toString(), QStringLiteral("ZY001"));

    // A tab that got no answer says the connection failed, not that it has no sheet.
    http.clearScript();
    // Fails the next request with no answer at all, unlike a refusal.
    http.fail(QStringLiteral("102201"));
    tap(list->segmentButton(1));
    flush();
    EXPECT_FALSE(list->viewNoData()->isVisibleTo(list));
    EXPECT_TRUE(list->tableview()->isLoadFailedShown());
    // The label already holds the failed tab's text even though the failure view is what is shown.
    EXPECT_EQ(list->lblNoData()->text(), QStringLiteral("您暂无总计清单信息！"));
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_FALSE(busy(list));

    tap(list->segmentButton(0));
    flush();
    EXPECT_FALSE(list->viewNoData()->isVisibleTo(list));
    EXPECT_FALSE(list->tableview()->isLoadFailedShown());
    tap(list->segmentButton(1));
    flush();
    // Reselecting the failed tab asks again, costType "3" at page 1, making three requests in all.
    EXPECT_EQ(http.count(QStringLiteral("102201")), 3);
    args = http.last(QStringLiteral("102201")).args();
    EXPECT_EQ(args.value(QStringLiteral("costType")).toString(), QStringLiteral("3"));
    EXPECT_EQ(args.value(QStringLiteral("currentPage")).toString(), QStringLiteral("1"));

    // An empty answer whose page count is 0 is the whole sheet: pulling asks nothing more.
    http.clearScript();
    // A page count of 0 on an empty answer marks the tab complete, which the checks below rely on.
    http.answerData(QStringLiteral("102201"), page({}, QString(), QStringLiteral("1"), QStringLiteral("0")));
    tap(list->segmentButton(2));
    flush();
    EXPECT_EQ(list->lblNoData()->text(), QStringLiteral("您暂无催款单信息！"));
    EXPECT_TRUE(list->viewNoData()->isVisibleTo(list));
    EXPECT_FALSE(list->tableview()->isLoadFailedShown());
    const int asked = http.count(QStringLiteral("102201"));
    // Neither a pull nor leaving and reselecting the tab sends anything for a tab that is
    // complete.
    emit list->tableview()->loadMoreRequested();
    tap(list->segmentButton(0));
    tap(list->segmentButton(2));
    flush();
    EXPECT_EQ(http.count(QStringLiteral("102201")), asked);

    // Back from the tab whose load failed again, the answered tab says it has no sheet.
    http.clearScript();
    // Another tab's failure must not carry over to the answered dunning tab.
    http.fail(QStringLiteral("102201"));
    tap(list->segmentButton(1));
    flush();
    EXPECT_TRUE(list->tableview()->isLoadFailedShown());
    tap(list->segmentButton(2));
    flush();
    EXPECT_EQ(http.count(QStringLiteral("102201")), asked + 1) << "only the tab without an answer asks again";
    EXPECT_TRUE(list->viewNoData()->isVisibleTo(list)) << "the failure of another tab is not this one's";
    EXPECT_FALSE(list->tableview()->isLoadFailedShown());
}

TEST_F(InpatientExpensesTest, OneSheetHidesTheSelector)
{
    ScreenHarness::setHospitalParameters({{QStringLiteral("HOSPITAL_TAB_DIS"), QStringLiteral("总计清单")}});
    http.answerData(QStringLiteral("102201"), page({}, QString(), QStringLiteral("1"), QStringLiteral("1")));
    HospitalizationExpensesViewController *list = openList();
    EXPECT_FALSE(list->segementControl()->isVisibleTo(list));
    EXPECT_EQ(http.last(QStringLiteral("102201")).args().value(QStringLiteral("costType")).toString(),
              QStringLiteral("3"));
    EXPECT_EQ(list->lblNoData()->text(), QStringLiteral("您暂无总计清单信息！"));
}

TEST_F(InpatientExpensesTest, DaysOpenTheirSheetOrDunningNotice)
{
    http.answerData(QStringLiteral("102201"),
                    page({month(QStringLiteral("2026年12月"), {day(QStringLiteral("2026-12-02"), 1)})},
                         QStringLiteral("2026-12-02"), QStringLiteral("1"), QStringLiteral("1")));
    HospitalizationExpensesViewController *list = openList(QStringLiteral("ZY001"));
    tapRow(list->tableview(), 0, 0);
    flush();
    ASSERT_EQ(topScreen()->objectName(), QStringLiteral("HospitalizationExpensesDetailViewController"));
    // The detail title is the tab's title followed by 明细.
    EXPECT_EQ(topScreen()->property("title").toString(), QStringLiteral("日费用单明细"));
    EXPECT_EQ(topScreen()->property("cardNumber").toString(), QStringLiteral("ZY001"));
    EXPECT_EQ(topScreen()->property("dic").value<ExpenseDay>().day, QStringLiteral("2026-12-02"));
    // Pops back to the list before the dunning tab is tried.
    stack()->popViewControllerAnimated(false);
    flush();

    tap(list->segmentButton(2));
    flush();
    tapRow(list->tableview(), 0, 0);
    flush();
    // A dunning row opens the reminders screen instead of the detail, with the same day.
    ASSERT_EQ(topScreen()->objectName(), QStringLiteral("HospitalizationRemindersViewController"));
    EXPECT_EQ(topScreen()->property("dic").value<ExpenseDay>().day, QStringLiteral("2026-12-02"));
}

TEST_F(InpatientExpensesTest, FormAsksForTheNumberThenOpensTheList)
{
    // Registered so the form can open the list by name.
    ScreenRegistry::shared().registerClass<HospitalizationExpensesViewController>();
    http.answerData(QStringLiteral("102201"), page({}, QString(), QStringLiteral("1"), QStringLiteral("1")));
    auto *form = new HospitalizationInformationViewController;
    showInStack(form);
    flush();
    EXPECT_EQ(form->title(), QStringLiteral("住院清单"));
    EXPECT_EQ(form->lblName()->text(), QStringLiteral("张三"));
    EXPECT_EQ(form->lblIdCard()->text(), QStringLiteral("110101199003071234"));
    EXPECT_EQ(form->lblNumTitle()->text(), QStringLiteral("住院号"));
    EXPECT_EQ(form->lblNotice()->text(), QStringLiteral("注：请输入您在医院建档的住院号。"));
    EXPECT_EQ(form->textFieldHosNumber()->placeholderText(), QStringLiteral("请输入住院号"));

    // With an empty field, the form only shows a toast: it sends no request and opens no screen.
    tap(form->queryButton());
    flush();
    EXPECT_EQ(toasts().value(0), QStringLiteral("请输入住院号"));
    EXPECT_EQ(topScreen(), form);
    EXPECT_EQ(http.count(QStringLiteral("102201")), 0);

    // The number is passed on exactly as typed, including its space.
    type(form->textFieldHosNumber(), QStringLiteral("ZY 7"));
    tap(form->queryButton());
    flush();
    auto *list = top<HospitalizationExpensesViewController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cardNumber(), QStringLiteral("ZY 7"));
    EXPECT_EQ(http.last(QStringLiteral("102201")).args().value(QStringLiteral("cardNumber")).toString(),
              QStringLiteral("ZY 7"));
}

} // namespace

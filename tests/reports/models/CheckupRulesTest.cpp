/*
 * Checks several small checkup rules with parameterised cases. CheckupIdCard takes the sex and the
 * birthday from a 15-digit or 18-digit number. CheckupOrderState turns an orderStatus, as read by
 * CheckupOrder::from, into a label and an image path. CheckupCancelRule picks a confirmation text
 * and a request code. CheckupPackageQuery builds the request arguments for each catalogue page and
 * decides when paging ends.
 */
#include "reports/models/CheckupCancelRule.h"
#include "reports/models/CheckupIdCard.h"
#include "reports/models/CheckupOrderState.h"
#include "reports/models/CheckupPackageQuery.h"
#include "reports/models/CheckupOrder.h"
#include "reports/models/CheckupPackagePage.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// An empty sexCode in a case means the number cannot be read, so all three texts are expected to
// be empty.
struct IdCase
{
    const char *number;
    const char *sexCode;
    const char *sexText;
    const char *birthday;
};

class CheckupIdCardTest : public ::testing::TestWithParam<IdCase>
{
};

TEST_P(CheckupIdCardTest, SexAndBirthdayFromTheNumber)
{
    const IdCase c = GetParam();
    const CheckupIdCard card(QString::fromLatin1(c.number));
    EXPECT_EQ(card.sexCode(), QString::fromLatin1(c.sexCode));
    EXPECT_EQ(card.sexText(), QString::fromUtf8(c.sexText));
    EXPECT_EQ(card.birthday(), QString::fromLatin1(c.birthday));
    // The first character of sexCode is tested, so a card counts as readable exactly when a sex
    // code is expected.
    EXPECT_EQ(card.isReadable(), *c.sexCode != 0);
}

// A 15-digit number gets "19" before its six birth digits: 850712 becomes 19850712. An 18-digit
// number holds all eight, so 110101199001011234 gives 19900101. Its 17th digit is 3, which is odd,
// so the code is "1".
INSTANTIATE_TEST_SUITE_P(Numbers, CheckupIdCardTest,
                         ::testing::Values(IdCase{"110101850712123", "1", "男", "19850712"}, // 15: 15th odd
                                           IdCase{"110101850712124", "2", "女", "19850712"}, // 15: 15th even
                                           IdCase{"11010119900101124X", "2", "女",
                                                  "19900101"}, // 18: 17th even, letter last
                                           IdCase{"110101199001011234", "1", "男", "19900101"}, // 18: 17th odd
                                           IdCase{"1101011990", "", "", ""},                    // another length
                                           IdCase{"", "", "", ""}));

struct StateCase
{
    QJsonValue status;
    const char *label;
};

class CheckupOrderStateTest : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(CheckupOrderStateTest, LabelAndStamp)
{
    const StateCase c = GetParam();
    // The status goes through CheckupOrder::from, so text such as "10" or " 0 " counts the same as
    // the number. Empty, worded, fractional, boolean, null and absent values must not read as 0.
    const std::optional<int> status = CheckupOrder::from(QJsonObject{{"orderStatus", c.status}}).orderStatus;
    EXPECT_EQ(CheckupOrderState::label(status), QString::fromUtf8(c.label));
    // The stamp path is built from the label, so each label has one image.
    EXPECT_EQ(CheckupOrderState::stamp(status), QStringLiteral(":/images/stat-%1.svg").arg(QString::fromUtf8(c.label)));
}

// Known codes: 10 is unpaid; 0, 50 and 51 are paid; 40, 41, 43 and 44 are refunded; 45 is
// cancelled; 70 is examined. The codes 42 and 20 sit between known ones and still get 未知.
INSTANTIATE_TEST_SUITE_P(
    States, CheckupOrderStateTest,
    ::testing::Values(StateCase{10, "未付费"}, StateCase{QStringLiteral("10"), "未付费"}, StateCase{0, "已付费"},
                      StateCase{50, "已付费"}, StateCase{51, "已付费"}, StateCase{QStringLiteral(" 0 "), "已付费"},
                      StateCase{40, "已退费"}, StateCase{41, "已退费"}, StateCase{43, "已退费"},
                      StateCase{44, "已退费"}, StateCase{45, "已取消"}, StateCase{70, "已体检"}, StateCase{42, "未知"},
                      StateCase{20, "未知"},
                      // No state is none of them, never 已付费.
                      StateCase{QJsonValue::Undefined, "未知"}, StateCase{QJsonValue(), "未知"},
                      StateCase{QStringLiteral(""), "未知"}, StateCase{QStringLiteral("abc"), "未知"},
                      StateCase{QStringLiteral("0a"), "未知"}, StateCase{0.5, "未知"}, StateCase{true, "未知"}));

// A daily limit of "3" gives the same warning for both cancelling and refunding. A limit of "0",
// or a null text, falls back to each one's plain question.
TEST(CheckupCancelRule, MessagesByTheDailyLimit)
{
    const QString limited = QStringLiteral("一天内3次预约体检套餐成功后取消预约，当天将不能再进行手机预约购买套餐!");
    EXPECT_EQ(CheckupCancelRule::cancelConfirmation(QStringLiteral("3")), limited);
    EXPECT_EQ(CheckupCancelRule::refundConfirmation(QStringLiteral("3")), limited);
    for (const QString &none : {QStringLiteral("0"), QString()}) {
        EXPECT_EQ(CheckupCancelRule::cancelConfirmation(none), QStringLiteral("是否取消预约"));
        EXPECT_EQ(CheckupCancelRule::refundConfirmation(none), QStringLiteral("是否申请退费"));
    }
}

TEST(CheckupCancelRule, RequestByTheButtonTitle)
{
    // The refund title asks with 102409. Both the cancel title and the pay title use 102406, and
    // any other title gives an empty code, which means no request.
    EXPECT_EQ(CheckupCancelRule::funcodeFor(QStringLiteral("申请退费")), QStringLiteral("102409"));
    EXPECT_EQ(CheckupCancelRule::funcodeFor(QStringLiteral("取消预约")), QStringLiteral("102406"));
    EXPECT_EQ(CheckupCancelRule::funcodeFor(QStringLiteral("去支付")), QStringLiteral("102406"));
    EXPECT_EQ(CheckupCancelRule::funcodeFor(QStringLiteral("已付费")), QString());
}

struct PagerCase
{
    QJsonValue totalPages;
    int pagesAvailable; // how many pages are asked before the end
};

class CheckupPackageQueryPaging : public ::testing::TestWithParam<PagerCase>
{
};

// Pages are requested until hasNextPage turns false. The loop is capped at 10, so paging that
// never ends fails the count instead of hanging.
TEST_P(CheckupPackageQueryPaging, EndsAfterTheLastPage)
{
    const PagerCase c = GetParam();
    CheckupPackageQuery query(CheckupPackageQuery::catalogueKeys());
    int asked = 0;
    while (query.hasNextPage() && asked < 10) {
        ++asked;
        // currentPage counts up from "1" with each request.
        EXPECT_EQ(query.args(QStringLiteral("1001")).value("currentPage"), QString::number(asked));
        QJsonObject pager;
        // Undefined stands for a pager with no totalPages key at all.
        if (!c.totalPages.isUndefined())
            pager.insert("totalPages", c.totalPages);
        const std::optional<CheckupPackagePage> page =
            CheckupPackagePage::from(QJsonObject{{"packageList", QJsonArray()}, {"pager", pager}});
        ASSERT_TRUE(page);
        query.pageArrived(page->totalPages);
    }
    EXPECT_EQ(asked, c.pagesAvailable);
}

// A total of 2 or "3" gives that many requests. A total of 0, 1 or a missing one (read as 0) stops
// after the first page, so the first page is always requested once.
INSTANTIATE_TEST_SUITE_P(Totals, CheckupPackageQueryPaging,
                         ::testing::Values(PagerCase{2, 2}, PagerCase{QStringLiteral("3"), 3}, PagerCase{0, 1},
                                           PagerCase{QJsonValue::Undefined, 1}, PagerCase{1, 1}));

TEST(CheckupPackageQuery, FirstRequestSendsEveryKeyEmpty)
{
    CheckupPackageQuery query(CheckupPackageQuery::catalogueKeys());
    // The first arguments send every catalogue key empty, currentPage "1", the hosId passed in,
    // and a pageSize of "15".
    EXPECT_EQ(query.args(QStringLiteral("1001")), (QJsonObject{{"sex", ""},
                                                               {"marriage", ""},
                                                               {"pregnant", ""},
                                                               {"priceRange", ""},
                                                               {"packageName", ""},
                                                               {"packageType", ""},
                                                               {"currentPage", "1"},
                                                               {"hosId", "1001"},
                                                               {"pageSize", "15"}}));
    // After a page has arrived and a filter has been set, restart returns to page 1 but keeps the
    // value that was set.
    query.pageArrived(4);
    query.setValue("sex", "1");
    query.restart();
    EXPECT_EQ(query.args(QStringLiteral("1001")).value("currentPage"), "1");
    EXPECT_EQ(query.args(QStringLiteral("1001")).value("sex"), "1");
}

} // namespace

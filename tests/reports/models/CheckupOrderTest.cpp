/*
 * Checks how checkup orders are read from service answers. CheckupOrder::from takes one order
 * object and accepts texts or numbers for each field. CheckupOrderList::from reads an answer's
 * orderList. CheckupOrderDetail::from reads an order's detail and accepts it only when its order
 * is the one named by the AskedRecord. Sandbox answers for requests 102407 and 102408 show the
 * real shapes, then tables of hand-written answers pin each rule: a missing or garbled number
 * reads as none rather than zero.
 */
#include "platform/json/AskedRecord.h"
#include "reports/models/CheckupOrderDetail.h"
#include "reports/models/CheckupOrderList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckupOrderTest, ReadsTheDemosOrders)
{
    // The demo user's, by the ID number.
    const std::optional<CheckupOrderList> list =
        CheckupOrderList::from(SandboxFixtureData::data("102407", {{"cardId", "110101199003071234"}}));
    ASSERT_TRUE(list);
    ASSERT_GE(list->orderList.size(), 4);
    const CheckupOrder &first = list->orderList.first();
    EXPECT_EQ(first.platCheckupId, "TJ202612120101");
    EXPECT_EQ(first.orderStatus, 10);
    EXPECT_EQ(first.packageName, "入职基础套餐");
    EXPECT_EQ(first.allprice, "88");
    EXPECT_EQ(first.resDate.size(), 8);

    // The demo's first order sends the ID number and the phone as JSON numbers.
    const std::optional<CheckupOrderDetail> detail =
        CheckupOrderDetail::from(SandboxFixtureData::data("102408", {{"platCheckupId", "TJ202612120101"}}),
                                 AskedRecord{QStringLiteral("TJ202612120101")});
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->order.platCheckupId, "TJ202612120101");
    EXPECT_EQ(detail->order.cardId, "110101199003071234");
    EXPECT_EQ(detail->order.phone, "13800138000");
    EXPECT_EQ(detail->order.sex, 1);
    EXPECT_EQ(detail->order.marriage, "2");
    EXPECT_EQ(detail->order.orderTime, "08:00-10:00");
    // The order's serverTime and the detail's createTime each hold 19 characters.
    EXPECT_EQ(detail->order.serverTime.size(), 19);
    EXPECT_EQ(detail->createTime.size(), 19);
    // The state beside the order is read on its own, apart from the order's state.
    EXPECT_EQ(detail->orderStatus, 10) << "beside the order too";
}

TEST(CheckupOrderTest, AnOrderReadsTextsOrNumbers)
{
    struct Case
    {
        const char *name;
        const char *order;
        // The fields follow CheckupOrder's order: id, state, package, price, booking date, time
        // slot, name, sex, ID number, phone, marriage, pregnancy and server time.
        CheckupOrder read;
    };
    // Long numbers such as the ID number come back as all their digits, with no exponent.
    // Surrounding spaces around a number in text are accepted, so " 70" reads as 70.
    const Case cases[] = {
        {"every field",
         R"({"platCheckupId":"C9","orderStatus":"10","packageName":"入职","allprice":"12.5","resDate":"20261220",
             "orderTime":"上午","patName":"张三","sex":"1","cardId":"110101199001011234","phone":"13800138000",
             "marriage":"2","pregnant":"1","serverTime":"2026/12/12 10:00:00"})",
         CheckupOrder{"C9", 10, "入职", "12.5", "20261220", "上午", "张三", 1, "110101199001011234", "13800138000", "2",
                      "1", "2026/12/12 10:00:00"}},
        {"absent fields", "{}", CheckupOrder{}},
        {"numbers for texts",
         R"({"platCheckupId":20261212000000123,"orderStatus":45,"allprice":12.5,"resDate":20261220,"sex":2,
             "cardId":110101199003074519,"phone":13800138000,"marriage":2})",
         CheckupOrder{"20261212000000123", 45, "", "12.5", "20261220", "", "", 2, "110101199003074519", "13800138000",
                      "2", "", ""}},
        {"texts for numbers", R"({"orderStatus":" 70","sex":" 2"})",
         CheckupOrder{"", 70, "", "", "", "", "", 2, "", "", "", "", ""}},
        // A sex that is no whole number is none, never 0 (which the screen would show as 女).
        {"a sex of a digit and a word", R"({"sex":"1x"})", CheckupOrder{}},
        {"a sex in words", R"({"sex":"免费"})", CheckupOrder{}},
        {"a sex past any number", R"({"sex":"1e400"})", CheckupOrder{}},
        {"an empty sex", R"({"sex":""})", CheckupOrder{}},
        {"kinds that are no text or number",
         R"({"platCheckupId":{"id":1},"orderStatus":[10],"packageName":null,"sex":{"v":1},"phone":[138]})",
         CheckupOrder{}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // from has no failure result; a field it cannot read keeps its default.
        EXPECT_EQ(CheckupOrder::from(ReaderAnswers::json(c.order).toObject()), c.read);
    }
}

TEST(CheckupOrderTest, ListsRefuseWhatIsNoObjectAndDetailsWhatHoldsNotTheOrderAsked)
{
    // c9Order holds the id, state and price, the least that a detail's order must carry to be
    // accepted.
    const CheckupOrder c9 = CheckupOrder::from(QJsonObject{{"platCheckupId", "C9"}});
    const CheckupOrder c9Order =
        CheckupOrder::from(QJsonObject{{"platCheckupId", "C9"}, {"orderStatus", "10"}, {"allprice", "88"}});
    // Entries that are not objects are dropped and a null list is empty. A list that is an object
    // or is missing makes the whole answer unknown, and so does a list or text answer.
    const std::pair<const char *, std::optional<CheckupOrderList>> lists[] = {
        {R"({"orderList":[{"platCheckupId":"C9"},"C10"]})", CheckupOrderList{{c9}}},
        {R"({"orderList":null})", CheckupOrderList{}},
        // A list that is not there is not known, never "no order".
        {R"({"orderList":{"platCheckupId":"C9"}})", std::nullopt},
        {"{}", std::nullopt},
        {"null", CheckupOrderList{}},
        {R"([{"platCheckupId":"C9"}])", std::nullopt},
        {R"("C9")", std::nullopt},
    };
    for (const auto &[answer, read] : lists) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(CheckupOrderList::from(ReaderAnswers::json(answer)), read);
    }
    // createTime is read from text or a number and is empty for other kinds. The order's state
    // must be a whole number and its price a number, spaces or a leading plus allowed, so 10.5 and
    // 88元 are refused. Text and number forms of the same values give the same c9Order.
    const std::pair<const char *, std::optional<CheckupOrderDetail>> details[] = {
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"88"},"orderStatus":"10",
             "createTime":"2026/12/12 10:00:00"})",
         CheckupOrderDetail{c9Order, "2026/12/12 10:00:00", 10}},
        {R"({"order":{"platCheckupId":"C9","orderStatus":10,"allprice":88},"orderStatus":10,"createTime":20261212})",
         CheckupOrderDetail{c9Order, "20261212", 10}},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"88"},"orderStatus":"50"})",
         CheckupOrderDetail{c9Order, QString(), 50}},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"88"},"orderStatus":"10",
             "createTime":{"t":1}})",
         CheckupOrderDetail{c9Order, QString(), 10}},
        // Without its order, or what makes it the order asked, the answer is no order's.
        {R"({"order":{"platCheckupId":"C9"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C8","orderStatus":"10","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"orderStatus":"10","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","orderStatus":" 10 ","allprice":" 88 "},"orderStatus":"+10"})",
         CheckupOrderDetail{
             CheckupOrder::from(QJsonObject{{"platCheckupId", "C9"}, {"orderStatus", " 10 "}, {"allprice", " 88 "}}),
             QString(), 10}},
        // The state beside the order, missing or garbled, is none, never 0; the order is still the one asked.
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"88"}})",
         CheckupOrderDetail{c9Order, QString(), std::nullopt}},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"88"},"orderStatus":""})",
         CheckupOrderDetail{c9Order, QString(), std::nullopt}},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"88"},"orderStatus":"abc"})",
         CheckupOrderDetail{c9Order, QString(), std::nullopt}},
        // The order's own state, missing, empty or garbled, is no state: no order.
        {R"({"order":{"platCheckupId":"C9","orderStatus":"","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"abc","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"1a","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","orderStatus":10.5,"allprice":"88"},"orderStatus":"10"})", std::nullopt},
        // Its price and its id the same.
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":""},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"abc"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"88元"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"","orderStatus":"10","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"abc","orderStatus":"10","allprice":"88"},"orderStatus":"10"})", std::nullopt},
        {R"({"order":{"platCheckupId":"C9","orderStatus":"10","allprice":"面议"},"orderStatus":"10"})", std::nullopt},
        {R"({"orderStatus":"60","platCheckupId":"C9"})", std::nullopt},
        {R"({"order":"C9","createTime":20261212})", std::nullopt},
        {R"({"order":{},"orderStatus":"50"})", std::nullopt},
        {R"({"orderStatus":50.0})", std::nullopt},
        {R"({"createTime":"2026/12/12 10:00:00"})", std::nullopt},
        {"null", std::nullopt},
        {R"([{"order":{}}])", std::nullopt},
        {"12", std::nullopt},
    };
    for (const auto &[answer, read] : details) {
        SCOPED_TRACE(answer);
        // Every detail is checked against the asked id C9, which is why an order for C8 is
        // refused.
        EXPECT_EQ(CheckupOrderDetail::from(ReaderAnswers::json(answer), AskedRecord{QStringLiteral("C9")}), read);
    }
}

} // namespace

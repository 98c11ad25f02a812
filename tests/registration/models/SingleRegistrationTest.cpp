/*
 * Tests SingleRegistration::from, which reads an order out of an answer's data for the id asked in
 * an AskedRecord and yields an empty optional when the answer is no order of that id. The first
 * test reads nine order ids from the sandbox fixture of funcode 100903. The second compares whole
 * records against ones built by hand, covering texts, numbers, empty texts and values of other
 * kinds. The third lists answers that must or must not give an order. Each case runs under
 * SCOPED_TRACE, so a failure names its case.
 */
#include "platform/json/AskedRecord.h"
#include "registration/models/SingleRegistration.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(SingleRegistrationTest, ReadsEveryOrderTheDemoSends)
{
    // Each id goes both into the fixture data and into the asked record, so a read succeeds only
    // when the answer carries the asked id back.
    for (const char *orderId :
         {"GH202612150001", "GH202612130002", "GH202612100003", "GH202612120005", "GH202612180006", "GH202612050003",
          "GH202612010004", "GH202611280005", "GH202612170007"}) {
        SCOPED_TRACE(orderId);
        const std::optional<SingleRegistration> order = SingleRegistration::from(
            SandboxFixtureData::data("100903", {{"orderId", orderId}}), AskedRecord{QString::fromLatin1(orderId)});
        ASSERT_TRUE(order);
        EXPECT_EQ(order->orderId, QString::fromLatin1(orderId));
        // from() does not require serverTime: the "kinds that are no text" case below reads an
        // order whose serverTime is null. These checks therefore hold the fixture data itself to
        // carrying a status, server time and create time.
        EXPECT_FALSE(order->orderStatus.isEmpty());
        EXPECT_FALSE(order->serverTime.isEmpty());
        EXPECT_FALSE(order->createTime.isEmpty());
    }
    // The first id is read again to check values kept as sent: the fee keeps its two decimals, and
    // the 18-character id card and the take password stay texts.
    const std::optional<SingleRegistration> unpaid =
        SingleRegistration::from(SandboxFixtureData::data("100903", {{"orderId", "GH202612150001"}}),
                                 AskedRecord{QStringLiteral("GH202612150001")});
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->fee, QStringLiteral("15.00"));
    EXPECT_EQ(unpaid->idCard, QStringLiteral("110101199003071234"));
    EXPECT_EQ(unpaid->takePassword, QStringLiteral("Q0001"));
}

TEST(SingleRegistrationTest, ReadsTextsOrNumbersAndRefusesWhatIsNoOrder)
{
    // Expected records are built field by field. A field left unset stays a null QString, which
    // the isNull check in the loop tells apart from an empty one.
    SingleRegistration full;
    full.orderId = QStringLiteral("GH1");
    full.orderStatus = QStringLiteral("10");
    full.registerType = QStringLiteral("2");
    full.fee = QStringLiteral("12.5");
    full.serverTime = QStringLiteral("2026/12/10 10:00:00");
    SingleRegistration numbers;
    // This id is larger than 2^53, so a read through a double would change its last digits. The
    // expected text keeps every digit, and phone and idCard are sent as numbers too.
    numbers.orderId = QStringLiteral("202612150000000001");
    numbers.orderStatus = QStringLiteral("10");
    numbers.phone = QStringLiteral("13800138000");
    numbers.idCard = QStringLiteral("110101199003071234");
    // The medical card is sent as a text, so its leading zeros must stay.
    numbers.medicalCard = QStringLiteral("000123456789");
    numbers.registerType = QStringLiteral("2");
    numbers.fee = QStringLiteral("12.5");
    SingleRegistration empties;
    empties.orderId = QStringLiteral("GH1");
    empties.orderStatus = QStringLiteral("0");
    empties.registerType = QStringLiteral("1");
    empties.fee = QStringLiteral("0.00");
    empties.takePassword = QStringLiteral("");
    // bare differs from empties only in a null takePassword. Its answer has no takePassword at
    // all, and the object, array and null values leave hosName, docName and serverTime null. The
    // number 1 for registerType still reads as "1".
    SingleRegistration bare = empties;
    bare.takePassword = QString();
    struct Case
    {
        const char *name;
        const char *asked;
        const char *answer;
        std::optional<SingleRegistration> read;
    };
    // The last three answers are a list, a text and a number. None of them is a JSON object, so
    // none is read as an order, even the list that holds a matching one.
    const Case cases[] = {
        {"fields as texts", "GH1",
         R"({"orderId":"GH1","orderStatus":"10","registerType":"2","fee":"12.5","serverTime":"2026/12/10 10:00:00"})",
         full},
        {"numbers for texts, long ones whole", "202612150000000001",
         R"({"orderId":202612150000000001,"orderStatus":10,"phone":13800138000,"idCard":110101199003071234,
             "medicalCard":"000123456789","registerType":2,"fee":12.5})",
         numbers},
        {"an empty text stays empty, not absent", "GH1",
         R"({"orderId":"GH1","orderStatus":"0","registerType":"1","fee":"0.00","takePassword":""})", empties},
        {"kinds that are no text are left out", "GH1",
         R"({"orderId":"GH1","orderStatus":"0","registerType":1,"fee":"0.00","hosName":{"a":1},"docName":[1],
             "serverTime":null})",
         bare},
        {"a list", "GH1", R"([{"orderId":"GH1","orderStatus":"10","fee":"12.5"}])", std::nullopt},
        {"a text", "GH1", R"("GH1")", std::nullopt},
        {"a number", "GH1", "10", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SingleRegistration> read =
            SingleRegistration::from(ReaderAnswers::json(c.answer), AskedRecord{QString::fromLatin1(c.asked)});
        // Presence is compared first and must match. Only then is *c.read dereferenced, which
        // would be undefined on an empty optional.
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.read);
            // QString's == treats a null and an empty string as equal, so only this line separates
            // "" from an absent field.
            EXPECT_EQ(read->takePassword.isNull(), c.read->takePassword.isNull());
        }
    }
}

// An order is its id, its status, its kind and its fee: an answer without one of them,
// or of another order, says nothing of the order asked (the service no
// longer knows it), and its screen shows no status, fee or button of it.
TEST(SingleRegistrationTest, AnAnswerWithoutTheOrderAskedIsNone)
{
    struct Case
    {
        const char *name;
        const char *answer;
        bool read;
    };
    // Every case asks for GH1. A read requires the same id, an integer status, a readable kind and
    // a fee that parses as an amount. A kind may come as a number, but "1e400" overflows a double,
    // so it fails as a kind and as a fee.
    const Case cases[] = {
        {"the order", R"({"orderId":"GH1","orderStatus":"10","registerType":"1","fee":"15.00"})", true},
        {"free, its fee a number", R"({"orderId":"GH1","orderStatus":"0","registerType":"4","fee":0})", true},
        {"no data", "null", false},
        {"an empty order", "{}", false},
        {"an empty list", "[]", false},
        {"the service's last order, without its id",
         R"({"orderStatus":"10","registerType":"1","fee":"15.00","hosName":"医院"})", false},
        {"another order", R"({"orderId":"GH2","orderStatus":"10","registerType":"1","fee":"15.00"})", false},
        {"an empty id", R"({"orderId":"","orderStatus":"10","registerType":"1","fee":"15.00"})", false},
        {"an id in words", R"({"orderId":"abc","orderStatus":"10","registerType":"1","fee":"15.00"})", false},
        {"no status", R"({"orderId":"GH1","registerType":"1","fee":"15.00"})", false},
        {"an empty status", R"({"orderId":"GH1","orderStatus":" ","registerType":"1","fee":"15.00"})", false},
        // A status in words is no status, never 0 (已挂号).
        {"a status in words", R"({"orderId":"GH1","orderStatus":"abc","registerType":"1","fee":"15.00"})", false},
        {"a status of a digit and a word", R"({"orderId":"GH1","orderStatus":"0a","registerType":"1","fee":"15.00"})",
         false},
        {"a status that is a fraction", R"({"orderId":"GH1","orderStatus":"0.5","registerType":"1","fee":"15.00"})",
         false},
        {"a status that is no text", R"({"orderId":"GH1","orderStatus":true,"registerType":"1","fee":"15.00"})", false},
        {"no fee", R"({"orderId":"GH1","orderStatus":"10","registerType":"1"})", false},
        {"an empty fee", R"({"orderId":"GH1","orderStatus":"10","registerType":"1","fee":""})", false},
        {"a fee in words", R"({"orderId":"GH1","orderStatus":"10","registerType":"1","fee":"abc"})", false},
        {"a fee that is no amount", R"({"orderId":"GH1","orderStatus":"10","registerType":"1","fee":"免费"})", false},
        {"a fee with its unit", R"({"orderId":"GH1","orderStatus":"10","registerType":"1","fee":" 7元"})", false},
        // The kind tells a booking from a registration: the state's words and
        // the buttons follow it, so an order of no readable kind is none.
        {"no kind", R"({"orderId":"GH1","orderStatus":"0","fee":"15.00"})", false},
        {"an empty kind", R"({"orderId":"GH1","orderStatus":"0","registerType":"","fee":"15.00"})", false},
        {"a kind in words", R"({"orderId":"GH1","orderStatus":"0","registerType":"免费","fee":"15.00"})", false},
        {"a kind with a unit", R"({"orderId":"GH1","orderStatus":"0","registerType":" 7元","fee":"15.00"})", false},
        {"a kind past any number", R"({"orderId":"GH1","orderStatus":"0","registerType":"1e400","fee":"15.00"})",
         false},
        {"a kind that is a number", R"({"orderId":"GH1","orderStatus":"0","registerType":4,"fee":"15.00"})", true},
        {"a fee past any amount", R"({"orderId":"GH1","orderStatus":"10","registerType":"1","fee":"1e400"})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            SingleRegistration::from(ReaderAnswers::json(c.answer), AskedRecord{QStringLiteral("GH1")}).has_value(),
            c.read);
    }
}

} // namespace

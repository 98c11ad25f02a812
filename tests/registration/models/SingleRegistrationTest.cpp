#include "registration/models/SingleRegistration.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(SingleRegistrationTest, ReadsEveryOrderTheDemoSends)
{
    for (const char *orderId :
         {"GH202612150001", "GH202612130002", "GH202612100003", "GH202612120005", "GH202612180006", "GH202612050003",
          "GH202612010004", "GH202611280005", "GH202612170007"}) {
        SCOPED_TRACE(orderId);
        const std::optional<SingleRegistration> order =
            SingleRegistration::from(SandboxFixtureData::data("100903", {{"orderId", orderId}}));
        ASSERT_TRUE(order);
        EXPECT_EQ(order->orderId, QString::fromLatin1(orderId));
        EXPECT_FALSE(order->orderStatus.isEmpty());
        EXPECT_FALSE(order->serverTime.isEmpty());
        EXPECT_FALSE(order->createTime.isEmpty());
    }
    const std::optional<SingleRegistration> unpaid =
        SingleRegistration::from(SandboxFixtureData::data("100903", {{"orderId", "GH202612150001"}}));
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->fee, QStringLiteral("15.00"));
    EXPECT_EQ(unpaid->idCard, QStringLiteral("110101199003071234"));
    EXPECT_EQ(unpaid->takePassword, QStringLiteral("Q0001"));
}

TEST(SingleRegistrationTest, ReadsTextsOrNumbersAndRefusesWhatIsNoOrder)
{
    SingleRegistration full;
    full.orderId = QStringLiteral("GH1");
    full.orderStatus = QStringLiteral("10");
    full.registerType = QStringLiteral("2");
    full.fee = QStringLiteral("12.5");
    full.serverTime = QStringLiteral("2026/12/10 10:00:00");
    SingleRegistration numbers;
    numbers.orderId = QStringLiteral("202612150000000001");
    numbers.phone = QStringLiteral("13800138000");
    numbers.idCard = QStringLiteral("110101199003071234");
    numbers.medicalCard = QStringLiteral("000123456789");
    numbers.registerType = QStringLiteral("2");
    numbers.fee = QStringLiteral("12.5");
    SingleRegistration empties;
    empties.takePassword = QStringLiteral("");
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<SingleRegistration> read;
    };
    const Case cases[] = {
        {"fields as texts",
         R"({"orderId":"GH1","orderStatus":"10","registerType":"2","fee":"12.5","serverTime":"2026/12/10 10:00:00"})",
         full},
        {"absent fields", "{}", SingleRegistration{}},
        {"no data", "null", SingleRegistration{}},
        {"numbers for texts, long ones whole",
         R"({"orderId":202612150000000001,"phone":13800138000,"idCard":110101199003071234,
             "medicalCard":"000123456789","registerType":2,"fee":12.5})",
         numbers},
        {"an empty text stays empty, not absent", R"({"takePassword":""})", empties},
        {"kinds that are no text are left out", R"({"orderId":{"a":1},"fee":[1],"serverTime":null})",
         SingleRegistration{}},
        {"a list", R"([{"orderId":"GH1"}])", std::nullopt},
        {"a text", R"("GH1")", std::nullopt},
        {"a number", "10", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SingleRegistration> read = SingleRegistration::from(ReaderAnswers::json(c.answer));
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.read);
            EXPECT_EQ(read->takePassword.isNull(), c.read->takePassword.isNull());
        }
    }
}

} // namespace

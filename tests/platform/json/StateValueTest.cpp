#include "platform/json/StateValue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// A JSON value written as JSON text, so numbers are exactly what an answer carries.
QJsonValue stateAsSent(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + text + "}").object().value(QStringLiteral("v"));
}

// A state is a whole number or none: nothing the service did not send reads
// as 0, which is a state of its own (registered, paid).
TEST(StateValueTest, AWholeNumberOrNoState)
{
    const struct
    {
        const char *json;
        std::optional<int> state;
    } cases[] = {
        {R"("0")", 0},
        {R"("10")", 10},
        {R"(" 12 ")", 12},
        {"\"\\t50\\n\"", 50},
        {R"("-1")", -1},
        {R"("+8")", 8},
        {R"("007")", 7},
        {"0", 0},
        {"50", 50},
        {"-1", -1},
        {"10.0", 10},
        {R"("2147483647")", 2147483647},
        {R"("-2147483648")", -2147483647 - 1},
        // Anything else is no state.
        {R"("")", std::nullopt},
        {R"("   ")", std::nullopt},
        {R"("abc")", std::nullopt},
        {R"("1a")", std::nullopt},
        {R"("a1")", std::nullopt},
        {R"("1 0")", std::nullopt},
        {R"("- 5")", std::nullopt},
        {R"("-")", std::nullopt},
        {R"("+")", std::nullopt},
        {R"("1.5")", std::nullopt},
        {R"("10.0")", std::nullopt},
        {R"("1e1")", std::nullopt},
        {R"("0x10")", std::nullopt},
        {R"("１０")", std::nullopt}, // full-width digits are no decimal digits
        {R"("٣")", std::nullopt},
        {R"("2147483648")", std::nullopt},
        {R"("-2147483649")", std::nullopt},
        {R"("99999999999999999999999")", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"1e300", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"true", std::nullopt},
        {"false", std::nullopt},
        {"null", std::nullopt},
        {"[]", std::nullopt},
        {"[1]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto &c : cases) {
        const QJsonValue value = stateAsSent(c.json);
        EXPECT_EQ(StateValue::of(value), c.state) << c.json;
        if (value.isString()) {
            EXPECT_EQ(StateValue::of(QStringView(value.toString())), c.state) << c.json;
        }
    }
    EXPECT_EQ(StateValue::of(QJsonValue(QJsonValue::Undefined)), std::nullopt);
    EXPECT_EQ(StateValue::of(QStringView()), std::nullopt);
}

} // namespace

#include "platform/json/WholeNumber.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <limits>
#include <gtest/gtest.h>

namespace {

// A JSON value written as JSON text, so numbers are exactly what an answer carries.
QJsonValue asSent(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + text + "}").object().value(QStringLiteral("v"));
}

// A whole number is read strictly and within 64 bits: what the leniency of
// IntegerValue would make a number of (" 7元" 7, "1e400" 1) is none.
TEST(WholeNumberTest, AWholeNumberWithin64BitsOrNone)
{
    const struct
    {
        const char *json;
        std::optional<qint64> number;
    } cases[] = {
        {R"("7")", 7},
        {R"(" 12 ")", 12},
        {R"("-3")", -3},
        {R"("+8")", 8},
        {"1699977600000", 1699977600000},
        {R"("1699977600000")", 1699977600000},
        {R"("9223372036854775807")", std::numeric_limits<qint64>::max()},
        {R"("-9223372036854775808")", std::numeric_limits<qint64>::min()},
        {"10.0", 10},
        {R"(" 7元")", std::nullopt},
        {R"("1e400")", std::nullopt},
        {R"("NaN")", std::nullopt},
        {R"("免费")", std::nullopt},
        {R"("abc")", std::nullopt},
        {R"("")", std::nullopt},
        {R"("7.5")", std::nullopt},
        {"7.5", std::nullopt},
        {R"("9223372036854775808")", std::nullopt},
        {"1e300", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WholeNumber::of(asSent(c.json)), c.number) << c.json;
    EXPECT_EQ(WholeNumber::of(QJsonValue(QJsonValue::Undefined)), std::nullopt);
}

} // namespace

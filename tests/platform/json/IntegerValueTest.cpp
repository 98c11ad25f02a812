/*
 * Checks IntegerValue, which reads a JSON value as an int or qint64 by one rule for strings and
 * numbers alike. Text is read as a leading integer: blanks skipped, an optional sign touching the
 * digits, then ASCII digits up to the first other character; text without such a prefix reads as
 * 0. Numbers truncate toward zero and out-of-range values clamp to the type's limit, with fits64
 * saying whether the value lies within qint64. Booleans read as 1 or 0, and null, arrays and
 * objects as 0.
 */
#include "platform/json/IntegerValue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();

// A JSON value written as JSON text, so numbers are exactly what an answer carries.
QJsonValue jsonValueOf(const char *text)
{
    // Wrapping the fragment in an object makes even a bare scalar a whole document; a fragment
    // that fails to parse yields undefined, which the loop's ASSERT catches.
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + text + "}").object().value(QStringLiteral("v"));
}

} // namespace

TEST(IntegerValueTest, OneRuleForTextsAndNumbers)
{
    // For example 2147483648 is one past the int maximum, so of clamps to kMax while of64 keeps it
    // exactly; -9223372036854775809 is one below qint64's minimum, so of64 clamps to kMin64 and
    // fits64 is false.
    struct Case
    {
        const char *json;
        int value;
        qint64 value64;
        bool fits64;
    } cases[] = {
        {R"("12")", 12, 12, true},
        {R"("0012")", 12, 12, true},
        {R"("  \t\n7x")", 7, 7, true}, // leading blanks skipped, leading digits count
        {R"("12abc")", 12, 12, true},
        {R"("5abc")", 5, 5, true},
        {R"("1.5")", 1, 1, true},
        {R"("-5")", -5, -5, true},
        {R"("+8")", 8, 8, true},
        {R"("- 5")", 0, 0, true}, // the sign must touch the digits
        {R"("x12")", 0, 0, true},
        {R"("abc")", 0, 0, true},
        {R"("")", 0, 0, true},
        {R"("-")", 0, 0, true},
        {R"("nan")", 0, 0, true},
        {R"("inf")", 0, 0, true},
        {R"("１２")", 0, 0, true}, // full-width digits are no decimal digits
        {R"("99999999999")", kMax, 99999999999, true},
        {R"("-99999999999")", kMin, -99999999999, true},
        {R"("2147483647")", kMax, 2147483647, true},
        {R"("2147483648")", kMax, 2147483648, true},
        {R"("-2147483648")", kMin, -2147483648LL, true},
        {R"("9223372036854775807")", kMax, kMax64, true},
        {R"("9223372036854775808")", kMax, kMax64, false},
        {R"("-9223372036854775808")", kMin, kMin64, true},
        {R"("-9223372036854775809")", kMin, kMin64, false},
        {R"("99999999999999999999999999")", kMax, kMax64, false},
        {"12.9", 12, 12, true}, // numbers truncate toward zero
        {"-12.9", -12, -12, true},
        {"4294967296", kMax, 4294967296, true},
        {"110101199003074519", kMax, 110101199003074519LL, true}, // every digit, not a double's nearest
        {"-110101199003074519", kMin, -110101199003074519LL, true},
        {"9223372036854775807", kMax, kMax64, true},
        {"-9223372036854775808", kMin, kMin64, true},
        {"9223372036854775808", kMax, kMax64, false},
        {"1e19", kMax, kMax64, false},
        {"-1e300", kMin, kMin64, false},
        {"1e300", kMax, kMax64, false},
        {"true", 1, 1, true},
        {"false", 0, 0, true},
        {"null", 0, 0, true},
        {"[1]", 0, 0, true},
        {R"({"a":1})", 0, 0, true},
    };
    for (const Case &c : cases) {
        const QJsonValue value = jsonValueOf(c.json);
        ASSERT_FALSE(value.isUndefined()) << c.json;
        EXPECT_EQ(IntegerValue::of(value), c.value) << c.json;
        EXPECT_EQ(IntegerValue::of64(value), c.value64) << c.json;
        EXPECT_EQ(IntegerValue::fits64(value), c.fits64) << c.json;
        // The QString overload must agree with the QJsonValue path for the same text.
        if (value.isString()) {
            EXPECT_EQ(IntegerValue::of(value.toString()), c.value) << c.json;
        }
    }
    // An undefined value, as from a missing key, reads as 0.
    EXPECT_EQ(IntegerValue::of(QJsonValue(QJsonValue::Undefined)), 0);
}

TEST(IntegerValueTest, DoublesOutsideTheRangeAreClampedNotUndefined)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double number;
        int value;
        qint64 value64;
    } cases[] = {{nan, 0, 0},
                 {inf, kMax, kMax64},
                 {-inf, kMin, kMin64},
                 {9223372036854775808.0, kMax, kMax64},
                 {-9223372036854775808.0, kMin, kMin64},
                 {9.2233720368547748e18, kMax, 9223372036854774784LL}, // the largest double below 2^63
                 {2147483647.9, kMax, 2147483647},
                 {-2147483648.9, kMin, -2147483648LL},
                 {0.999, 0, 0},
                 {-0.999, 0, 0}};
    // NaN gives 0 and the infinities give the limits. 9223372036854775808.0 is exactly 2^63, one
    // past qint64's maximum, so it clamps, while the largest double below it converts exactly;
    // 2147483647.9 truncates to the int maximum rather than rounding past it.
    for (const Case &c : cases) {
        EXPECT_EQ(IntegerValue::fromDouble(c.number), c.value) << c.number;
        EXPECT_EQ(IntegerValue::fromDouble64(c.number), c.value64) << c.number;
    }
}

#include "models/MoneyText.h"

#include <QJsonValue>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Every amount the app writes goes through one rule: the number the text
// starts with, read in double precision, then the C library's "%.2f".
TEST(MoneyTextTest, AmountsWithTwoDecimals)
{
    struct Case
    {
        const char *amount;
        QString written;
    };
    const Case cases[] = {
        {"12.5", "12.50"},
        {"30", "30.00"},
        // Exact binary ties round to even, never up.
        {"0.125", "0.12"},
        {"0.375", "0.38"},
        {"86.125", "86.12"},
        {"-2.625", "-2.62"},
        // Otherwise the side of the half cent the nearest double lies on.
        {"0.005", "0.01"},
        {"7.005", "7.00"},
        // Where a single-precision reading loses or gains a cent.
        {"16777217", "16777217.00"},
        {"131072.01", "131072.01"},
        {"200000.01", "200000.01"},
        {"1234567.89", "1234567.89"},
        {"9999999999.99", "9999999999.99"},
        {"999999999999.99", "999999999999.99"},
        // The number a text starts with; none is 0.
        {" 7.125元", "7.12"},
        {"1e2", "100.00"},
        {".5", "0.50"},
        {"abc", "0.00"},
        {"", "0.00"},
        // Zero has no sign, however it was sent; a cent below zero keeps it.
        {"-0", "0.00"},
        {"-0.00", "0.00"},
        {"-0.004", "0.00"},
        {"-0.0049", "0.00"},
        {"-1e-9", "0.00"},
        {" -0元", "0.00"},
        {"-0.006", "-0.01"},
        {"-0.01", "-0.01"},
    };
    for (const Case &c : cases) {
        const QString amount = QString::fromUtf8(c.amount);
        EXPECT_EQ(MoneyText::twoDecimals(amount), c.written) << c.amount;
        EXPECT_EQ(MoneyText::twoDecimals(MoneyText::value(amount)), c.written) << c.amount;
    }
}

// An amount sent as a JSON number reads by its exact text: the same cents as
// the text would give.
TEST(MoneyTextTest, NumbersReadAsTheirText)
{
    const double numbers[] = {0, 0.1, 12.5, 99999.99, 131072.01, 200000.01, 1234567.89, 9999999999.99, 999999999999.99};
    for (const double number : numbers) {
        const QString text = QString::number(number, 'f', 2);
        EXPECT_EQ(MoneyText::twoDecimals(QJsonValue(number)), text) << text.toStdString();
    }
    EXPECT_EQ(MoneyText::twoDecimals(QJsonValue(35)), QStringLiteral("35.00"));
    EXPECT_EQ(MoneyText::twoDecimals(QJsonValue(-0.0)), QStringLiteral("0.00"));
    EXPECT_EQ(MoneyText::twoDecimals(QJsonValue(-0.004)), QStringLiteral("0.00"));
    EXPECT_EQ(MoneyText::twoDecimals(QJsonValue(QJsonValue::Undefined)), QStringLiteral("0.00"));
    EXPECT_EQ(MoneyText::twoDecimals(QJsonValue(true)), QStringLiteral("0.00"));
}

TEST(MoneyTextTest, AnAmountTooLargeForADoubleIsWrittenWhole)
{
    const QString written = MoneyText::twoDecimals(QStringLiteral("1e300"));
    EXPECT_EQ(written.size(), 304);
    EXPECT_TRUE(written.startsWith(QStringLiteral("10000000000000000525047602552044202487")));
    EXPECT_TRUE(written.endsWith(QStringLiteral(".00")));
}

// Past the range of a double a number is no amount: it reads and is written
// as zero, never as "inf" or "nan".
TEST(MoneyTextTest, ANumberPastTheRangeOfADoubleIsNoAmount)
{
    for (const char *amount : {"1e309", "-1e309", "1e999999999999", "inf", "-inf", "nan", "Infinity"}) {
        EXPECT_EQ(MoneyText::value(QString::fromLatin1(amount)), 0.0) << amount;
        EXPECT_EQ(MoneyText::twoDecimals(QString::fromLatin1(amount)), QStringLiteral("0.00")) << amount;
    }
    for (const double amount : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_EQ(MoneyText::twoDecimals(amount), QStringLiteral("0.00")) << amount;
}

} // namespace

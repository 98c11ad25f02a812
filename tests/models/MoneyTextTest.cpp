#include "models/MoneyText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <gtest/gtest.h>

namespace {

// Every amount the app writes goes through one rule: the number the text is,
// rounded to the cent on its decimal digits.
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
        // A half cent goes to the even cent, never up.
        {"0.125", "0.12"},
        {"0.375", "0.38"},
        {"86.125", "86.12"},
        {"-2.625", "-2.62"},
        // Decided on the decimal, not on the double just under or over it.
        {"0.005", "0.00"},
        {"0.015", "0.02"},
        {"1.005", "1.00"},
        {"2.675", "2.68"},
        {"7.005", "7.00"},
        {"1.015", "1.02"},
        {"0.0051", "0.01"},
        {"0.0049999", "0.00"},
        // Where a single-precision reading loses or gains a cent.
        {"16777217", "16777217.00"},
        {"131072.01", "131072.01"},
        {"200000.01", "200000.01"},
        {"1234567.89", "1234567.89"},
        {"9999999999.99", "9999999999.99"},
        {"999999999999.99", "999999999999.99"},
        // Blanks around it aside.
        {" 7.125 ", "7.12"},
        {"\t12\n", "12.00"},
        {"1e2", "100.00"},
        {".5", "0.50"},
        {"5.", "5.00"},
        {"+3", "3.00"},
        // Zero has no sign, however it was sent; a cent below zero keeps it.
        {"-0", "0.00"},
        {"-0.00", "0.00"},
        {"-0.004", "0.00"},
        {"-0.0049", "0.00"},
        {"-1e-9", "0.00"},
        {"-0.006", "-0.01"},
        {"-0.01", "-0.01"},
    };
    for (const Case &c : cases) {
        const QString amount = QString::fromUtf8(c.amount);
        EXPECT_EQ(MoneyText::amount(amount), c.written) << c.amount;
        EXPECT_EQ(MoneyText::amount(QJsonValue(amount)), c.written) << c.amount;
        EXPECT_TRUE(MoneyText::isAmount(QJsonValue(amount))) << c.amount;
    }
}

// What is no amount is none, never 0.00: a word, a price in words, a
// number with anything beside it, a number past the range of a double.
TEST(MoneyTextTest, WhatIsNoAmountIsNone)
{
    const char *texts[] = {
        "",     " ",    "免费", "NaN", "nan", "inf", "-inf",  "Infinity", "1e400", "1e309", "-1e309", "1e999999999999",
        " 7元", "7 元", "¥7",   "abc", "1a",  "a1",  "1.2.3", "- 5",      "1 000", "0x10",  "１２",   "٣",
        "1,50", "e5",   "1e",   ".",   "+",   "-"};
    for (const char *text : texts) {
        const QString amount = QString::fromUtf8(text);
        EXPECT_EQ(MoneyText::amount(amount), std::nullopt) << text;
        EXPECT_EQ(MoneyText::amount(QJsonValue(amount)), std::nullopt) << text;
        EXPECT_FALSE(MoneyText::isAmount(QJsonValue(amount))) << text;
    }
    const QJsonValue values[] = {QJsonValue(),      QJsonValue(QJsonValue::Undefined), QJsonValue(true),
                                 QJsonValue(false), QJsonValue(QJsonArray{1}),         QJsonValue(QJsonObject{})};
    for (const QJsonValue &value : values) {
        EXPECT_EQ(MoneyText::amount(value), std::nullopt) << value.type();
        EXPECT_FALSE(MoneyText::isAmount(value)) << value.type();
    }
}

// An amount sent as a JSON number reads by its exact text: the same cents as
// the text would give.
TEST(MoneyTextTest, NumbersReadAsTheirText)
{
    const double numbers[] = {0, 0.1, 12.5, 99999.99, 131072.01, 200000.01, 1234567.89, 9999999999.99, 999999999999.99};
    for (const double number : numbers) {
        const QString text = QString::number(number, 'f', 2);
        EXPECT_EQ(MoneyText::amount(QJsonValue(number)), text) << text.toStdString();
    }
    EXPECT_EQ(MoneyText::amount(QJsonValue(35)), QStringLiteral("35.00"));
    EXPECT_EQ(MoneyText::amount(QJsonValue(-0.0)), QStringLiteral("0.00"));
    EXPECT_EQ(MoneyText::amount(QJsonValue(-0.004)), QStringLiteral("0.00"));
}

// A text with more digits than a double holds is rounded on all of them.
TEST(MoneyTextTest, ATextIsRoundedOnEveryDigit)
{
    const struct
    {
        const char *amount;
        const char *written;
    } cases[] = {
        {"0.00500000000000000001", "0.01"},
        {"0.00499999999999999999", "0.00"},
        {"12345678901234567.125", "12345678901234567.12"},
        {"12345678901234567.135", "12345678901234567.14"},
        {"-0.00500000000000000001", "-0.01"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MoneyText::amount(QString::fromLatin1(c.amount)), QString::fromLatin1(c.written)) << c.amount;
}

TEST(MoneyTextTest, AHugeAmountIsWrittenWhole)
{
    EXPECT_EQ(MoneyText::amount(QStringLiteral("1e300")), QStringLiteral("1") + QString(300, u'0') + ".00");
    EXPECT_EQ(MoneyText::amount(QJsonValue(1e300)), QStringLiteral("1") + QString(300, u'0') + ".00");
}

// Amounts added as decimals: no binary remainder moves a half cent. A sum
// with one that is no amount is none, as is a sum past the range of a double.
TEST(MoneyTextTest, AmountsAddedAsDecimals)
{
    const struct
    {
        QStringList amounts;
        const char *sum; // none: nullptr
        const char *written;
    } cases[] = {
        {{"0.1", "0.2"}, "0.3", "0.30"},
        {{"0.005", "7.77"}, "7.775", "7.78"},
        {{"0.035", "0.01"}, "0.045", "0.04"},
        {{"2", "0.665"}, "2.665", "2.66"},
        {{" 7 ", "0"}, "7", "7.00"},
        {{"1e2", "-0.004"}, "99.996", "100.00"},
        {{"-0.004", "0"}, "-0.004", "0.00"},
        {{"-5", "5.00"}, "0", "0.00"},
        {{"-5.5", "2"}, "-3.5", "-3.50"},
        {{"2", "-5.5"}, "-3.5", "-3.50"},
        {{"99.99", "0.01"}, "100.00", "100.00"},
        {{}, "0", "0.00"},
        {{"1e308", "-1e308"}, "0", "0.00"},
        // None: one is no amount, or the sum is past the range of a double.
        {{" 7元", "免费"}, nullptr, nullptr},
        {{"5", ""}, nullptr, nullptr},
        {{"5", "NaN"}, nullptr, nullptr},
        {{"1e309", "5"}, nullptr, nullptr},
        {{"abc", "0"}, nullptr, nullptr},
        {{"1e308", "1e308"}, nullptr, nullptr},
        {{"-1e308", "-1e308"}, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        const std::string name = c.amounts.join(u'+').toStdString();
        const std::optional<QString> sum = MoneyText::sum(c.amounts);
        if (!c.sum) {
            EXPECT_EQ(sum, std::nullopt) << name;
            continue;
        }
        ASSERT_TRUE(sum) << name;
        EXPECT_EQ(*sum, QString::fromLatin1(c.sum)) << name;
        EXPECT_EQ(MoneyText::amount(*sum), QString::fromLatin1(c.written)) << name;
    }
}

} // namespace

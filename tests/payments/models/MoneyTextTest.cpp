#include "payments/models/MoneyText.h"

#include <gtest/gtest.h>

namespace {

// Every amount the app writes goes through one rule: the number the text
// starts with, read in single or double precision, then the C library's "%.2f".
TEST(MoneyTextTest, AmountsReadInEitherPrecisionWithTwoDecimals)
{
    struct Case
    {
        const char *amount;
        QString single;
        QString doubled;
    };
    const Case cases[] = {
        {"12.5", "12.50", "12.50"},
        {"30", "30.00", "30.00"},
        // Exact binary ties round to even, never up.
        {"0.125", "0.12", "0.12"},
        {"0.375", "0.38", "0.38"},
        {"86.125", "86.12", "86.12"},
        {"-2.625", "-2.62", "-2.62"},
        // The precision shows where the nearest float and double lie on either side of the half cent.
        {"0.005", "0.00", "0.01"},
        {"16777217", "16777216.00", "16777217.00"},
        // The number a text starts with; none is 0.
        {" 7.125元", "7.12", "7.12"},
        {"1e2", "100.00", "100.00"},
        {".5", "0.50", "0.50"},
        {"abc", "0.00", "0.00"},
        {"", "0.00", "0.00"},
    };
    for (const Case &c : cases) {
        const QString amount = QString::fromUtf8(c.amount);
        EXPECT_EQ(MoneyText::twoDecimals(amount), c.single) << c.amount;
        EXPECT_EQ(MoneyText::twoDecimals(amount, MoneyText::Precision::Double), c.doubled) << c.amount;
    }
}

TEST(MoneyTextTest, AnAmountTooLargeForADoubleIsWrittenWhole)
{
    const QString written = MoneyText::twoDecimals(QStringLiteral("1e300"), MoneyText::Precision::Double);
    EXPECT_EQ(written.size(), 304);
    EXPECT_TRUE(written.startsWith(QStringLiteral("10000000000000000525047602552044202487")));
    EXPECT_TRUE(written.endsWith(QStringLiteral(".00")));
}

} // namespace

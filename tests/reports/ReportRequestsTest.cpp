/*
 * Checks ReportRequests::textOf, which turns a service value into text. Strings pass through
 * unchanged, and whole doubles print without a fraction even past 32 bits. Other doubles print
 * with six decimals, while booleans and objects give an empty string.
 */
#include "reports/ReportRequests.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(ReportRequestsTest, ServiceValuesAsText)
{
    struct Case
    {
        QJsonValue value;
        QString text;
    };
    const Case cases[] = {
        {QStringLiteral("R-1"), QStringLiteral("R-1")},
        {12.0, QStringLiteral("12")},
        {2.5, QStringLiteral("2.500000")},
        {-2147483649.0, QStringLiteral("-2147483649")},
        {true, QString()},
        {QJsonObject(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportRequests::textOf(c.value), c.text) << c.value.toVariant().toString().toStdString();
    // Beyond 64 bits: written out in full, never a clamped or wrapped integer.
    const QString huge = ReportRequests::textOf(1e300);
    EXPECT_TRUE(huge.startsWith(QStringLiteral("1000000000"))) << huge.left(40).toStdString();
    EXPECT_GT(huge.size(), 300);
}

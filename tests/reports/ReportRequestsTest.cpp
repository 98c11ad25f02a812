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
        {2.5, QStringLiteral("2.5")},
        {-2147483649.0, QStringLiteral("-2147483649")},
        {1e300, QStringLiteral("1") + QString(300, u'0')},
        {true, QString()},
        {QJsonObject(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportRequests::textOf(c.value), c.text) << c.value.toVariant().toString().toStdString();
}

/*
 * Checks WebAddress, which accepts http and https text with a host, case-insensitively and after
 * trimming blanks, and rejects the other schemes, hostless and relative addresses tried here.
 * fromServiceText gives an empty result for what it rejects, and isWebAddress gives the same
 * verdict on a parsed QUrl. withQuery appends query items so that reserved characters in a value
 * stay inside that one value.
 */
#include "platform/foundation/WebAddress.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

TEST(WebAddressTest, OnlyWebAddressesWithAHostPass)
{
    const struct
    {
        const char *text;
        bool web;
    } cases[] = {
        {"https://127.0.0.1:18443/pay/payBank.do?orderId=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/a", true},
        {"  https://example.org/with-blanks  ", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<b>x</b>", false},
        {"weixin://pay", false},
        {"https:///no-host", false},
        {"/relative/page.html", false},
        {"", false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(WebAddress::fromServiceText(text).isEmpty(), !c.web) << c.text;
        // The QUrl is built from trimmed text, so both checks agree on the padded case.
        EXPECT_EQ(WebAddress::isWebAddress(QUrl(text.trimmed())), c.web) << c.text;
    }
}

TEST(WebAddressTest, QueryValuesStayOneValueEach)
{
    const QUrl base(QStringLiteral("https://host.example/pay/payBank.do?joinType=1"));
    const QString tricky = QStringLiteral("a&b=c+d #50% 张三");
    // The new items follow the base's existing item, in the order given, and the path is
    // unchanged.
    const QUrl url = WebAddress::withQuery(
        base, {{QStringLiteral("orderId"), QStringLiteral("20260301001")}, {QStringLiteral("name"), tricky}});
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("joinType"), QStringLiteral("1")));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("orderId"), QStringLiteral("20260301001")));
    EXPECT_EQ(items[2], qMakePair(QStringLiteral("name"), tricky));
    EXPECT_EQ(url.path(), QStringLiteral("/pay/payBank.do"));
    // "+" must not reach the peer as a blank
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded).contains(QStringLiteral("c%2Bd")));
}

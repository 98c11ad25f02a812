/*
 * Checks which addresses UrlOpener agrees to open: the table expects http and https with a host,
 * and tel addresses made only of digits and dial symbols. A test handler stands in for the
 * desktop, so the test can count what gets through. A second test checks that a refusal from the
 * handler comes back from openURL.
 */
#include "platform/ui/UrlOpener.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

TEST(UrlOpener, OpensOnlyWebAndTelephoneAddresses)
{
    QList<QUrl> opened;
    // This handler replaces the desktop opener. It records each address it receives and reports
    // success, so the opened list holds exactly what got through.
    UrlOpener::setHandlerForTesting([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    struct Case
    {
        const char *address;
        bool accepted;
    };
    const Case cases[] = {
        {"http://www.example.com/app", true},
        {"https://example.com/download?id=1", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"tel:057188888888", true},
        {"tel:", false},
        {"tel:+86400-800-1234,2%23;*", true},
        {"tel:/etc/passwd", false},
        {"tel:0571abc", false},
        {"tel:0571%208700", false},
        {"tel:0571?x=1", false},
        {"tel://0571", false},
        {"http:///no-host", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/file", false},
        {"weixin://", false},
        {"itms-apps://itunes.apple.com/app/id1", false},
        {"mailto:someone@example.com", false},
        {"", false},
        {"/relative/path", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        const QUrl url(QString::fromUtf8(c.address));
        // Cleared for each case, so the size check counts only this address's single openURL call.
        opened.clear();
        EXPECT_EQ(UrlOpener::canOpenURL(url), c.accepted);
        EXPECT_EQ(UrlOpener::openURL(url), c.accepted);
        EXPECT_EQ(opened.size(), c.accepted ? 1 : 0) << "refused addresses never reach the desktop";
    }
    // An empty handler is set back before the test ends, so later code never calls this lambda
    // after the opened list it captures has gone.
    UrlOpener::setHandlerForTesting({});
}

TEST(UrlOpener, ReportsTheDesktopsFailure)
{
    // This handler always fails. An https address that passes the checks still makes openURL
    // return false, because the handler's result is passed back.
    UrlOpener::setHandlerForTesting([](const QUrl &) { return false; });
    EXPECT_FALSE(UrlOpener::openURL(QUrl(QStringLiteral("https://example.com/"))));
    UrlOpener::setHandlerForTesting({});
}

} // namespace

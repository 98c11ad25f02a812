/*
 * Drives a pay desk on the real web engine against a local HTTPS sandbox. The sandbox's own
 * certificate is pinned through config overrides, and the desk is pushed above an opener. The test
 * waits for the page to show the order, then clicks its pay button. It expects the desk gone, the
 * order paid on the server, and no request through the app's HTTP client.
 */
#include "PaymentsTestSupport.h"

#include "payments/ChinaBankWebViewController.h"
#include "common/PayAddress.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "support/HttpsSandbox.h"
#include "support/ScreenHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// On the real engine: the sandbox's payment page marks the order paid and
// calls iosBack, which closes the pay desk without a state query.
TEST(PayDeskEngineTest, StandInPagePaysAndClosesThePayDesk)
{
    ScreenHarness h;
    HttpsSandbox sandbox;
    QString error;
    ASSERT_TRUE(sandbox.start(&error)) << error.toStdString();
    SandboxServer &server = sandbox.server();

    // The pay page comes over https, from the sandbox's own pinned certificate.
    QJsonObject config = TestEnvironment::testConfig();
    config.insert(QStringLiteral("pinnedCertificates"), sandbox.pins());
    AppConfig::instance().setOverrides(config);

    auto *opener = new ViewController;
    NavigationController *stack = h.showInStack(new ViewController);
    stack->pushViewController(opener, false);
    auto *desk = new ChinaBankWebViewController;
    // The & and # would split the query or begin a fragment if left unencoded, so seeing this
    // exact id on the page shows the address carried it intact.
    const QString orderId = QStringLiteral("GH&PAID#1");
    desk->setUrlStr(PayAddress::registration(server.securePagesBase().toString() + QStringLiteral("/pay/"), orderId)
                        .toString(QUrl::FullyEncoded));
    desk->setOrderId(orderId);
    stack->pushViewController(desk, false);

    ASSERT_TRUE(
        ScreenHarness::waitUntil([&] { return desk->webView()->hasEngine() && !desk->webView()->isLoading(); }, 30000));
    bool shown = false;
    // evaluateJavaScript answers later, so shown is set by the callback and read on a later poll;
    // the || {} keeps the script from failing before the element exists.
    ASSERT_TRUE(ScreenHarness::waitUntil(
        [&] {
            desk->webView()->evaluateJavaScript(
                QStringLiteral("(document.getElementById('orderId') || {}).textContent || ''"),
                [&](const QVariant &value) { shown = value.toString() == orderId; });
            return shown;
        },
        30000));
    desk->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('pay').click();"));
    const bool closed = ScreenHarness::waitUntil([&] { return h.topScreen() == opener; }, 30000);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(server.isPaid(orderId));
    EXPECT_TRUE(h.http.requests().isEmpty());
    server.stop();
}

} // namespace

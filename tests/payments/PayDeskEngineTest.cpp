#include "PaymentsTestSupport.h"

#include "payments/ChinaBankWebViewController.h"
#include "common/PayAddress.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "sandbox-service/SandboxServer.h"
#include "sandbox-service/SelfSignedCertificate.h"
#include "support/ScreenHarness.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// On the real engine: the sandbox's payment page marks the order paid and
// calls iosBack, which closes the pay desk without a state query.
TEST(PayDeskEngineTest, StandInPagePaysAndClosesThePayDesk)
{
    ScreenHarness h;
    QTemporaryDir dir;
    SandboxSettings settings;
    settings.systemCode = QStringLiteral("5830264");
    settings.signingKey = QStringLiteral("Kq5830Vt");
    settings.tokenPassword = QStringLiteral("Vt5830264Q");
    settings.certificatePath = dir.filePath(QStringLiteral("server.crt"));
    settings.privateKeyPath = dir.filePath(QStringLiteral("server.key"));
    SandboxServer server(settings);
    QString error;
    ASSERT_TRUE(SelfSignedCertificate::write(settings.certificatePath, settings.privateKeyPath,
                                             SelfSignedCertificate::KeyType::EcP256, &error))
        << error.toStdString();
    ASSERT_TRUE(server.start(&error)) << error.toStdString();

    // The pay page comes over https, from the sandbox's own pinned certificate.
    QJsonObject config = TestEnvironment::testConfig();
    config.insert(QStringLiteral("pinnedCertificates"), QJsonArray{settings.certificatePath});
    AppConfig::instance().setOverrides(config);

    auto *opener = new ViewController;
    NavigationController *stack = h.showInStack(new ViewController);
    stack->pushViewController(opener, false);
    auto *desk = new ChinaBankWebViewController;
    const QString orderId = QStringLiteral("GH&PAID#1");
    desk->setUrlStr(PayAddress::registration(server.securePagesBase().toString() + QStringLiteral("/pay/"), orderId)
                        .toString(QUrl::FullyEncoded));
    desk->setOrderId(orderId);
    stack->pushViewController(desk, false);

    ASSERT_TRUE(
        ScreenHarness::waitUntil([&] { return desk->webView()->hasEngine() && !desk->webView()->isLoading(); }, 30000));
    bool shown = false;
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

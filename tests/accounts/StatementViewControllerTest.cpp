#include "AccountsScreenTest.h"

#include "accounts/StatementViewController.h"
#include "accounts/WebView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEnginePage>

namespace {

using StatementTest = AccountsScreenTest;

// The service's text is shown as it is: its scripts do not run and it cannot
// make the app fetch anything.
TEST_F(StatementTest, ShowsTheServiceTextWithoutScriptsOrRemoteLoads)
{
    QTcpServer remote;
    ASSERT_TRUE(remote.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&remote, &QTcpServer::newConnection, [&] { ++connections; });
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(remote.serverPort());
    const QString html = QStringLiteral("<html><head><title>服务协议</title>"
                                        "<link rel=\"stylesheet\" href=\"%1style.css\"></head>"
                                        "<body><p>第一条</p><img src=\"%1logo.png\">"
                                        "<script>document.title = 'ran';</script></body></html>")
                             .arg(base);
    http.answerData(QStringLiteral("100404"), QJsonObject{{QStringLiteral("content"), html}});

    auto *statement = new StatementViewController;
    home->presentViewController(new NavigationController(statement), false);
    EXPECT_EQ(statement->title(), QStringLiteral("用户服务协议"));
    EXPECT_NE(ProgressHUD::HUDForView(statement), nullptr);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100404")));
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("100404")).args()),
              QJsonValue(QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                                     {QStringLiteral("typeFlag"), QStringLiteral("0")}}));

    ASSERT_TRUE(waitUntil([&] { return statement->webView()->hasEngine(); }));
    QSignalSpy finished(statement->webView(), &WebView::didFinishLoad);
    // A fetch of the remote parts would keep the page loading: stop at the first connection.
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0 || connections > 0; }, 15000));
    EXPECT_EQ(connections, 0);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(statement->webView()->page()->title(), QStringLiteral("服务协议"));
    EXPECT_EQ(ProgressHUD::HUDForView(statement), nullptr);
}

} // namespace

/*
 * Checks the user-agreement screen, using the AccountsScreenTest fixture's http answers, home
 * screen and waits. Presented in its own navigation controller, the screen asks 100404 for its
 * text with sysCode and typeFlag "0". It loads the returned html into its web view as a static
 * page and keeps a progress HUD from presentation until the page finishes. A failed page gives a
 * toast and the web view's failure state.
 */
#include "AccountsScreenTest.h"

#include "accounts/StatementViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/web/WebView.h"

namespace {

using StatementTest = AccountsScreenTest;

// The service's text is shown as it is: its scripts do not run, it cannot
// make the app fetch anything and it gets no bridge.
TEST_F(StatementTest, ShowsTheServiceTextAsAStaticPage)
{
    const QString html = QStringLiteral("<html><body><p>第一条</p></body></html>");
    http.answerData(QStringLiteral("100404"), QJsonObject{{QStringLiteral("content"), html}});

    auto *statement = new StatementViewController;
    home->presentViewController(new NavigationController(statement), false);
    EXPECT_EQ(statement->title(), QStringLiteral("用户服务协议"));
    // The HUD is up before the request has even been answered.
    EXPECT_NE(ProgressHUD::HUDForView(statement), nullptr);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100404")));
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("100404")).args()),
              QJsonValue(QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")},
                                     {QStringLiteral("typeFlag"), QStringLiteral("0")}}));

    ASSERT_TRUE(waitUntil([&] { return FakeWebPages::of(statement->webView()) != nullptr; }));
    FakeWebPage *page = FakeWebPages::of(statement->webView());
    EXPECT_EQ(page->htmlLoads(), QStringList{html});
    EXPECT_FALSE(page->settings().javaScriptEnabled);
    EXPECT_FALSE(page->settings().remoteContentAllowed);
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());
    // Receiving the html is not enough to clear the HUD; finishLoad is what removes it.
    EXPECT_NE(ProgressHUD::HUDForView(statement), nullptr) << "busy while the page loads";
    page->finishLoad();
    EXPECT_EQ(ProgressHUD::HUDForView(statement), nullptr);
}

TEST_F(StatementTest, AFailedPageSaysSo)
{
    http.answerData(QStringLiteral("100404"), QJsonObject{{QStringLiteral("content"), QStringLiteral("<p>协议</p>")}});
    auto *statement = new StatementViewController;
    home->presentViewController(new NavigationController(statement), false);
    ASSERT_TRUE(waitUntil([&] { return FakeWebPages::of(statement->webView()) != nullptr; }));
    FakeWebPages::of(statement->webView())->failLoad();
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("无法连接到服务器")}) << "and no busy indicator";
    EXPECT_TRUE(statement->webView()->showsFailure());
}

} // namespace

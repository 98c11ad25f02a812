/*
 * Checks the agreement page. Created by its registered name, it fetches 10021901 with only a
 * sysCode and takes its title and address from the answer. It then loads that address without a
 * progress indicator and keeps the title size at 20. A failed fetch leaves it untitled,
 * engine-less and without a toast.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/ProtocolViewController.h"
#include "platform/web/WebView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ScreenRegistry.h"

#include <QLabel>
#include <QTest>

namespace {

using ProtocolPageTest = AccountsScreenTest;

TEST_F(ProtocolPageTest, OpenedByNameLoadsTheAgreementPage)
{
    http.answerData(QStringLiteral("10021901"),
                    QJsonObject{{QStringLiteral("title"), QStringLiteral("隐私政策")},
                                {QStringLiteral("protocol"), QStringLiteral("http://127.0.0.1:9/privacy.html")}});
    // Registering comes first, so creating the screen by name can find it.
    AccountScreens::registerAll();
    auto *page = qobject_cast<ProtocolViewController *>(
        ScreenRegistry::shared().create(QStringLiteral("ProtocolViewController")));
    ASSERT_NE(page, nullptr);
    auto *stack = new NavigationController(new ViewController);
    home->presentViewController(stack, false);
    stack->pushViewController(page, false);
    EXPECT_EQ(ProgressHUD::HUDForView(page), nullptr) << "this page loads without an indicator";
    EXPECT_EQ(stack->navigationBar()->titleLabel()->font().pixelSize(), 20) << "as large as every other title";
    // Title and load checks wait until the web view has an engine, since the fetch answers
    // asynchronously.
    ASSERT_TRUE(waitUntil([&] { return page->webView()->hasEngine(); }));
    EXPECT_EQ(page->title(), QStringLiteral("隐私政策"));
    EXPECT_EQ(page->webView()->requestedUrl(), QUrl(QStringLiteral("http://127.0.0.1:9/privacy.html")));
    EXPECT_EQ(FakeWebPages::of(page->webView())->loads(),
              QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/privacy.html"))});
    EXPECT_EQ(QJsonValue(http.last(QStringLiteral("10021901")).args()),
              QJsonValue(QJsonObject{{QStringLiteral("sysCode"), QStringLiteral("5830264")}}));

    // Popping leaves only the root, and the title size stays at 20.
    page->popToView();
    EXPECT_EQ(stack->viewControllers().size(), 1);
    EXPECT_EQ(stack->navigationBar()->titleLabel()->font().pixelSize(), 20);
}

TEST_F(ProtocolPageTest, AFailedFetchLeavesThePageEmpty)
{
    http.answer(QStringLiteral("10021901"),
                QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), QStringLiteral("失败")}});
    auto *page = new ProtocolViewController;
    home->presentViewController(new NavigationController(page), false);
    ASSERT_TRUE(waitForRequest(QStringLiteral("10021901")));
    flush(); // nothing further may follow
    EXPECT_TRUE(page->title().isEmpty());
    EXPECT_FALSE(page->webView()->hasEngine());
    // The failure shows no toast.
    EXPECT_TRUE(toasts().isEmpty());
}

} // namespace

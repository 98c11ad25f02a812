// The web view's own failure view: shown when a page cannot be made, and
// only then; a view that was never asked to load shows no failure.
#include "platform/web/WebView.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class WebViewFailureTest : public ::testing::Test
{
protected:
    void TearDown() override { WebView::setPageFactory({}); }
};

TEST_F(WebViewFailureTest, AViewWithoutAPageSaysSoOnlyOnceALoadFails)
{
    // No engine behind the view: every page it would make is missing.
    WebView::setPageFactory([](QWidget *, const WebPageSettings &, WebPageEvents) -> WebPage * { return nullptr; });
    WebView view;
    view.resize(375, 603);
    view.show();
    auto *failure = view.findChild<QWidget *>(QStringLiteral("webFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_FALSE(view.showsFailure()) << "nothing was asked yet";
    EXPECT_FALSE(failure->isVisible());
    EXPECT_TRUE(view.failureText().isEmpty());

    for (const auto &load : {std::function<void()>([&] { view.loadHTMLString(QStringLiteral("<p>须知</p>")); }),
                             std::function<void()>([&] { view.reload(); })}) {
        load();
        EXPECT_TRUE(view.showsFailure());
        EXPECT_TRUE(failure->isVisible()) << "the failure is on screen, not only current";
        EXPECT_EQ(view.failureText(), QStringLiteral("网页组件无法启动，暂时无法显示网页"));
        auto *retry = view.findChild<QPushButton *>(QStringLiteral("webRetry"));
        ASSERT_NE(retry, nullptr);
        EXPECT_TRUE(retry->isVisible());
    }
}

} // namespace

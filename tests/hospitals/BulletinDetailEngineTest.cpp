// The bulletin detail on the real engine: its body is a page grown to the
// article's height inside the screen's scroll area.

#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/BulletinDetailViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "support/WindowInput.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

class BulletinDetailEngineTest : public HospitalsScreenTest
{
protected:
    // The screen with a long article, once its body has loaded and grown.
    BulletinDetailViewController *openArticle()
    {
        UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
        QString body;
        for (int i = 1; i <= 60; ++i)
            body += QStringLiteral("<p>第%1段：门诊楼启用后，各科室的就诊位置有所调整，请留意院内指引。</p>").arg(i);
        http.answerData(
            "100402",
            QJsonObject{{"title", "门诊楼启用"}, {"createTime", 1699977599999.0}, {"titleImg", ""}, {"content", body}});
        showInStack(new ViewController);
        auto *detail = new BulletinDetailViewController;
        detail->setBulletinId(7);
        detail->setBulletinTitle(QStringLiteral("门诊楼启用"));
        stack->pushViewController(detail, false);
        EXPECT_TRUE(waitForRequest("100402"));
        flush();
        WebView *web = detail->webView();
        if (!web)
            return detail;
        EXPECT_TRUE(waitUntil([&] { return web->hasEngine() && !web->isLoading() && web->height() > 1500; }, 30000))
            << "the body grows to the article";
        EXPECT_TRUE(waitUntil([&] { return detail->scrollView()->verticalScrollBar()->maximum() > 1000; }))
            << "the page scrolls over the grown body";
        return detail;
    }

    // A point of the body's text inside the screen, in the body's coordinates.
    static QPoint inBody(BulletinDetailViewController *detail)
    {
        QWidget *viewport = detail->scrollView()->viewport();
        return detail->webView()->mapFrom(viewport, QPoint(viewport->width() / 2, viewport->height() - 40));
    }

    // The text the page has selected, read beside its switched-off scripts.
    QString selection(WebView *web)
    {
        QString text;
        bool done = false;
        web->evaluateDocumentScript(QStringLiteral("window.getSelection().toString()"), [&](const QVariant &value) {
            text = value.toString();
            done = true;
        });
        waitUntil([&] { return done; }, 10000);
        return text;
    }
};

TEST_F(BulletinDetailEngineTest, AWheelOverTheTextScrollsThePage)
{
    BulletinDetailViewController *detail = openArticle();
    ASSERT_NE(detail->webView(), nullptr);
    QScrollBar *bar = detail->scrollView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const QPoint at = inBody(detail);
    ASSERT_TRUE(detail->webView()->rect().contains(at));
    WindowInput::wheel(detail->webView(), -120, at);
    // However long the engine may take with a turn it was given.
    EXPECT_TRUE(waitUntil([&] { return bar->value() > 0; }, 3000));
}

TEST_F(BulletinDetailEngineTest, ADragOverTheTextScrollsThePageAndSelectsNothing)
{
    BulletinDetailViewController *detail = openArticle();
    WebView *web = detail->webView();
    ASSERT_NE(web, nullptr);
    QScrollBar *bar = detail->scrollView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 300);
    const QPoint at = inBody(detail);
    ASSERT_TRUE(web->rect().contains(at));
    WindowInput::drag(web, at, at - QPoint(0, 250));
    waitUntil([&] { return bar->value() > 0; }, 3000);
    EXPECT_EQ(bar->value(), 250) << "the page follows the finger";
    EXPECT_EQ(selection(web), QString());
}

} // namespace

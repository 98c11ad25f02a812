#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/HomeWebViewController.h"
#include "hospitals/VolunteerClinicViewController.h"
#include "hospitals/models/WebPageBackRule.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebProgressBar.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"

#include <QApplication>
#include <QTest>
#include <httplib.h>
#include <thread>

namespace {

const QString kHomeWebStart = QStringLiteral("http://127.0.0.1:9/wiki/index.html");

class HomeWebTest : public HospitalsScreenTest
{
protected:
    HomeWebViewController *open(const QString &address = kHomeWebStart)
    {
        root = new ViewController;
        showInStack(root);
        auto *web = new HomeWebViewController;
        web->setStrWebAdd(address);
        stack->pushViewController(web, false);
        flush();
        return web;
    }

    static void press(QWidget *screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(screen->window());
        QTest::keyClick(screen->window(), key, modifiers);
    }

    QPointer<ViewController> root;
    FakeWebPages pages;
};

// The page fills the screen under the strip with the bar hidden; its bridge
// is iosBack alone, which closes the whole screen and brings the bar back.
TEST_F(HomeWebTest, PageClosesTheScreenThroughIosBack)
{
    HomeWebViewController *web = open();
    FakeWebPage *page = FakeWebPages::of(web->webView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->loads(), QList<QUrl>{QUrl(kHomeWebStart)});
    EXPECT_EQ(page->settings().scriptFunctions, QStringList{QStringLiteral("iosBack")});
    EXPECT_TRUE(page->settings().javaScriptEnabled);
    EXPECT_TRUE(stack->isNavigationBarHidden());
    EXPECT_TRUE(web->statusStrip()->isVisible());
    EXPECT_TRUE(busy(web)) << "busy while the page loads";

    page->finishLoad();
    EXPECT_FALSE(busy(web));
    EXPECT_EQ(page->scripts(),
              (QStringList{QStringLiteral("document.documentElement.style.webkitUserSelect='none';"),
                           QStringLiteral("document.documentElement.style.webkitTouchCallout='none';")}));

    // A link followed inside the page: iosBack still closes the screen at once.
    page->load(QUrl(QStringLiteral("http://127.0.0.1:9/wiki/cold.html")));
    page->finishLoad();
    EXPECT_FALSE(page->call(QStringLiteral("returnDept"))) << "no other function exists";
    ASSERT_TRUE(page->call(QStringLiteral("iosBack"), {QStringLiteral("ignored")}));
    flush();
    EXPECT_EQ(top(), root.data());
    EXPECT_FALSE(stack->isNavigationBarHidden());
}

// While a page loads, its progress runs along the bottom edge of the
// navigation bar; a complete load or leaving the screen takes it away.
TEST_F(HomeWebTest, LoadProgressRunsAlongTheNavigationBar)
{
    root = new ViewController;
    showInStack(root);
    auto *web = new HomeWebViewController;
    web->setStrWebAdd(kHomeWebStart);
    web->setIfWeChat(true); // the bar stays in sight in this mode
    stack->pushViewController(web, false);
    flush();
    FakeWebPage *page = FakeWebPages::of(web->webView());
    ASSERT_NE(page, nullptr);
    WebProgressBar *progress = web->progressBar();
    ASSERT_NE(progress, nullptr);
    NavigationBar *bar = stack->navigationBar();
    EXPECT_EQ(progress->parentWidget(), bar);

    page->progress(30);
    EXPECT_DOUBLE_EQ(progress->progress(), 0.3);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->geometry(), QRect(0, bar->height() - 2, bar->width(), 2));
    page->progress(100);
    page->finishLoad();
    EXPECT_FALSE(progress->isVisible()) << "gone once the load is complete";

    page->load(QUrl(QStringLiteral("http://127.0.0.1:9/wiki/cold.html")));
    page->progress(10);
    EXPECT_TRUE(progress->isVisible());
    stack->popViewControllerAnimated(false);
    flush();
    EXPECT_TRUE(bar->findChildren<WebProgressBar *>().isEmpty()) << "the screen below shows no progress of the page";
}

// Back goes back inside the page once it has left its start address, else
// closes the screen; Esc and Alt+Left are back on a desktop.
TEST_F(HomeWebTest, BackStepsInThePageThenCloses)
{
    struct Step
    {
        std::function<void(HomeWebViewController *)> press;
        const char *name;
    };
    const Step steps[] = {
        {[](HomeWebViewController *web) { web->back(); }, "back item"},
        {[](HomeWebViewController *web) { press(web, Qt::Key_Escape); }, "Esc"},
        {[](HomeWebViewController *web) { press(web, Qt::Key_Left, Qt::AltModifier); }, "Alt+Left"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        HomeWebViewController *web = open();
        FakeWebPage *page = FakeWebPages::of(web->webView());
        page->finishLoad();
        page->load(QUrl(QStringLiteral("http://127.0.0.1:9/wiki/cold.html")));
        page->finishLoad();
        step.press(web);
        flush();
        EXPECT_EQ(page->backSteps(), 1);
        EXPECT_EQ(top(), web);
        step.press(web);
        flush();
        EXPECT_EQ(top(), root.data());
        EXPECT_FALSE(stack->isNavigationBarHidden());
    }
}

// An address that is no web address loads nothing and keeps the bar, so the
// screen is never a dead end; a failed page shows the bar until it loads.
TEST_F(HomeWebTest, NoPageKeepsTheWayBack)
{
    for (const QString &address : {QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///etc/passwd"),
                                   QStringLiteral("app://home"), QString()}) {
        HomeWebViewController *web = open(address);
        EXPECT_EQ(FakeWebPages::of(web->webView()), nullptr) << address.toStdString();
        EXPECT_FALSE(stack->isNavigationBarHidden());
    }
    HomeWebViewController *web = open();
    FakeWebPage *page = FakeWebPages::of(web->webView());
    page->failLoad();
    EXPECT_FALSE(stack->isNavigationBarHidden());
    EXPECT_FALSE(busy(web));
    page->finishLoad();
    EXPECT_TRUE(stack->isNavigationBarHidden());
}

TEST(WebPageBackRuleTest, BackInsideThePage)
{
    struct Row
    {
        const char *current;
        const char *start;
        bool inPage;
    };
    const Row rows[] = {
        {"http://h/a", "http://h/a", false}, {"http://h/a/", "http://h/a", false},
        {"http://h/b", "http://h/a", true},  {"", "http://h/a", false},
        {"http://h/b", "", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(WebPageBackRule::goesBackInPage(QUrl(QLatin1String(row.current)), QLatin1String(row.start)),
                  row.inPage)
            << row.current << " " << row.start;
    EXPECT_TRUE(WebPageBackRule::detailGoesBackInPage(QUrl(QStringLiteral("http://h/NewsDetails?id=1"))));
    EXPECT_FALSE(WebPageBackRule::detailGoesBackInPage(QUrl(QStringLiteral("http://h/news"))));
}

// The volunteer clinic loads its parameter's address under its title; back
// steps inside only from a news detail page.
TEST_F(HomeWebTest, VolunteerClinicFollowsItsParameter)
{
    UserDefaultsUtils::saveValue(QJsonArray{QJsonObject{{"hosId", ""},
                                                        {"paramCode", "CLINIC_TRAIN_URL"},
                                                        {"paramValue", "http://127.0.0.1:9/clinic.html"}}},
                                 QStringLiteral("HosConfigure"));
    showInStack(new ViewController);
    auto *clinic = new VolunteerClinicViewController;
    stack->pushViewController(clinic, false);
    flush();
    EXPECT_EQ(clinic->title(), QStringLiteral("义诊直通车"));
    FakeWebPage *page = FakeWebPages::of(clinic->webView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->loads(), QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/clinic.html"))});
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());
    page->finishLoad();
    page->load(QUrl(QStringLiteral("http://127.0.0.1:9/NewsDetails.html")));
    page->finishLoad();
    clinic->back();
    flush();
    EXPECT_EQ(page->backSteps(), 1);
    clinic->back();
    flush();
    EXPECT_NE(top(), clinic);
}

// On the real engine: a page served on the loopback follows a link and the
// next page calls iosBack as it loads; the screen closes.
using HomeWebEngineTest = HospitalsScreenTest;

TEST_F(HomeWebEngineTest, RealPageCallsIosBack)
{
    httplib::Server server;
    server.Get("/start", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<html><body><script>window.onload = function () { location.href = '/next'; };</script>"
                             "</body></html>",
                             "text/html; charset=utf-8");
    });
    server.Get("/next", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<html><body><script>window.onload = function () { iosBack(); };</script></body></html>",
                             "text/html; charset=utf-8");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    auto *root = new ViewController;
    showInStack(root);
    auto *web = new HomeWebViewController;
    web->setStrWebAdd(QStringLiteral("http://127.0.0.1:%1/start").arg(port));
    stack->pushViewController(web, false);
    const bool closed = waitUntil([&] { return top() == root; }, 30000);
    server.stop();
    serving.join();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(stack->isNavigationBarHidden());
}

} // namespace

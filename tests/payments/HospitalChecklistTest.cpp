/*
 * Tests the inpatient checklist web screen. pageAddress builds the page address from the
 * configured host and the saved ID number, and the screen loads that address into its web view.
 * The screen counts the loads in flight to drive its busy indicator, and its back button steps
 * through web history before it closes the screen. configureHost overrides the app config's
 * hospitalHosts entry before each screen opens. Most tests use fake pages; the engine test runs
 * the real web engine against a local HTTPS sandbox that is trusted through pinned certificates.
 */
#include "PaymentsTestSupport.h"

#include "core/UserDefaultsUtils.h"
#include "payments/HospitalChecklistViewController.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"
#include "support/HttpsSandbox.h"
#include "support/ScreenHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace PaymentsTest;

namespace {

// Its final letter X passes into the query unencoded.
const QString kIdCard = QStringLiteral("11010119900307123X");

// Starts from the test config, sets the checklist host, then adds the extra keys; insert lets an
// extra key replace one already in the config.
void configureHost(const QString &host, const QJsonObject &more = {})
{
    QJsonObject config = TestEnvironment::testConfig();
    config.insert(QStringLiteral("hospitalHosts"), QJsonObject{{QStringLiteral("inpatientChecklist"), host}});
    for (auto it = more.begin(); it != more.end(); ++it)
        config.insert(it.key(), it.value());
    AppConfig::instance().setOverrides(config);
}

void pressBack(HospitalChecklistViewController *screen)
{
    // The first left bar item is the screen's back button.
    screen->navigationItem()->leftBarButtonItems().first()->trigger();
}

// Only an https host gives an address, and its port is kept. The ID is percent-encoded, so
// "1&a=2#x+%" becomes "1%26a%3D2%23x%2B%25" and cannot add parameters or a fragment. An http host,
// a javascript: scheme or an empty host give an empty address.
TEST(HospitalChecklistAddressTest, OnlyHttpsWithTheNumberPercentEncoded)
{
    struct Case
    {
        QString host;
        QString idCard;
        QString address; // empty: nothing is loaded
    };
    const Case cases[] = {
        {QStringLiteral("https://his.example:8443"), kIdCard,
         QStringLiteral("https://his.example:8443/Fyqd/Index?sfzh=11010119900307123X")},
        {QStringLiteral("https://his.example"), QStringLiteral("1&a=2#x+%"),
         QStringLiteral("https://his.example/Fyqd/Index?sfzh=1%26a%3D2%23x%2B%25")},
        {QStringLiteral("http://his.example"), kIdCard, QString()},
        {QStringLiteral("javascript:alert(1)"), kIdCard, QString()},
        {QString(), kIdCard, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HospitalChecklistViewController::pageAddress(c.host, c.idCard).toString(QUrl::FullyEncoded),
                  c.address)
            << c.host.toStdString();
}

class HospitalChecklistTest : public ScreenHarness, public ::testing::Test
{
public:
    HospitalChecklistTest()
    {
        ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
        ScreenHarness::chooseHospital();
        UserDefaultsUtils::saveValue(kIdCard, QStringLiteral("idCard"));
    }

    HospitalChecklistViewController *open()
    {
        stack = showInStack(new ViewController);
        auto *screen = new HospitalChecklistViewController;
        stack->pushViewController(screen, false);
        flush();
        return screen;
    }

    FakeWebPages pages;
    NavigationController *stack = nullptr;
};

TEST_F(HospitalChecklistTest, IndicatorStaysUntilTheLastLoadAndBackStepsThroughTheHistory)
{
    configureHost(QStringLiteral("https://his.example:8443"));
    HospitalChecklistViewController *screen = open();
    EXPECT_EQ(screen->title(), QStringLiteral("住院清单"));
    FakeWebPage *page = FakeWebPages::of(screen->checklistWebView());
    ASSERT_NE(page, nullptr);
    const QUrl start(QStringLiteral("https://his.example:8443/Fyqd/Index?sfzh=11010119900307123X"));
    EXPECT_EQ(page->loads(), (QList<QUrl>{start}));
    EXPECT_TRUE(busy(screen));

    // A frame loads beside the page: the indicator waits for both.
    const QUrl detail(QStringLiteral("https://his.example:8443/Fyqd/Detail?sfzh=11010119900307123X"));
    // A second load starts while the first is still running, which raises loadingNum to 2.
    page->clickLink(detail);
    EXPECT_EQ(screen->loadingNum(), 2);
    page->finishLoad();
    EXPECT_TRUE(busy(screen));
    // A failed load ends like a finished one: the count drops to 0 and the indicator goes.
    page->failLoad();
    EXPECT_FALSE(busy(screen));
    EXPECT_EQ(screen->loadingNum(), 0);
    EXPECT_TRUE(toasts().isEmpty()) << "a failure shows no message";

    // The first back steps the page's history once and keeps the screen; the second, on the start
    // page, closes the screen.
    pressBack(screen);
    flush();
    EXPECT_EQ(page->backSteps(), 1);
    EXPECT_EQ(topScreen(), screen);
    pressBack(screen);
    flush();
    EXPECT_NE(topScreen(), screen) << "back on the start page closes the screen";
    // The screen sends no service request; it only loads pages.
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(HospitalChecklistTest, LoadsAfreshOnEveryShowing)
{
    configureHost(QStringLiteral("https://his.example"));
    HospitalChecklistViewController *screen = open();
    FakeWebPage *page = FakeWebPages::of(screen->checklistWebView());
    ASSERT_NE(page, nullptr);
    page->finishLoad();
    // Pushing and popping a screen shows the checklist again, which starts a second load and
    // brings the indicator back.
    stack->pushViewController(new ViewController, false);
    flush();
    stack->popViewControllerAnimated(false);
    flush();
    EXPECT_EQ(page->loads().size(), 2);
    EXPECT_TRUE(busy(screen));
}

TEST_F(HospitalChecklistTest, PlainHttpHostLoadsNothing)
{
    configureHost(QStringLiteral("http://127.0.0.1:18444"));
    HospitalChecklistViewController *screen = open();
    // No page is created for a plain http host: the screen shows "暂无数据" and back closes it at
    // once.
    EXPECT_EQ(FakeWebPages::of(screen->checklistWebView()), nullptr);
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("暂无数据")});
    EXPECT_FALSE(busy(screen));
    pressBack(screen);
    flush();
    EXPECT_NE(topScreen(), screen);
}

// On the real engine: the sandbox's checklist over the pinned HTTPS; two
// loaded pages, back to the start page, then the screen closes.
TEST(HospitalChecklistEngineTest, BackStepsThroughTwoLoadedPagesThenCloses)
{
    // Uses its own harness because this test has no fixture.
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), {});
    ScreenHarness::chooseHospital();
    UserDefaultsUtils::saveValue(kIdCard, QStringLiteral("idCard"));
    HttpsSandbox sandbox;
    QString error;
    ASSERT_TRUE(sandbox.start(&error)) << error.toStdString();
    SandboxServer &server = sandbox.server();
    QUrl host = server.serviceRoot();
    // The host is the sandbox's service root without its path, so pageAddress can append its own
    // path.
    host.setPath(QString());
    // Passes the sandbox's pins so the pinned HTTPS connection accepts the sandbox certificate.
    configureHost(host.toString(), {{QStringLiteral("pinnedCertificates"), sandbox.pins()}});

    NavigationController *stack = h.showInStack(new ViewController);
    auto *screen = new HospitalChecklistViewController;
    stack->pushViewController(screen, false);
    WebView *view = screen->checklistWebView();
    // Settled means the engine exists, no load is running and the screen's indicator is off; every
    // wait allows up to 30000 ms.
    auto settled = [&] { return view->hasEngine() && !view->isLoading() && !ScreenHarness::busy(screen); };
    ASSERT_TRUE(ScreenHarness::waitUntil(settled, 30000));
    EXPECT_FALSE(view->showsFailure()) << view->failureText().toStdString();
    const QUrl start = HospitalChecklistViewController::pageAddress(host.toString(), kIdCard);
    EXPECT_EQ(view->currentUrl(), start);

    QUrl detail = start;
    detail.setPath(QStringLiteral("/Fyqd/Detail"));
    // Loading the detail page adds a history entry, so the first back returns to the start page.
    view->loadRequest(detail);
    ASSERT_TRUE(ScreenHarness::waitUntil([&] { return view->currentUrl() == detail && settled(); }, 30000));
    pressBack(screen);
    ASSERT_TRUE(ScreenHarness::waitUntil([&] { return view->currentUrl() == start; }, 30000))
        << view->currentUrl().toString().toStdString();
    EXPECT_EQ(h.topScreen(), screen);
    pressBack(screen);
    EXPECT_TRUE(ScreenHarness::waitUntil([&] { return h.topScreen() != screen; }, 30000));
    server.stop();
}

} // namespace

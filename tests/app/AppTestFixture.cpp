/*
 * Runs the whole app inside a test. SetUp swaps URL opening for a recorder that fills openedUrls,
 * gives local notifications a presenter that shows nothing, and sets the badge to zero. launch()
 * first quits any running app, then builds a fresh AppDelegate whose terminations are recorded
 * instead of ending the process. TearDown quits before dismissing leftover alerts, so only alerts
 * that outlive the window remain. The store helpers write user defaults, so they must run before
 * launch() for the app to read them.
 */
#include "AppTestFixture.h"

#include <QTest>

#include "core/UserDefaultsUtils.h"
#include "messages/MedicationReminderAlertView.h"
#include "platform/clients/AppIconBadge.h"
#include "platform/clients/LocalPushClient.h"
#include "platform/clients/PushClient.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/UrlOpener.h"

#include <QCoreApplication>

void AppTest::SetUp()
{
    // Returning true tells the app the URL opened; URLs pile up in openedUrls in the order they
    // were opened.
    UrlOpener::setHandlerForTesting([this](const QUrl &url) {
        openedUrls << url;
        return true;
    });
    // Scheduled notifications still reach the centre, but the empty presenter keeps any of them
    // from being shown.
    LocalNotificationCenter::shared().setPresenter([](const LocalNotification &) {});
    AppIconBadge::shared().setBadgeNumber(0);
}

void AppTest::TearDown()
{
    quit(); // the window takes its alerts and overlays with it
    // Only alerts that survived quit() are left here; each is dismissed with button index -1
    // rather than any button's index.
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissWithClickedButtonIndex(-1);
    flushDeletes();
    LocalNotificationCenter::shared().cancelAllLocalNotifications();
    // The recording handler captures this fixture, so it is cleared before the fixture goes away.
    UrlOpener::setHandlerForTesting({});
}

AppDelegate &AppTest::launch(const AppDelegate::LaunchOptions &options)
{
    // Quitting first means at most one AppDelegate exists at a time, and the old one is gone
    // before the new one is built.
    quit();
    app = std::make_unique<AppDelegate>();
    // A status the app asks to exit with is appended to terminations instead of ending the test
    // process.
    app->setTerminator([this](int status) { terminations << status; });
    app->didFinishLaunchingWithOptions(options);
    // The platform's answers to the notification registrations.
    QCoreApplication::processEvents();
    return *app;
}

void AppTest::waitForFirstFrame()
{
    // waitUntil repeats the check until the launch gate is released; a gate that stays held is a
    // fatal failure, which in gtest returns only from this helper.
    ASSERT_TRUE(waitUntil([] { return !LaunchGate::shared().isHeld(); }));
}

void AppTest::quit()
{
    app.reset();
    flushDeletes();
}

void AppTest::storeValidToken()
{
    TestEnvironment::storeValidToken();
}

void AppTest::storeExpiredToken()
{
    // connTime is 7200 × 1000 ms before now and the timeout is 7200, so the token's age equals its
    // stored timeout.
    UserDefaultsUtils::saveValue(QJsonObject{{QStringLiteral("token"), QStringLiteral("OLD")},
                                             {QStringLiteral("connTime"), double(Clock::nowMSecs() - 7200 * 1000)},
                                             {QStringLiteral("timeout"), 7200}},
                                 QStringLiteral("token"));
}

void AppTest::setGuideSeen()
{
    // The mark is keyed by the bundle's short version, so it counts as seen for the current
    // version only.
    UserDefaultsUtils::saveBoolValue(true, BundleInfo::shortVersion());
}

void AppTest::settleHomeStart()
{
    // Each answer starts the next request; flush() runs the whole chain.
    flush();
    // The requests are cleared only after flush() has run the chain, so later assertions see only
    // the requests the test itself causes.
    http.clearRequests();
}

LocalPushClient &AppTest::pushClient()
{
    // A reference dynamic_cast throws std::bad_cast if the shared push client is not a
    // LocalPushClient.
    return dynamic_cast<LocalPushClient &>(PushClient::shared());
}

/*
 * Tests of what starting the app does: the guide shown to a new version and the cleanup that comes
 * with it, the root screen chosen by the configured app mode, the clients started at launch, the
 * libraries a home start leaves unloaded, and how notifications, incoming URLs, hot-patch log
 * lines and device tokens are handled. Each test works through the AppTest fixture's launch(),
 * env, http and pushClient(). Most tests call setGuideSeen before launching, so the guide does not
 * cover the home screen.
 */
#include "AppTestFixture.h"

#include "app/AreaTabBarController.h"
#include "app/GvGuideViewController.h"
#include "app/RootTabBarController.h"
#include "app/TabBarViewController.h"
#include "core/UserDefaultsUtils.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/clients/HotPatchClient.h"
#include "platform/clients/LocalPushClient.h"
#include "platform/clients/QQShare.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/clients/WeChatShare.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/camera/CameraFrameSource.h"
#include "platform/location/PositioningLoader.h"
#include "platform/qr/CodeEngineLoader.h"

#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QJsonArray>
#include <QPushButton>
#include <QTest>

namespace {

// Makes a one-byte file so that later checks can see whether launch deleted it. An ASSERT_TRUE in
// a void helper returns only from the helper, so the calling test keeps running after a failed
// open.
void writeFile(const QString &path)
{
    // QFile does not create missing directories when it opens for writing, and the documents and
    // library folders may not exist yet in a fresh environment.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// How many requests had gone out when the watched widget first painted.
class FirstPaintProbe : public QObject
{
public:
    // Holds the FakeHttpClient by reference, so that client must outlive the probe.
    FirstPaintProbe(QObject *watched, const FakeHttpClient &http) : m_http(http) { watched->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first Paint is recorded, because sentAtPaint leaves -1 once. For example, a
        // paint with no request sent yet stores 0, and later paints leave that 0.
        if (event->type() == QEvent::Paint && sentAtPaint < 0)
            sentAtPaint = m_http.requests().size();
        // Passes the event on instead of filtering it, so the watched widget still paints.
        return QObject::eventFilter(watched, event);
    }
    qsizetype sentAtPaint = -1;

private:
    const FakeHttpClient &m_http;
};

QPushButton *guideButton(const QString &name)
{
    GvGuideViewController *guide = GvGuideViewController::sharedGuide();
    return guide->findChild<QPushButton *>(name);
}

bool guideShown()
{
    GvGuideViewController *guide = GvGuideViewController::sharedGuide();
    return guide->isOnScreen();
}

}

// On a new version's first launch, the message database in documents is deleted, while the library
// database and files outside documents stay. The version flag is stored only when the guide is
// left, so every launch before that repeats both the cleanup and the guide.
TEST_F(AppTest, FirstLaunchOfANewVersionEmptiesDocumentsAndShowsTheGuideUntilItIsLeft)
{
    const QString message = AppDirectories::documents() + QStringLiteral("/MessageSql.sqlite");
    const QString medication = AppDirectories::library() + QStringLiteral("/DB/temp.db");
    const QString outside = env.root() + QStringLiteral("/keep.txt");
    writeFile(message);
    writeFile(medication);
    writeFile(outside);

    launch();
    EXPECT_FALSE(QFile::exists(message));
    EXPECT_TRUE(QFile::exists(medication));
    EXPECT_TRUE(QFile::exists(outside));
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(GvGuideViewController::sharedGuide()->parentWidget(), app->window());
    // The guide is still up, so the flag is not stored yet. A kill at this point leads to the
    // second launch below.
    EXPECT_FALSE(UserDefaultsUtils::boolValueWithKey(QStringLiteral("2.3.1")));

    // Killed before the guide was left: the next launch deletes again and shows it again.
    writeFile(message);
    launch();
    EXPECT_FALSE(QFile::exists(message));
    // The relaunch shows the guide again, so the test waits for its animation to settle before
    // checking that it is on screen.
    ASSERT_TRUE(waitUntil([] { return !GvGuideViewController::sharedGuide()->animating(); }));
    ASSERT_TRUE(guideShown());

    QPushButton *skip = guideButton(QStringLiteral("skipButton"));
    ASSERT_NE(skip, nullptr);
    skip->click();
    // Skipping stores the flag at once, before the guide has finished sliding away, which the next
    // wait covers.
    EXPECT_TRUE(UserDefaultsUtils::boolValueWithKey(QStringLiteral("2.3.1")));
    ASSERT_TRUE(waitUntil([] { return !guideShown(); }));

    writeFile(message);
    launch();
    // With the flag stored, the third launch leaves documents alone and shows no guide.
    EXPECT_TRUE(QFile::exists(message));
    EXPECT_FALSE(guideShown());
}

TEST_F(AppTest, GuideEnterButtonOnTheLastPageStoresTheFlagAndSlidesAway)
{
    launch();
    GvGuideViewController *guide = GvGuideViewController::sharedGuide();
    ASSERT_TRUE(waitUntil([&] { return !guide->animating(); }));
    EXPECT_EQ(guide->pictureNames(), QStringList({QStringLiteral("loading1-568"), QStringLiteral("loading2-568"),
                                                  QStringLiteral("loading3-568")}));
    EXPECT_EQ(guide->pageScroll()->pageCount(), 3);
    // Two buttons carry the name skipButton. guideButton returns whichever one findChild meets
    // first.
    EXPECT_EQ(guide->findChildren<QPushButton *>(QStringLiteral("skipButton")).size(), 2);

    // Scrolling without animation lets the page control update before the next check.
    guide->pageScroll()->scrollToPage(2, false);
    EXPECT_EQ(guide->pageControl()->currentPage(), 2);
    // Halfway back the dot of the left page lights only once the offset reaches it.
    guide->pageScroll()->setContentOffset(guide->pageScroll()->width() * 3 / 2);
    EXPECT_EQ(guide->pageControl()->currentPage(), 1);

    QPushButton *enter = guideButton(QStringLiteral("enterButton"));
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->text(), QStringLiteral("立即体验"));
    EXPECT_EQ(enter->size(), QSize(150, 40));
    enter->click();
    enter->click(); // falls into the running animation
    EXPECT_TRUE(guide->animating());
    EXPECT_TRUE(UserDefaultsUtils::boolValueWithKey(QStringLiteral("2.3.1")));
    ASSERT_TRUE(waitUntil([&] { return !guide->animating(); }));
    // The enter button stores the flag while the guide is still animating away. Only after the
    // animation does it leave the screen.
    EXPECT_FALSE(guide->isOnScreen());

    // A later show starts again from the first page.
    GvGuideViewController::show();
    EXPECT_TRUE(guide->isOnScreen());
    EXPECT_EQ(guide->pageScroll()->currentPage(), 0);
    // A second show while it is up only scrolls it back.
    ASSERT_TRUE(waitUntil([&] { return !guide->animating(); }));
    guide->pageScroll()->scrollToPage(1, false);
    GvGuideViewController::show();
    EXPECT_EQ(guide->pageScroll()->currentPage(), 0);
    EXPECT_FALSE(guide->animating());
    // However many times show runs, the window holds a single guide.
    EXPECT_EQ(app->window()->findChildren<GvGuideViewController *>().size(), 1);
}

TEST_F(AppTest, LaunchBuildsTheRegionRootTitledWithTheDisplayNameAndStartsTheClients)
{
    setGuideSeen();
    // App mode "2" gives the region root, AreaTabBarController. The clients' keys come from the
    // overrides rather than from the bundle.
    AppConfig::instance().setOverrides(
        QJsonObject{{QStringLiteral("appMode"), QStringLiteral("2")},
                    {QStringLiteral("clients"),
                     QJsonObject{{QStringLiteral("hotPatchAppKey"), QStringLiteral("0123456789abcdef")},
                                 {QStringLiteral("statisticsAppKey"), QStringLiteral("0123456789")},
                                 {QStringLiteral("pushAppId"), QStringLiteral("AppId0123456789abcdefg")},
                                 {QStringLiteral("pushAppKey"), QStringLiteral("AppKey123456789abcdefg")},
                                 {QStringLiteral("pushAppSecret"), QStringLiteral("Secret23456789abcdefgh")}}}});
    // The hot-patch client is a shared instance whose sync count carries across launches, so the
    // test checks the change rather than the absolute value.
    const int syncsBefore = HotPatchClient::shared().syncCount();
    storeValidToken();
    launch();

    auto *root = qobject_cast<AreaTabBarController *>(app->rootViewController());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(app->window()->rootViewController(), root);
    EXPECT_EQ(app->window()->windowTitle(), QStringLiteral("掌上医院"));
    EXPECT_EQ(root->appName(), QStringLiteral("掌上医院"));
    EXPECT_EQ(root->title(), QStringLiteral("掌上医院"));
    EXPECT_EQ(root->selectedIndex(), 0);
    EXPECT_FALSE(guideShown());

    EXPECT_TRUE(HotPatchClient::shared().isStarted());
    EXPECT_EQ(HotPatchClient::shared().syncCount(), syncsBefore + 1);
    EXPECT_TRUE(StatisticsClient::shared().isStarted());
    EXPECT_EQ(StatisticsClient::shared().settings().channelId, QStringLiteral("AppStore"));
    EXPECT_FALSE(StatisticsClient::shared().settings().wifiOnly);
    EXPECT_EQ(StatisticsClient::shared().settings().appVersion, QStringLiteral("2.3.1"));
    EXPECT_TRUE(pushClient().isStarted());
    EXPECT_EQ(pushClient().appId(), QStringLiteral("AppId0123456789abcdefg"));
    // No remote notification service here: the push client is told an empty device token.
    EXPECT_EQ(pushClient().deviceToken(), QString());
    // A cold launch asks for no token and no update itself: the home screen
    // starts with its parameter table, and the gate renews when needed.
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("100104")));
    EXPECT_FALSE(http.funcodes().contains(QStringLiteral("100102")));

    // Becoming active syncs the hot-patch client again.
    AppLifecycle::instance().setApplicationState(Qt::ApplicationInactive);
    AppLifecycle::instance().setApplicationState(Qt::ApplicationActive);
    EXPECT_EQ(HotPatchClient::shared().syncCount(), syncsBefore + 2);
}

TEST_F(AppTest, AnOrdinaryLaunchSendsTheHomesRequestsOnlyAfterTheTabBarsFirstFrame)
{
    struct Case
    {
        const char *name;
        bool guideSeen;
        bool held;
    };
    const Case cases[] = {
        {"the guide of a new version covers the home: nothing is held", false, false},
        {"an ordinary launch holds the requests", true, true},
    };
    for (const Case &c : cases) {
        quit();
        http.clearRequests();
        if (c.guideSeen)
            setGuideSeen();
        storeValidToken();
        // The app is built by hand here rather than through launch(), so the probe is installed on
        // the tab bar before any event runs and therefore before its first paint.
        app = std::make_unique<AppDelegate>();
        app->didFinishLaunchingWithOptions();
        // The gate is held only when the guide was already seen, which is the ordinary launch.
        // Under a new version's guide, nothing is held.
        EXPECT_EQ(LaunchGate::shared().isHeld(), c.held) << c.name;
        FirstPaintProbe probe(app->rootViewController()->tabBar(), http);
        // The wait ends once a request has gone out and, for a held launch, the tab bar has also
        // painted.
        ASSERT_TRUE(waitUntil([&] { return !http.requests().isEmpty() && (!c.held || probe.sentAtPaint >= 0); }))
            << c.name;
        if (c.held) {
            // Zero means the home screen's requests waited for the first frame.
            EXPECT_EQ(probe.sentAtPaint, 0) << c.name;
        }
        // In both cases the gate is released by the time the requests go out.
        EXPECT_FALSE(LaunchGate::shared().isHeld()) << c.name;
    }
}

// The web engine opens with the first page: a start to the home leaves it out of the process.
TEST_F(AppTest, AStartThatShowsNoPageLeavesTheWebEngineUnloaded)
{
    setGuideSeen();
    launch();
    settleHomeStart();
    EXPECT_FALSE(WebEngineLoader::isLoaded());
    // /proc/self/maps lists the shared objects mapped into this process, so this check relies on
    // Linux.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libQt6WebEngineCore"));
}

// Nor the camera, the bar code library, positioning or OpenGL: each opens
// when a screen first needs it.
TEST_F(AppTest, AStartToTheHomeLoadsNoCameraCodesPositioningOrOpenGL)
{
    setGuideSeen();
    launch();
    settleHomeStart();
    EXPECT_FALSE(CameraFrameSource::isLoaded());
    EXPECT_FALSE(CodeEngineLoader::isLoaded());
    EXPECT_FALSE(PositioningLoader::isLoaded());
    // No global share context exists and the sharing attribute is unset, so OpenGL has not been
    // set up.
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char *library : {"libQt6Multimedia", "libZXing", "libQt6Positioning"})
        EXPECT_FALSE(mapped.contains(library)) << library;
}

TEST_F(AppTest, SingleHospitalModeUsesTheSingleHospitalRoot)
{
    setGuideSeen();
    // App mode "1" gives the single-hospital root, whose tab controllers number four.
    AppConfig::instance().setOverrides(QJsonObject{{QStringLiteral("appMode"), QStringLiteral("1")}});
    launch();
    auto *root = qobject_cast<TabBarViewController *>(app->rootViewController());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->title(), QStringLiteral("掌上医院"));
    EXPECT_EQ(root->controllerArray().size(), 4);
}

TEST_F(AppTest, LaunchFromANotificationOpensTheMessagesTabAndFilesOnlyAMedicationReminder)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    struct Case
    {
        const char *name;
        QJsonObject userInfo;
        int medicationRows;
    };
    // Only a notification whose userInfo carries ids files a medication reminder. The case without
    // ids files none but still opens the messages tab.
    const QList<Case> cases{
        {"medication reminder",
         {{QStringLiteral("ids"), QJsonArray{7, 9}}, {QStringLiteral("date"), QStringLiteral("2025/12/06")}},
         1},
        {"no ids", {{QStringLiteral("date"), QStringLiteral("2025/12/06")}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rows persist across the loop's launches, so each case counts what it adds to those
        // already stored.
        const int before = int(LocalDBManager::sharedManager().MedicationRemind().size());
        LocalNotification notification;
        notification.setAlertBody(QStringLiteral("该吃药了"));
        notification.setFireDate(QDateTime::fromMSecsSinceEpoch(1765000000000LL));
        notification.setUserInfo(c.userInfo);
        launch({notification});
        waitForFirstFrame();
        // Index 1 is the messages tab in this root.
        EXPECT_EQ(app->rootViewController()->selectedIndex(), 1);
        const QList<QVariantMap> rows = LocalDBManager::sharedManager().MedicationRemind();
        EXPECT_EQ(rows.size(), before + c.medicationRows);
        // Every launch shows the store's unread count: the reminder filed now or by an earlier launch.
        EXPECT_EQ(app->rootViewController()->badge(), QString::number(rows.size()));
    }
    const QList<QVariantMap> rows = LocalDBManager::sharedManager().MedicationRemind();
    // Across both cases only the first filed a row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("notificationBody")).toString(), QStringLiteral("该吃药了"));
    EXPECT_EQ(rows.first().value(QStringLiteral("date")).toString(), QStringLiteral("1765000000000.000000"));
    EXPECT_EQ(MedicineLocalDBManager::shareManager().queryMedicationReminderHistoryTime().size(), 1);
}

namespace {
// Records what a share interface is offered.
class RecordingWeChat : public WeChatShare
{
public:
    bool handleOpenURL(const QUrl &url) override
    {
        offered << url;
        // Records the URL and then defers to the base, so the answer openURL gives stays the
        // base's own.
        return WeChatShare::handleOpenURL(url);
    }
    QList<QUrl> offered;
};
class RecordingQQ : public QQShare
{
public:
    bool handleOpenURL(const QUrl &url) override
    {
        offered << url;
        return QQShare::handleOpenURL(url);
    }
    QList<QUrl> offered;
};
}

TEST_F(AppTest, IncomingUrlsAreOfferedToBothShareInterfacesAndAnswered)
{
    RecordingWeChat wechat;
    RecordingQQ qq;
    WeChatShare::setShared(&wechat);
    QQShare::setShared(&qq);
    setGuideSeen();
    launch();
    const QList<QUrl> urls{QUrl(QStringLiteral("wx123://oauth?code=1")), QUrl(QStringLiteral("tencent42://share")),
                           QUrl(QStringLiteral("file:///etc/passwd"))};
    // Every URL is offered to both interfaces whatever its scheme, a file URL included, and
    // openURL answers true for each.
    for (const QUrl &url : urls)
        EXPECT_TRUE(app->openURL(url));
    EXPECT_EQ(wechat.offered, urls);
    EXPECT_EQ(qq.offered, urls);
    // The shared pointers are reset so that later tests do not reach these stack objects after
    // they are gone.
    WeChatShare::setShared(nullptr);
    QQShare::setShared(nullptr);
}

TEST_F(AppTest, AnAppliedHotPatchAsksForARestartAndItsButtonEndsTheApp)
{
    setGuideSeen();
    launch();
    HotPatchClient::shared().emitLogLineForTesting(QStringLiteral("HotPatchClient: sync finished"));
    HotPatchClient::shared().emitLogLineForTesting(HotPatchClient::updateToVersionMarker()
                                                   + QStringLiteral(" 3 failed"));
    // Events are processed so that any alert queued by the lines above would have appeared. A
    // version line that ends in "failed" raises none.
    QCoreApplication::processEvents();
    EXPECT_TRUE(alertTexts().isEmpty());

    HotPatchClient::shared().emitLogLineForTesting(HotPatchClient::updateToVersionMarker()
                                                   + QStringLiteral(" 3 success"));
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(alertTexts(),
              QStringList{QStringLiteral("掌上医院|有新数据加载完成，为了您正常使用，请退出后重新启动|确定")});
    EXPECT_TRUE(terminations.isEmpty());
    // Pressing the alert's only button records an exit code of 0 in terminations instead of ending
    // the test process.
    AlertView::visibleAlerts().first()->clickButton(0);
    EXPECT_EQ(terminations, QList<int>{0});
}

TEST_F(AppTest, PushClientIdIsStoredAndRemoteNotificationsOnlySelectTheMessagesTab)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    launch();
    ASSERT_TRUE(pushClient().reportClientId(QStringLiteral("cid-42")));
    // The reported client id is stored in user defaults under pushClientId.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("pushClientId")), QStringLiteral("cid-42"));

    app->didReceiveRemoteNotification(QJsonObject{{QStringLiteral("messageType"), 1}});
    EXPECT_EQ(app->rootViewController()->selectedIndex(), 1);
    // Tab 0 is selected again so that the next notification's switch to tab 1 can be seen.
    app->rootViewController()->setSelectedIndex(0);
    bool fetched = false;
    app->didReceiveRemoteNotification(
        QJsonObject{}, [&](AppDelegate::FetchResult result) { fetched = result == AppDelegate::FetchResult::NewData; });
    EXPECT_TRUE(fetched);
    EXPECT_EQ(app->rootViewController()->selectedIndex(), 1);
    EXPECT_TRUE(LocalDBManager::sharedManager().RegistrationRemind().isEmpty());

    const int resumes = pushClient().resumeCount();
    fetched = false;
    // A background fetch resumes the push client once and completes with NewData.
    app->performFetchWithCompletionHandler(
        [&](AppDelegate::FetchResult result) { fetched = result == AppDelegate::FetchResult::NewData; });
    EXPECT_TRUE(fetched);
    EXPECT_EQ(pushClient().resumeCount(), resumes + 1);
}

TEST_F(AppTest, DeviceTokenReachesThePushClientAsBareHexDigits)
{
    setGuideSeen();
    launch();
    // The angle brackets and spaces are stripped, leaving the 24 hex digits.
    app->didRegisterForRemoteNotificationsWithDeviceToken(QStringLiteral("<a1b2c3d4 e5f60718 293a4b5c>"));
    EXPECT_EQ(pushClient().deviceToken(), QStringLiteral("a1b2c3d4e5f60718293a4b5c"));
    // A failed registration clears the token the push client holds.
    app->didFailToRegisterForRemoteNotificationsWithError(QStringLiteral("no service"));
    EXPECT_EQ(pushClient().deviceToken(), QString());
}

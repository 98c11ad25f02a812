#include "app/AppDelegate.h"

#include "core/Session.h"
#include "core/SignInMemory.h"
#include "platform/foundation/WebAddress.h"

#include "app/AreaTabBarController.h"
#include "app/GvGuideViewController.h"
#include "app/TabBarViewController.h"
#include "app/UpdateVersion.h"
#include "common/BaseViewController.h"
#include "core/AppMode.h"
#include "messages/MedicationReminderAlertView.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "messages/stores/PushMessage.h"
#include "platform/clients/HotPatchClient.h"
#include "platform/clients/LocalPushClient.h"
#include "platform/clients/PushClient.h"
#include "platform/clients/QQShare.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/clients/WeChatShare.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/FindCurrentViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UrlOpener.h"
#include "service/HandlerBusiness.h"

#include <QApplication>
#include <QJsonArray>
#include <QTimer>
#include <malloc.h>
#include <memory>

namespace {
// Which of the delegate's alerts answered.
enum AlertTag { ForceUpdateTag = 1, OptionalUpdateTag = 2, RestartTag = 3 };

AppDelegate *&currentDelegate()
{
    static AppDelegate *delegate = nullptr;
    return delegate;
}

QString clientKey(const char *name)
{
    return AppConfig::instance().object(QStringLiteral("clients")).value(QLatin1String(name)).toString();
}
}

// Resources of a static library are registered by hand.
static void registerAppBundle()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(AppBundle);
        return true;
    }();
    Q_UNUSED(registered);
}

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent), m_terminator([](int status) { QCoreApplication::exit(status); })
{
    registerAppBundle();
    currentDelegate() = this;
}

AppDelegate::~AppDelegate()
{
    if (currentDelegate() == this)
        currentDelegate() = nullptr;
    HotPatchClient::shared().setLogger({});
    if (m_pushStarted)
        PushClient::shared().start(QString(), QString(), QString(), nullptr); // forget this delegate
    delete m_window.data();
    // Whatever the launch still held goes now; the screens that asked are gone.
    LaunchGate::shared().release();
}

AppDelegate *AppDelegate::shared()
{
    return currentDelegate();
}

AppWindow *AppDelegate::window() const
{
    return m_window;
}

RootTabBarController *AppDelegate::rootViewController() const
{
    return m_rootViewController;
}

bool AppDelegate::didFinishLaunchingWithOptions(const LaunchOptions &options)
{
    // Large short-lived buffers (answers, decoded pictures) go back to the
    // system when freed instead of staying resident at the heap's top.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    // A new version starts from an empty Documents folder (the message store is
    // made anew there); the medication store lives under Library and stays.
    if (!GvGuideViewController::wasLeft())
        AppDirectories::removeDocuments();

    startHotPatch();
    // The style and palette before the first widget, so that the window is
    // polished once rather than again when they change under it.
    setAppearance();

    m_window = new AppWindow;
    m_window->setWindowTitle(BundleInfo::displayName());
    m_window->setAutoFillBackground(true);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_window->setPalette(palette);
    m_window->makeKeyAndVisible();

    RootTabBarController *root = nullptr;
    if (AppMode::isSingleHospital())
        root = new TabBarViewController;
    else
        root = new AreaTabBarController;
    m_rootViewController = root;
    // The home's requests wait for the first frame of an ordinary launch, so
    // it paints without them; the guide of a new version covers the home.
    if (GvGuideViewController::wasLeft())
        LaunchGate::shared().holdUntilFirstPaint(root->tabBar());
    root->setAppName(BundleInfo::displayName());
    m_window->setRootViewController(root);
    m_window->makeKeyAndVisible();

    installHotPatchLogger();

    if (!GvGuideViewController::wasLeft()) {
        AppDirectories::removeDocuments();
        GvGuideViewController::show();
    }

    startStatistics();
    registerUserNotificationSettings();

    connect(&LocalNotificationCenter::shared(), &LocalNotificationCenter::localNotificationReceived, this,
            &AppDelegate::didReceiveLocalNotification, Qt::UniqueConnection);
    if (options.localNotification) {
        if (options.localNotification->userInfo().value(QStringLiteral("ids")).isArray())
            insertMedicationReminderHistoryWithNotification(*options.localNotification);
        root->setSelectedIndex(RootTabBarController::MessageTab);
    }

    startPushClient();
    registerUserNotification();

    // Messages kept from an earlier run count from the start, not from the
    // first visit of the messages tab; the count waits for the first frame.
    // A new version starts with none.
    if (GvGuideViewController::wasLeft())
        LaunchGate::shared().whenOpen([guard = QPointer<AppDelegate>(this)] {
            if (guard)
                guard->refreshBadge();
        });
    // The badges and the centre follow the signed-in person; messages waiting
    // for a person arrive once that person is signed in.
    NotificationHub::shared().observe(NotificationName::SignedInPersonChanged, this, [this](const QVariant &) {
        refreshBadge();
        deliverWaitingPushes();
    });
    deliverWaitingPushes();

    AppLifecycle &lifecycle = AppLifecycle::instance();
    connect(&lifecycle, &AppLifecycle::willEnterForeground, this, &AppDelegate::applicationWillEnterForeground,
            Qt::UniqueConnection);
    connect(&lifecycle, &AppLifecycle::didBecomeActive, this, &AppDelegate::applicationDidBecomeActive,
            Qt::UniqueConnection);
    return true;
}

void AppDelegate::startHotPatch()
{
    HotPatchClient &client = HotPatchClient::shared();
    client.startWithAppKey(clientKey("hotPatchAppKey"));
    client.sync();
}

void AppDelegate::installHotPatchLogger()
{
    // The client may log from any thread: only the text is tested there.
    QPointer<AppDelegate> guard(this);
    HotPatchClient::shared().setLogger([guard](const QString &line) {
        const bool applied =
            line.contains(HotPatchClient::updateToVersionMarker()) && line.contains(QStringLiteral("success"));
        if (!applied)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [guard] {
                if (guard)
                    guard->showRestartAlert();
            },
            Qt::QueuedConnection);
    });
}

void AppDelegate::showRestartAlert()
{
    AlertView *alert = BaseViewController::appAlert(
        QStringLiteral("有新数据加载完成，为了您正常使用，请退出后重新启动"), QString(), {QStringLiteral("确定")});
    alert->setDelegate(this);
    alert->setTag(RestartTag);
    m_updateJSAlertView = alert;
}

void AppDelegate::startStatistics()
{
    const QString key = clientKey("statisticsAppKey");
    if (key.isEmpty())
        return;
    StatisticsClient &client = StatisticsClient::shared();
    StatisticsClient::Settings settings;
    settings.crashReportEnabled = true;
    settings.channelId = QStringLiteral("AppStore");
    settings.logStrategy = 0;
    settings.logSendInterval = 1;
    settings.wifiOnly = false;
    settings.sessionResumeInterval = 30;
    settings.appVersion = BundleInfo::shortVersion();
    client.setSettings(settings);
    client.startWithAppKey(key);
}

void AppDelegate::registerUserNotificationSettings()
{
    // Badge, sound and alert need no permission on the desktop; the platform
    // answers on its own turn of the event loop, as a phone would.
    QTimer::singleShot(0, this, &AppDelegate::didRegisterUserNotificationSettings);
}

void AppDelegate::registerUserNotification()
{
    registerUserNotificationSettings();
}

void AppDelegate::didRegisterUserNotificationSettings()
{
    registerForRemoteNotifications();
}

void AppDelegate::registerForRemoteNotifications()
{
    // This machine has no remote notification service to hand out a device token.
    didFailToRegisterForRemoteNotificationsWithError(QStringLiteral("remote notifications are not available"));
}

QString AppDelegate::deviceTokenText(const QString &printedToken)
{
    QString text = printedToken;
    while (text.startsWith(u'<'))
        text.remove(0, 1);
    while (text.endsWith(u'>'))
        text.chop(1);
    text.remove(u' ');
    return text;
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QString &printedToken)
{
    PushClient::shared().registerDeviceToken(deviceTokenText(printedToken));
}

void AppDelegate::didFailToRegisterForRemoteNotificationsWithError(const QString &error)
{
    Q_UNUSED(error);
    PushClient::shared().registerDeviceToken(QString());
}

void AppDelegate::startPushClient()
{
    PushClient::shared().start(clientKey("pushAppId"), clientKey("pushAppKey"), clientKey("pushAppSecret"), this);
    m_pushStarted = true;
}

void AppDelegate::deliverWaitingPushes()
{
    if (!Session::isSignedIn())
        return;
    // Messages wait for the person they name, not for whoever signs in first.
    if (auto *local = dynamic_cast<LocalPushClient *>(&PushClient::shared()))
        local->deliverWaiting(Session::psnId());
}

void AppDelegate::setAppearance()
{
    // Bars paint themselves in the theme colour with white text and a 20-point
    // title; what is left app-wide is the tint of text fields.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        Theme::applyAppearance(*app);
}

void AppDelegate::applicationWillEnterForeground()
{
    // Back again while the last return's token request is on its way: that
    // one answers for both, with one update check.
    if (m_foregroundTokenRequest && !m_foregroundTokenRequest->isFinished())
        return;
    // The token gate stores the record; a renewal already on its way is joined.
    QPointer<AppDelegate> guard(this);
    m_foregroundTokenRequest =
        HandlerBusiness::start(QStringLiteral("100102"), HandlerBusiness::tokenRequestParameters(),
                               {[guard](const QVariant &, const QString &) {
                                    if (guard)
                                        guard->update();
                                },
                                {},
                                {},
                                {},
                                ServiceData::Json});
}

void AppDelegate::applicationDidBecomeActive()
{
    HotPatchClient::shared().sync();
}

void AppDelegate::performFetchWithCompletionHandler(const FetchCompletion &completion)
{
    PushClient::shared().resume();
    if (completion)
        completion(FetchResult::NewData);
}

bool AppDelegate::openURL(const QUrl &url)
{
    WeChatShare::shared().handleOpenURL(url);
    QQShare::shared().handleOpenURL(url);
    return true;
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject &userInfo)
{
    Q_UNUSED(userInfo);
    if (m_rootViewController)
        m_rootViewController->setSelectedIndex(RootTabBarController::MessageTab);
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject &userInfo, const FetchCompletion &completion)
{
    didReceiveRemoteNotification(userInfo);
    if (completion)
        completion(FetchResult::NewData);
}

void AppDelegate::didRegisterClient(const QString &clientId)
{
    SignInMemory::setPushClientId(clientId);
}

void AppDelegate::didReceivePayload(const QByteArray &payload, const QString &taskId, const QString &messageId,
                                    bool offline, const QString &appId)
{
    Q_UNUSED(taskId);
    Q_UNUSED(messageId);
    Q_UNUSED(offline);
    Q_UNUSED(appId);
    const std::optional<QJsonObject> message = PushMessage::fromPayload(payload);
    if (!message)
        return;
    updateLocalDBWith(*message);

    LocalNotification notification;
    notification.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 1000));
    notification.setAlertBody(PushMessage::notificationText(*message));
    notification.setSoundName(LocalNotification::defaultSoundName());
    notification.setAlertAction(QStringLiteral("打开"));
    LocalNotificationCenter::shared().scheduleLocalNotification(notification);
}

void AppDelegate::updateLocalDBWith(const QJsonObject &message)
{
    PushMessage::file(message, LocalDBManager::sharedManager());
    refreshBadge();
}

void AppDelegate::refreshBadge()
{
    if (m_rootViewController)
        m_rootViewController->setBadge(LocalDBManager::sharedManager().getUnReadNum());
}

void AppDelegate::didReceiveLocalNotification(const LocalNotification &notification)
{
    // Notifications raised for pushed messages carry no ids and end here.
    if (!notification.userInfo().value(QStringLiteral("ids")).isArray())
        return;
    insertMedicationReminderHistoryWithNotification(notification);

    auto *alert = new MedicationReminderAlertView;
    alert->setConfirmBlock([] {
        ViewController *current = FindCurrentViewController::currentViewController();
        NavigationController *stack = qobject_cast<NavigationController *>(current);
        if (!stack && current)
            stack = current->navigationController();
        if (!stack)
            return;
        std::unique_ptr<ViewController> list(
            ScreenRegistry::shared().create(QStringLiteral("MedicationReminderListViewController")));
        if (!list)
            return;
        // The list already in sight is the one to look at; a second would only stack on it.
        ViewController *top = stack->topViewController();
        if (top && top->metaObject() == list->metaObject())
            return;
        stack->pushViewController(list.release(), true);
    });
    alert->show();
}

void AppDelegate::insertMedicationReminderHistoryWithNotification(const LocalNotification &notification)
{
    MedicineLocalDBManager::shareManager().insertMedicationReminderHistory(
        notification.userInfo().value(QStringLiteral("ids")).toArray());
    const QDateTime fireDate = notification.fireDate();
    const double fireMs = fireDate.isValid() ? double(fireDate.toMSecsSinceEpoch()) : 0.0;
    LocalDBManager::sharedManager().insertMedicationRemindWithDic(
        QJsonObject{{QStringLiteral("message"), notification.alertBody()},
                    {QStringLiteral("time"), QString::asprintf("%f", fireMs)}});
    refreshBadge();
}

void AppDelegate::update()
{
    QPointer<AppDelegate> guard(this);
    UpdateVersion::sharedManager().GetUpdateInfoWithSuccess([guard](const UpdateInfo &offer) {
        if (guard)
            guard->showUpdateOffer(offer);
    });
}

void AppDelegate::showUpdateOffer(const UpdateInfo &offer)
{
    if (!offer.offersUpdate())
        return;
    m_updateUrl = offer.url;
    const QString &message = offer.versionInfo;
    const QString title = QStringLiteral("发现新版本");
    if (offer.isRequired()) {
        auto *alert = new AlertView(title, message, this, QString(), {QStringLiteral("立即去更新")});
        alert->setTag(ForceUpdateTag);
        m_forceAlertView = alert;
        alert->show();
    } else {
        auto *alert = new AlertView(title, message, this, QStringLiteral("稍后再说"), {QStringLiteral("立即去更新")});
        alert->setTag(OptionalUpdateTag);
        m_deForceAlertView = alert;
        alert->show();
    }
}

void AppDelegate::openUpdateUrl()
{
    // Only a web address leaves the app; anything else from the service is ignored.
    const QUrl url(m_updateUrl, QUrl::StrictMode);
    if (!WebAddress::isWebAddress(url))
        return;
    UrlOpener::openURL(url);
}

void AppDelegate::alertView(AlertView *alertView, int buttonIndex)
{
    // Tags rather than the kept pointers: an earlier offer may still be open under a newer one.
    switch (alertView ? alertView->tag() : 0) {
    case RestartTag:
        if (m_terminator)
            m_terminator(0);
        break;
    case ForceUpdateTag:
        openUpdateUrl();
        break;
    case OptionalUpdateTag:
        if (buttonIndex == 1)
            openUpdateUrl();
        break;
    default:
        break;
    }
}

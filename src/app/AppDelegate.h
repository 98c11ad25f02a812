#pragma once

#include "app/RootTabBarController.h"
#include "app/UpdateInfo.h"
#include "platform/clients/PushClientDelegate.h"
#include "platform/notify/LocalNotification.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/AppWindow.h"
#include "service/ServiceRequest.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

// The application's delegate: builds the window and its root tab bar, shows
// the guide on a new version, starts the embedded clients, files pushed
// messages and fired medication reminders, and reacts to the lifecycle.
class AppDelegate : public QObject, public AlertViewDelegate, public PushClientDelegate
{
    Q_OBJECT
public:
    enum class FetchResult { NewData, NoData, Failed };
    using FetchCompletion = std::function<void(FetchResult)>;

    struct LaunchOptions
    {
        // The notification the user opened the app from, if any.
        std::optional<LocalNotification> localNotification;
    };

    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // The delegate of the running app, while it exists.
    static AppDelegate *shared();

    bool didFinishLaunchingWithOptions(const LaunchOptions &options = {});
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    void performFetchWithCompletionHandler(const FetchCompletion &completion);
    // Offered to the WeChat and then the QQ interface, each of which takes only its own calls.
    bool openURL(const QUrl &url);

    void registerUserNotification();
    void didRegisterUserNotificationSettings();
    // The token as the platform prints it ("<a1b2c3d4 e5f6...>").
    void didRegisterForRemoteNotificationsWithDeviceToken(const QString &printedToken);
    void didFailToRegisterForRemoteNotificationsWithError(const QString &error);
    static QString deviceTokenText(const QString &printedToken);

    void didReceiveRemoteNotification(const QJsonObject &userInfo);
    void didReceiveRemoteNotification(const QJsonObject &userInfo, const FetchCompletion &completion);
    void didReceiveLocalNotification(const LocalNotification &notification);

    // Files a well-formed push message by type and refreshes the badges.
    void updateLocalDBWith(const QJsonObject &message);
    void insertMedicationReminderHistoryWithNotification(const LocalNotification &notification);

    // The update check and its offer.
    void update();
    void showUpdateOffer(const UpdateInfo &offer);

    void alertView(AlertView *alertView, int buttonIndex) override;

    void didRegisterClient(const QString &clientId) override;
    void didReceivePayload(const QByteArray &payload, const QString &taskId, const QString &messageId, bool offline,
                           const QString &appId) override;

    AppWindow *window() const;
    RootTabBarController *rootViewController() const;
    QString updateUrl() const { return m_updateUrl; }
    AlertView *forceAlertView() const { return m_forceAlertView; }
    AlertView *deForceAlertView() const { return m_deForceAlertView; }
    AlertView *updateJSAlertView() const { return m_updateJSAlertView; }

    // What ends the process after the restart alert; tests record instead.
    void setTerminator(std::function<void(int status)> terminator) { m_terminator = std::move(terminator); }

private:
    void startHotPatch();
    void installHotPatchLogger();
    void showRestartAlert();
    void startStatistics();
    void registerUserNotificationSettings();
    void registerForRemoteNotifications();
    void startPushClient();
    void setAppearance();
    void refreshBadge();
    // The local push client's waiting messages (a demo's), for the signed-in person.
    void deliverWaitingPushes();
    void openUpdateUrl();

    QPointer<AppWindow> m_window;
    QPointer<RootTabBarController> m_rootViewController;
    QString m_updateUrl;
    QPointer<AlertView> m_forceAlertView;
    QPointer<AlertView> m_deForceAlertView;
    QPointer<AlertView> m_updateJSAlertView;
    std::function<void(int)> m_terminator;
    bool m_pushStarted = false;
    // The last return to the foreground's token request.
    ServiceRequestPtr m_foregroundTokenRequest;
};

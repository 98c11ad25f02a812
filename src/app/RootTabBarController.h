#pragma once

#include "app/BaseNavViewController.h"
#include "messages/MyMessageViewController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarControllerDelegate.h"

#include <QPointer>

// What both root tab bars share: the four tabs, each in its own navigation
// stack, the app name on the home tab, and the unread badge of the messages
// tab. The home screen of tab 0 is the subclass's and is made with the tab
// bar; the other tabs' screens are made when first shown.
class RootTabBarController : public TabBarController, public TabBarControllerDelegate
{
    Q_OBJECT
public:
    enum Tab { HomeTab = 0, MessageTab = 1, HealthTab = 2, MeTab = 3 };

    explicit RootTabBarController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    QString appName() const { return m_appName; }
    // The title of the tab bar and of the home screen; the tab keeps "医疗服务".
    void setAppName(const QString &appName);

    QString badge() const { return m_badge; }
    // The unread total: shown on the messages tab and the app icon unless it
    // reads as 0 (non-numeric text and no text included); always passed on to
    // the message centre.
    void setBadge(const QString &badge);

    // The message centre, made now if its tab was not shown yet.
    MyMessageViewController *myMessageVC();
    QList<BaseNavViewController *> controllerArray() const { return m_controllerArray; }

    void tabBarController(TabBarController *tabBarController, ViewController *viewController) override;

protected:
    virtual ViewController *createHomeViewController() = 0;
    // The title the tab bar takes when it loads.
    virtual QString initialTitle() const = 0;

private:
    MyMessageViewController *makeMessageScreen();

    QString m_appName;
    QString m_badge;
    QPointer<MyMessageViewController> m_myMessageVC;
    QPointer<ViewController> m_homeVC;
    QList<BaseNavViewController *> m_controllerArray;
};

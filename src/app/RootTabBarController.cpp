#include "app/RootTabBarController.h"

#include "app/BaseNavViewController.h"
#include "health/MyHealthViewController.h"
#include "hospitals/MeBarViewController.h"
#include "messages/MyMessageViewController.h"
#include "platform/clients/AppIconBadge.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Theme.h"
#include "platform/json/IntegerValue.h"

RootTabBarController::RootTabBarController(QWidget *parent) : TabBarController(parent)
{ }

void RootTabBarController::viewDidLoad()
{
    TabBarController::viewDidLoad();

    m_homeVC = createHomeViewController();
    m_myMessageVC = new MyMessageViewController;
    auto *health = new MyHealthViewController;
    auto *me = new MeBarViewController;

    struct TabSpec
    {
        ViewController *root;
        QString screenTitle;
        QString tabTitle;
        QString picture;
    };
    const QList<TabSpec> tabs{
        {m_homeVC, m_appName, QStringLiteral("医疗服务"), QStringLiteral(":/images/TabIconRegistrate.svg")},
        {m_myMessageVC, QStringLiteral("消息"), QStringLiteral("消息"), QStringLiteral(":/images/TabIconInfo.svg")},
        {health, QStringLiteral("我的健康"), QStringLiteral("我的健康"), QStringLiteral(":/images/TabIconHealth.svg")},
        {me, QStringLiteral("我"), QStringLiteral("我"), QStringLiteral(":/images/TabIconMe.svg")},
    };
    QList<ViewController *> stacks;
    for (const TabSpec &tab : tabs) {
        tab.root->setTitle(tab.screenTitle);
        auto *nav = new BaseNavViewController(tab.root);
        nav->setTitle(tab.screenTitle);
        nav->tabBarItem()->setTitle(tab.tabTitle);
        nav->tabBarItem()->setImagePath(tab.picture);
        m_controllerArray.append(nav);
        stacks.append(nav);
    }
    setViewControllers(stacks);
    setDelegate(this);
    setTitle(initialTitle());
    setTintColor(Theme::themeColor());
    setSelectedIndex(HomeTab);
}

void RootTabBarController::setAppName(const QString &appName)
{
    m_appName = appName;
    setTitle(appName);
    if (m_homeVC)
        m_homeVC->setTitle(appName);
    if (!m_controllerArray.isEmpty())
        m_controllerArray.first()->setTitle(appName);
}

void RootTabBarController::setBadge(const QString &badge)
{
    loadViewIfNeeded();
    m_badge = badge;
    const int count = IntegerValue::of(badge);
    ViewController *messages = viewControllers().value(MessageTab);
    if (messages)
        messages->tabBarItem()->setBadgeValue(count == 0 ? QString() : badge);
    if (m_myMessageVC)
        m_myMessageVC->setBadge(badge);
    AppIconBadge::shared().setBadgeNumber(count);
}

void RootTabBarController::tabBarController(TabBarController *tabBarController, ViewController *viewController)
{
    Q_UNUSED(tabBarController);
    if (viewController)
        setTitle(viewController->title());
}

/*
 * Builds the four tabs of the root tab bar, each in its own navigation stack, and carries the app
 * name and the unread badge to them. viewDidLoad makes the subclass's home screen at once. It
 * hands every other tab a factory that its BaseNavViewController runs later. makeMessageScreen
 * records the message centre as it is made, so setBadge and myMessageVC can reach it. The last
 * badge given is kept in m_badge so that a message centre made afterwards starts with it.
 */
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

    // Made before the tab list, since the home entry below has no factory and wraps this screen
    // directly.
    m_homeVC = createHomeViewController();

    // Only the home is made now; each other tab's screen is made when its tab
    // is first shown or the screen is asked for, so the first frame waits
    // for none of them.
    struct TabSpec
    {
        std::function<ViewController *()> make;
        QString screenTitle;
        QString tabTitle;
        QString picture;
    };
    // The order here must match the Tab enum: the loop appends in this order, and
    // setSelectedIndex, setBadge and myMessageVC look stacks up by HomeTab and MessageTab.
    const QList<TabSpec> tabs{
        {nullptr, m_appName, QStringLiteral("医疗服务"), QStringLiteral(":/images/TabIconRegistrate.svg")},
        {[this] { return makeMessageScreen(); }, QStringLiteral("消息"), QStringLiteral("消息"),
         QStringLiteral(":/images/TabIconInfo.svg")},
        {[] { return new MyHealthViewController; }, QStringLiteral("我的健康"), QStringLiteral("我的健康"),
         QStringLiteral(":/images/TabIconHealth.svg")},
        {[] { return new MeBarViewController; }, QStringLiteral("我"), QStringLiteral("我"),
         QStringLiteral(":/images/TabIconMe.svg")},
    };
    QList<ViewController *> stacks;
    for (const TabSpec &tab : tabs) {
        BaseNavViewController *nav = nullptr;
        if (tab.make) {
            nav = new BaseNavViewController;
            // The factory captures copies of make and the title, so it stays usable after this
            // loop ends; the root gets its title as it is made.
            nav->setRootFactory([make = tab.make, title = tab.screenTitle] {
                ViewController *root = make();
                root->setTitle(title);
                return root;
            });
        } else {
            // Only the home entry has a null make, so its stack wraps the screen already made
            // above.
            m_homeVC->setTitle(tab.screenTitle);
            nav = new BaseNavViewController(m_homeVC);
        }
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

MyMessageViewController *RootTabBarController::makeMessageScreen()
{
    auto *messages = new MyMessageViewController;
    // Recorded here so setBadge reaches the screen; m_myMessageVC is a QPointer and turns null if
    // the screen is destroyed.
    m_myMessageVC = messages;
    // The total the tab bar was last given, as the screen would have heard it.
    if (!m_badge.isNull())
        messages->setBadge(m_badge);
    return messages;
}

MyMessageViewController *RootTabBarController::myMessageVC()
{
    // When the screen was never made, the messages stack's root is asked for so its factory runs;
    // makeMessageScreen then fills m_myMessageVC, and the returned root itself is not needed.
    if (!m_myMessageVC) {
        if (BaseNavViewController *nav = m_controllerArray.value(MessageTab))
            nav->rootViewController();
    }
    return m_myMessageVC;
}

void RootTabBarController::setAppName(const QString &appName)
{
    m_appName = appName;
    setTitle(appName);
    if (m_homeVC)
        m_homeVC->setTitle(appName);
    // Tab 0's stack carries the name as its title too; its tab item keeps the title set in
    // viewDidLoad.
    if (!m_controllerArray.isEmpty())
        m_controllerArray.first()->setTitle(appName);
}

void RootTabBarController::setBadge(const QString &badge)
{
    // Loading first makes the tab stacks exist, so the messages tab below is found even before the
    // tab bar is shown.
    loadViewIfNeeded();
    m_badge = badge;
    // Text that reads as no number counts as 0: "3" shows 3 on the tab and the icon, while "" or
    // "0" clears the tab badge and sets the icon to 0.
    const int count = IntegerValue::of(badge);
    ViewController *messages = viewControllers().value(MessageTab);
    if (messages)
        messages->tabBarItem()->setBadgeValue(count == 0 ? QString() : badge);
    // Passed on whatever its count; m_badge above keeps it for a message centre made later.
    if (m_myMessageVC)
        m_myMessageVC->setBadge(badge);
    AppIconBadge::shared().setBadgeNumber(count);
}

void RootTabBarController::tabBarController(TabBarController *tabBarController, ViewController *viewController)
{
    Q_UNUSED(tabBarController);
    // The tab bar's title follows the view controller it is told about, whose title was set in
    // viewDidLoad.
    if (viewController)
        setTitle(viewController->title());
}

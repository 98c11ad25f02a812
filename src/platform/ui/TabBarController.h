#pragma once

#include "platform/ui/ViewController.h"

#include <QColor>
#include <QPointer>

class QStackedLayout;
class TabBar;
class TabBarControllerDelegate;

// Screens side by side, one shown at a time, chosen with the tab bar. Each
// screen's tabBarItem() gives its tab's title, picture and badge. The tab
// bar hides while the shown navigation stack asks for it.
class TabBarController : public ViewController
{
    Q_OBJECT
public:
    explicit TabBarController(QWidget *parent = nullptr);
    ~TabBarController() override;

    void setViewControllers(const QList<ViewController *> &vcs);
    QList<ViewController *> viewControllers() const { return m_children; }

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    ViewController *selectedViewController() const;
    void setSelectedViewController(ViewController *vc);

    TabBar *tabBar() const { return m_tabBar; }
    bool isTabBarHidden() const;
    QColor tintColor() const;
    void setTintColor(const QColor &color);

    // Not owned. A delegate that is also a QObject is forgotten when it is deleted.
    void setDelegate(TabBarControllerDelegate *delegate);
    TabBarControllerDelegate *delegate() const;

signals:
    // After a tap on a tab, as the delegate is told.
    void didSelectViewController(ViewController *vc);

protected:
    QList<ViewController *> childViewControllersForAppearance() const override;

private:
    void tabTapped(int index);
    void forget(QObject *gone);
    void updateTabBarVisibility();

    QWidget *m_content;
    QStackedLayout *m_stackLayout;
    TabBar *m_tabBar;
    QList<ViewController *> m_children;
    int m_selected = -1;
    TabBarControllerDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateIsObject = false;
};

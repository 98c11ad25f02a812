/*
 * Fills the shared root tab bar for the single-hospital build: the home tab is a
 * HomeViewController, and the first title is the app name. When the app runs in mode 3, the home
 * screen gets a back button that dismisses this whole tab bar.
 */
#include "app/TabBarViewController.h"

#include "core/AppMode.h"
#include "hospitals/HomeViewController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"

TabBarViewController::TabBarViewController(QWidget *parent) : RootTabBarController(parent)
{ }

ViewController *TabBarViewController::createHomeViewController()
{
    auto *home = new HomeViewController;
    // Mode 3 presents this tab bar over another and needs a way back.
    if (AppMode::value() == 3) {
        BarButtonItem *back = BarButtonItem::withImage(NavigationBar::backArrowPath(), BarButtonItem::Style::Done);
        back->setObjectName(QStringLiteral("cancelAction"));
        connect(back, &BarButtonItem::triggered, this, &TabBarViewController::cancelAction);
        home->navigationItem()->setLeftBarButtonItem(back);
    }
    return home;
}

QString TabBarViewController::initialTitle() const
{
    // Whatever setAppName last gave; before that, an empty string.
    return appName();
}

void TabBarViewController::cancelAction()
{
    dismissViewControllerAnimated(true);
}

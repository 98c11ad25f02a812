#include "app/BaseNavViewController.h"

BaseNavViewController::BaseNavViewController(ViewController *rootViewController, QWidget *parent)
    : NavigationController(rootViewController, parent)
{ }

void BaseNavViewController::pushViewController(ViewController *vc, bool animated)
{
    if (vc && !viewControllers().isEmpty())
        vc->setHidesBottomBarWhenPushed(true);
    NavigationController::pushViewController(vc, animated);
}

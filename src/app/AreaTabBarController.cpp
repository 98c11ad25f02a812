/*
 * Supplies the region home screen and the app's display name as the initial title for the root tab
 * bar.
 */
#include "app/AreaTabBarController.h"

#include "hospitals/RegionHomeViewController.h"
#include "platform/foundation/BundleInfo.h"

AreaTabBarController::AreaTabBarController(QWidget *parent) : RootTabBarController(parent)
{ }

ViewController *AreaTabBarController::createHomeViewController()
{
    return new RegionHomeViewController;
}

QString AreaTabBarController::initialTitle() const
{
    return BundleInfo::displayName();
}

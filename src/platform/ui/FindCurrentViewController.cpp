/*
 * Finds the frontmost screen by walking down from the key window's root. It checks presented
 * screens first, then a navigation stack's top, then a tab bar's selection, and recurses until
 * none of these applies.
 */
#include "platform/ui/FindCurrentViewController.h"

#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

ViewController *FindCurrentViewController::currentViewController()
{
    AppWindow *window = AppWindow::keyWindow();
    return window ? findBestViewController(window->rootViewController()) : nullptr;
}

ViewController *FindCurrentViewController::findBestViewController(ViewController *vc)
{
    if (!vc)
        return nullptr;
    // Presentation is checked before the container type, so a screen presented over a tab bar wins
    // over the tab bar's selection.
    if (ViewController *presented = vc->presentedViewController())
        return findBestViewController(presented);
    if (auto *nav = qobject_cast<NavigationController *>(vc))
        return nav->topViewController() ? findBestViewController(nav->topViewController()) : vc;
    if (auto *tabs = qobject_cast<TabBarController *>(vc))
        return tabs->selectedViewController() ? findBestViewController(tabs->selectedViewController()) : vc;
    return vc;
}

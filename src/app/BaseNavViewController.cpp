/*
 * Pushes screens so that each one pushed onto a non-empty stack hides the bottom bar, and builds a
 * deferred root from a one-shot factory when the stack loads or its root is asked for.
 */
#include "app/BaseNavViewController.h"

#include <utility>

BaseNavViewController::BaseNavViewController(ViewController *rootViewController, QWidget *parent)
    : NavigationController(rootViewController, parent)
{ }

void BaseNavViewController::pushViewController(ViewController *vc, bool animated)
{
    if (vc && !viewControllers().isEmpty())
        vc->setHidesBottomBarWhenPushed(true);
    NavigationController::pushViewController(vc, animated);
}

ViewController *BaseNavViewController::rootViewController()
{
    if (viewControllers().isEmpty() && m_rootFactory) {
        // std::exchange empties the factory before it runs, so the push below cannot reach it a
        // second time.
        const auto factory = std::exchange(m_rootFactory, {});
        pushViewController(factory(), false);
    }
    return viewControllers().value(0);
}

void BaseNavViewController::viewDidLoad()
{
    NavigationController::viewDidLoad();
    rootViewController();
}

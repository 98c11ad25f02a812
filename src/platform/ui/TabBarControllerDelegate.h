#pragma once

class TabBarController;
class ViewController;

// Told after the user taps a tab (not when the selection is set in code).
class TabBarControllerDelegate
{
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual void tabBarController(TabBarController *tabBarController, ViewController *viewController) = 0;
};

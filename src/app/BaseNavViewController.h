#pragma once

#include "platform/ui/NavigationController.h"

// The navigation stack of every tab: only its root screen shows the tab bar.
class BaseNavViewController : public NavigationController
{
    Q_OBJECT
public:
    explicit BaseNavViewController(ViewController *rootViewController = nullptr, QWidget *parent = nullptr);

    void pushViewController(ViewController *vc, bool animated = true);
};

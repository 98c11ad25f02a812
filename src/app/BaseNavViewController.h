#pragma once

#include "platform/ui/NavigationController.h"

#include <functional>

// The navigation stack of every tab: only its root screen shows the tab bar.
// A tab not shown at launch gets its root screen from a factory the first
// time the stack loads (its tab is first shown) or its root is asked for.
class BaseNavViewController : public NavigationController
{
    Q_OBJECT
public:
    explicit BaseNavViewController(ViewController *rootViewController = nullptr, QWidget *parent = nullptr);

    void pushViewController(ViewController *vc, bool animated = true);

    // Used once, while the stack is still empty.
    void setRootFactory(std::function<ViewController *()> factory) { m_rootFactory = std::move(factory); }
    // The root screen, made now if the stack waited for it.
    ViewController *rootViewController();

    void viewDidLoad() override;

private:
    std::function<ViewController *()> m_rootFactory;
};

#pragma once

#include "platform/ui/ViewController.h"

class NavigationBar;
class QStackedLayout;

// A stack of screens under a navigation bar. Every screen pushed above the
// root hides the tab bar while it is in the stack. Popped screens are
// deleted once control returns to the event loop.
class NavigationController : public ViewController
{
    Q_OBJECT
public:
    explicit NavigationController(ViewController *rootViewController = nullptr, QWidget *parent = nullptr);
    ~NavigationController() override;

    void pushViewController(ViewController *vc, bool animated = true);
    // The popped screen, or nullptr when only the root is left.
    ViewController *popViewControllerAnimated(bool animated = true);
    QList<ViewController *> popToRootViewControllerAnimated(bool animated = true);
    QList<ViewController *> popToViewController(ViewController *vc, bool animated = true);
    // Pops down to the screen at index, counted from the root; an index
    // outside the stack is clamped to it. The popped screens.
    QList<ViewController *> popToViewControllerAtIndex(qsizetype index, bool animated = true);
    void setViewControllers(const QList<ViewController *> &vcs, bool animated = false);

    QList<ViewController *> viewControllers() const { return m_stack; }
    ViewController *topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }

    NavigationBar *navigationBar() const { return m_bar; }
    bool isNavigationBarHidden() const;
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // True while a screen of the stack asks for the tab bar to be hidden.
    bool hidesBottomBar() const;

signals:
    void viewControllersChanged();

protected:
    QList<ViewController *> childViewControllersForAppearance() const override;

private:
    void adopt(ViewController *vc);
    void discard(ViewController *vc);
    void updateBar();
    void replaceStack(const QList<ViewController *> &stack, bool animated);

    NavigationBar *m_bar;
    QWidget *m_content;
    QStackedLayout *m_stackLayout;
    QList<ViewController *> m_stack;
};

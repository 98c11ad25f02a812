/*
 * Hosts a NavigationBar above a QStackedLayout of child controllers. m_stack lists the screens
 * from the root up, and the layout's current widget is meant to be the top one. Pushes go through
 * adopt, then transitionChild. Every pop and setViewControllers goes through replaceStack, which
 * adopts newcomers, marks each screen above the root, swaps the list, starts the transition and
 * discards the screens dropped. Each transition's completion sets the current widget, refreshes
 * the bar from the top two navigation items, and emits viewControllersChanged.
 */
#include "platform/ui/NavigationController.h"

#include <algorithm>

#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"

#include <QStackedLayout>
#include <QVBoxLayout>

NavigationController::NavigationController(ViewController *rootViewController, QWidget *parent)
    : ViewController(parent), m_bar(new NavigationBar(this)), m_content(new QWidget(this)),
      m_stackLayout(new QStackedLayout(m_content))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_content, 1);
    // The bar's back button pops one screen, animated.
    connect(m_bar, &NavigationBar::backRequested, this, [this] { popViewControllerAnimated(true); });
    if (rootViewController)
        pushViewController(rootViewController, false);
    else
        updateBar();
}

NavigationController::~NavigationController()
{
    // The children die after this object's members; they must not call back.
    for (ViewController *vc : std::as_const(m_stack))
        disconnect(vc, nullptr, this, nullptr);
}

void NavigationController::adopt(ViewController *vc)
{
    setParentViewController(vc, this);
    m_stackLayout->addWidget(vc);
    // UniqueConnection keeps a screen's item from being connected to updateBar twice.
    connect(vc->navigationItem(), &NavigationItem::changed, this, &NavigationController::updateBar,
            Qt::UniqueConnection);
    // gone is only compared by address; at destroyed time it is no longer a ViewController.
    connect(vc, &QObject::destroyed, this, [this](QObject *gone) {
        // Deleted from outside while in the stack: forget it.
        const auto it = std::find(m_stack.begin(), m_stack.end(), gone);
        if (it == m_stack.end())
            return;
        m_stack.erase(it);
        // After an erase, the layout shows the new top.
        if (ViewController *top = topViewController())
            m_stackLayout->setCurrentWidget(top);
        updateBar();
        emit viewControllersChanged();
    });
}

void NavigationController::discard(ViewController *vc)
{
    disconnect(vc, nullptr, this, nullptr);
    disconnect(vc->navigationItem(), nullptr, this, nullptr);
    m_stackLayout->removeWidget(vc);
    vc->hide();
    setParentViewController(vc, nullptr);
    vc->deleteLater();
}

void NavigationController::pushViewController(ViewController *vc, bool animated)
{
    // Null screens are refused, as are this controller, screens already stacked and screens owned
    // by any parent controller.
    if (!vc || vc == this || m_stack.contains(vc) || vc->parentViewController())
        return;
    // Only screens above the root are marked, and the mark is never cleared.
    if (!m_stack.isEmpty())
        vc->setHidesBottomBarWhenPushed(true);
    // Taken before the append, so it is the screen being covered.
    ViewController *from = topViewController();
    adopt(vc);
    m_stack.append(vc);
    transitionChild(from, vc, animated, [this, vc] {
        m_stackLayout->setCurrentWidget(vc);
        updateBar();
        emit viewControllersChanged();
    });
}

ViewController *NavigationController::popViewControllerAnimated(bool animated)
{
    if (m_stack.size() < 2)
        return nullptr;
    // A pop to the second screen from the top removes one screen, so the first popped is the old
    // top.
    const QList<ViewController *> popped = popToViewController(m_stack.at(m_stack.size() - 2), animated);
    return popped.isEmpty() ? nullptr : popped.first();
}

QList<ViewController *> NavigationController::popToRootViewControllerAnimated(bool animated)
{
    if (m_stack.isEmpty())
        return {};
    return popToViewController(m_stack.first(), animated);
}

QList<ViewController *> NavigationController::popToViewController(ViewController *vc, bool animated)
{
    const qsizetype index = m_stack.indexOf(vc);
    // An unknown screen or the current top pops nothing.
    if (index < 0 || index == m_stack.size() - 1)
        return {};
    // Example: with [A, B, C, D] and vc B, popped is [C, D] and the kept stack is [A, B].
    const QList<ViewController *> popped = m_stack.mid(index + 1);
    replaceStack(m_stack.mid(0, index + 1), animated);
    return popped;
}

QList<ViewController *> NavigationController::popToViewControllerAtIndex(qsizetype index, bool animated)
{
    if (m_stack.isEmpty())
        return {};
    // Example: in a four-screen stack, index 9 clamps to 3, the top, and pops nothing; index -1
    // clamps to the root.
    return popToViewController(m_stack.at(std::clamp<qsizetype>(index, 0, m_stack.size() - 1)), animated);
}

void NavigationController::setViewControllers(const QList<ViewController *> &vcs, bool animated)
{
    QList<ViewController *> stack;
    for (ViewController *vc : vcs) {
        if (!vc || vc == this || stack.contains(vc))
            continue;
        // Screens owned by another controller are skipped; ones this controller already holds
        // stay.
        if (vc->parentViewController() && vc->parentViewController() != this)
            continue;
        stack.append(vc);
    }
    replaceStack(stack, animated);
}

void NavigationController::replaceStack(const QList<ViewController *> &stack, bool animated)
{
    ViewController *from = topViewController();
    const QList<ViewController *> old = m_stack;
    // Only newcomers are adopted, so the connections of screens already here are not redone.
    for (ViewController *vc : stack)
        if (!old.contains(vc))
            adopt(vc);
    for (qsizetype i = 1; i < stack.size(); ++i)
        stack.at(i)->setHidesBottomBarWhenPushed(true);
    m_stack = stack;
    ViewController *to = topViewController();
    transitionChild(from, to, animated, [this, to] {
        // An empty list leaves no top, and the layout's current widget is left as it is.
        if (to)
            m_stackLayout->setCurrentWidget(to);
        updateBar();
        emit viewControllersChanged();
    });
    // Removed screens are discarded only after the new list is in place and the transition has
    // started.
    for (ViewController *vc : old)
        if (!stack.contains(vc))
            discard(vc);
}

QList<ViewController *> NavigationController::childViewControllersForAppearance() const
{
    if (ViewController *top = topViewController())
        return {top};
    return {};
}

void NavigationController::updateBar()
{
    ViewController *top = topViewController();
    ViewController *previous = m_stack.size() >= 2 ? m_stack.at(m_stack.size() - 2) : nullptr;
    m_bar->setItems(top ? top->navigationItem() : nullptr, previous ? previous->navigationItem() : nullptr);
}

bool NavigationController::isNavigationBarHidden() const
{
    return m_bar->isHidden();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated);
    m_bar->setHidden(hidden);
}

bool NavigationController::hidesBottomBar() const
{
    // Since push and replaceStack mark every screen above the root, this holds whenever the stack
    // has two or more screens, or when the root itself carries the mark.
    return std::any_of(m_stack.begin(), m_stack.end(),
                       [](const ViewController *vc) { return vc->hidesBottomBarWhenPushed(); });
}

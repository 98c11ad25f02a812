/*
 * Shows one of several child screens above a TabBar: the children sit in a stacked layout and the
 * bar lists their tab items. setViewControllers adopts new children and keeps the old selection
 * when it survives. It switches through transitionChild and only afterwards detaches and deletes
 * the children no longer listed. A tap goes through setSelectedIndex, then the delegate, then
 * didSelectViewController. The bar is hidden while the selected child is a navigation controller
 * whose hidesBottomBar is true.
 */
#include "platform/ui/TabBarController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarControllerDelegate.h"
#include "platform/ui/TabBarItem.h"

#include <QStackedLayout>
#include <QVBoxLayout>

TabBarController::TabBarController(QWidget *parent)
    : ViewController(parent), m_content(new QWidget(this)), m_stackLayout(new QStackedLayout(m_content)),
      m_tabBar(new TabBar(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_content, 1);
    column->addWidget(m_tabBar);
    connect(m_tabBar, &TabBar::itemTapped, this, &TabBarController::tabTapped);
}

TabBarController::~TabBarController()
{
    // The children die after this object's members; they must not call back.
    for (ViewController *vc : std::as_const(m_children))
        disconnect(vc, nullptr, this, nullptr);
}

void TabBarController::setViewControllers(const QList<ViewController *> &vcs)
{
    QList<ViewController *> children;
    // Skips null entries, this controller, duplicates and screens that already have another
    // parent.
    for (ViewController *vc : vcs)
        if (vc && vc != this && !children.contains(vc)
            && (!vc->parentViewController() || vc->parentViewController() == this))
            children.append(vc);

    ViewController *from = selectedViewController();
    const QList<ViewController *> old = m_children;
    // Only children not already held are parented and connected, so a kept child is not connected
    // twice.
    for (ViewController *vc : children) {
        if (old.contains(vc))
            continue;
        setParentViewController(vc, this);
        m_stackLayout->addWidget(vc);
        if (auto *nav = qobject_cast<NavigationController *>(vc))
            connect(nav, &NavigationController::viewControllersChanged, this,
                    &TabBarController::updateTabBarVisibility);
        connect(vc, &QObject::destroyed, this, [this](QObject *gone) { forget(gone); });
    }
    m_children = children;

    QList<TabBarItem *> items;
    for (ViewController *vc : children)
        items.append(vc->tabBarItem());
    m_tabBar->setItems(items);

    // The old selected screen keeps its selection at its new index; if it is gone the first child
    // is selected, or -1 when there are none.
    int selected = from ? int(children.indexOf(from)) : -1;
    if (selected < 0)
        selected = children.isEmpty() ? -1 : 0;
    m_selected = selected;
    ViewController *to = selectedViewController();
    transitionChild(from, to, false, [this, to] {
        if (to)
            m_stackLayout->setCurrentWidget(to);
        m_tabBar->setSelectedIndex(m_selected);
        updateTabBarVisibility();
    });

    // Dropped children are detached only after the switch away from them. Their connections go
    // first, so their later deletion does not reach forget.
    for (ViewController *vc : old) {
        if (children.contains(vc))
            continue;
        disconnect(vc, nullptr, this, nullptr);
        m_stackLayout->removeWidget(vc);
        vc->hide();
        setParentViewController(vc, nullptr);
        vc->deleteLater();
    }
}

void TabBarController::forget(QObject *gone)
{
    // A tab's screen deleted from outside: close the gap and keep a selection.
    const auto it = std::find(m_children.begin(), m_children.end(), gone);
    if (it == m_children.end())
        return;
    const int index = int(it - m_children.begin());
    m_children.erase(it);
    // The selection follows its screen when an earlier tab goes. When the selected last tab goes,
    // the selection moves to the new last tab, or to -1 when none is left. Example: tab 2 of 3
    // selected and tab 0 removed gives 1.
    if (index < m_selected || m_selected >= m_children.size())
        --m_selected;
    QList<TabBarItem *> items;
    for (ViewController *child : std::as_const(m_children))
        items.append(child->tabBarItem());
    m_tabBar->setItems(items);
    m_tabBar->setSelectedIndex(m_selected);
    if (ViewController *shown = selectedViewController())
        m_stackLayout->setCurrentWidget(shown);
    updateTabBarVisibility();
}

ViewController *TabBarController::selectedViewController() const
{
    return m_selected >= 0 && m_selected < m_children.size() ? m_children.at(m_selected) : nullptr;
}

void TabBarController::setSelectedIndex(int index)
{
    // Choosing the current tab returns early and starts no transition.
    if (index < 0 || index >= m_children.size() || index == m_selected)
        return;
    ViewController *from = selectedViewController();
    ViewController *to = m_children.at(index);
    m_selected = index;
    transitionChild(from, to, false, [this, to] {
        m_stackLayout->setCurrentWidget(to);
        m_tabBar->setSelectedIndex(m_selected);
        updateTabBarVisibility();
    });
}

void TabBarController::setSelectedViewController(ViewController *vc)
{
    const qsizetype index = m_children.indexOf(vc);
    if (index >= 0)
        setSelectedIndex(int(index));
}

void TabBarController::tabTapped(int index)
{
    if (index < 0 || index >= m_children.size())
        return;
    // The delegate and didSelectViewController are told even when the tapped tab was already
    // selected.
    setSelectedIndex(index);
    ViewController *vc = selectedViewController();
    if (TabBarControllerDelegate *d = delegate())
        d->tabBarController(this, vc);
    emit didSelectViewController(vc);
}

bool TabBarController::isTabBarHidden() const
{
    return m_tabBar->isHidden();
}

QColor TabBarController::tintColor() const
{
    return m_tabBar->tintColor();
}

void TabBarController::setTintColor(const QColor &color)
{
    m_tabBar->setTintColor(color);
}

void TabBarController::setDelegate(TabBarControllerDelegate *delegate)
{
    m_delegate = delegate;
    m_delegateObject = dynamic_cast<QObject *>(delegate);
    m_delegateIsObject = m_delegateObject != nullptr;
}

TabBarControllerDelegate *TabBarController::delegate() const
{
    // A delegate that was a QObject is returned only while m_delegateObject is still non-null.
    if (m_delegateIsObject && !m_delegateObject)
        return nullptr;
    return m_delegate;
}

QList<ViewController *> TabBarController::childViewControllersForAppearance() const
{
    // Only the selected child takes part in appearance calls.
    if (ViewController *vc = selectedViewController())
        return {vc};
    return {};
}

void TabBarController::updateTabBarVisibility()
{
    auto *nav = qobject_cast<NavigationController *>(selectedViewController());
    // Called on each switch and whenever the selected navigation controller's stack changes.
    m_tabBar->setHidden(nav && nav->hidesBottomBar());
}

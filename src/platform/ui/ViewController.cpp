/*
 * Runs a screen's life: lazy loading, a four-state appearance machine, the parent chain and
 * full-window presentation. beginAppearanceTransition and endAppearanceTransition each move a
 * screen one step and pass the same step to the children its container names, remembering them so
 * the end reaches the same children as the begin. Presentation state is kept on the outermost
 * screen of a parent chain, and m_presented and m_presenting link a chain of presented screens,
 * each laid over its host window as a child widget. A root top-level window starts the appearance
 * calls from showEvent and hideEvent, aimed at the screen actually on top.
 */
#include "platform/ui/ViewController.h"

#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"

#include <QEvent>
#include <QShowEvent>
#include <QTimer>
#include <utility>

ViewController::ViewController(QWidget *parent) : QWidget(parent)
{ }

ViewController::~ViewController()
{
    // What this screen presents goes with it.
    delete m_presented.data();
}

QWidget *ViewController::view()
{
    loadViewIfNeeded();
    return this;
}

void ViewController::loadViewIfNeeded()
{
    // m_loaded is set before viewDidLoad runs, so a call to view() from inside viewDidLoad does
    // not load a second time.
    if (m_loaded)
        return;
    m_loaded = true;
    viewDidLoad();
}

void ViewController::setTitle(const QString &title)
{
    m_title = title;
    navigationItem()->setTitle(title);
    emit titleChanged(title);
}

NavigationItem *ViewController::navigationItem() const
{
    // Created on first ask, so a screen that never shows a bar never makes one; the const_cast
    // serves the const getter of a mutable field.
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(const_cast<ViewController *>(this));
    return m_navigationItem;
}

TabBarItem *ViewController::tabBarItem() const
{
    if (!m_tabBarItem)
        m_tabBarItem = new TabBarItem(const_cast<ViewController *>(this));
    return m_tabBarItem;
}

NavigationController *ViewController::navigationController() const
{
    // Walks m_parent links, not widget parents, so only containers that set the link through
    // setParentViewController are found.
    for (ViewController *vc = m_parent; vc; vc = vc->m_parent)
        if (auto *nav = qobject_cast<NavigationController *>(vc))
            return nav;
    return nullptr;
}

TabBarController *ViewController::tabBarController() const
{
    for (ViewController *vc = m_parent; vc; vc = vc->m_parent)
        if (auto *tabs = qobject_cast<TabBarController *>(vc))
            return tabs;
    return nullptr;
}

ViewController *ViewController::holding(QWidget *widget)
{
    // Unlike the container lookups, this walks widget parents, starting with widget itself.
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *screen = qobject_cast<ViewController *>(w))
            return screen;
    return nullptr;
}

ViewController *ViewController::outermost(const ViewController *vc)
{
    // Presentation state lives on the root of the parent chain, so a screen inside a stack reports
    // what its outermost screen presents.
    auto *root = const_cast<ViewController *>(vc);
    while (root->m_parent)
        root = root->m_parent;
    return root;
}

ViewController *ViewController::presentedViewController() const
{
    return outermost(this)->m_presented;
}

ViewController *ViewController::presentingViewController() const
{
    return outermost(this)->m_presenting;
}

ViewController *ViewController::shownScreen(ViewController *root)
{
    ViewController *shown = root;
    // Follows the presented chain to its end: if root presents A and A presents B, the result is
    // B.
    while (shown->m_presented)
        shown = shown->m_presented;
    return shown;
}

void ViewController::presentViewController(ViewController *vc, bool animated, std::function<void()> completion)
{
    // Refused: a null screen, one already in a container or presentation, or this screen's own
    // root; nothing changes and completion is not called.
    if (!vc || vc->m_parent || vc->m_presenting || outermost(this) == vc)
        return;
    // Stacks over the last presented screen, so a second presentation goes over the first rather
    // than replacing it.
    ViewController *presenter = shownScreen(outermost(this));
    presenter->m_presented = vc;
    vc->m_presenting = presenter;

    // The window the presenter is in; a presenter shown as its own window hosts it.
    vc->attachToHost(presenter->window());
    vc->loadViewIfNeeded();
    vc->show();
    vc->raise();

    // When the presenter is Disappeared or Disappearing, vc is shown but gets no appearance calls
    // here.
    if (presenter->m_appearance == Appearance::Appeared) {
        finishPresentationAppearance(presenter, vc, animated);
    } else if (presenter->m_appearance == Appearance::Appearing) {
        // Asked while the presenter is still coming on screen: swap once it is there.
        QPointer<ViewController> from(presenter), to(vc);
        // vc as context drops the call if vc is deleted first; the QPointers and the recheck skip
        // it if the presentation was dismissed or the presenter never appeared.
        QTimer::singleShot(0, vc, [from, to, animated] {
            if (from && to && from->m_presented == to && from->m_appearance == Appearance::Appeared)
                to->finishPresentationAppearance(from, to, animated);
        });
    }
    // completion runs at once, before any deferred swap.
    if (completion)
        completion();
}

void ViewController::finishPresentationAppearance(ViewController *presenter, ViewController *presented, bool animated)
{
    // Both begins before both ends: presenter's viewWillDisappear, vc's viewWillAppear, then
    // presenter's viewDidDisappear, then vc's viewDidAppear.
    presenter->beginAppearanceTransition(false, animated);
    presented->beginAppearanceTransition(true, animated);
    presenter->endAppearanceTransition();
    presented->endAppearanceTransition();
}

void ViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion)
{
    ViewController *root = outermost(this);
    // Either this root presents, or it is itself presented; in the second case its presenter
    // dismisses the whole chain from that point, screens presented over this one included.
    ViewController *presenter = root->m_presented ? root : root->m_presenting.data();
    if (!presenter || !presenter->m_presented) {
        if (completion)
            completion();
        return;
    }

    // chain runs from the first presented screen to the one on top.
    QList<ViewController *> chain;
    for (ViewController *p = presenter->m_presented; p; p = p->m_presented)
        chain.append(p);
    ViewController *shown = chain.last();
    // Appearance calls happen only when the top screen is in sight; the presenter then appears
    // again in its place.
    const bool visible = shown->m_appearance == Appearance::Appeared;
    if (visible) {
        shown->beginAppearanceTransition(false, animated);
        presenter->beginAppearanceTransition(true, animated);
    }
    // Top first, each stops following its host's resizes and is hidden.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ViewController *vc = *it;
        if (vc->m_host)
            vc->m_host->removeEventFilter(vc);
        vc->hide();
    }
    // Cleared before the ends, so presentedViewController is already null in the presenter's
    // viewDidAppear.
    presenter->m_presented = nullptr;
    if (visible) {
        shown->endAppearanceTransition();
        presenter->endAppearanceTransition();
    }
    // Cutting the links first keeps the destructor from deleting m_presented itself; deleteLater
    // lets the calls now on the stack finish.
    for (ViewController *vc : chain) {
        vc->m_presented = nullptr; // each one is deleted on its own below
        vc->m_presenting = nullptr;
        vc->deleteLater();
    }
    if (completion)
        completion();
}

void ViewController::attachToHost(QWidget *host)
{
    m_host = host;
    // A screen that is its own window is neither reparented nor watched.
    if (host == this)
        return;
    setParent(host);
    setGeometry(host->rect());
    host->installEventFilter(this);
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only while presented: m_presenting is cleared on dismissal, after which a late resize leaves
    // the geometry alone.
    if (watched == m_host && event->type() == QEvent::Resize && m_presenting)
        setGeometry(m_host->rect());
    return QWidget::eventFilter(watched, event);
}

void ViewController::endEditing()
{
    KeyboardManager::endEditing(this);
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        // Repeats are ignored, so a second begin gives no second viewWillAppear.
        if (m_appearance == Appearance::Appeared || m_appearance == Appearance::Appearing)
            return;
        loadViewIfNeeded();
        m_appearance = Appearance::Appearing;
        m_animated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappeared || m_appearance == Appearance::Disappearing)
            return;
        m_appearance = Appearance::Disappearing;
        m_animated = animated;
        viewWillDisappear(animated);
        emit disappearing();
    }
    // The children are recorded at begin so end reaches the same ones even if the shown child
    // changes between; a deleted one is skipped through its QPointer.
    m_transitionChildren.clear();
    for (ViewController *child : childViewControllersForAppearance()) {
        m_transitionChildren.append(child);
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_animated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_animated);
    } else {
        // An end without a begin does nothing and touches no children.
        return;
    }
    // Taken out before the loop, so a child's end that re-enters cannot change the list being
    // walked.
    const auto children = std::exchange(m_transitionChildren, {});
    for (const auto &child : children)
        if (child)
            child->endAppearanceTransition();
}

void ViewController::transitionChild(ViewController *from, ViewController *to, bool animated,
                                     const std::function<void()> &swap)
{
    // Same child: only the swap, no appearance calls.
    if (from == to) {
        swap();
        return;
    }
    switch (m_appearance) {
    case Appearance::Appeared:
        // The new screens are built before the old ones are told to go.
        for (ViewController *vc = to; vc;) {
            vc->loadViewIfNeeded();
            const QList<ViewController *> shown = vc->childViewControllersForAppearance();
            vc = shown.isEmpty() ? nullptr : shown.first();
        }
        // Order: from's will-disappear, to's will-appear, the swap, from's did-disappear, to's
        // did-appear.
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
        swap();
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
        break;
    case Appearance::Appearing:
        // Our own end will finish whichever child is shown by then.
        if (from) {
            from->beginAppearanceTransition(false, animated);
            from->endAppearanceTransition();
            m_transitionChildren.removeAll(from);
        }
        swap();
        if (to) {
            to->beginAppearanceTransition(true, animated);
            m_transitionChildren.append(to);
        }
        break;
    // Container out of sight: the children change with no calls, and to is reached when this
    // container next appears.
    case Appearance::Disappearing:
    case Appearance::Disappeared:
        swap();
        break;
    }
}

void ViewController::setParentViewController(ViewController *child, ViewController *parent)
{
    // Only the link the containers walk: no widget parenting and no appearance calls.
    child->m_parent = parent;
}

void ViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadViewIfNeeded();
    // Only for a root screen in a top-level window shown by the program, not a spontaneous show
    // from the window system such as un-minimising; the calls go unanimated to the screen on top
    // of its presentation chain.
    if (isWindow() && !event->spontaneous() && !m_parent && !m_presenting) {
        ViewController *shown = shownScreen(this);
        shown->beginAppearanceTransition(true, false);
        shown->endAppearanceTransition();
    }
}

void ViewController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The same rule as showing, so a minimised window does not make its screen disappear.
    if (isWindow() && !event->spontaneous() && !m_parent && !m_presenting) {
        ViewController *shown = shownScreen(this);
        shown->beginAppearanceTransition(false, false);
        shown->endAppearanceTransition();
    }
}

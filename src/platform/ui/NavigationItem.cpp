/*
 * Holds what a screen puts on the navigation bar: a title, left and right item lists, a back item
 * and two hiding flags. Items are held as QPointers, so items destroyed elsewhere drop out of the
 * getters through live(). adopt parents an orphan item to this object and forwards its changed
 * signal. release disconnects the items dropped and deletes only those that this object parents.
 * The title and flag setters emit changed only on a real change; the item setters always emit it.
 */
#include "platform/ui/NavigationItem.h"

namespace {
QList<BarButtonItem *> live(const QList<QPointer<BarButtonItem>> &items)
{
    QList<BarButtonItem *> result;
    for (const auto &item : items)
        if (item)
            result.append(item);
    return result;
}
}

void NavigationItem::setTitle(const QString &title)
{
    // QString == treats null and empty as equal, so isNull is also compared: setting "" over a
    // null title still emits.
    if (title == m_title && title.isNull() == m_title.isNull())
        return;
    m_title = title;
    emit changed();
}

QList<BarButtonItem *> NavigationItem::leftBarButtonItems() const
{
    return live(m_left);
}

QList<BarButtonItem *> NavigationItem::rightBarButtonItems() const
{
    return live(m_right);
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem *item)
{
    setLeftBarButtonItems(item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{});
}

void NavigationItem::setRightBarButtonItem(BarButtonItem *item)
{
    setRightBarButtonItems(item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{});
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem *> &items)
{
    replaceItems(m_left, items);
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem *> &items)
{
    replaceItems(m_right, items);
}

void NavigationItem::replaceItems(QList<QPointer<BarButtonItem>> &side, const QList<BarButtonItem *> &items)
{
    // The old list is copied before clearing, so release can compare it with the new one.
    const auto old = side;
    side.clear();
    for (BarButtonItem *item : items) {
        // A null entry is stored as a null QPointer, and live() leaves it out.
        adopt(item);
        side.append(item);
    }
    // Items found in both lists are neither disconnected nor deleted.
    release(old, items);
    emit changed();
}

void NavigationItem::setBackBarButtonItem(BarButtonItem *item)
{
    // Wrapped in a list so the back item goes through the same release as the sides.
    const QList<QPointer<BarButtonItem>> old{m_back};
    adopt(item);
    m_back = item;
    release(old, item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{});
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    if (hides == m_hidesBackButton)
        return;
    m_hidesBackButton = hides;
    emit changed();
}

void NavigationItem::setHidesRightItems(bool hides)
{
    if (hides == m_hidesRightItems)
        return;
    m_hidesRightItems = hides;
    emit changed();
}

void NavigationItem::adopt(BarButtonItem *item)
{
    if (!item)
        return;
    // An item that already has a parent keeps it, and release never deletes it.
    if (!item->parent())
        item->setParent(this);
    connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
}

void NavigationItem::release(const QList<QPointer<BarButtonItem>> &old, const QList<BarButtonItem *> &kept)
{
    for (const auto &item : old) {
        if (!item || kept.contains(item.data()))
            continue;
        disconnect(item, nullptr, this, nullptr);
        // Only items this object parents are deleted, and only later, since a drop may come from
        // inside that item's own signal.
        if (item->parent() == this)
            item->deleteLater();
    }
}

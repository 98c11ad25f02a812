/*
 * Setters for a tab's title, picture path and badge; each stores the value and emits changed()
 * only when it differs from the current one.
 */
#include "platform/ui/TabBarItem.h"

void TabBarItem::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void TabBarItem::setImagePath(const QString &path)
{
    if (path == m_imagePath)
        return;
    m_imagePath = path;
    emit changed();
}

void TabBarItem::setBadgeValue(const QString &badge)
{
    if (badge == m_badge)
        return;
    m_badge = badge;
    emit changed();
}

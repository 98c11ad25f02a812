/*
 * Holds the title, picture path, style, enabled state and custom view of a bar button. Each setter
 * emits changed() only when the value really changes, so a bar redraws only then.
 */
#include "platform/ui/BarButtonItem.h"

BarButtonItem::BarButtonItem(const QString &title, QObject *parent) : QObject(parent), m_title(title)
{ }

BarButtonItem *BarButtonItem::withImage(const QString &imagePath, Style style, QObject *parent)
{
    // Picture and custom-view items have a null title.
    auto *item = new BarButtonItem(QString(), parent);
    item->m_imagePath = imagePath;
    item->m_style = style;
    return item;
}

BarButtonItem *BarButtonItem::withCustomView(QWidget *view, QObject *parent)
{
    auto *item = new BarButtonItem(QString(), parent);
    item->m_customView = view;
    return item;
}

BarButtonItem::~BarButtonItem()
{
    // The item owns its custom view. If the view was deleted elsewhere, the QPointer is null and
    // deleting null does nothing.
    delete m_customView.data();
}

void BarButtonItem::setTitle(const QString &title)
{
    // Nullness is compared too. QString() and "" are equal under ==, so switching between them
    // still emits changed().
    if (title == m_title && title.isNull() == m_title.isNull())
        return;
    m_title = title;
    emit changed();
}

void BarButtonItem::setImagePath(const QString &path)
{
    if (path == m_imagePath)
        return;
    m_imagePath = path;
    emit changed();
}

void BarButtonItem::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

/*
 * Paints a tab bar as equal-width cells, each with a tinted icon, a title along the bottom and an
 * optional badge. A left-button release inside a cell becomes itemTapped. Items are held through
 * QPointer, so an item deleted elsewhere is skipped when painting, and each item's changed signal
 * repaints the bar. The selected index is only stored and drawn here; the owner decides when it
 * changes.
 */
#include "platform/ui/TabBar.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QSize kTabIconSize(26, 26);
// Space kept under the titles, so they do not touch the window's edge.
constexpr int kBottomMargin = 4;
}

TabBar::TabBar(QWidget *parent) : QWidget(parent), m_tint(Theme::systemTintColor())
{
    setObjectName(QStringLiteral("tabBar"));
    setFixedHeight(barHeight());
}

void TabBar::setItems(const QList<TabBarItem *> &items)
{
    // Connections from the old items are dropped so a former item no longer repaints this bar.
    for (const auto &old : m_items)
        if (old)
            disconnect(old, nullptr, this, nullptr);
    m_items.clear();
    for (TabBarItem *item : items) {
        m_items.append(item);
        connect(item, &TabBarItem::changed, this, qOverload<>(&TabBar::update));
    }
    // The selection moves to the last tab when it is out of range, and to -1 when there are no
    // items.
    if (m_selected >= count())
        m_selected = count() - 1;
    update();
}

TabBarItem *TabBar::item(int index) const
{
    // data() also yields nullptr for an item that has been deleted.
    return index >= 0 && index < count() ? m_items.at(index).data() : nullptr;
}

void TabBar::setSelectedIndex(int index)
{
    if (index < -1 || index >= count() || index == m_selected)
        return;
    m_selected = index;
    update();
}

void TabBar::setTintColor(const QColor &color)
{
    m_tint = color;
    update();
}

QRect TabBar::itemRect(int index) const
{
    if (index < 0 || index >= count())
        return QRect();
    // Integer division spreads the leftover pixels: width 320 with 3 tabs gives edges 0, 106, 213
    // and 320, so the cells are 106, 107 and 107 wide with no gap.
    const int left = width() * index / count();
    const int right = width() * (index + 1) / count();
    return QRect(left, 0, right - left, height());
}

QString TabBar::badgeValue(int index) const
{
    TabBarItem *entry = item(index);
    return entry ? entry->badgeValue() : QString();
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Theme::tabBarColor());
    painter.setPen(Theme::tabBarBorderColor());
    painter.drawLine(0, 0, width(), 0);

    for (int i = 0; i < count(); ++i) {
        TabBarItem *entry = item(i);
        if (!entry)
            continue;
        const QRect cell = itemRect(i);
        const QColor color = i == m_selected ? m_tint : Theme::unselectedTabColor();
        // The icon is centred in its cell, 4 pixels below the top border line.
        const QRect iconRect(cell.center().x() - kTabIconSize.width() / 2, 4, kTabIconSize.width(),
                             kTabIconSize.height());
        if (!entry->imagePath().isEmpty())
            painter.drawPixmap(iconRect, SvgImage::pixmap(entry->imagePath(), kTabIconSize, color));

        painter.setPen(color);
        const QFont titleFont = Theme::systemFont(10);
        painter.setFont(titleFont);
        const int titleHeight = QFontMetrics(titleFont).height();
        painter.drawText(QRect(cell.left(), height() - kBottomMargin - titleHeight, cell.width(), titleHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, entry->title());

        const QString badge = entry->badgeValue();
        if (!badge.isEmpty()) {
            const QFont font = Theme::systemFont(12);
            const int textWidth = QFontMetrics(font).horizontalAdvance(badge);
            const int badgeHeight = 18;
            // A badge is at least as wide as it is tall, so a short badge is a circle; a longer
            // one gets 5 pixels each side of its text.
            const int badgeWidth = std::max(badgeHeight, textWidth + 10);
            // The badge starts 6 pixels left of the icon's right edge, so it overlaps the icon's
            // top corner.
            const QRect badgeRect(iconRect.right() - 6, 1, badgeWidth, badgeHeight);
            QPainterPath path;
            path.addRoundedRect(badgeRect, badgeHeight / 2.0, badgeHeight / 2.0);
            painter.fillPath(path, Theme::systemRedColor());
            painter.setPen(Qt::white);
            painter.setFont(font);
            painter.drawText(badgeRect, Qt::AlignCenter, badge);
        }
    }
}

void TabBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < count(); ++i) {
        // Only the release point counts; the press may have started in another cell.
        if (itemRect(i).contains(event->position().toPoint())) {
            emit itemTapped(i);
            return;
        }
    }
}

/*
 * Paints one message centre entry in a fixed-height row: an icon at the left, a title with the
 * date right-aligned on the first line, the newest message as one elided line below, and the
 * unread badge over the icon's top-right corner. data exposes an Entry's fields under the roles
 * that paintRow reads back from the index.
 */
#include "messages/MessageTableViewCell.h"

#include "messages/CellBadgeView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kMessageCellMargin = 12;
constexpr int kMessageCellIcon = 44;
} // namespace

MessageTableViewCell::MessageTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(kRowHeight);
}

QVariant MessageTableViewCell::data(const MessageCentreRules::Entry &entry, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return entry.title;
    case ImageRole:
        return entry.image;
    case BodyRole:
        return entry.notificationBody;
    case DateRole:
        return entry.date;
    case BadgeRole:
        return entry.badge;
    default:
        return QVariant();
    }
}

QRect MessageTableViewCell::iconRect(const QRect &row)
{
    // The icon is kMessageCellIcon square, centred vertically, kMessageCellMargin in from the
    // left.
    return QRect(row.left() + kMessageCellMargin, row.top() + (row.height() - kMessageCellIcon) / 2, kMessageCellIcon,
                 kMessageCellIcon);
}

void MessageTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect icon = iconRect(rect);
    const QString image = index.data(ImageRole).toString();
    // Without an image name the icon area stays empty, but the text still leaves room for it.
    if (!image.isEmpty())
        painter->drawPixmap(icon, SvgImage::pixmap(QStringLiteral(":/images/%1.svg").arg(image), icon.size()));

    const int left = icon.right() + 1 + kMessageCellMargin;
    const int right = rect.right() - kMessageCellMargin;
    const QFont dateFont = Theme::font(TextStyle::Footnote);
    const QString date = index.data(DateRole).toString();
    const int dateWidth = QFontMetrics(dateFont).horizontalAdvance(date);
    // Two equal lines share the height left after the top and bottom margins; e.g. a 72-high row
    // gives (72 - 24) / 2 = 24 each.
    const int lineHeight = (rect.height() - 2 * kMessageCellMargin) / 2;
    const QRect titleLine(left, rect.top() + kMessageCellMargin, right - left, lineHeight);
    const QRect bodyLine(left, titleLine.bottom() + 1, right - left, lineHeight);

    painter->setFont(dateFont);
    painter->setPen(Theme::detailTextColor());
    painter->drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter, date);

    const QFont titleFont = Theme::font(TextStyle::Lead);
    painter->setFont(titleFont);
    painter->setPen(Theme::textColor());
    // The title stops short of the date plus a margin, so its elided text never runs under the
    // date.
    const QRect titleRect = titleLine.adjusted(0, 0, -(dateWidth + kMessageCellMargin), 0);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titleFont).elidedText(index.data().toString(), Qt::ElideRight, titleRect.width()));

    const QFont bodyFont = Theme::font(TextStyle::Note);
    painter->setFont(bodyFont);
    painter->setPen(Theme::secondaryTextColor());
    QString body = index.data(BodyRole).toString();
    // Line breaks become spaces so the body stays on its single elided line.
    body.replace(u'\n', u' ');
    painter->drawText(bodyLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bodyFont).elidedText(body, Qt::ElideRight, bodyLine.width()));

    CellBadgeView badge;
    badge.setBadgeStr(index.data(BadgeRole).toString());
    // The badge's anchor sits 9 left of and 9 above the icon's top-right corner.
    badge.paint(painter, QPoint(icon.right() + 1 - 9, icon.top() - 9));
    painter->restore();
}

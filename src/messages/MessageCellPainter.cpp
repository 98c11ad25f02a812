/*
 * Draws and measures the message category rows: a date pill centred in the top kDateBand of the
 * row, a rounded card inset kSide from the sides and ending kBottomGap above the bottom, and text
 * kPadding inside the card. textWidth and bodyHeight use the same margins, so a cell's computed
 * height fits what paintFrame and paintBody draw.
 */
#include "messages/MessageCellPainter.h"

#include "messages/models/MessageDates.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kMessageCellDefaultWidth = 375;
} // namespace

QVariant MessageCellPainter::data(const StoredMessage &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return row.notificationBody;
    case kRowRole:
        return QVariant::fromValue(row);
    default:
        return QVariant();
    }
}

QFont MessageCellPainter::bodyFont()
{
    return Theme::font(TextStyle::Body);
}

int MessageCellPainter::textWidth(const TableView *table)
{
    // Used when there is no table or its viewport has no width yet.
    int width = kMessageCellDefaultWidth;
    if (table && table->listView() && table->listView()->viewport()->width() > 0)
        width = table->listView()->viewport()->width();
    // Example: 375 - 2 * (10 + 12) = 331; never below 40.
    return std::max(40, width - 2 * (kSide + kPadding));
}

int MessageCellPainter::bodyHeight(const QString &text, int textWidth)
{
    const QFontMetrics metrics(bodyFont());
    // The 100000-high box leaves the wrap unlimited; an empty text still counts as one line.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
    return std::max(metrics.height(), bounds.height());
}

QRect MessageCellPainter::paintFrame(QPainter *painter, const QRect &row, const QString &dateText)
{
    painter->fillRect(row, Theme::backgroundColor());
    const QString date = dateText.trimmed();
    const QFont dateFont = Theme::font(TextStyle::Footnote);
    const QFontMetrics metrics(dateFont);
    QRect pill(0, 0, metrics.horizontalAdvance(date) + 16, metrics.height() + 6);
    pill.moveCenter(QPoint(row.center().x(), row.top() + kDateBand / 2));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath pillPath;
    // A radius of half the height gives the pill round ends.
    pillPath.addRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
    painter->fillPath(pillPath, Theme::dimColor(40));
    painter->setFont(dateFont);
    painter->setPen(Theme::barTextColor());
    painter->drawText(pill, Qt::AlignCenter, date);

    // Example: a 375 × 200 row gives a card at x 10, y 40, 355 wide and 150 high.
    const QRect card(row.left() + kSide, row.top() + kDateBand, row.width() - 2 * kSide,
                     row.height() - kDateBand - kBottomGap);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 6, 6);
    painter->fillPath(cardPath, Theme::cellColor());
    // The font, pen and hints set here are undone; paintBody and paintField set their own.
    painter->restore();
    return card;
}

void MessageCellPainter::paintBody(QPainter *painter, const QRect &rect, const QString &text)
{
    painter->setFont(bodyFont());
    painter->setPen(Theme::textColor());
    painter->drawText(rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

void MessageCellPainter::paintField(QPainter *painter, const QRect &rect, const QString &caption, const QString &value)
{
    const QFont font = Theme::font(TextStyle::Caption);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(Theme::mutedTextColor());
    const int captionWidth = metrics.horizontalAdvance(caption);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, caption);
    // The value starts where the caption ends and is elided to the room left.
    const QRect valueRect = rect.adjusted(captionWidth, 0, 0, 0);
    painter->setPen(Theme::textColor());
    painter->drawText(valueRect, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(value, Qt::ElideRight, valueRect.width()));
}

void MessageCellPainter::paintSeparator(QPainter *painter, int left, int right, int y)
{
    painter->setPen(Theme::separatorColor());
    painter->drawLine(left, y, right, y);
}

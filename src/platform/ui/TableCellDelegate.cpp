/*
 * Sizes and paints the flat rows of a SectionedListModel according to their KindRole. Headers and
 * footers get fixed heights, and rows get heightForRow(). paint() dispatches on the kind. For a
 * row it first draws the swipe's utility buttons, using offsets and buttons taken from the owning
 * TableView, then fills and clips the still-visible part and calls the virtual paintRow(). The
 * static geometry helpers are also used by TableView's tap tests, so a tap is judged against the
 * same rects that are drawn.
 */
#include "platform/ui/TableCellDelegate.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QIcon>
#include <QListView>
#include <QPainter>

namespace {
constexpr int kHeaderHeight = 28;
constexpr int kFooterHeight = 28;
constexpr int kAccessoryWidth = 40;
constexpr int kIconSize = 24;
// A switch is 51 by 31 pixels and sits kSwitchMargin from the row's right end; switchTapRect()
// widens it by that margin on both sides.
constexpr int kSwitchWidth = 51;
constexpr int kSwitchHeight = 31;
constexpr int kSwitchMargin = 15;

// The int stored under KindRole is cast straight to the enum.
SectionedListModel::Kind kindOf(const QModelIndex &index)
{
    return SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt());
}
} // namespace

TableCellDelegate::TableCellDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

// Repaints the whole viewport; it does nothing until TableView has set itself on the delegate.
void TableCellDelegate::updateRows() const
{
    if (m_view)
        m_view->listView()->viewport()->update();
}

// The base ignores the index and gives every row m_rowHeight (44 unless set), which matches
// rowsHaveOneHeight() returning true.
int TableCellDelegate::heightForRow(const QModelIndex &) const
{
    return m_rowHeight;
}

// A strip 40 pixels wide, flush with the row's right edge and as tall as the row. Example: a row
// spanning x 0..319 gives x 280..319.
QRect TableCellDelegate::accessoryRect(const QRect &row)
{
    return QRect(row.right() - kAccessoryWidth + 1, row.top(), kAccessoryWidth, row.height());
}

QRect TableCellDelegate::switchRect(const QRect &row)
{
    // Example: a row at x 0..319, y 0..43 has centre y 21, so the switch spans x 254..304 (319 -
    // 15 - 51 + 1 = 254) and y 6..36.
    return QRect(row.right() - kSwitchMargin - kSwitchWidth + 1, row.center().y() - kSwitchHeight / 2, kSwitchWidth,
                 kSwitchHeight);
}

QRect TableCellDelegate::switchTapRect(const QRect &row)
{
    // The switch plus its margin on both sides, 81 pixels, over the row's full height; for the row
    // above that is x 239..319.
    const int width = kSwitchWidth + 2 * kSwitchMargin;
    return QRect(row.right() - width + 1, row.top(), width, row.height());
}

void TableCellDelegate::paintSwitch(QPainter *painter, const QRect &rect, bool on)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The track is inset by half a pixel so the outline stays inside rect, and its ends are fully
    // rounded by using half its height as the radius.
    const QRectF track = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    painter->setPen(on ? QPen(Theme::themeColor()) : QPen(Theme::separatorColor(), 1.5));
    painter->setBrush(on ? Theme::themeColor() : Theme::cellColor());
    painter->drawRoundedRect(track, radius, radius);
    // A 31-pixel rect gives a 30-pixel track and a 26-pixel knob, which sits 2 pixels from the
    // left end when off and from the right end when on.
    const qreal knob = track.height() - 4;
    const QRectF knobRect(on ? track.right() - 2 - knob : track.left() + 2, track.top() + 2, knob, knob);
    painter->setPen(QPen(Theme::dimColor(40), 0.5));
    painter->setBrush(Theme::cellColor());
    painter->drawEllipse(knobRect);
    painter->restore();
}

QSize TableCellDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // Only the height is chosen here, by kind; the width is left at 0.
    switch (kindOf(index)) {
    case SectionedListModel::Kind::Header:
        return QSize(0, kHeaderHeight);
    case SectionedListModel::Kind::Footer:
        return QSize(0, kFooterHeight);
    case SectionedListModel::Kind::Row:
        break;
    }
    return QSize(0, heightForRow(index));
}

void TableCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect rect = option.rect;
    switch (kindOf(index)) {
    case SectionedListModel::Kind::Header:
        paintHeader(painter, rect, index);
        break;
    case SectionedListModel::Kind::Footer:
        paintFooter(painter, rect, index);
        break;
    case SectionedListModel::Kind::Row: {
        // With no view, or with a closed swipe, the offset is 0, so nothing is drawn for buttons
        // and the row is not clipped.
        const int offset = m_view ? m_view->swipeOffset(index.row()) : 0;
        if (offset > 0) {
            // The utility buttons slide in from the right over the row's end;
            // the row stays where it is, so its text keeps its start.
            const QList<TableView::UtilityButton> buttons = m_view->utilityButtons();
            const int width = m_view->utilityButtonWidth();
            // Buttons start offset pixels in from the right end and run left to right. Example:
            // with offset 80 and two 80-wide buttons on a row ending at 319, the first covers x
            // 240..319 and the second starts past the row until the swipe opens further.
            int x = rect.right() + 1 - offset;
            painter->setFont(Theme::systemFont(15));
            for (const TableView::UtilityButton &button : buttons) {
                const QRect area(x, rect.top(), width, rect.height());
                painter->fillRect(area, button.color);
                painter->setPen(Qt::white);
                painter->drawText(area, Qt::AlignCenter, button.title);
                x += width;
            }
        }
        // The row's background and paintRow() are clipped to the part left of the buttons, so
        // content drawn into the full rect cannot cover them.
        const QRect shown = rect.adjusted(0, 0, -offset, 0);
        painter->fillRect(shown, Theme::cellColor());
        painter->setClipRect(shown);
        paintRow(painter, rect, index);
        // The clip is still in force, so the separator stops where the buttons begin.
        if (m_separators) {
            painter->setPen(Theme::separatorColor());
            painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        }
        break;
    }
    }
    painter->restore();
}

void TableCellDelegate::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Content starts m_inset in from the left but only half of that from the right; an accessory
    // then pulls the right edge in further.
    QRect content = rect.adjusted(m_inset, 0, -m_inset / 2, 0);
    const auto accessory = SectionedListModel::Accessory(index.data(SectionedListModel::AccessoryRole).toInt());
    // A switch reserves its own rect plus 8 pixels, and its state is CheckStateRole being
    // Qt::Checked; any other accessory except None reserves its 40-pixel strip plus 2.
    if (accessory == SectionedListModel::Accessory::Switch) {
        const QRect knob = switchRect(rect);
        content.setRight(knob.left() - 8);
        paintSwitch(painter, knob, index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    } else if (accessory != SectionedListModel::Accessory::None) {
        const QRect mark = accessoryRect(rect);
        content.setRight(mark.left() - 2);
        // The disclosure mark is a right-pointing chevron 6 pixels wide and 12 tall, centred in
        // the strip; every other non-None accessory draws a × there.
        if (accessory == SectionedListModel::Accessory::Disclosure) {
            QPen pen(Theme::disclosureColor(), 2);
            pen.setCapStyle(Qt::RoundCap);
            painter->setPen(pen);
            painter->setRenderHint(QPainter::Antialiasing);
            const QPoint c = mark.center();
            painter->drawPolyline(QList<QPoint>{c + QPoint(-3, -6), c + QPoint(3, 0), c + QPoint(-3, 6)});
        } else {
            painter->setPen(Theme::placeholderTextColor());
            painter->setFont(Theme::systemFont(18));
            painter->drawText(mark, Qt::AlignCenter, QStringLiteral("×"));
        }
    }
    // A null icon leaves the content's left edge unchanged; otherwise the text starts 10 pixels
    // after the 24-pixel icon, which is centred vertically.
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) {
        const QRect iconRect(content.left(), content.center().y() - kIconSize / 2, kIconSize, kIconSize);
        icon.paint(painter, iconRect);
        content.setLeft(iconRect.right() + 10);
    }
    // Detail and title share the content rect and the font from FontRole, falling back to the
    // 16-point system font when that role is unset.
    const QString detail = index.data(SectionedListModel::DetailRole).toString();
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? font.value<QFont>() : Theme::systemFont(16));
    if (!detail.isEmpty()) {
        painter->setPen(Theme::detailTextColor());
        painter->drawText(content, Qt::AlignRight | Qt::AlignVCenter, detail);
    }
    const QVariant colour = index.data(Qt::ForegroundRole);
    painter->setPen(colour.isValid() ? colour.value<QColor>() : Theme::textColor());
    // The title is cut with an ellipsis to fit the content width.
    painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, content.width()));
}

void TableCellDelegate::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Unlike footers, headers fill their background; the text keeps m_inset on both sides.
    painter->fillRect(rect, Theme::sectionHeaderColor());
    painter->setPen(Theme::secondaryTextColor());
    painter->setFont(Theme::systemFont(14));
    const QRect text = rect.adjusted(m_inset, 0, -m_inset, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    if (m_view && m_view->isCollapsible()) {
        // A chevron that points down while the section is open.
        const bool collapsed = index.data(SectionedListModel::CollapsedRole).toBool();
        QPen pen(Theme::placeholderTextColor(), 2);
        painter->setPen(pen);
        painter->setRenderHint(QPainter::Antialiasing);
        // The chevron is centred 6 pixels in from the text rect's right end and points right while
        // CollapsedRole is true.
        const QPoint c(text.right() - 6, text.center().y());
        if (collapsed)
            painter->drawPolyline(QList<QPoint>{c + QPoint(-3, -5), c + QPoint(2, 0), c + QPoint(-3, 5)});
        else
            painter->drawPolyline(QList<QPoint>{c + QPoint(-5, -2), c + QPoint(0, 3), c + QPoint(5, -2)});
    }
}

void TableCellDelegate::paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Footers paint no background, only the text, using the same insets as headers.
    painter->setPen(Theme::placeholderTextColor());
    painter->setFont(Theme::systemFont(13));
    painter->drawText(rect.adjusted(m_inset, 0, -m_inset, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
}

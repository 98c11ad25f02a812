/*
 * Paints two-label rows. The title sits in a fixed 80-point column, the detail text follows it,
 * and a disclosure picture appears when AccessoryRole says Disclosure. Footers are painted as a
 * background colour with a picture stretched over them. The row height comes from the theme.
 */
#include "registration/InfoTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {
constexpr int kInfoTitleWidth = 80;
} // namespace

InfoTableViewCell::InfoTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(Theme::rowHeight());
}

void InfoTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    // The accessory arrives as an int and is cast back to the enum written by
    // InfoViewController::rowData.
    const bool disclosure = SectionedListModel::Accessory(index.data(SectionedListModel::AccessoryRole).toInt())
                            == SectionedListModel::Accessory::Disclosure;
    const QRect title(rect.left() + 15, rect.top(), kInfoTitleWidth, rect.height());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    // With a mark the text stops 32 before the right edge, otherwise 15, leaving room for the
    // 9-wide mark at right minus 24.
    const int right = rect.right() - (disclosure ? 32 : 15);
    // The value starts 8 after the title. On a row from 0 to 374 with a mark, the title ends at
    // 94, so the value starts at 103 and is 240 wide.
    const QRect content(title.right() + 8, rect.top(), right - title.right() - 8, rect.height());
    painter->setPen(Theme::textColor());
    painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data(SectionedListModel::DetailRole).toString(),
                                                        Qt::ElideRight, content.width()));
    if (disclosure) {
        // Centred vertically: on a 48-high row the mark's top is 17 below the row's top.
        const QRect mark(rect.right() - 24, rect.top() + (rect.height() - 14) / 2, 9, 14);
        painter->drawPixmap(mark, SvgImage::pixmap(QStringLiteral(":/images/icon-disclosure.svg"), mark.size()));
    }
}

void InfoTableViewCell::paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    // The colour is filled first, so any transparent parts of the picture show the background.
    painter->fillRect(rect, Theme::backgroundColor());
    painter->drawPixmap(rect, SvgImage::pixmap(QStringLiteral(":/images/exam_report_footer_bg.svg"), rect.size()));
}

/*
 * Paints the prescription table's rows and gives their heights: row 0, read from RowRole, is the
 * "Rp" heading and every other row is a drug.
 */
#include "health/PrescribeTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>

PrescribeTableViewCell::PrescribeTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // The reuse identifier doubles as the object name.
    setObjectName(reuseIdentifier());
    setSeparatorsShown(false);
}

int PrescribeTableViewCell::heightForRow(const QModelIndex &index) const
{
    // Row 0 is 45 pixels and every drug row 75, so a two-drug prescription has 45 + 150 = 195
    // pixels of rows.
    return index.data(SectionedListModel::RowRole).toInt() == 0 ? kRpHeight : kDrugHeight;
}

void PrescribeTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // "Rp" is drawn in the prominent font, inset 15 pixels on both sides and vertically centred.
    if (index.data(SectionedListModel::RowRole).toInt() == 0) {
        painter->setPen(Theme::textColor());
        painter->setFont(Theme::font(TextStyle::Prominent));
        painter->drawText(rect.adjusted(15, 0, -15, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        return;
    }
    const int w = rect.width();
    painter->setPen(Theme::textColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    const QRect name(rect.left() + 15, rect.top() + 3, w - 50, 21);
    painter->drawText(
        name, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(LabelNameRole).toString(), Qt::ElideRight, name.width()));
    painter->setPen(Theme::prescriptionCaptionColor());
    painter->setFont(Theme::font(TextStyle::Footnote));
    const QRect amount(rect.left() + 55, rect.top() + 23, w - 70, 21);
    painter->drawText(
        amount, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(LabelAmountRole).toString(), Qt::ElideRight, amount.width()));
    const QRect times(rect.left() + 55, rect.top() + 43, w - 70, 21);
    painter->drawText(
        times, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(LabelTimesRole).toString(), Qt::ElideRight, times.width()));
}

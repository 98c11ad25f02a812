/*
 * Paints department group rows. The chosen row gets the cell colour, a theme-coloured bar on the
 * left and the chosen text colour; the others get the group colours.
 */
#include "registration/HospitalOffice1TableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

namespace {
constexpr int kOffice1MarkWidth = 4;
constexpr int kOffice1Inset = 12;
} // namespace

HospitalOffice1TableViewCell::HospitalOffice1TableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // Rows have a fixed height of 48.
    setRowHeight(48);
}

// SelectedRole carries the flag that paintRow reads back through the index.
QVariant HospitalOffice1TableViewCell::rowData(const QString &name, bool selected, int role)
{
    if (role == Qt::DisplayRole)
        return name;
    if (role == SelectedRole)
        return selected;
    return QVariant();
}

void HospitalOffice1TableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const bool selected = index.data(SelectedRole).toBool();
    painter->fillRect(rect, selected ? Theme::cellColor() : Theme::departmentGroupColor());
    if (selected)
        painter->fillRect(QRect(rect.left(), rect.top() + 10, kOffice1MarkWidth, rect.height() - 20),
                          Theme::themeColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(selected ? Theme::chosenGroupTextColor() : Theme::departmentGroupTextColor());
    // The text starts 12 in, ends 6 before the right edge, and is elided on the right.
    const QRect text = rect.adjusted(kOffice1Inset, 0, -6, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
}

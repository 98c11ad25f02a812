/*
 * Paints one row of the time-slot list. rowData turns a ScheduleSlot into model roles, and
 * paintRow reads those same roles back from the index, so the two must stay in step.
 */
#include "registration/RegistrationTimeTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

RegistrationTimeTableViewCell::RegistrationTimeTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // Every time-slot row has a fixed height of 50.
    setRowHeight(50);
}

QVariant RegistrationTimeTableViewCell::rowData(const ScheduleSlot &slot, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return slot.listTimeText();
    case NumRemainRole:
        return slot.disNo;
    default:
        // Any role other than DisplayRole and NumRemainRole gets an empty QVariant.
        return QVariant();
    }
}

void RegistrationTimeTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    // Both texts share one rectangle that is inset 15 on each side. They are kept apart only by
    // their opposite alignments, so a long time text can run into the count.
    const QRect inner = rect.adjusted(15, 0, -15, 0);
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::emphasisTextColor());
    painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(inner, Qt::AlignRight | Qt::AlignVCenter, index.data(NumRemainRole).toString());
}

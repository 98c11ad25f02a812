/*
 * Turns a schedule into two roles, the formatted day and the half-day name, and paints them at the
 * two ends of one row.
 */
#include "reports/PhysicalExaminationChooseDateTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

PhysicalExaminationChooseDateTableViewCell::PhysicalExaminationChooseDateTableViewCell(QObject *parent)
    : TableCellDelegate(parent)
{
    setRowHeight(Theme::rowHeight());
}

QString PhysicalExaminationChooseDateTableViewCell::dateText(const QString &schDate)
{
    // Takes the first four, next two and next two characters with slashes between them; a shorter
    // schDate leaves some parts empty, and anything past the eighth character is dropped.
    return QStringLiteral("%1/%2/%3").arg(schDate.left(4), schDate.mid(4, 2), schDate.mid(6, 2));
}

QVariant PhysicalExaminationChooseDateTableViewCell::rowData(const CheckupSchedule &schedule, int role)
{
    if (role == Qt::DisplayRole)
        return dateText(schedule.schDate);
    if (role == AmpmRole)
        return schedule.ampmName;
    return QVariant();
}

void PhysicalExaminationChooseDateTableViewCell::paintRow(QPainter *painter, const QRect &rect,
                                                          const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    // Both texts share one rect inset 15 on each side, aligned to opposite edges, and neither is
    // elided.
    const QRect text = rect.adjusted(15, 0, -15, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, index.data(AmpmRole).toString());
}

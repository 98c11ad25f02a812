/*
 * Paints schedule rows and their section headers. Each row shows a date line and a state button,
 * and the model supplies both through roles. btnRect is static so that tap handling elsewhere can
 * find the same button rectangle that paintRow draws.
 */
#include "registration/SchTableViewCell.h"

#include "platform/ui/Theme.h"
#include "registration/models/ScheduleRules.h"

#include <QPainter>

namespace {
constexpr int kSchCellMargin = 15;
const QSize kSchButtonSize(72, 30);
} // namespace

SchTableViewCell::SchTableViewCell(QObject *parent) : BookingCellDelegate(parent)
{
    setRowHeight(50);
}

QRect SchTableViewCell::btnRect(const QRect &row)
{
    // For example, with a row of QRect(0, 0, 375, 50): x = 374 - 15 - 72 + 1 = 288 and y = (50 -
    // 30) / 2 = 10. The button then spans x 288 to 359, which leaves the 15 margin on the right.
    return QRect(row.right() - kSchCellMargin - kSchButtonSize.width() + 1,
                 row.top() + (row.height() - kSchButtonSize.height()) / 2, kSchButtonSize.width(),
                 kSchButtonSize.height());
}

void SchTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::cellColor());
    const QRect button = btnRect(rect);
    // The date takes what is left of the button, with a margin on each side. In the 375-wide
    // example the width is 288 - 0 - 30 = 258, so the date runs from x 15 to 272.
    const QRect date(rect.left() + kSchCellMargin, rect.top(), button.left() - rect.left() - 2 * kSchCellMargin,
                     rect.height());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::emphasisTextColor());
    painter->drawText(date, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, date.width()));

    const auto look = ScheduleRules::ButtonLook(index.data(ButtonLookRole).toInt());
    // A Hidden look ends the row after the date, and no button is drawn.
    if (look == ScheduleRules::ButtonLook::Hidden)
        return;
    QColor fill = Theme::disabledButtonColor(); // the look a state outside the table keeps
    if (look == ScheduleRules::ButtonLook::Open)
        fill = Theme::scheduleOpenColor();
    else if (look == ScheduleRules::ButtonLook::Full)
        fill = Theme::scheduleFullColor();
    else if (look == ScheduleRules::ButtonLook::Waiting)
        fill = Theme::bookButtonWaitingColor();
    paintButton(painter, button, fill, index.data(ButtonTitleRole).toString());
}

void SchTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // The header takes its text from DisplayRole and uses the same 15 margin as the rows.
    paintSectionHeader(painter, rect, index.data().toString(), kSchCellMargin);
}

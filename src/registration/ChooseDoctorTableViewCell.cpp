/*
 * A row delegate for doctor lists: rowData turns a DoctorListRow into role values, and paintRow
 * reads those roles back to paint. A row is an 84-pixel doctor block, plus a 40-pixel dates block
 * under it when showsDates, which is fixed at construction along with the row height.
 * appointmentBtnRect gives the button's place, and paintRow also uses it to decide where the text
 * must stop.
 */
#include "registration/ChooseDoctorTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

namespace {
constexpr int kDoctorCellMargin = 12;
constexpr int kDoctorBlockHeight = 84;
constexpr int kDatesBlockHeight = 40;
const QSize kDoctorPhotoSize(60, 60);
const QSize kDoctorButtonSize(64, 28);
} // namespace

ChooseDoctorTableViewCell::ChooseDoctorTableViewCell(bool showsDates, QObject *parent)
    : BookingCellDelegate(parent), m_showsDates(showsDates)
{
    // 124 pixels with dates, 84 without.
    setRowHeight(showsDates ? kDoctorBlockHeight + kDatesBlockHeight : kDoctorBlockHeight);
}

QVariant ChooseDoctorTableViewCell::rowData(const DoctorListRow &row, int role)
{
    // The button look is stored as an int so paintRow can cast it back, and unknown roles give an
    // empty QVariant.
    switch (role) {
    case Qt::DisplayRole:
        return row.docName;
    case TitleRole:
        return row.docTitleName;
    case GoodAtRole:
        return row.goodAtText();
    case PhotoRole:
        return row.docPhoto;
    case DatesRole:
        return row.datesText();
    case ButtonTitleRole:
        return row.schStateName;
    case ButtonLookRole:
        return int(row.buttonLook());
    default:
        return QVariant();
    }
}

QRect ChooseDoctorTableViewCell::appointmentBtnRect(const QRect &row) const
{
    // Beside the dates, or beside the doctor when no dates are shown.
    const int blockTop = m_showsDates ? row.top() + kDoctorBlockHeight : row.top();
    const int blockHeight = m_showsDates ? kDatesBlockHeight : kDoctorBlockHeight;
    // QRect::right() is left + width - 1, so the +1 puts the button's right edge 12 inside the
    // row. For a 360-wide row at 0,0 with dates, the button is at x 284, y 84 + (40 - 28) / 2 =
    // 90, size 64 by 28. Without dates, y is (84 - 28) / 2 = 28.
    return QRect(row.right() - kDoctorCellMargin - kDoctorButtonSize.width() + 1,
                 blockTop + (blockHeight - kDoctorButtonSize.height()) / 2, kDoctorButtonSize.width(),
                 kDoctorButtonSize.height());
}

void ChooseDoctorTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(rect, Theme::cellColor());

    // The photo is centred in the doctor block: (84 - 60) / 2 = 12 from the top, whether or not
    // dates follow.
    const QRect photo(rect.left() + kDoctorCellMargin,
                      rect.top() + (kDoctorBlockHeight - kDoctorPhotoSize.height()) / 2, kDoctorPhotoSize.width(),
                      kDoctorPhotoSize.height());
    paintDoctorPhoto(painter, photo, index.data(PhotoRole).toString());

    const bool buttonBesideDoctor = !m_showsDates;
    const QRect button = appointmentBtnRect(rect);
    const int textLeft = photo.right() + 1 + kDoctorCellMargin;
    // The text stops 12 before the button only when the button sits beside the doctor. Otherwise
    // it runs to 12 inside the row's right edge.
    const int textRight = (buttonBesideDoctor ? button.left() : rect.right()) - kDoctorCellMargin;
    const QRect nameLine(textLeft, rect.top() + 14, textRight - textLeft, 24);
    paintNameAndTitle(painter, nameLine, index.data().toString(), index.data(TitleRole).toString());
    paintGoodAt(painter, QRect(textLeft, nameLine.bottom() + 6, textRight - textLeft, 36),
                index.data(GoodAtRole).toString());

    if (m_showsDates) {
        const int top = rect.top() + kDoctorBlockHeight;
        painter->fillRect(QRect(rect.left() + kDoctorCellMargin, top, rect.width() - 2 * kDoctorCellMargin, 1),
                          Theme::separatorColor());
        // The dates text stops 12 before the button, and the separator above it spans the row
        // within both margins.
        const QRect dates(rect.left() + kDoctorCellMargin, top, button.left() - rect.left() - 2 * kDoctorCellMargin,
                          kDatesBlockHeight);
        painter->setFont(Theme::font(TextStyle::Note));
        painter->setPen(Theme::secondaryTextColor());
        painter->drawText(
            dates, Qt::AlignLeft | Qt::AlignVCenter,
            painter->fontMetrics().elidedText(index.data(DatesRole).toString(), Qt::ElideRight, dates.width()));
    }

    const auto look = DoctorListRow::ButtonLook(index.data(ButtonLookRole).toInt());
    // A hidden look paints no button, so this is the row's last step in that case.
    if (look == DoctorListRow::ButtonLook::Hidden)
        return;
    // Any look other than Full or Waiting keeps the default booking colour.
    QColor fill = Theme::bookButtonColor();
    if (look == DoctorListRow::ButtonLook::Full)
        fill = Theme::bookButtonFullColor();
    else if (look == DoctorListRow::ButtonLook::Waiting)
        fill = Theme::bookButtonWaitingColor();
    paintButton(painter, button, fill, index.data(ButtonTitleRole).toString());
}

void ChooseDoctorTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    paintSectionHeader(painter, rect, index.data().toString(), kDoctorCellMargin);
}

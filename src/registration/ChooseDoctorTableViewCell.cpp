#include "registration/ChooseDoctorTableViewCell.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "registration/DoctorList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
constexpr int kDoctorCellMargin = 12;
constexpr int kDoctorBlockHeight = 84;
constexpr int kDatesBlockHeight = 40;
const QSize kDoctorPhotoSize(60, 60);
const QSize kDoctorButtonSize(64, 28);
} // namespace

ChooseDoctorTableViewCell::ChooseDoctorTableViewCell(bool showsDates, QObject *parent)
    : TableCellDelegate(parent), m_showsDates(showsDates)
{
    setRowHeight(showsDates ? kDoctorBlockHeight + kDatesBlockHeight : kDoctorBlockHeight);
}

QRect ChooseDoctorTableViewCell::appointmentBtnRect(const QRect &row) const
{
    // Beside the dates, or beside the doctor when no dates are shown.
    const int blockTop = m_showsDates ? row.top() + kDoctorBlockHeight : row.top();
    const int blockHeight = m_showsDates ? kDatesBlockHeight : kDoctorBlockHeight;
    return QRect(row.right() - kDoctorCellMargin - kDoctorButtonSize.width() + 1,
                 blockTop + (blockHeight - kDoctorButtonSize.height()) / 2, kDoctorButtonSize.width(),
                 kDoctorButtonSize.height());
}

void ChooseDoctorTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(rect, Theme::cellColor());

    const QRect photo(rect.left() + kDoctorCellMargin, rect.top() + (kDoctorBlockHeight - kDoctorPhotoSize.height()) / 2,
                      kDoctorPhotoSize.width(), kDoctorPhotoSize.height());
    QPointer<const ChooseDoctorTableViewCell> self(this);
    QPixmap picture = RemoteImageView::cachedPixmap(index.data(PhotoRole).toString(),
                                                    const_cast<ChooseDoctorTableViewCell *>(this), [self] {
                                                        if (self)
                                                            self->updateRows();
                                                    });
    if (picture.isNull())
        picture = SvgImage::pixmap(QStringLiteral(":/images/NoPhoto.svg"), kDoctorPhotoSize);
    painter->save();
    QPainterPath round;
    round.addEllipse(photo);
    painter->setClipPath(round);
    painter->drawPixmap(photo, picture.scaled(kDoctorPhotoSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    painter->restore();

    const bool buttonBesideDoctor = !m_showsDates;
    const QRect button = appointmentBtnRect(rect);
    const int textLeft = photo.right() + 1 + kDoctorCellMargin;
    const int textRight = (buttonBesideDoctor ? button.left() : rect.right()) - kDoctorCellMargin;
    const QRect nameLine(textLeft, rect.top() + 14, textRight - textLeft, 24);
    const QFont nameFont = Theme::systemFont(16, true);
    painter->setFont(nameFont);
    painter->setPen(Theme::textColor());
    const QString name = index.data().toString();
    const int nameWidth = std::min(QFontMetrics(nameFont).horizontalAdvance(name), nameLine.width());
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameLine.width()));
    const QRect titleLine = nameLine.adjusted(nameWidth + 10, 0, 0, 0);
    painter->setFont(Theme::systemFont(13));
    painter->setPen(Theme::secondaryTextColor());
    if (titleLine.width() > 0)
        painter->drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(index.data(TitleRole).toString(), Qt::ElideRight,
                                                            titleLine.width()));
    const QRect goodAt(textLeft, nameLine.bottom() + 6, textRight - textLeft, 36);
    painter->setPen(Theme::mutedTextColor());
    painter->drawText(goodAt, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      painter->fontMetrics().elidedText(index.data(GoodAtRole).toString(), Qt::ElideRight,
                                                        goodAt.width() * 2 - 20));

    if (m_showsDates) {
        const int top = rect.top() + kDoctorBlockHeight;
        painter->fillRect(QRect(rect.left() + kDoctorCellMargin, top, rect.width() - 2 * kDoctorCellMargin, 1),
                          Theme::separatorColor());
        const QRect dates(rect.left() + kDoctorCellMargin, top, button.left() - rect.left() - 2 * kDoctorCellMargin,
                          kDatesBlockHeight);
        painter->setFont(Theme::systemFont(13));
        painter->setPen(Theme::secondaryTextColor());
        painter->drawText(dates, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(index.data(DatesRole).toString(), Qt::ElideRight,
                                                            dates.width()));
    }

    const auto look = DoctorList::ButtonLook(index.data(ButtonLookRole).toInt());
    if (look == DoctorList::ButtonLook::Hidden)
        return;
    QColor fill = Theme::bookButtonColor();
    if (look == DoctorList::ButtonLook::Full)
        fill = Theme::bookButtonFullColor();
    else if (look == DoctorList::ButtonLook::Waiting)
        fill = Theme::bookButtonWaitingColor();
    QPainterPath path;
    path.addRoundedRect(button, 4, 4);
    painter->fillPath(path, fill);
    painter->setFont(Theme::systemFont(14));
    painter->setPen(Qt::white);
    painter->drawText(button, Qt::AlignCenter, index.data(ButtonTitleRole).toString());
}

void ChooseDoctorTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), Theme::separatorColor());
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Theme::separatorColor());
    const QFont font = Theme::systemFont(15);
    painter->setFont(font);
    painter->setPen(Theme::doctorSectionTextColor());
    const QString name = index.data().toString();
    const int width = QFontMetrics(font).horizontalAdvance(name);
    const QRect text(rect.left() + kDoctorCellMargin, rect.top(), width, rect.height() - 4);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
    // A bar in the theme colour under the name, as wide as the name.
    painter->fillRect(QRect(text.left(), rect.bottom() - 4, width, 4), Theme::themeColor());
}

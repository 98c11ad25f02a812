/*
 * Paints one expert tile of the weekly schedule inside a given frame. It draws the cached photo,
 * or a placeholder, with a thin border, then the doctor's name centred and elided beneath it, then
 * the half-day in brackets below that. It keeps no state: the caller passes the owner and the
 * repaint callback the photo cache uses when the photo arrives.
 */
#include "registration/ProfessionalDoctorView.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "registration/ExpertSchedule.h"

#include <QPainter>

QString ProfessionalDoctorView::halfDayText(const ExpertWeek::Entry &entry)
{
    // The entry's ampm value is turned into text by ExpertSchedule and then wrapped in
    // parentheses.
    return QStringLiteral("(%1)").arg(ExpertSchedule::halfDay(entry.ampm));
}

void ProfessionalDoctorView::paint(QPainter *painter, const QRect &frame, const ExpertWeek::Entry &entry,
                                   QObject *owner, const std::function<void()> &updated)
{
    const QRect photo(frame.left() + 12, frame.top() + 10, 56, 64);
    QPixmap picture = RemoteImageView::cachedPixmap(entry.doctor.docPhoto, owner, updated);
    if (picture.isNull())
        picture = SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"), photo.size());
    painter->drawPixmap(photo, picture.scaled(photo.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    painter->setPen(Theme::panelLineColor());
    painter->setBrush(Qt::NoBrush);
    // Shrinking the rect by one pixel keeps the 1 px outline on the 56 by 64 photo, instead of one
    // pixel past its right and bottom edges.
    painter->drawRect(photo.adjusted(0, 0, -1, -1));

    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Theme::textColor());
    // The photo's bottom is at top+73, so the name row spans top+78 to top+97, inset 2 px on each
    // side, and the half-day line starts at top+98.
    const QRect name(frame.left() + 2, photo.bottom() + 5, frame.width() - 4, 20);
    painter->drawText(name, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(entry.doctor.docName, Qt::ElideRight, name.width()));
    painter->setFont(Theme::font(TextStyle::Footnote));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(QRect(frame.left(), name.bottom() + 1, frame.width(), 18), Qt::AlignCenter, halfDayText(entry));
}

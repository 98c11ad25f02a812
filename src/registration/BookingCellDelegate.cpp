/*
 * Paints the parts that doctor-style rows share, each helper drawing into a rect its caller has
 * laid out, with Theme fonts and colours. paintDoctorPhoto is the one non-static helper, because
 * it needs the delegate to repaint the rows once a remote picture arrives. Only that helper saves
 * and restores the painter. The others leave their font and pen set on it.
 */
#include "registration/BookingCellDelegate.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

void BookingCellDelegate::paintDoctorPhoto(QPainter *painter, const QRect &photo, const QString &url) const
{
    // The QPointer lets the callback see whether the delegate is gone by the time the image
    // arrives. In that case it does nothing instead of calling into a destroyed object.
    QPointer<const BookingCellDelegate> self(this);
    QPixmap picture = RemoteImageView::cachedPixmap(url, const_cast<BookingCellDelegate *>(this), [self] {
        if (self)
            self->updateRows();
    });
    // Until the picture is cached, the bundled no-photo image is drawn at the rect's size.
    if (picture.isNull())
        picture = SvgImage::pixmap(QStringLiteral(":/images/NoPhoto.svg"), photo.size());
    // save/restore confines the circular clip to this photo, so later painting in the row is not
    // clipped.
    painter->save();
    QPainterPath round;
    round.addEllipse(photo);
    painter->setClipPath(round);
    // KeepAspectRatioByExpanding covers the whole circle and crops the longer side instead of
    // leaving empty edges.
    painter->drawPixmap(photo, picture.scaled(photo.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    painter->restore();
}

void BookingCellDelegate::paintNameAndTitle(QPainter *painter, const QRect &nameLine, const QString &name,
                                            const QString &title)
{
    const QFont nameFont = Theme::font(TextStyle::RowTitle);
    painter->setFont(nameFont);
    painter->setPen(Theme::textColor());
    // The width is capped at the line width. With a 200-wide line and a 250-wide name it is 200,
    // so titleLine gets a width of -10 and the title is skipped.
    const int nameWidth = std::min(QFontMetrics(nameFont).horizontalAdvance(name), nameLine.width());
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameLine.width()));
    const QRect titleLine = nameLine.adjusted(nameWidth + 10, 0, 0, 0);
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    if (titleLine.width() > 0)
        painter->drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(title, Qt::ElideRight, titleLine.width()));
}

void BookingCellDelegate::paintGoodAt(QPainter *painter, const QRect &rect, const QString &text)
{
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::mutedTextColor());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width() * 2 - 20));
}

void BookingCellDelegate::paintButton(QPainter *painter, const QRect &button, const QColor &fill, const QString &title)
{
    QPainterPath path;
    path.addRoundedRect(button, 4, 4);
    painter->fillPath(path, fill);
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Qt::white);
    painter->drawText(button, Qt::AlignCenter, title);
}

void BookingCellDelegate::paintSectionHeader(QPainter *painter, const QRect &rect, const QString &name, int margin)
{
    painter->fillRect(rect, Theme::cellColor());
    // One-pixel separators along the top and bottom edges of the header.
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), Theme::separatorColor());
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Theme::separatorColor());
    const QFont font = Theme::font(TextStyle::Body);
    painter->setFont(font);
    painter->setPen(Theme::doctorSectionTextColor());
    const int width = QFontMetrics(font).horizontalAdvance(name);
    // The text box is 4 pixels shorter than the header, so the name sits above the 4-pixel bar
    // drawn at the bottom.
    const QRect text(rect.left() + margin, rect.top(), width, rect.height() - 4);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
    // A bar in the theme colour under the name, as wide as the name.
    painter->fillRect(QRect(text.left(), rect.bottom() - 4, width, 4), Theme::themeColor());
}

/*
 * A list delegate for doctors. The static rowData maps a DoctorModel onto item roles for the
 * models, and paintRow draws a fixed-height row from those roles alone. paintRow takes the photo
 * from the remote image cache. When the picture arrives later, the cache's callback repaints the
 * rows.
 */
#include "registration/AreaChooseDoctorTableViewCell.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
constexpr int kAreaDoctorMargin = 12;
const QSize kAreaDoctorPhotoSize(64, 64);
} // namespace

AreaChooseDoctorTableViewCell::AreaChooseDoctorTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // 127 fits the layout below: the photo starts at top + 14 and is 64 high, and the last text
    // box, the introduction, ends at top + 80 + 38 = 118.
    setRowHeight(127);
}

// docs: begin area-doctor-cell
QVariant AreaChooseDoctorTableViewCell::rowData(const DoctorModel &doctor, int role)
{
    // The display role holds the name. Any role not listed gives an empty QVariant, which paints
    // as empty text.
    switch (role) {
    case Qt::DisplayRole:
        return doctor.docName;
    case TitleRole:
        return doctor.docTitle;
    case HosNameRole:
        return doctor.hosName;
    case DeptNameRole:
        return doctor.deptName;
    case IntroRole:
        return doctor.intro;
    case PhotoRole:
        return doctor.docPhoto;
    default:
        return QVariant();
    }
}
// docs: end area-doctor-cell

void AreaChooseDoctorTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(rect, Theme::cellColor());

    const QRect photo(rect.left() + kAreaDoctorMargin, rect.top() + 14, kAreaDoctorPhotoSize.width(),
                      kAreaDoctorPhotoSize.height());
    // The callback can run after this delegate is gone; the guarded pointer makes it repaint only
    // while the delegate still exists.
    QPointer<const AreaChooseDoctorTableViewCell> self(this);
    QPixmap picture = RemoteImageView::cachedPixmap(index.data(PhotoRole).toString(),
                                                    const_cast<AreaChooseDoctorTableViewCell *>(this), [self] {
                                                        if (self)
                                                            self->updateRows();
                                                    });
    // A null picture, with no cached image yet or no photo address, falls back to the placeholder
    // drawn at the photo's 64 by 64 size.
    if (picture.isNull())
        picture = SvgImage::pixmap(QStringLiteral(":/images/NoPhoto.svg"), kAreaDoctorPhotoSize);
    // The save and restore keep the round clip on the photo alone, so the text drawn after it is
    // not cut.
    painter->save();
    QPainterPath round;
    round.addEllipse(photo);
    painter->setClipPath(round);
    painter->drawPixmap(photo,
                        picture.scaled(kAreaDoctorPhotoSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    painter->restore();

    // The photo's right edge is rect.left + 12 + 63, so the text starts at rect.left + 88. For a
    // row 360 wide (right = 359), width = 359 - 12 - 88 = 259.
    const int left = photo.right() + 1 + kAreaDoctorMargin;
    const int width = rect.right() - kAreaDoctorMargin - left;
    // A single line is elided to the box width and centred vertically. A multi-line text is elided
    // to lines × width − 24 and then word-wrapped from the top of the box. With width 259 and two
    // lines, it is cut at 494 pixels.
    auto line = [&](int top, int height, const QFont &font, const QColor &color, const QString &text, int lines = 1) {
        painter->setFont(font);
        painter->setPen(color);
        const QRect box(left, top, width, height);
        if (lines == 1) {
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
            return;
        }
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, box.width() * lines - 24));
    };

    const QFont nameFont = Theme::font(TextStyle::RowTitle);
    const QString name = index.data().toString();
    // The name's width is capped at the text width, so the title box never starts past the row's
    // text area.
    const int nameWidth = std::min(QFontMetrics(nameFont).horizontalAdvance(name), width);
    line(rect.top() + 10, 24, nameFont, Theme::textColor(), name);
    const QString title = index.data(TitleRole).toString();
    // The title is drawn only when room remains after the name and a 10-pixel gap. With width 259
    // and a 100-wide name, its box starts at left + 110 and is 149 wide; a name as wide as the
    // area leaves no title.
    if (width - nameWidth - 10 > 0) {
        painter->setFont(Theme::font(TextStyle::Note));
        painter->setPen(Theme::secondaryTextColor());
        const QRect titleBox(left + nameWidth + 10, rect.top() + 10, width - nameWidth - 10, 24);
        painter->drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(title, Qt::ElideRight, titleBox.width()));
    }
    // The rows stack as name at 10 (24 high), hospital at 36 (20), department at 56 (20) and a
    // two-line introduction at 80 (38).
    line(rect.top() + 36, 20, Theme::font(TextStyle::Note), Theme::secondaryTextColor(),
         index.data(HosNameRole).toString());
    line(rect.top() + 56, 20, Theme::font(TextStyle::Note), Theme::secondaryTextColor(),
         index.data(DeptNameRole).toString());
    line(rect.top() + 80, 38, Theme::font(TextStyle::Note), Theme::mutedTextColor(), index.data(IntroRole).toString(),
         2);
}

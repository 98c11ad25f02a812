/*
 * Paints a hospital row for the hospital choice. data() maps a hospital and its dimmed flag onto
 * the custom roles, and paintRow reads those roles back to draw the photo, the wrapped name, the
 * grade badge and the dimming cover. Photos come from RemoteImageView's cache. When an uncached
 * photo arrives, a callback repaints the rows, guarded by a QPointer in case the delegate is gone
 * by then.
 */
#include "hospitals/HospitalSearchTableViewCell.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kMargin = 10;
const QSize kPhotoSize(96, 70);
} // namespace

HospitalSearchTableViewCell::HospitalSearchTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // 90 pixels fits the 70-pixel photo plus a 10-pixel margin above and below it.
    setRowHeight(kRowHeight);
}

QVariant HospitalSearchTableViewCell::data(const SingleHospital &hospital, bool dimmed, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return hospital.hosName;
    case LevelRole:
        return hospital.hosLevel;
    case PhotoRole:
        return hospital.hosPhoto;
    case DimmedRole:
        return dimmed;
    default:
        return QVariant();
    }
}

void HospitalSearchTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect photo(rect.left() + kMargin, rect.top() + kMargin, kPhotoSize.width(), kPhotoSize.height());
    // The image callback can run after this delegate is deleted; the QPointer is null then, so no
    // update is made.
    QPointer<const HospitalSearchTableViewCell> self(this);
    QPixmap picture = RemoteImageView::cachedPixmap(index.data(PhotoRole).toString(),
                                                    const_cast<HospitalSearchTableViewCell *>(this), [self] {
                                                        if (self)
                                                            self->updateRows();
                                                    });
    // Until the photo is cached, the placeholder fills the frame.
    if (picture.isNull())
        picture = SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"), kPhotoSize);
    // Filled like an aspect-fill picture: scaled to cover, centred, cut to the frame.
    const QSize covered = picture.size().scaled(kPhotoSize, Qt::KeepAspectRatioByExpanding);
    QRect target(QPoint(0, 0), covered);
    target.moveCenter(photo.center());
    painter->save();
    painter->setClipRect(photo);
    painter->drawPixmap(target, picture);
    painter->restore();

    // right() is inclusive, so +1 is the first column past the photo. The text starts at
    // left+10+96+10 = left+116.
    const int textLeft = photo.right() + 1 + kMargin;
    const QRect textArea(textLeft, rect.top() + kMargin, rect.right() - kMargin - textLeft,
                         rect.height() - 2 * kMargin);
    painter->setFont(Theme::font(TextStyle::Lead));
    painter->setPen(Theme::textColor());
    // Measured with the same flags as the drawing, so the badge can follow the last line of a
    // wrapped name.
    const QRect nameBounds =
        painter->boundingRect(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    painter->drawText(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, index.data().toString());

    const QString level = index.data(LevelRole).toString();
    if (!level.isEmpty()) {
        const QFont badgeFont = Theme::font(TextStyle::Footnote);
        painter->setFont(badgeFont);
        const QFontMetrics metrics(badgeFont);
        // The badge sits 6 pixels under the name, but no lower than 14 pixels above the text
        // area's bottom, so a long name cannot push it out of the row.
        const QRect badge(textLeft, std::min(nameBounds.bottom(), textArea.bottom() - 20) + 6,
                          metrics.horizontalAdvance(level) + 8, metrics.height() + 2);
        QPainterPath path;
        path.addRoundedRect(badge, 4, 4);
        painter->fillPath(path, Theme::themeColor());
        painter->setPen(Qt::white);
        painter->drawText(badge, Qt::AlignCenter, level);
    }
    // Painted last, so the cover dims the photo, the text and the badge alike.
    if (index.data(DimmedRole).toBool())
        painter->fillRect(rect, Theme::dimmedCoverColor());
}

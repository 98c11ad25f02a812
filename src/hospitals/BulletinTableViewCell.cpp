/*
 * Draws one bulletin row of the news list and supplies its row data. The static data maps a
 * Bulletin onto the display role and three custom roles, and paintRow reads those same roles back
 * from the index, so the two must agree on what each role holds. The row shows a cover-cropped
 * picture on the left, with title, summary and a right-aligned day stacked to its right. A picture
 * not yet in the cache is drawn as a placeholder, and the rows are repainted once the cache calls
 * back.
 */
#include "hospitals/BulletinTableViewCell.h"

#include "hospitals/models/Bulletin.h"
#include "hospitals/models/NewsText.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPointer>

namespace {
constexpr int kBulletinCellMargin = 8;
const QSize kBulletinPictureSize(72, 54);
} // namespace

BulletinTableViewCell::BulletinTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(kRowHeight);
}

// Any role other than the four handled gives an invalid QVariant, which paintRow reads back as
// empty text.
QVariant BulletinTableViewCell::data(const Bulletin &bulletin, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return bulletin.title;
    case SummaryRole:
        return NewsText::summary(bulletin.content);
    case DayRole:
        return bulletin.createDay();
    case PictureRole:
        return bulletin.titleImg;
    default:
        return QVariant();
    }
}

void BulletinTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The 72×54 picture sits 8 in from the left and is centred vertically: in a 70-high row its
    // top is 8 below the row's top.
    const QRect picture(rect.left() + kBulletinCellMargin,
                        rect.top() + (rect.height() - kBulletinPictureSize.height()) / 2, kBulletinPictureSize.width(),
                        kBulletinPictureSize.height());
    // The cache calls back later, so the QPointer makes that callback do nothing if this delegate
    // is gone by then.
    QPointer<const BulletinTableViewCell> self(this);
    QPixmap pixmap = RemoteImageView::cachedPixmap(index.data(PictureRole).toString(),
                                                   const_cast<BulletinTableViewCell *>(this), [self] {
                                                       if (self)
                                                           self->updateRows();
                                                   });
    if (pixmap.isNull())
        pixmap = SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"), kBulletinPictureSize);
    // The picture covers the whole frame and the clip trims what overflows: a 100×50 pixmap scales
    // to 108×54, is centred, and loses 18 columns on each side.
    const QSize covered = pixmap.size().scaled(kBulletinPictureSize, Qt::KeepAspectRatioByExpanding);
    QRect target(QPoint(0, 0), covered);
    target.moveCenter(picture.center());
    painter->setClipRect(picture);
    painter->drawPixmap(target, pixmap);
    painter->setClipping(false);

    // Text starts 88 right of the row's left edge (8 margin, 72 picture, 8 gap) and stops 8 short
    // of its right edge.
    const int left = picture.right() + 1 + kBulletinCellMargin;
    const int width = rect.right() - kBulletinCellMargin - left;
    // Title and summary wrap anywhere, as Chinese text does; what does not fit the row is cut.
    const QRect titleRect(left, rect.top() + 6, width, 22);
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, width));
    // Title (22 high, from 6 down), summary (20) and day (16) stack without gaps and end 63 below
    // the row's top, inside the 70-high row.
    const QRect summaryRect(left, titleRect.bottom() + 1, width, 20);
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    // The summary is already short; a narrow window still must not cut it mid-character.
    painter->drawText(summaryRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data(SummaryRole).toString(), Qt::ElideRight, width));
    const QRect dayRect(left, summaryRect.bottom() + 1, width, 16);
    painter->setFont(Theme::font(TextStyle::Footnote));
    painter->setPen(Theme::detailTextColor());
    painter->drawText(dayRect, Qt::AlignRight | Qt::AlignVCenter, index.data(DayRole).toString());
    painter->restore();
}

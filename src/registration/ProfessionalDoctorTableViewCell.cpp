/*
 * Paints expert rows for two tables from DocInfoModel values. expertRow and searchResultRow map a
 * doctor to the display, job, intro and photo roles, and differ only in which title field fills
 * the job. searchResultRow also turns a default-constructed doctor into a row with no data.
 * heightForRow and paintRow both decide on whether DisplayRole is null: such a row is 44 px and
 * gets only the background, and any other row is 90 px with the photo, name, title and about two
 * lines of speciality. Photos come from a shared cache, and their arrival repaints the rows.
 */
#include "registration/ProfessionalDoctorTableViewCell.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "registration/models/DoctorInfoRules.h"

#include <QPainter>
#include <QPointer>

namespace {
const QSize kExpertPhotoSize(60, 66);
} // namespace

ProfessionalDoctorTableViewCell::ProfessionalDoctorTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(90);
}

namespace {

QVariant expertRowData(const DocInfoModel &doctor, const QString &job, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return doctor.docName;
    case ProfessionalDoctorTableViewCell::JobRole:
        return job;
    case ProfessionalDoctorTableViewCell::IntroRole:
        return DoctorInfoRules::goodAtText(doctor.goodat);
    case ProfessionalDoctorTableViewCell::PhotoRole:
        return doctor.docPhoto;
    default:
        return QVariant();
    }
}

} // namespace

QVariant ProfessionalDoctorTableViewCell::expertRow(const DocInfoModel &doctor, int role)
{
    return expertRowData(doctor, doctor.docTitle, role);
}

QVariant ProfessionalDoctorTableViewCell::searchResultRow(const DocInfoModel &doctor, int role)
{
    // The default-constructed model is the placeholder the search inserts when nothing is found.
    // Every role returns null for it, which heightForRow and paintRow treat as a blank row.
    if (doctor == DocInfoModel())
        return QVariant();
    return expertRowData(doctor, doctor.docTitleName, role);
}

int ProfessionalDoctorTableViewCell::heightForRow(const QModelIndex &index) const
{
    return index.data().isNull() ? 44 : rowHeight();
}

void ProfessionalDoctorTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    if (index.data().isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The photo is centred vertically: in a 90 px row, the 66 px photo sits (90-66)/2 = 12 px
    // below the top.
    const QRect photo(rect.left() + 12, rect.top() + (rect.height() - kExpertPhotoSize.height()) / 2,
                      kExpertPhotoSize.width(), kExpertPhotoSize.height());
    // The repaint callback holds a QPointer, so if the delegate is destroyed before the photo
    // arrives, no repaint is attempted.
    QPointer<const ProfessionalDoctorTableViewCell> self(this);
    QPixmap picture = RemoteImageView::cachedPixmap(index.data(PhotoRole).toString(),
                                                    const_cast<ProfessionalDoctorTableViewCell *>(this), [self] {
                                                        if (self)
                                                            self->updateRows();
                                                    });
    // Until the remote photo is in the cache, or when there is none, the placeholder image is
    // drawn. The callback repaints once the photo comes.
    if (picture.isNull())
        picture = SvgImage::pixmap(QStringLiteral(":/images/NoPhoto.svg"), kExpertPhotoSize);
    painter->drawPixmap(photo,
                        picture.scaled(kExpertPhotoSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));

    // The photo spans left+12 to left+71, so the text starts at left+84 and stops 12 px short of
    // the row's right edge.
    const int left = photo.right() + 13;
    const int width = rect.right() - 12 - left;
    const QFont nameFont = Theme::font(TextStyle::RowTitle);
    const QString name = index.data().toString();
    // The name's width, capped at the text width, places the title right after it. Example: with a
    // 200 px text area and a 260 px name, the name is elided to 200 px and the title gets max(0,
    // 200-200-10) = 0 px.
    const int nameWidth = std::min(QFontMetrics(nameFont).horizontalAdvance(name), width);
    painter->setFont(nameFont);
    painter->setPen(Theme::textColor());
    painter->drawText(QRect(left, rect.top() + 12, width, 24), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(name, Qt::ElideRight, width));
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    const QRect job(left + nameWidth + 10, rect.top() + 12, std::max(0, width - nameWidth - 10), 24);
    painter->drawText(job, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data(JobRole).toString(), Qt::ElideRight, job.width()));
    painter->setPen(Theme::mutedTextColor());
    const QRect intro(left, rect.top() + 42, width, 38);
    // The text is elided to twice the box width less 24 px, then word-wrapped in a 38 px box, so
    // the speciality stays at about two lines.
    painter->drawText(
        intro, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        painter->fontMetrics().elidedText(index.data(IntroRole).toString(), Qt::ElideRight, intro.width() * 2 - 24));
}

#include "registration/MyDoctorCell.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
constexpr int kMyDoctorMargin = 12;
const QSize kMyDoctorPhoto(60, 60);
const QSize kMyDoctorButton(60, 28);
} // namespace

MyDoctorCell::MyDoctorCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(90);
}

QRect MyDoctorCell::bookButtonRect(const QRect &row)
{
    return QRect(row.right() - kMyDoctorMargin - kMyDoctorButton.width() + 1,
                 row.top() + (row.height() - kMyDoctorButton.height()) / 2, kMyDoctorButton.width(),
                 kMyDoctorButton.height());
}

void MyDoctorCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(rect, Theme::cellColor());
    const QRect photo(rect.left() + kMyDoctorMargin, rect.top() + (rect.height() - kMyDoctorPhoto.height()) / 2,
                      kMyDoctorPhoto.width(), kMyDoctorPhoto.height());
    QPointer<const MyDoctorCell> self(this);
    QPixmap picture = RemoteImageView::cachedPixmap(index.data(PhotoRole).toString(), const_cast<MyDoctorCell *>(this),
                                                    [self] {
                                                        if (self)
                                                            self->updateRows();
                                                    });
    if (picture.isNull())
        picture = SvgImage::pixmap(QStringLiteral(":/images/NoPhoto.svg"), kMyDoctorPhoto);
    painter->save();
    QPainterPath round;
    round.addEllipse(photo);
    painter->setClipPath(round);
    painter->drawPixmap(photo, picture.scaled(kMyDoctorPhoto, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    painter->restore();

    const QRect button = bookButtonRect(rect);
    const int left = photo.right() + 1 + kMyDoctorMargin;
    const int right = button.left() - kMyDoctorMargin;
    const QRect nameLine(left, rect.top() + 16, right - left, 24);
    const QFont nameFont = Theme::systemFont(16, true);
    painter->setFont(nameFont);
    painter->setPen(Theme::textColor());
    const QString name = index.data().toString();
    const int nameWidth = std::min(QFontMetrics(nameFont).horizontalAdvance(name), nameLine.width());
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameLine.width()));
    // The title 10 points right of the name.
    const QRect rank = nameLine.adjusted(nameWidth + 10, 0, 0, 0);
    painter->setFont(Theme::systemFont(13));
    painter->setPen(Theme::secondaryTextColor());
    if (rank.width() > 0)
        painter->drawText(rank, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(index.data(RankRole).toString(), Qt::ElideRight, rank.width()));
    const QRect skill(left, nameLine.bottom() + 6, right - left, 36);
    painter->setPen(Theme::mutedTextColor());
    painter->drawText(skill, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      painter->fontMetrics().elidedText(index.data(SkillRole).toString(), Qt::ElideRight,
                                                        skill.width() * 2 - 20));

    QPainterPath path;
    path.addRoundedRect(button, 4, 4);
    painter->fillPath(path, Theme::bookButtonColor());
    painter->setFont(Theme::systemFont(14));
    painter->setPen(Qt::white);
    painter->drawText(button, Qt::AlignCenter, QStringLiteral("预约"));
}

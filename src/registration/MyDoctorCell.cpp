/*
 * Paints one favourite-doctor row at a fixed height of 90 and tells the list's model what each row
 * holds. rowData and paintRow meet through the roles: rowData puts the name, title, good-at text
 * and photo under four roles, and paintRow reads them back by the same roles. bookButtonRect is
 * static, so the controller can hit-test the same rectangle that paintRow draws.
 */
#include "registration/MyDoctorCell.h"

#include "platform/ui/Theme.h"
#include "registration/models/DoctorInfoRules.h"

#include <QPainter>

namespace {
constexpr int kMyDoctorMargin = 12;
const QSize kMyDoctorPhoto(60, 60);
const QSize kMyDoctorButton(60, 28);
} // namespace

MyDoctorCell::MyDoctorCell(QObject *parent) : BookingCellDelegate(parent)
{
    setRowHeight(90);
}

// Any other role gives an empty QVariant, which the paint reads back as an empty string.
QVariant MyDoctorCell::rowData(const FavouriteDoctor &doctor, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return doctor.docName;
    case RankRole:
        return doctor.docTitle;
    case SkillRole:
        return DoctorInfoRules::goodAtText(doctor.goodat);
    case PhotoRole:
        return doctor.docPhoto;
    default:
        return QVariant();
    }
}

// QRect::right() is left + width - 1, hence the +1. Example: a row at x 0, width 375, height 90
// has right() 374, so the button's left is 374 - 12 - 60 + 1 = 303 and its top is (90 - 28) / 2 =
// 31 below the row's top.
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
    paintDoctorPhoto(painter, photo, index.data(PhotoRole).toString());

    const QRect button = bookButtonRect(rect);
    // The text column lies between the photo and the button, with a margin on each side. In the
    // same row the photo spans 12..71, so left is 84 and right is 303 - 12 = 291, a width of 207.
    const int left = photo.right() + 1 + kMyDoctorMargin;
    const int right = button.left() - kMyDoctorMargin;
    const QRect nameLine(left, rect.top() + 16, right - left, 24);
    paintNameAndTitle(painter, nameLine, index.data().toString(), index.data(RankRole).toString());
    paintGoodAt(painter, QRect(left, nameLine.bottom() + 6, right - left, 36), index.data(SkillRole).toString());

    paintButton(painter, button, Theme::bookButtonColor(), QStringLiteral("预约"));
}

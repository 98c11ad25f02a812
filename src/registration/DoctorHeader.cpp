/*
 * Creates the parts of the doctor header on a given widget. row must come first, because it
 * installs the header's layout. The photo and labels are created as children of header for the
 * caller to place in that row.
 */
#include "registration/DoctorHeader.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const QSize kDoctorPhoto(70, 70);
} // namespace

QHBoxLayout *DoctorHeader::row(QWidget *header)
{
    // Without auto-fill the widget draws no background of its own, so the theme colour would not
    // show.
    header->setAutoFillBackground(true);
    Theme::fill(header, Theme::themeColor());
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 14, 12, 14);
    row->setSpacing(12);
    return row;
}

RemoteImageView *DoctorHeader::photoView(QWidget *header)
{
    auto *photo = new RemoteImageView(header);
    photo->setObjectName(QStringLiteral("docImageView"));
    photo->setFixedSize(kDoctorPhoto);
    photo->setContentMode(RemoteImageView::ContentMode::AspectFill);
    // The no-photo picture shows until a real image replaces it; AspectFill crops that image to
    // the 70 by 70 square.
    photo->setImage(noPhoto());
    return photo;
}

QPixmap DoctorHeader::noPhoto()
{
    return SvgImage::pixmap(QStringLiteral(":/images/NoPhoto.svg"), kDoctorPhoto);
}

QLabel *DoctorHeader::label(QWidget *header, const char *name, TextStyle style)
{
    QLabel *label = new PlainLabel(header);
    label->setObjectName(QString::fromUtf8(name));
    // Plain text makes names or titles containing markup show literally rather than as rich text.
    label->setTextFormat(Qt::PlainText);
    Theme::setTextStyle(label, style, Qt::white);
    return label;
}

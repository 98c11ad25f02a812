/*
 * A home tile widget: a centred icon above a title in a vertical layout, plus a closed mark that
 * floats outside the layout in the top-right corner. showTile fills it from a function tile and
 * showMoreServices from fixed content; resizeEvent keeps the mark in its corner. The mark is
 * hidden at construction and is shown only by showTile.
 */
#include "hospitals/HomeCollectionViewCell.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

HomeCollectionViewCell::HomeCollectionViewCell(QWidget *parent)
    : QWidget(parent), m_labelTitle(new PlainLabel(this)), m_imageViewIcon(new RemoteImageView(this)),
      m_imageViewOpenFlag(new PlainLabel(this))
{
    setObjectName(QStringLiteral("HomeCollectionViewCell"));
    m_labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_imageViewIcon->setObjectName(QStringLiteral("imageViewIcon"));
    m_imageViewOpenFlag->setObjectName(QStringLiteral("imageViewOpenFlag"));

    m_imageViewIcon->setFixedSize(kIconWidth, kIconWidth);
    // AspectFit keeps a remote icon of any shape whole inside the 44-pixel square.
    m_imageViewIcon->setContentMode(RemoteImageView::ContentMode::AspectFit);
    m_labelTitle->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_labelTitle, TextStyle::Note, Theme::captionTextColor());

    m_imageViewOpenFlag->setFixedSize(kOpenFlagWidth, kOpenFlagHeight);
    // The mark's picture is drawn once, at the mark's exact size.
    m_imageViewOpenFlag->setPixmap(
        SvgImage::pixmap(QStringLiteral(":/images/tileClosed.svg"), QSize(kOpenFlagWidth, kOpenFlagHeight)));
    m_imageViewOpenFlag->hide();

    // The mark is not added to the layout, so it can overlap the icon and title, and it is placed
    // by hand.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 10, 4, 6);
    layout->setSpacing(6);
    layout->addWidget(m_imageViewIcon, 0, Qt::AlignHCenter);
    layout->addWidget(m_labelTitle);
    layout->addStretch();
}

void HomeCollectionViewCell::showTile(const SingleHospitalFunc &tile)
{
    m_labelTitle->setText(tile.functionTitle);
    // An empty pixmap stands as the placeholder until the icon arrives.
    m_imageViewIcon->setImageWithURL(tile.iconUrl, QPixmap());
    m_imageViewOpenFlag->setVisible(tile.showsClosedMark());
    // Raised so the mark stays above the layout's widgets.
    m_imageViewOpenFlag->raise();
}

void HomeCollectionViewCell::showMoreServices()
{
    m_labelTitle->setText(QStringLiteral("更多服务"));
    m_imageViewIcon->setImage(
        SvgImage::pixmap(QStringLiteral(":/images/iconMoreCell.svg"), QSize(kIconWidth, kIconWidth)));
    // Hidden explicitly, so a cell that earlier showed a closed tile loses its mark.
    m_imageViewOpenFlag->hide();
}

void HomeCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    // At width 80 the mark sits at x = 80 − 28 − 4 = 48, y = 4.
    QWidget::resizeEvent(event);
    // The mark sits in the top right corner, over the layout, kept off the
    // cell's edge (the window's edge in the last column) and off the icon.
    m_imageViewOpenFlag->move(width() - kOpenFlagWidth - kOpenFlagInset, kOpenFlagInset);
}

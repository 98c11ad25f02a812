#include "common/MyTableViewCell.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"

#include <QLabel>

MyTableViewCell::MyTableViewCell(QWidget *parent)
    : QWidget(parent), m_headImage(new PlainLabel(this)), m_name(new PlainLabel(this))
{
    m_headImage->setObjectName(QStringLiteral("HeadImage"));
    m_headImage->setGeometry(8, 13, 64, 64);
    m_headImage->setAlignment(Qt::AlignCenter);
    // Scaled to fit: the picture is drawn at the view's size, keeping its proportions.
    m_headImage->setPixmap(SvgImage::pixmap(placeholderImagePath(), QSize(64, 64)));

    m_name->setObjectName(QStringLiteral("Name"));
    m_name->setGeometry(80, 34, 220, 21);
    m_name->setText(QString());
}

#include "hospitals/HospitalSearchTableViewCell.h"

#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SvgImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HospitalSearchTableViewCell::HospitalSearchTableViewCell(QWidget *parent)
    : QWidget(parent)
    , m_hosName(new QLabel(this))
    , m_hosLevel(new QLabel(this))
    , m_hosPhoto(new RemoteImageView(this))
    , m_viewWhiteAlpha(new QWidget(this))
{
    setObjectName(QStringLiteral("HospitalCell"));
    m_hosName->setObjectName(QStringLiteral("hosName"));
    m_hosLevel->setObjectName(QStringLiteral("hosLevel"));
    m_hosPhoto->setObjectName(QStringLiteral("hosPhoto"));
    m_viewWhiteAlpha->setObjectName(QStringLiteral("viewWhiteAlpha"));

    m_hosPhoto->setFixedSize(96, 70);
    m_hosPhoto->setContentMode(RemoteImageView::ContentMode::AspectFill);
    QFont nameFont = m_hosName->font();
    nameFont.setPixelSize(16);
    m_hosName->setFont(nameFont);
    m_hosName->setWordWrap(true);
    m_hosLevel->setStyleSheet(QStringLiteral(
        "background: rgb(0,156,207); color: white; border-radius: 4px; padding: 1px 2px; font-size: 12px;"));
    m_viewWhiteAlpha->setStyleSheet(QStringLiteral("background: rgba(255,255,255,150);"));
    m_viewWhiteAlpha->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_viewWhiteAlpha->hide();

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(m_hosName);
    texts->addWidget(m_hosLevel, 0, Qt::AlignLeft);
    texts->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    row->addWidget(m_hosPhoto);
    row->addLayout(texts, 1);
}

void HospitalSearchTableViewCell::showHospital(const SingleHospital &hospital, bool dimmed)
{
    m_hosName->setText(hospital.hosName);
    m_hosLevel->setVisible(!hospital.hosLevel.isEmpty());
    m_hosLevel->setText(QStringLiteral(" %1 ").arg(hospital.hosLevel));
    m_hosPhoto->setImageWithURL(hospital.hosPhoto,
                                SvgImage::pixmap(QStringLiteral(":/images/placeholderImage.svg"), QSize(96, 70)));
    m_viewWhiteAlpha->setVisible(dimmed);
    m_viewWhiteAlpha->raise();
}

void HospitalSearchTableViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_viewWhiteAlpha->setGeometry(rect());
}

/*
 * Shows one text as a QR code inside a bordered card, with the text itself and an optional note
 * below it. All widgets are built once in viewDidLoad from m_qrValue and m_strPrint, so both must
 * be set before the screen loads; later changes are not shown.
 */
#include "payments/QRcodeViewController.h"

#include "platform/qr/QrCodeImage.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

QRcodeViewController::QRcodeViewController(QWidget *parent) : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("QRcodeViewController"));
}

void QRcodeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    QWidget *content = ScrollContent::fill(this);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(Theme::sideMargins(20, 20));

    m_viewContain = new QWidget(content);
    m_viewContain->setObjectName(QStringLiteral("viewContain"));
    m_viewContain->setAttribute(Qt::WA_StyledBackground, true);
    m_viewContain->setStyleSheet(
        QStringLiteral("#viewContain { background: %1; border: 0.5px solid %2; border-radius: 4px; }")
            .arg(Theme::css(Theme::cellColor()), Theme::css(Theme::separatorColor())));
    auto *card = new QVBoxLayout(m_viewContain);
    card->setContentsMargins(Theme::sideMargins(20, 20));
    card->setSpacing(12);

    m_qrCodeImageView = new PlainLabel(m_viewContain);
    m_qrCodeImageView->setObjectName(QStringLiteral("qrCodeImageView"));
    m_qrCodeImageView->setAlignment(Qt::AlignCenter);
    // A null image leaves the label without a pixmap and without a fixed size or box.
    const QImage code = QrCodeImage::create(m_qrValue, QrCodeImage::defaultSide);
    if (!code.isNull()) {
        m_qrCodeImageView->setPixmap(QPixmap::fromImage(code));
        // A faint edge in place of the phone's one-point shadow: a widget
        // effect here repaints the screens below it.
        m_qrCodeImageView->setFixedSize(code.size() + QSize(2, 2));
        Theme::setBoxStyle(m_qrCodeImageView, QColor(), Theme::dimColor(77));
    }
    card->addWidget(m_qrCodeImageView, 0, Qt::AlignHCenter);

    m_lblQrValue = new PlainLabel(m_qrValue, m_viewContain);
    m_lblQrValue->setObjectName(QStringLiteral("lblQrValue"));
    // Plain text shows the value exactly as given, even if it looks like markup.
    m_lblQrValue->setTextFormat(Qt::PlainText);
    m_lblQrValue->setAlignment(Qt::AlignCenter);
    m_lblQrValue->setWordWrap(true);
    m_lblQrValue->setFont(Theme::font(TextStyle::Lead));
    card->addWidget(m_lblQrValue);

    m_lblPrint = new PlainLabel(m_strPrint, m_viewContain);
    m_lblPrint->setObjectName(QStringLiteral("lblPrint"));
    m_lblPrint->setTextFormat(Qt::PlainText);
    m_lblPrint->setWordWrap(true);
    m_lblPrint->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_lblPrint, TextStyle::Note, Theme::detailTextColor());
    // No note: the note area takes no room.
    m_lblPrint->setVisible(!m_strPrint.isEmpty());
    card->addWidget(m_lblPrint);

    outer->addWidget(m_viewContain);
    outer->addStretch(1);
}

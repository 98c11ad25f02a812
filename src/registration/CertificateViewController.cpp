/*
 * Builds the certificate page once, in viewDidLoad, from the model set before it: a QR image of
 * qrValue, the value as text, caption and value rows, and a notice fetched afterwards. The model
 * must be set before the view loads, because setModel after that changes no label. Value labels
 * get object names, so label(name) can find them among the page's descendants.
 */
#include "registration/CertificateViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "hospitals/models/HospitalText.h"
#include "models/MoneyText.h"
#include "platform/qr/QrCodeImage.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"
#include "registration/CheckInRules.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CertificateViewController::CertificateViewController(QWidget *parent) : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("CertificateViewController"));
}

QLabel *CertificateViewController::label(const QString &name) const
{
    // Searches every descendant by object name, so a name given in addRow, such as "lblFee", finds
    // its value label. It gives null when no label has that name.
    return findChild<QLabel *>(name);
}

void CertificateViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("门诊挂号凭证"));
    QWidget *content = ScrollContent::fill(this);
    Theme::fill(content, Theme::cellColor());
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(6);

    m_imgView = new PlainLabel(content);
    m_imgView->setObjectName(QStringLiteral("imgView"));
    // The square is fixed whether it holds the code or the text, so the rows below keep their
    // place.
    m_imgView->setFixedSize(QrCodeImage::defaultSide, QrCodeImage::defaultSide);
    m_imgView->setAlignment(Qt::AlignCenter);
    const QImage code = QrCodeImage::create(m_model.qrValue);
    if (code.isNull()) {
        // Nothing to encode: the frame says so instead of showing an empty square.
        m_imgView->setText(QStringLiteral("暂无二维码"));
        m_imgView->setStyleSheet(
            QStringLiteral("color: %1; border: 1px solid %2;")
                .arg(Theme::css(Theme::placeholderTextColor()), Theme::css(Theme::separatorColor())));
    } else {
        m_imgView->setPixmap(QPixmap::fromImage(code));
    }
    auto *shadow = new QGraphicsDropShadowEffect(m_imgView);
    shadow->setColor(Theme::dimColor(77));
    // A zero offset with a blur radius of 1 gives a faint halo on all sides instead of a shadow
    // falling below.
    shadow->setBlurRadius(1);
    shadow->setOffset(0, 0);
    m_imgView->setGraphicsEffect(shadow);
    layout->addWidget(m_imgView, 0, Qt::AlignHCenter);

    // The encoded value as text under the code, word-wrapped for long values.
    QLabel *qrValue = new PlainLabel(m_model.qrValue, content);
    qrValue->setObjectName(QStringLiteral("lblQrValue"));
    qrValue->setAlignment(Qt::AlignCenter);
    qrValue->setWordWrap(true);
    qrValue->setFont(Theme::font(TextStyle::Caption));
    layout->addWidget(qrValue);
    layout->addSpacing(10);

    // Each addRow appends to the content's layout, so the order of these calls is the order of the
    // rows on screen.
    addRow(content, QStringLiteral("排队号："), QStringLiteral("lblQueueNum"), m_model.queueNum);
    addRow(content, QStringLiteral("科室："), QStringLiteral("lblDeptName"), m_model.deptName);
    addRow(content, QStringLiteral("姓名："), QStringLiteral("lblPatName"), m_model.patName);
    addRow(content, QStringLiteral("性别："), QStringLiteral("lblSex"), m_model.sex);
    addRow(content, QStringLiteral("年龄："), QStringLiteral("lblAge"), m_model.age);
    addRow(content, QStringLiteral("医生："), QStringLiteral("lblDocName"), m_model.docName);
    // A fee that is no amount shows none.
    addRow(content, QStringLiteral("挂号费："), QStringLiteral("lblFee"),
           MoneyText::amount(m_model.fee).value_or(QString()));
    // The ampm text is read as an integer before it is named, so "1" is looked up as half-day 1.
    addRow(content, QStringLiteral("时段："), QStringLiteral("lblAmpm"), CheckInRules::halfDayName(m_model.ampm));
    addRow(content, QStringLiteral("类别："), QStringLiteral("lblCategory"), m_model.categorName);

    layout->addSpacing(10);
    m_lblNotice = new PlainLabel(content);
    m_lblNotice->setObjectName(QStringLiteral("lblNotice"));
    m_lblNotice->setWordWrap(true);
    Theme::setTextStyle(m_lblNotice, TextStyle::Note, Theme::noteTextColor());
    layout->addWidget(m_lblNotice);
    layout->addStretch(1);

    // Errors are silent. If the request fails the notice stays empty and the page is otherwise
    // complete. The HTML content is reduced to plain text before it is shown.
    api()
        .call<HospitalText>(QStringLiteral("10040401"),
                            {{QStringLiteral("hosId"), QStringLiteral("")},
                             {QStringLiteral("typeFlag"), QStringLiteral("11")},
                             {QStringLiteral("psnId"), Session::psnId()}},
                            RequestScope::Errors::Silent)
        .success([this](const HospitalText &text) { m_lblNotice->setText(HtmlText::plainText(text.content)); });
}

QLabel *CertificateViewController::addRow(QWidget *content, const QString &caption, const QString &name,
                                          const QString &value)
{
    auto *row = new QWidget(content);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *captionLabel = new PlainLabel(caption, row);
    Theme::setTextStyle(captionLabel, TextStyle::Body, Theme::secondaryTextColor());
    // The caption is a fixed 80 wide and the value takes the rest with stretch 1, so values line
    // up in one column and long ones wrap.
    captionLabel->setFixedWidth(80);
    QLabel *valueLabel = new PlainLabel(value, row);
    valueLabel->setObjectName(name);
    Theme::setTextStyle(valueLabel, TextStyle::Body, Theme::textColor());
    valueLabel->setWordWrap(true);
    rowLayout->addWidget(captionLabel);
    rowLayout->addWidget(valueLabel, 1);
    // The static_cast relies on the content already having the QVBoxLayout set in viewDidLoad, so
    // addRow may only be called after that layout exists.
    static_cast<QVBoxLayout *>(content->layout())->addWidget(row);
    return valueLabel;
}

/*
 * Builds the contact pop-up: a title with a close button, over two blocks that each hold a caption
 * above a tappable number. The setters store a number and call reloadView, which writes the
 * numbers onto their buttons and hides the block of any empty one. A tap passes the number through
 * telAddress before opening it, and closing tells the delegate and then deletes the pop-up.
 * shakeToShow animates whatever geometry the caller has already given the panel.
 */
#include "hospitals/ContactServiceView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UrlOpener.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kTitleHeight = 50;
constexpr int kCaptionHeight = 20;
constexpr int kNumberHeight = 28;

// A flat button with a pointing-hand cursor; its text is the number itself.
QPushButton *numberButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    Theme::setButtonStyle(button, ButtonStyle::Plain);
    return button;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    QLabel *label = new PlainLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Theme::font(TextStyle::Caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Theme::secondaryTextColor());
    label->setPalette(palette);
    return label;
}

// A caption over its number, both children of the block; the block is
// hidden whole when there is no number.
void layOutBlock(QWidget *block, QLabel *label, QPushButton *button)
{
    // 55 = 20 caption + 2 spacing + 28 number, with the remaining 5 taken by the stretch at the
    // bottom.
    block->setFixedHeight(ContactServiceView::kBlockHeight);
    label->setFixedHeight(kCaptionHeight);
    button->setFixedHeight(kNumberHeight);
    // The ignored horizontal policy keeps a long number from widening the block, and the 20-point
    // side insets keep the button off the panel's edges.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label);
    auto *numberRow = new QHBoxLayout;
    numberRow->setContentsMargins(20, 0, 20, 0);
    numberRow->addWidget(button);
    layout->addLayout(numberRow);
    layout->addStretch(1);
}
} // namespace

ContactServiceView::ContactServiceView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContactServiceView"));
    setAttribute(Qt::WA_StyledBackground);
    // Starts at the full 270×182 size, which has room for both blocks; each empty number set later
    // takes 55 off the height.
    resize(kWidth, kHeight);

    m_titleLabel = new PlainLabel(QStringLiteral("联系客服"), this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(Theme::font(TextStyle::Prominent));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFlat(true);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setIcon(SvgImage::icon(QStringLiteral(":/images/icon-close.svg"), QSize(18, 18)));
    m_closeButton->setIconSize(QSize(18, 18));
    Theme::setButtonStyle(m_closeButton, ButtonStyle::Bare);
    connect(m_closeButton, &QPushButton::clicked, this, &ContactServiceView::closeButton);

    m_hosBlock = new QWidget(this);
    m_lblHosTelTitle = caption(QStringLiteral("医院电话"), m_hosBlock);
    m_lblHosTelTitle->setObjectName(QStringLiteral("lblHosTelTitle"));
    m_hospitalTel = numberButton(m_hosBlock);
    m_hospitalTel->setObjectName(QStringLiteral("hospitalTel"));
    connect(m_hospitalTel, &QPushButton::clicked, this, &ContactServiceView::hosTel);
    m_companyBlock = new QWidget(this);
    m_lblCompanyTitle = caption(QStringLiteral("客服电话"), m_companyBlock);
    m_lblCompanyTitle->setObjectName(QStringLiteral("lblCompanyTitle"));
    m_softWareTel = numberButton(m_companyBlock);
    m_softWareTel->setObjectName(QStringLiteral("softWareTel"));
    connect(m_softWareTel, &QPushButton::clicked, this, &ContactServiceView::sofTel);

    m_titleLabel->setFixedHeight(kTitleHeight);
    m_closeButton->setFixedSize(34, 34);
    auto *closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 6, 6, 0);
    closeRow->addStretch(1);
    closeRow->addWidget(m_closeButton, 0, Qt::AlignTop);
    // The close button shares the title's grid cell and is pinned to the top right, so the title
    // stays centred on the whole panel width.
    auto *title = new QGridLayout;
    title->addWidget(m_titleLabel, 0, 0);
    title->addLayout(closeRow, 0, 0);
    layOutBlock(m_hosBlock, m_lblHosTelTitle, m_hospitalTel);
    layOutBlock(m_companyBlock, m_lblCompanyTitle, m_softWareTel);
    // The blocks stack under the title; an empty number's block takes no room.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(title);
    layout->addWidget(m_hosBlock);
    layout->addWidget(m_companyBlock);
    layout->addStretch(1);
    // Both numbers start empty, so both blocks stay hidden until a setter runs.
    reloadView();
}

void ContactServiceView::setHospTel(const QString &tel)
{
    m_hospTel = tel;
    if (tel.isEmpty()) {
        m_lblHosTelTitle->setText(QString());
        // The panel gets one block shorter, to match the block that reloadView is about to hide.
        resize(width(), height() - kBlockHeight);
    }
    reloadView();
}

void ContactServiceView::setCompanyTel(const QString &tel)
{
    m_companyTel = tel;
    if (tel.isEmpty()) {
        m_lblCompanyTitle->setText(QString());
        resize(width(), height() - kBlockHeight);
    }
    reloadView();
}

void ContactServiceView::reloadView()
{
    // The panel look is applied again on every reload: the cell colour and the pop-up corner
    // radius.
    Theme::setBoxStyle(this, Theme::cellColor(), QColor(), Theme::popupRadius());
    QFont number = Theme::font(TextStyle::PhoneNumber);
    number.setUnderline(true);
    m_hospitalTel->setFont(number);
    m_hospitalTel->setText(m_hospTel);
    m_softWareTel->setFont(number);
    m_softWareTel->setText(m_companyTel);
    m_hosBlock->setVisible(!m_hospTel.isEmpty());
    m_companyBlock->setVisible(!m_companyTel.isEmpty());
}

void ContactServiceView::shakeToShow()
{
    // 1.1 wide and 1.05 high around the centre, then back to its own size.
    const QRect rest = geometry();
    // Example: a 270×182 panel starts at 297×191 (270×1.1 and 182×1.05, truncated) around the same
    // centre.
    const QRect grown(rest.center().x() - int(rest.width() * 1.1) / 2,
                      rest.center().y() - int(rest.height() * 1.05) / 2, int(rest.width() * 1.1),
                      int(rest.height() * 1.05));
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(500);
    animation->setStartValue(grown);
    // The panel reaches its own size a third of the way through (about 167 ms) and holds it to the
    // end.
    animation->setKeyValueAt(1.0 / 3, rest);
    animation->setEndValue(rest);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setGeometry(value.toRect()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QUrl ContactServiceView::telAddress(const QString &number)
{
    // Only what a dialler takes: nothing from the parameter table can become
    // another kind of address. Spaces and brackets inside the number are
    // dropped; it ends at the first other character, so the digits of a note
    // after it ("转 8") never join it.
    QString dialable;
    // Example: "电话 (0571) 8888-1234 转 8" gives "05718888-1234". Text before the first digit is
    // skipped, the brackets and spaces are dropped, and 转 ends the number.
    for (const QChar c : number) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("+-*#,;").contains(c))
            dialable.append(c);
        else if (!dialable.isEmpty() && !c.isSpace() && c != QLatin1Char('(') && c != QLatin1Char(')'))
            break;
    }
    // A number with nothing dialable gives an empty URL, which both tap handlers take as nothing
    // to open.
    if (dialable.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(dialable);
    return url;
}

void ContactServiceView::hosTel()
{
    const QUrl url = telAddress(m_hospTel);
    if (!url.isEmpty())
        UrlOpener::openURL(url);
}

void ContactServiceView::sofTel()
{
    const QUrl url = telAddress(m_companyTel);
    if (!url.isEmpty())
        UrlOpener::openURL(url);
}

void ContactServiceView::closeButton()
{
    if (ContactServiceViewDelegate *d = m_delegate.get())
        d->close();
    // The pop-up is deleted only after the delegate has been told, and only once control returns
    // to the event loop, since this runs inside the button's click.
    deleteLater();
}

/*
 * A modal medication reminder overlay: a dimmed layer the size of the phone holds a centered
 * rounded panel with a title, a two-line prompt and a close and view button strip, and a round
 * icon sits over the panel's top edge. p_initView builds all of this once, and p_layout centers
 * the panel and icon at construction and on each resize. show attaches the overlay to the default
 * host. Either button runs its stored block, then dismiss clears both blocks, hides the view and
 * schedules its deletion, and m_dismissed turns any later tap or dismiss into nothing.
 */
#include "messages/MedicationReminderAlertView.h"

#include "platform/ui/AppWindow.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Both buttons have this fixed height, and the strip sits at the bottom of the panel below a
// stretch.
const int kButtonStripHeight = 44;
const int kIconSize = 98;
// The round picture dips this far into the panel: enough to sit on its edge,
// short of the title below it.
const int kIconInPanel = 24;

// Returns a filled widget in the divider color; the caller sets its thickness to 1 point high or 1
// point wide.
QWidget *line(QWidget *parent)
{
    auto *view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Theme::closedMarkColor());
    view->setPalette(palette);
    return view;
}

// Builds a flat button with a pointer cursor and the plain style in the given text color.
QPushButton *stripButton(const QString &title, const QColor &color, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    Theme::setButtonStyle(button, ButtonStyle::Plain, TextStyle::Prominent, color);
    return button;
}
}

MedicationReminderAlertView::MedicationReminderAlertView()
{
    setObjectName(QStringLiteral("MedicationReminderAlertView"));
    setDimColor(Theme::dimColor(77)); // black at 0.3
    // The dim layer covers the whole phone area, so the screen beneath is hidden behind it.
    resize(AppWindow::phoneSize());
    p_initView();
}

void MedicationReminderAlertView::p_initView()
{
    m_mainView = new QWidget(this);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAttribute(Qt::WA_StyledBackground);
    Theme::setBoxStyle(m_mainView, Theme::panelColor(), QColor(), Theme::cornerRadius());
    m_mainView->resize(panelSize());

    // Mostly above the panel, on the dimmed layer.
    m_iconImageView = new PlainLabel(this);
    m_iconImageView->setObjectName(QStringLiteral("iconImageView"));
    m_iconImageView->setFixedSize(kIconSize, kIconSize);
    m_iconImageView->setPixmap(
        SvgImage::pixmap(QStringLiteral(":/images/icon-xiaozhushou.svg"), QSize(kIconSize, kIconSize)));

    m_titleLabel = new PlainLabel(QStringLiteral("服药提醒"), m_mainView);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(Theme::font(TextStyle::Prominent));
    // adjustSize gives each label its text's size before the layout centers it.
    m_titleLabel->adjustSize();

    m_promptLabel = new PlainLabel(m_mainView);
    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));
    m_promptLabel->setTextFormat(Qt::RichText);
    m_promptLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_promptLabel->setFont(Theme::font(TextStyle::Body));
    m_promptLabel->setText(QStringLiteral("<span style=\"color:%1\">您的健康小助手提醒您</span><br>"
                                          "<span style=\"color:%2\">按时服药</span>")
                               .arg(Theme::mutedTextColor().name(), Theme::systemTintColor().name()));
    m_promptLabel->adjustSize();

    m_cancelButton = stripButton(QStringLiteral("关闭"), Theme::mutedTextColor(), m_mainView);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancelButton, &QPushButton::clicked, this, &MedicationReminderAlertView::p_cancel);
    m_confirmButton = stripButton(QStringLiteral("去查看"), Theme::systemTintColor(), m_mainView);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    connect(m_confirmButton, &QPushButton::clicked, this, &MedicationReminderAlertView::p_confirm);

    m_hLine = line(m_mainView);
    m_hLine->setObjectName(QStringLiteral("hLine"));
    m_vLine = line(m_mainView);
    m_vLine->setObjectName(QStringLiteral("vLine"));
    m_hLine->setFixedHeight(1);
    m_vLine->setFixedWidth(1);

    // The two buttons share the strip at the bottom, the lines drawn over their edges.
    auto *strip = new QGridLayout;
    strip->setSpacing(0);
    // Equal stretch on both columns splits the strip in half, and the Ignored width policy set
    // below lets each button take its half whatever its text.
    strip->setColumnStretch(0, 1);
    strip->setColumnStretch(1, 1);
    for (QPushButton *button : {m_cancelButton, m_confirmButton}) {
        button->setFixedHeight(kButtonStripHeight);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    strip->addWidget(m_cancelButton, 0, 0);
    strip->addWidget(m_confirmButton, 0, 1);
    // The horizontal line spans both columns along the strip's top, and the vertical line sits on
    // the left edge of the right column, between the buttons.
    strip->addWidget(m_hLine, 0, 0, 1, 2, Qt::AlignTop);
    strip->addWidget(m_vLine, 0, 1, Qt::AlignLeft);
    auto *layout = new QVBoxLayout(m_mainView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stack runs 32 points of space, the title, 14 points, the prompt, a stretch and the
    // strip, so the strip stays at the bottom of the fixed-size panel.
    layout->addSpacing(32);
    layout->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(14);
    layout->addWidget(m_promptLabel, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addLayout(strip);
    // Placing the panel needs its size, which was set when m_mainView was created.
    p_layout();
}

void MedicationReminderAlertView::p_layout()
{
    const QSize panel = panelSize();
    // For example, a 375×667 view with a 270×200 panel puts the panel at (52, 233), because
    // integer division drops the half point.
    m_mainView->move((width() - panel.width()) / 2, (height() - panel.height()) / 2);
    // The icon's bottom ends kIconInPanel below the panel's top; with the panel at y 233, the
    // 98-point icon starts at 233 + 24 − 98 = 159.
    m_iconImageView->move((width() - kIconSize) / 2, m_mainView->y() + kIconInPanel - kIconSize);
    // Raising the icon keeps it above the panel where the two overlap.
    m_iconImageView->raise();
}

void MedicationReminderAlertView::resizeEvent(QResizeEvent *event)
{
    OverlayView::resizeEvent(event);
    p_layout();
}

void MedicationReminderAlertView::show()
{
    attachTo(defaultHost());
}

void MedicationReminderAlertView::p_confirm()
{
    if (m_dismissed)
        return;
    // The block may open a screen; run it from a copy, the alert goes right after.
    if (const std::function<void()> block = m_confirmBlock)
        block();
    dismiss();
}

void MedicationReminderAlertView::p_cancel()
{
    if (m_dismissed)
        return;
    // The order matches p_confirm: the block runs from a copy, then the alert is dismissed.
    if (const std::function<void()> block = m_cancelBlock)
        block();
    dismiss();
}

void MedicationReminderAlertView::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    // Clearing the blocks releases whatever they captured now, not when the deferred deletion
    // runs.
    m_confirmBlock = nullptr;
    m_cancelBlock = nullptr;
    hide();
    // Deletion is deferred so that a click handler still on the stack can finish before the object
    // goes.
    deleteLater();
}

/*
 * Draws an alert as a fixed 270-pixel rounded box, centred in a dimmed ButtonOverlay, with a
 * title, a message and a row of buttons. The button row is rebuilt from m_buttonTitles whenever a
 * title is added. show() attaches the alert to the default host and records it in a process-wide
 * list. The entry leaves that list in forget(), which ButtonOverlay calls when the alert closes,
 * and again in the destructor. Presses reach the delegate through notifyDelegate(), which reads a
 * WeakDelegate.
 */
#include "platform/ui/AlertView.h"

#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A function-local static, created on first use. Appending in show() keeps the list oldest first.
QList<AlertView *> &shownAlerts()
{
    static QList<AlertView *> alerts;
    return alerts;
}

const int kBoxWidth = 270;
}

AlertView::AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate,
                     const QString &cancelButtonTitle, const QStringList &otherButtonTitles)
    : m_title(title), m_message(message), m_box(new QWidget(this)), m_titleLabel(new PlainLabel(m_box)),
      m_messageLabel(new PlainLabel(m_box)), m_buttonRow(new QWidget(m_box))
{
    setObjectName(QStringLiteral("alertView"));
    setDimColor(QColor(0, 0, 0, 100));
    setDelegate(delegate);

    m_box->setObjectName(QStringLiteral("alertBox"));
    m_box->setFixedWidth(kBoxWidth);
    m_box->setAttribute(Qt::WA_StyledBackground);
    m_box->setStyleSheet(QStringLiteral("#alertBox { background: rgb(247,247,247); border-radius: 8px; }"));

    m_titleLabel->setObjectName(QStringLiteral("alertTitle"));
    m_titleLabel->setFont(Theme::systemFont(17, true));
    m_messageLabel->setObjectName(QStringLiteral("alertMessage"));
    m_messageLabel->setFont(Theme::systemFont(13));
    for (QLabel *label : {m_titleLabel, m_messageLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    setTitle(title);
    setMessage(message);

    auto *column = new QVBoxLayout(m_box);
    column->setContentsMargins(0, 18, 0, 0);
    column->setSpacing(6);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(16, 0, 16, 12);
    texts->setSpacing(6);
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_messageLabel);
    column->addLayout(texts);
    column->addWidget(m_buttonRow);

    auto *centre = new QGridLayout(this);
    centre->addWidget(m_box, 0, 0, Qt::AlignCenter);

    // The check is isNull, not isEmpty. An empty but non-null title still makes a cancel button at
    // index 0. The default QString() makes none, and then the other buttons start at 0.
    if (!cancelButtonTitle.isNull()) {
        m_cancelIndex = 0;
        m_buttonTitles.append(cancelButtonTitle);
    }
    m_buttonTitles.append(otherButtonTitles);
    rebuildButtons();
}

AlertView::~AlertView()
{
    shownAlerts().removeAll(this);
}

void AlertView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    // An empty title is hidden so its label takes no space in the column.
    m_titleLabel->setVisible(!title.isEmpty());
}

void AlertView::setMessage(const QString &message)
{
    m_message = message;
    m_messageLabel->setText(message);
    m_messageLabel->setVisible(!message.isEmpty());
}

int AlertView::addButtonWithTitle(const QString &title)
{
    m_buttonTitles.append(title);
    rebuildButtons();
    // The new button is always last. With cancel "OK" and others {"A"}, adding "B" returns 2.
    return numberOfButtons() - 1;
}

void AlertView::rebuildButtons()
{
    // The old buttons are deleted first. The old layout must also go, because a widget that
    // already has a layout refuses a new one.
    clearButtons();
    delete m_buttonRow->layout();
    // Exactly two buttons sit side by side. Any other count, including one or three, is stacked
    // vertically.
    QBoxLayout *row = m_buttonTitles.size() == 2 ? static_cast<QBoxLayout *>(new QHBoxLayout(m_buttonRow))
                                                 : static_cast<QBoxLayout *>(new QVBoxLayout(m_buttonRow));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    m_buttonRow->setVisible(!m_buttonTitles.isEmpty());
    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        auto *button = new QPushButton(m_buttonTitles.at(i), m_buttonRow);
        button->setObjectName(QStringLiteral("alertButton%1").arg(i));
        button->setFlat(true);
        button->setFixedHeight(44);
        // Only the cancel button is bold. With m_cancelIndex at -1, no button matches.
        button->setFont(Theme::systemFont(17, i == m_cancelIndex));
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; border: none; border-top: 1px solid rgb(219,219,223); }")
                .arg(Theme::systemTintColor().name()));
        row->addWidget(button);
        // Button i closes the alert as press i through ButtonOverlay.
        adoptButton(button, i);
    }
}

void AlertView::setDelegate(AlertViewDelegate *delegate)
{
    m_delegate.set(delegate);
}

AlertViewDelegate *AlertView::delegate() const
{
    return m_delegate.get();
}

void AlertView::show()
{
    // Once closed, or when already on screen, show() does nothing. This prevents a second attach
    // and a duplicate list entry.
    if (isDismissed() || shownAlerts().contains(this))
        return;
    attachTo(defaultHost());
    shownAlerts().append(this);
}

void AlertView::notifyDelegate(int index)
{
    // The delegate may be null, either because none was set or because it was forgotten.
    if (AlertViewDelegate *d = delegate())
        d->alertView(this, index);
}

void AlertView::forget()
{
    shownAlerts().removeAll(this);
}

QList<AlertView *> AlertView::visibleAlerts()
{
    return shownAlerts();
}

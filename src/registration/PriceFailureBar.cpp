/*
 * Shows the failure of the booking price's load as a strip that is hidden by default.
 * drawLoadState fills the label with the failure's own text, or with defaultText when that text is
 * empty, and shows the strip only while the state draws as a failure. The retry button calls
 * runReload to ask again. The strip reports itself as the failure view only while it is visible,
 * and it gives up any focus it holds inside it when it hides.
 */
#include "registration/PriceFailureBar.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

PriceFailureBar::PriceFailureBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("priceFailure"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new PlainLabel(this);
    m_label->setObjectName(QStringLiteral("priceFailureLabel"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    Theme::setTextStyle(m_label, TextStyle::Caption, Theme::bookingNoteColor());
    m_retry = new QPushButton(QStringLiteral("重新获取"), this);
    m_retry->setObjectName(QStringLiteral("priceRetry"));
    m_retry->setMinimumHeight(30);
    Theme::setButtonStyle(m_retry, ButtonStyle::Bordered, TextStyle::Caption);
    connect(m_retry, &QPushButton::clicked, this, [this] { runReload(); });
    layout->addWidget(m_label, 1);
    layout->addWidget(m_retry);
    // It starts hidden, so failureView returns null until a failure is drawn.
    hide();
}

QString PriceFailureBar::defaultText()
{
    return QStringLiteral("挂号费用获取失败，请重新获取");
}

QWidget *PriceFailureBar::failureView()
{
    return isHidden() ? nullptr : this;
}

void PriceFailureBar::drawLoadState()
{
    const LoadState &state = loadState();
    const bool failed = drawsAsFailure(state);
    if (failed)
        m_label->setText(state.failureText.isEmpty() ? defaultText() : state.failureText);
    // Any state that is not a failure hides the strip, and that runs hideEvent.
    setVisible(failed);
}

void PriceFailureBar::hideEvent(QHideEvent *event)
{
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    QWidget::hideEvent(event);
}

/*
 * Draws a thin filled line whose width follows load progress, parented to a navigation bar and
 * kept on its bottom edge. attachTo moves it onto a bar and follows that bar's resizes through
 * eventFilter and place; detach sends it back to its owner, hidden. setProgress clamps the value,
 * animates only forward growth, and shows the line only while attached and running.
 */
#include "platform/ui/WebProgressBar.h"

#include "platform/ui/Theme.h"

#include <QEvent>
#include <algorithm>
#include <QPainter>
#include <QVariantAnimation>

WebProgressBar::WebProgressBar(QWidget *owner) : QWidget(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("webProgressBar"));
    // Clicks pass through to the bar under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(kHeight);
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(100);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shown = value.toDouble();
        update();
    });
    hide();
}

void WebProgressBar::attachTo(QWidget *bar)
{
    if (!bar) {
        detach();
        return;
    }
    if (m_bar)
        m_bar->removeEventFilter(this);
    m_bar = bar;
    setParent(bar);
    bar->installEventFilter(this);
    place();
    setVisible(isRunning());
    raise();
}

void WebProgressBar::detach()
{
    if (m_bar)
        m_bar->removeEventFilter(this);
    m_bar = nullptr;
    setParent(m_owner);
    hide();
}

void WebProgressBar::setProgress(double progress, bool animated)
{
    m_progress = std::clamp(progress, 0.0, 1.0);
    m_animation->stop();
    // Only growth animates; a drop, such as 0.8 to 0.1 for a new load, jumps at once.
    if (animated && m_progress > m_shown) {
        m_animation->setStartValue(m_shown);
        m_animation->setEndValue(m_progress);
        m_animation->start();
    } else {
        m_shown = m_progress;
    }
    setVisible(m_bar && isRunning());
    if (isVisible())
        raise();
    update();
}

bool WebProgressBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void WebProgressBar::place()
{
    if (m_bar)
        setGeometry(0, m_bar->height() - kHeight, m_bar->width(), kHeight);
}

void WebProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // m_shown, not m_progress, sets the width, so the line trails during the 100 ms animation; at
    // 0.5 a 400-pixel bar is 200 pixels filled.
    painter.fillRect(QRectF(0, 0, width() * m_shown, height()), Theme::themeColor());
}

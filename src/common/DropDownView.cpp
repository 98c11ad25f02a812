/*
 * Lends a content view to this overlay. configWithContentView takes the view from its parent and
 * parks it above the top edge. showWithDuration and hideWithDuration slide it between that frame
 * and its former geometry while the background fades to a dim colour or back. finishHiding returns
 * the view to its former parent at its former geometry. Show and hide do nothing until a content
 * view has been configured.
 */
#include "common/DropDownView.h"

#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

DropDownView::DropDownView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DropDownView"));
    // Starts hidden through the base hide, since this class's own hide only slides the content
    // away.
    QWidget::hide();
}

void DropDownView::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void DropDownView::paintEvent(QPaintEvent *)
{
    if (m_background.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

QRect DropDownView::hiddenFrame() const
{
    // The shown frame moved up by its own height, so the content sits just above this widget's top
    // edge.
    return QRect(0, -m_showFrame.height(), m_showFrame.width(), m_showFrame.height());
}

void DropDownView::configWithContentView(QWidget *view)
{
    if (!view)
        return;
    if (m_animation)
        m_animation->stop();
    if (view != m_contentView) {
        // A different view replaces the current one only after the current one has been given back
        // to its parent.
        if (m_contentView)
            finishHiding();
        m_contentParent = view->parentWidget();
        m_contentView = view;
        // Its geometry in the former parent becomes the shown frame, so it slides down to where it
        // was laid out.
        m_showFrame = view->geometry();
        view->setParent(this);
    }
    m_shown = false;
    m_contentView->setGeometry(hiddenFrame());
    m_contentView->show();
    QWidget::hide();
}

void DropDownView::showWithDuration(float seconds)
{
    if (!m_contentView)
        return;
    QWidget::show();
    raise();
    m_shown = true;
    animate(m_showFrame, dimmedColor(), seconds, false);
}

void DropDownView::hideWithDuration(float seconds)
{
    if (!m_contentView)
        return;
    m_shown = false;
    animate(hiddenFrame(), Qt::transparent, seconds, true);
}

void DropDownView::actionWithDuration(float seconds, QWidget *view)
{
    if (isContentShown()) {
        hideWithDuration(seconds);
        return;
    }
    configWithContentView(view);
    showWithDuration(seconds);
}

void DropDownView::hide()
{
    if (isContentShown())
        hideWithDuration(0.3f);
}

void DropDownView::animate(const QRect &contentTo, const QColor &backgroundTo, float seconds, bool hiding)
{
    // A new movement replaces one still running, so a late end of hiding
    // never takes away content shown again meanwhile.
    if (m_animation)
        m_animation->stop();
    // A zero or negative duration jumps straight to the end state, including the hand-back when
    // hiding.
    const int msecs = int(seconds * 1000);
    if (msecs <= 0) {
        m_contentView->setGeometry(contentTo);
        setBackgroundColor(backgroundTo);
        if (hiding)
            finishHiding();
        return;
    }
    auto *group = new QParallelAnimationGroup(this);
    auto *slide = new QPropertyAnimation(m_contentView, "geometry", group);
    slide->setDuration(msecs);
    slide->setEndValue(contentTo);
    auto *dim = new QPropertyAnimation(this, "backgroundColor", group);
    dim->setDuration(msecs);
    dim->setEndValue(backgroundTo);
    if (hiding)
        connect(group, &QAbstractAnimation::finished, this, &DropDownView::finishHiding);
    m_animation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void DropDownView::finishHiding()
{
    if (m_contentView) {
        QWidget *view = m_contentView;
        view->hide();
        if (m_contentParent)
            view->setParent(m_contentParent);
        view->setGeometry(m_showFrame);
    }
    m_contentView = nullptr;
    m_contentParent = nullptr;
    m_shown = false;
    QWidget::hide();
}

/*
 * Places an overlay either over a host widget, following the host's size through an event filter,
 * or as its own frameless phone-sized window. It paints its dim colour across itself unless that
 * colour is fully transparent. The host is held by a QPointer, so a deleted host reads as none.
 */
#include "platform/ui/OverlayView.h"

#include "platform/ui/AppWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

OverlayView::OverlayView(QWidget *parent) : QWidget(parent)
{ }

QWidget *OverlayView::defaultHost()
{
    if (AppWindow *window = AppWindow::keyWindow())
        return window;
    return QApplication::activeWindow();
}

void OverlayView::attachTo(QWidget *host)
{
    // The old host's filter is removed so its resizes no longer move this layer.
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = host;
    if (host) {
        setParent(host);
        setGeometry(host->rect());
        host->installEventFilter(this);
    } else {
        setParent(nullptr);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(AppWindow::phoneSize());
    }
    show();
    raise();
}

bool OverlayView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        setGeometry(m_host->rect());
    // The base result is returned, so the host still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void OverlayView::paintEvent(QPaintEvent *)
{
    // A fully transparent dim paints nothing, so what lies below shows through.
    if (m_dim.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_dim);
}

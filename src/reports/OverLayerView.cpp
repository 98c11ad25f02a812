/*
 * Dims the scanner view outside its scan window and lets every mouse event fall through to the
 * widgets beneath.
 */
#include "reports/OverLayerView.h"

#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

OverLayerView::OverLayerView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OverLayerView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverLayerView::setScanWindow(const QRect &window)
{
    m_window = window;
    update();
}

void OverLayerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPainterPath path;
    // With odd-even fill the window, covered twice, is left unpainted.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(rect());
    path.addRect(m_window);
    painter.fillPath(path, Theme::scanMaskColor());
}

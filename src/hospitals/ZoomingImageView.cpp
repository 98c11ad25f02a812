/*
 * Draws a pixmap at m_scale times a base size, which either fills the view or fits it keeping the
 * aspect ratio. On an axis where the picture is smaller it is centred; otherwise m_offset places
 * it, and clampOffset keeps any gap from showing past the edges. setZoomScale, zoomToRect, the
 * wheel and a pinch all keep the scale within the set range. A left-button drag past six pixels
 * pans. A release that was neither a drag nor part of a double click emits tapped.
 */
#include "hospitals/ZoomingImageView.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

ZoomingImageView::ZoomingImageView(QWidget *parent) : QWidget(parent)
{
    grabGesture(Qt::PinchGesture);
}

void ZoomingImageView::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    clampOffset();
    update();
}

void ZoomingImageView::setFit(Fit fit)
{
    m_fit = fit;
    update();
}

void ZoomingImageView::setScaleRange(double minimum, double maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, and the current scale is clamped into the new
    // range.
    m_maximum = qMax(minimum, maximum);
    setZoomScale(m_scale);
}

QSizeF ZoomingImageView::baseSize() const
{
    const QSizeF view = size();
    if (m_fit == Fit::ScaleToFill || m_pixmap.isNull())
        return view;
    return QSizeF(m_pixmap.size()).scaled(view, Qt::KeepAspectRatio);
}

void ZoomingImageView::setZoomScale(double scale)
{
    const double clamped = qBound(m_minimum, scale, m_maximum);
    // Keep the view's centre where it was on the picture.
    const QPointF centre(width() / 2.0, height() / 2.0);
    // Example: view centre (200,150), picture drawn from (0,0) at scale 1, zoomed to 2; the point
    // (200,150) on the picture gives an offset of (-200,-150).
    const QPointF onPicture = (centre - contentRect().topLeft()) / m_scale;
    m_scale = clamped;
    m_offset = centre - onPicture * m_scale;
    clampOffset();
    update();
}

void ZoomingImageView::zoomToRect(const QRectF &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // rect is in picture coordinates at scale 1.
    m_scale = qBound(m_minimum, qMin(width() / rect.width(), height() / rect.height()), m_maximum);
    // The rect's centre lands on the view's centre.
    m_offset = QPointF(width() / 2.0, height() / 2.0) - rect.center() * m_scale;
    clampOffset();
    update();
}

QRectF ZoomingImageView::contentRect() const
{
    const QSizeF scaled = baseSize() * m_scale;
    QPointF origin = m_offset;
    // Smaller than the view: centred on that axis.
    if (scaled.width() <= width())
        origin.setX((width() - scaled.width()) / 2.0);
    if (scaled.height() <= height())
        origin.setY((height() - scaled.height()) / 2.0);
    return QRectF(origin, scaled);
}

QPointF ZoomingImageView::contentPoint(const QPoint &viewPoint) const
{
    const QRectF content = contentRect();
    return (QPointF(viewPoint) - content.topLeft()) / m_scale;
}

void ZoomingImageView::clampOffset()
{
    const QSizeF scaled = baseSize() * m_scale;
    // Only an axis where the picture is larger is bounded: a 300-wide picture in a 200-wide view
    // keeps x between -100 and 0.
    if (scaled.width() > width())
        m_offset.setX(qBound(width() - scaled.width(), m_offset.x(), 0.0));
    if (scaled.height() > height())
        m_offset.setY(qBound(height() - scaled.height(), m_offset.y(), 0.0));
}

void ZoomingImageView::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentRect(), m_pixmap, QRectF(m_pixmap.rect()));
}

void ZoomingImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    clampOffset();
}

void ZoomingImageView::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->position().toPoint();
    // The drag starts from where the picture is drawn, which on a centred axis differs from
    // m_offset.
    m_pressOffset = contentRect().topLeft();
    m_dragged = false;
    m_doubleClicked = false;
}

void ZoomingImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint moved = event->position().toPoint() - m_pressPos;
    if (moved.manhattanLength() > 6)
        m_dragged = true;
    if (!m_dragged)
        return;
    m_offset = m_pressOffset + QPointF(moved);
    clampOffset();
    update();
}

void ZoomingImageView::mouseReleaseEvent(QMouseEvent *event)
{
    // The release that follows a double click emits no tap.
    if (m_dragged || m_doubleClicked)
        return;
    emit tapped(event->position().toPoint());
}

void ZoomingImageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_doubleClicked = true;
    emit doubleTapped(event->position().toPoint());
}

void ZoomingImageView::wheelEvent(QWheelEvent *event)
{
    // A wheel notch is 120 units. Either direction takes one fixed step, and ×1.25 in and ×0.8 out
    // undo each other.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        setZoomScale(m_scale * (steps > 0 ? 1.25 : 0.8));
    event->accept();
}

bool ZoomingImageView::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            // The pinch's scale factor is applied on top of the current scale.
            setZoomScale(m_scale * pinch->scaleFactor());
            return true;
        }
    }
    return QWidget::event(event);
}

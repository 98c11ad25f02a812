#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class QElapsedTimer;

// A picture that can be zoomed between a smallest and a largest scale and
// moved while zoomed in; smaller than the view, it stays centred. Wheel and
// pinch zoom; a tap and a double tap are reported.
class ZoomingImageView : public QWidget
{
    Q_OBJECT
public:
    // How the picture fills the view at scale 1.
    enum class Fit { ScaleToFill, AspectFit };

    explicit ZoomingImageView(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    void setFit(Fit fit);
    void setScaleRange(double minimum, double maximum);
    double minimumScale() const { return m_minimum; }
    double maximumScale() const { return m_maximum; }
    double zoomScale() const { return m_scale; }
    void setZoomScale(double scale);
    // Zooms so that rect (in picture coordinates at scale 1) fills the view,
    // centred on it, within the scale range.
    void zoomToRect(const QRectF &rect);
    // Where a point of the view lies on the picture at scale 1.
    QPointF contentPoint(const QPoint &viewPoint) const;
    // Where the picture is drawn in the view.
    QRectF contentRect() const;

signals:
    void tapped(const QPoint &pos);
    void doubleTapped(const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    QSizeF baseSize() const;
    void clampOffset();

    QPixmap m_pixmap;
    Fit m_fit = Fit::ScaleToFill;
    double m_minimum = 1.0;
    double m_maximum = 1.0;
    double m_scale = 1.0;
    // Where the picture's top left lies in the view while it is larger than the view.
    QPointF m_offset;
    QPoint m_pressPos;
    QPointF m_pressOffset;
    bool m_dragged = false;
    bool m_doubleClicked = false;
};

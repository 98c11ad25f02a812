/*
 * A widget that draws a picture stretched over its rectangle and holds the polygon areas built by
 * setMapping. A tap is not resolved when the finger lifts. The release stores the position and
 * restarts m_pending, and the first tick stops the ticker and runs hitTest. hitTest passes the
 * first matching area id to the weakly held delegate.
 */
#include "hospitals/LqImageMapView.h"

#include "hospitals/LqImageMapDelegate.h"

#include <QMouseEvent>
#include <QPainter>

LqImageMapView::LqImageMapView(const QPixmap &image, QWidget *parent) : QWidget(parent), m_image(image)
{
    setObjectName(QStringLiteral("LqImageMapView"));
    // The widget starts at the picture's size.
    resize(image.size());
    connect(&m_pending, &ClockTicker::tick, this, [this] {
        // Stopping on the first tick makes each wait fire only once.
        m_pending.stop();
        hitTest();
    });
}

LqImageMapView::~LqImageMapView()
{
    // Stopping first means no tick can reach a widget being destroyed.
    m_pending.stop();
    m_mapAreas.clear();
}

void LqImageMapView::setMapping(const QStringList &coordinates, const std::function<void(LqImageMapView *)> &done,
                                double scaleW, double scaleH)
{
    // Built in list order, so where areas overlap the earlier one is reported.
    QList<LqMapArea> areas;
    areas.reserve(coordinates.size());
    for (qsizetype i = 0; i < coordinates.size(); ++i)
        areas.append(LqMapArea(coordinates.at(i), quint64(i), scaleW, scaleH));
    m_mapAreas = areas;
    // done runs at once, after the new areas are in place.
    if (done)
        done(this);
}

void LqImageMapView::setDelegate(LqImageMapDelegate *delegate)
{
    m_delegate.set(delegate);
}

LqImageMapDelegate *LqImageMapView::delegate() const
{
    return m_delegate.get();
}

qint64 LqImageMapView::areaAt(const QPointF &point) const
{
    for (const LqMapArea &area : m_mapAreas)
        if (area.isAreaSelected(point))
            return qint64(area.areaID());
    return -1;
}

void LqImageMapView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the widget, so areas must be scaled to the drawn size for taps
    // to match.
    painter.drawPixmap(rect(), m_image);
}

void LqImageMapView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A later tap replaces one still waiting.
    m_tapped = event->position();
    m_pending.start(kHitTestDelayMSecs, false);
}

void LqImageMapView::hitTest()
{
    const qint64 id = areaAt(m_tapped);
    // Taps outside every area are dropped.
    if (id < 0)
        return;
    if (LqImageMapDelegate *delegate = m_delegate.get())
        delegate->imageMapView(this, quint64(id));
}

#pragma once

#include "hospitals/LqMapArea.h"
#include "platform/foundation/ClockTicker.h"
#include "platform/foundation/WeakDelegate.h"

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QStringList>
#include <QWidget>
#include <functional>

class LqImageMapDelegate;

// A picture with clickable polygon areas. The areas come as coordinate texts
// (one per area, its index the area's id) with two scale factors; a tap is
// resolved a tenth of a second after the finger lifts, and the first area
// that holds it, in list order, goes to the delegate.
class LqImageMapView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHitTestDelayMSecs = 100;

    explicit LqImageMapView(const QPixmap &image, QWidget *parent = nullptr);
    ~LqImageMapView() override;

    QPixmap image() const { return m_image; }
    // Replaces every area; done (if any) runs afterwards with this view.
    void setMapping(const QStringList &coordinates, const std::function<void(LqImageMapView *)> &done, double scaleW,
                    double scaleH);
    const QList<LqMapArea> &mapAreas() const { return m_mapAreas; }

    // Not owned; a delegate that is also a QObject is forgotten when deleted.
    void setDelegate(LqImageMapDelegate *delegate);
    LqImageMapDelegate *delegate() const;

    // The first area holding the point, or -1.
    qint64 areaAt(const QPointF &point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void hitTest();

    QPixmap m_image;
    QList<LqMapArea> m_mapAreas;
    WeakDelegate<LqImageMapDelegate> m_delegate;
    ClockTicker m_pending;
    QPointF m_tapped;
};

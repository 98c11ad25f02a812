#pragma once

#include "common/BaseViewController.h"
#include "hospitals/models/FloorPlanAreas.h"
#include "hospitals/LqImageMapDelegate.h"

#include <QPointF>
#include <QSize>

class LqImageMapView;

// A parking floor's plan: the plan picture with its zones clickable; a zone
// opens its own picture. Plan and zones come from the app's resources by the
// floor's name.
class MainImageViewController : public BaseViewController, public LqImageMapDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString floorName READ floorName WRITE setFloorName)
public:
    static constexpr int kPlanWidth = 320;
    static constexpr int kPlanHeight = 504;

    explicit MainImageViewController(QWidget *parent = nullptr);

    QString floorName() const { return m_floorName; }
    void setFloorName(const QString &name) { m_floorName = name; }

    // Horizontal: screen width / 320; vertical: (screen height - 64) / 504.
    static QPointF scaleFactors(const QSize &screen);

    void viewDidLoad() override;
    void imageMapView(LqImageMapView *mapView, quint64 didSelectMapArea) override;

    LqImageMapView *bodyView() const { return m_bodyView; }
    const FloorPlanAreas &areas() const { return m_areas; }

private:
    QString m_floorName;
    FloorPlanAreas m_areas;
    LqImageMapView *m_bodyView = nullptr;
};

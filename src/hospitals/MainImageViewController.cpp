/*
 * The floor plan screen for m_floorName. viewDidLoad parses the floor's area description, then
 * draws the plan picture and scales the zone polygons by the same factors taken from the window
 * size. A tap on a zone pushes a ContentImageViewController with that zone's picture, titled
 * "floor-zone".
 */
#include "hospitals/MainImageViewController.h"

#include "hospitals/ContentImageViewController.h"
#include "hospitals/FloorPlanResources.h"
#include "hospitals/LqImageMapView.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Theme.h"

MainImageViewController::MainImageViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("MainImageViewController"));
}

QPointF MainImageViewController::scaleFactors(const QSize &screen)
{
    // The width ratio uses the full screen width; the height ratio subtracts 64 before dividing.
    // Both are computed in float.
    return QPointF(double(float(screen.width()) / float(kPlanWidth)),
                   double(float(screen.height() - 64) / float(kPlanHeight)));
}

void MainImageViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Theme::cellColor());
    m_areas = FloorPlanAreas::parse(FloorPlanResources::areaDescription(m_floorName));

    AppWindow *window = AppWindow::keyWindow();
    // Without a key window, the fallback phone size is used.
    const QSize screen = window ? window->size() : AppWindow::phoneSize();
    const QPointF factors = scaleFactors(screen);
    // The picture takes the zones' scale, so a tap lands where the zone is drawn.
    const QSize drawn(qRound(kPlanWidth * factors.x()), qRound(kPlanHeight * factors.y()));
    const QPixmap plan = FloorPlanResources::picture(FloorPlanResources::planPictureName(m_floorName), drawn);
    m_bodyView = new LqImageMapView(plan, this);
    m_bodyView->setGeometry(QRect(QPoint(0, 0), drawn));
    // Each humanPoint entry becomes an area whose id is its index, matching the same index in
    // humanTitle.
    m_bodyView->setMapping(m_areas.humanPoint, {}, factors.x(), factors.y());
    m_bodyView->setDelegate(this);
    m_bodyView->show();
}

void MainImageViewController::imageMapView(LqImageMapView *, quint64 didSelectMapArea)
{
    // value() gives empty text for an id past the end of humanTitle, so that tap opens nothing.
    const QString zone = m_areas.humanTitle.value(qsizetype(didSelectMapArea));
    if (zone.isEmpty())
        return;
    auto plan = std::make_unique<ContentImageViewController>();
    plan->setImgName(FloorPlanResources::zonePictureName(m_floorName, zone));
    // The title is the floor name and the zone joined by a hyphen.
    plan->setTitle(QStringLiteral("%1-%2").arg(m_floorName, zone));
    push(std::move(plan));
}

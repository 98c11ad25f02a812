/*
 * Tests the floor-plan pieces: polygon hit-testing of map areas under a scale, the scale factors
 * for a screen size, area lists parsed from XML, resource names resolved inside the plan folder,
 * and the image map view's delayed tap handling. The view tests fix the Clock in SetUp, so a tap
 * is resolved only when the test advances the clock. TearDown destroys the view before returning
 * the Clock to system time. Areas are given as comma-separated coordinate text, and the view
 * numbers them by their position in the list.
 */
#include "hospitals/models/FloorPlanAreas.h"
#include "hospitals/FloorPlanResources.h"
#include "hospitals/LqImageMapDelegate.h"
#include "hospitals/LqImageMapView.h"
#include "hospitals/LqMapArea.h"
#include "hospitals/MainImageViewController.h"
#include "platform/foundation/Clock.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// One hit-test case: the point text, the width and height scales applied to it, the tap point, and
// whether that tap counts as inside.
struct AreaCase
{
    const char *name;
    const char *points;
    double scaleW;
    double scaleH;
    QPointF tap;
    bool inside;
};

TEST(LqMapAreaTest, HitTestByPolygonAndScale)
{
    const char *triangle = "10,10,100,10,100,100";
    // The triangle is (10,10), (100,10), (100,100), and its edges and corners count as inside. A
    // scale of 1.5 by 2 moves it to (15,20), (150,20), (150,200). At x=60 the scaled slope is at
    // y=80, so (60,100) falls outside. Fewer than three points, or points on one line, enclose
    // nothing.
    const AreaCase cases[] = {
        {"inside", triangle, 1, 1, {60, 40}, true},
        {"outside, under the slope", triangle, 1, 1, {10, 100}, false},
        {"on the top edge", triangle, 1, 1, {50, 10}, true},
        {"on a corner", triangle, 1, 1, {100, 100}, true},
        {"just outside the edge", triangle, 1, 1, {50, 8}, false},
        {"scaled: the first point moves to (15, 20)", triangle, 1.5, 2, {15, 20}, true},
        {"scaled: inside the larger triangle", triangle, 1.5, 2, {140, 150}, true},
        {"scaled: the unscaled inside point is now outside", triangle, 1.5, 2, {60, 100}, false},
        {"an odd last number is ignored", "10,10,100,10,100,100,7", 1, 1, {60, 40}, true},
        {"spaces around numbers", " 10, 10 ,100,10, 100 ,100", 1, 1, {60, 40}, true},
        {"empty text", "", 1, 1, {0, 0}, false},
        {"one number", "10", 1, 1, {10, 0}, false},
        {"one point and a half", "10,10,100", 1, 1, {10, 10}, false},
        {"two points: a line, not an area", "10,10,100,100", 1, 1, {50, 50}, false},
        {"three points on a line", "10,10,50,50,100,100", 1, 1, {50, 50}, false},
        {"text that is no number reads 0", "a,b,c,d,e,f", 1, 1, {0, 0}, false},
    };
    for (const AreaCase &c : cases) {
        // Every area here gets id 7, which areaID must return unchanged whatever the points.
        const LqMapArea area(QLatin1String(c.points), 7, c.scaleW, c.scaleH);
        EXPECT_EQ(area.isAreaSelected(c.tap), c.inside) << c.name;
        EXPECT_EQ(area.areaID(), 7u);
    }
    // The stored path holds scaled points: (10,10) times (1.5,2) is (15,20).
    const LqMapArea scaled(QLatin1String(triangle), 0, 1.5, 2);
    EXPECT_EQ(scaled.mapArea().elementAt(0), QPointF(15, 20));
}

TEST(MainImageScaleTest, FactorsFollowTheScreen)
{
    const struct
    {
        QSize screen;
        double w;
        double h;
    } cases[] = {{{320, 568}, 1.0, 1.0}, {{375, 667}, 375.0 / 320.0, 603.0 / 504.0}, {{640, 1072}, 2.0, 2.0}};
    for (const auto &c : cases) {
        const QPointF f = MainImageViewController::scaleFactors(c.screen);
        EXPECT_FLOAT_EQ(float(f.x()), float(c.w)) << c.screen.width();
        EXPECT_FLOAT_EQ(float(f.y()), float(c.h)) << c.screen.height();
    }
}

TEST(FloorPlanAreasTest, AreasAtAnyDepthInOrderSkippingIncompleteOnes)
{
    // Areas sit at several depths. Those without Points or Title, or with blank Points, are
    // skipped, as is the non-Area element. A missing Code is kept as an empty string so the three
    // lists line up.
    const QByteArray xml = R"(<Map><Area Points="0,0,10,0,10,10" Title="A区" Code="1"/>
        <Floor><Group><Area Points="1,1,2,2,3,1" Title="B区" Code="2"/></Group>
        <Area Title="无点" Code="3"/><Area Points="5,5,6,6,7,5" Code="4"/><Area Points="  " Title="空点"/>
        <Other Points="9,9" Title="不是区域"/><Area Points="8,8,9,9,8,9" Title="C区"/></Floor></Map>)";
    const FloorPlanAreas areas = FloorPlanAreas::parse(xml);
    EXPECT_EQ(areas.humanTitle, (QStringList{"A区", "B区", "C区"}));
    EXPECT_EQ(areas.humanPoint, (QStringList{"0,0,10,0,10,10", "1,1,2,2,3,1", "8,8,9,9,8,9"}));
    EXPECT_EQ(areas.humanCode, (QStringList{"1", "2", ""})) << "the lists stay parallel";

    // Truncated XML keeps the areas read before the break; empty input gives empty lists.
    const FloorPlanAreas broken = FloorPlanAreas::parse(R"(<Map><Area Points="1,1,2,2,3,1" Title="A"/><Area Points=)");
    EXPECT_EQ(broken.humanTitle, QStringList{"A"});
    EXPECT_TRUE(FloorPlanAreas::parse(QByteArray()).humanTitle.isEmpty());
}

TEST(FloorPlanResourcesTest, NamesResolveOnlyInsideThePlanFolder)
{
    // Names map to the :/floorplans/ prefix. Plan pictures take the "-1.svg" form and zone
    // pictures the "plan-zone-1.jpg" form.
    EXPECT_EQ(FloorPlanResources::resolve(QStringLiteral("B1.xml")), QStringLiteral(":/floorplans/B1.xml"));
    EXPECT_EQ(FloorPlanResources::resolve(FloorPlanResources::planPictureName(QStringLiteral("B1"))),
              QStringLiteral(":/floorplans/B1-1.svg"));
    EXPECT_EQ(FloorPlanResources::zonePictureName(QStringLiteral("B1"), QStringLiteral("A区")),
              QStringLiteral("B1-A区-1.jpg"));
    EXPECT_FALSE(FloorPlanResources::resolve(QStringLiteral("B1-A区-1.jpg")).isEmpty());
    // Parent references, absolute paths, backslashes, an empty name and names with no matching
    // file all resolve to an empty string.
    for (const char *unsafe : {"../images/back-arrow.svg", "..", "B1/../B1.xml", "/floorplans/B1.xml", "a\\B1.xml", "",
                               "B9.xml", "B1-Z区-1.jpg"})
        EXPECT_TRUE(FloorPlanResources::resolve(QString::fromUtf8(unsafe)).isEmpty()) << unsafe;
    EXPECT_TRUE(FloorPlanResources::areaDescription(QStringLiteral("../floorplans/B1")).isEmpty());
    EXPECT_FALSE(FloorPlanResources::areaDescription(QStringLiteral("B1")).isEmpty());
    EXPECT_TRUE(FloorPlanResources::picture(QStringLiteral("B1-Z区-1.jpg"), QSize(10, 10)).isNull());
}

// Records each area id the view reports, in order, so tests can check both which area it was and
// how many calls came.
class RecordingMapDelegate : public LqImageMapDelegate
{
public:
    void imageMapView(LqImageMapView *, quint64 area) override { selected << area; }
    QList<quint64> selected;
};

class ImageMapViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With time fixed, the view's tap delay passes only when the test advances the Clock.
        Clock::setFixedMSecs(1765000000000LL);
        QPixmap picture(200, 200);
        picture.fill(Qt::white);
        view = std::make_unique<LqImageMapView>(picture);
        // Four areas: a triangle, a square over the whole picture, an empty text and a single
        // point. The last two can never be hit but still take ids 2 and 3.
        view->setMapping({"10,10,100,10,100,100", "0,0,200,0,200,200,0,200", "", "150,150"}, {}, 1, 1);
        view->setDelegate(&delegate);
        view->show();
    }
    void TearDown() override
    {
        view.reset();
        Clock::useSystem();
    }
    void tapAt(const QPoint &p) { QTest::mouseClick(view.get(), Qt::LeftButton, {}, p); }

    RecordingMapDelegate delegate;
    std::unique_ptr<LqImageMapView> view;
};

TEST_F(ImageMapViewTest, ATapIsResolvedATenthOfASecondLaterToTheFirstAreaInListOrder)
{
    ASSERT_EQ(view->mapAreas().size(), 4);
    EXPECT_EQ(view->mapAreas().at(3).areaID(), 3u);
    EXPECT_EQ(view->size(), QSize(200, 200));
    // (60,40) lies in both the triangle and the square; the delegate hears nothing until 100 ms
    // have passed.
    tapAt(QPoint(60, 40));
    Clock::advanceMSecs(99);
    EXPECT_TRUE(delegate.selected.isEmpty());
    Clock::advanceMSecs(1);
    EXPECT_EQ(delegate.selected, QList<quint64>{0}) << "inside both: the first of the list";
    // (20,150) lies only in the square, id 1.
    tapAt(QPoint(20, 150));
    Clock::advanceMSecs(100);
    EXPECT_EQ(delegate.selected, (QList<quint64>{0, 1}));
}

TEST_F(ImageMapViewTest, TwoQuickTapsMakeOneHitTestForTheSecond)
{
    tapAt(QPoint(60, 40));
    Clock::advanceMSecs(50);
    // A second tap 50 ms after the first cancels it and starts its own 100 ms wait: nothing at 110
    // ms, then area 1 at 150 ms.
    tapAt(QPoint(20, 150));
    Clock::advanceMSecs(60);
    EXPECT_TRUE(delegate.selected.isEmpty()) << "the first was cancelled, the second is not due yet";
    Clock::advanceMSecs(40);
    EXPECT_EQ(delegate.selected, QList<quint64>{1});
    // No late call comes from the cancelled tap.
    Clock::advanceMSecs(1000);
    EXPECT_EQ(delegate.selected.size(), 1);
}

TEST_F(ImageMapViewTest, ATapOutsideEveryAreaOrWithoutADelegateCallsNothing)
{
    // With only the triangle mapped, (10,100) is outside every area.
    view->setMapping({"10,10,100,10,100,100"}, {}, 1, 1);
    tapAt(QPoint(10, 100));
    Clock::advanceMSecs(200);
    EXPECT_TRUE(delegate.selected.isEmpty());
    // With no delegate set, a tap inside the triangle reports to no one.
    view->setDelegate(nullptr);
    tapAt(QPoint(60, 40));
    Clock::advanceMSecs(200);
    EXPECT_TRUE(delegate.selected.isEmpty());
    int done = 0;
    // setMapping runs its completion once with the view, even for an empty list, and leaves no
    // areas.
    view->setMapping(
        {}, [&](LqImageMapView *v) { done += v == view.get(); }, 1, 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(view->mapAreas().isEmpty());
}

} // namespace

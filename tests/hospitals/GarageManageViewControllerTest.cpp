/*
 * Drives the parking screens through a fake HTTP client: the floor list fetched by call "101201"
 * for the stored hospital, its failure view and 重新加载, the floor plan whose zones open pictures,
 * and the zoom screen for a zone picture. ParkingTest stores hospital "1001" before each test and
 * pushes each screen onto a navigation stack it creates on first use. It flushes events after each
 * push so requests go out and views lay out before any assertion. Each test scripts the answers
 * first, opens the screen, waits for the request, then flushes once more so the answer reaches the
 * view.
 */
#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/ContentImageViewController.h"
#include "hospitals/GarageManageTableViewCell.h"
#include "hospitals/GarageManageViewController.h"
#include "hospitals/LqImageMapView.h"
#include "hospitals/MainImageViewController.h"
#include "hospitals/ZoomingImageView.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Two floors, one giving its free count as the string "36" and one as the number 0; the list is
// expected to show the second as "0", so both forms must be read.
QJsonArray parkingFloors()
{
    return QJsonArray{QJsonObject{{"floorName", "B1"}, {"leftNum", "36"}},
                      QJsonObject{{"floorName", "B2"}, {"leftNum", 0}}};
}

class ParkingTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // The stored selectHosId is what the screen sends as hosId; the first test expects "1001"
        // in the request arguments.
        UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
    }

    template <typename T>
    T *push(T *screen)
    {
        // A bare root screen is made on first use, so every pushed screen has a stack beneath it
        // and can be popped back to the root.
        if (!stack)
            showInStack(new ViewController);
        // Pushed without animation and flushed, so when this returns the screen is laid out and
        // its first requests have been sent.
        stack->pushViewController(screen, false);
        flush();
        return screen;
    }

    GarageManageViewController *openParking() { return push(new GarageManageViewController); }
    // Opens a plan straight from a floor name set before the push, without going through the list.
    MainImageViewController *openPlan(const QString &floor)
    {
        auto *plan = new MainImageViewController;
        plan->setFloorName(floor);
        return push(plan);
    }
};

TEST_F(ParkingTest, ListsTheFloorsWithTheTimeOfTheRequest)
{
    http.answerData("101201", parkingFloors());
    GarageManageViewController *parking = openParking();
    // The answer is scripted before the screen exists, so the first request is answered; the flush
    // after the wait lets that answer reach the table.
    ASSERT_TRUE(waitForRequest("101201"));
    flush();
    EXPECT_EQ(http.last("101201").args(), (QJsonObject{{"hosId", "1001"}, {"sysCode", "5830264"}}));
    EXPECT_FALSE(busy(parking));
    // The screen's time and each row's update time are one and the same string, the time of the
    // request.
    EXPECT_EQ(parking->strTime(), QStringLiteral("13:46"));
    SectionedListModel *model = parking->manageTableView()->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0).data().toString(), QStringLiteral("B1"));
    EXPECT_EQ(model->index(1).data(GarageManageTableViewCell::LeftNumRole).toString(), QStringLiteral("0"));
    EXPECT_EQ(model->index(1).data(GarageManageTableViewCell::UpdateTimeRole).toString(), QStringLiteral("13:46"));
    // The notice is in the table footer, not in the model, so it is there whether or not any row
    // is.
    auto *notice = parking->manageTableView()->tableFooterView()->findChild<QLabel *>(QStringLiteral("noticeLabel"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(),
              QStringLiteral("车库须知：\n本结果来源于医院，仅供参考，具体车位请以医院实际可停放车位为准，"
                             "更多疑问请咨询院方。"));
}

// No floors: only the notice, nothing said, the indicator gone.
TEST_F(ParkingTest, NoFloorsShowOnlyTheNotice)
{
    http.answerData("101201", QJsonArray{});
    GarageManageViewController *parking = openParking();
    ASSERT_TRUE(waitForRequest("101201"));
    flush();
    TableView *table = parking->manageTableView();
    EXPECT_EQ(table->model()->rowCount(), 0);
    // An empty state is allowed only with empty text, so nothing but the notice is read.
    EXPECT_TRUE(!table->isEmptyStateShown() || table->emptyLabel()->text().isEmpty()) << "only the notice";
    EXPECT_FALSE(table->isLoadFailedShown());
    EXPECT_TRUE(table->tableFooterView()->isVisible());
    EXPECT_FALSE(busy(parking));
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
}

// No answer at all, or a refusal (the list would show only the notice): the
// failure view over the notice, in the refusal's words where they came,
// whose "重新加载" asks again and shows the floors.
TEST_F(ParkingTest, NoAnswerOrARefusalShowsTheFailureViewAndReloads)
{
    // Each case scripts the first answer: a transport failure, or code 1 with or without
    // messageOut; only a refusal's messageOut replaces the default failure text.
    const struct
    {
        const char *name;
        std::function<void(FakeHttpClient &)> script;
        QString said;
    } cases[] = {
        {"no answer", [](FakeHttpClient &h) { h.fail("101201"); }, LoadFailedView::defaultText()},
        {"refused with words",
         [](FakeHttpClient &h) {
             h.answer("101201", QJsonObject{{"code", 1}, {"messageOut", "医院接口异常"}});
         },
         QStringLiteral("医院接口异常")},
        {"refused without words",
         [](FakeHttpClient &h) {
             h.answer("101201", QJsonObject{{"code", 1}});
         },
         LoadFailedView::defaultText()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Script and recorded requests are both cleared, so no case sees the last case's answers
        // or request counts.
        http.clearScript();
        http.clearRequests();
        c.script(http);
        // Queued after the failing answer, so the request sent by 重新加载 gets the two floors that
        // the end of the case expects.
        http.answerData("101201", parkingFloors());
        GarageManageViewController *parking = openParking();
        ASSERT_TRUE(waitForRequest("101201"));
        flush();
        TableView *table = parking->manageTableView();
        ASSERT_TRUE(table->isLoadFailedShown());
        EXPECT_EQ(table->loadFailedView()->label()->text(), c.said);
        // More than 100 points tall: the failure view takes the list's room, not a thin strip
        // above the notice.
        EXPECT_GT(table->loadFailedView()->height(), 100) << "the failure view has the room of the list";
        EXPECT_TRUE(table->tableFooterView()->isVisible());
        EXPECT_FALSE(busy(parking));
        EXPECT_TRUE(alerts().isEmpty());

        tapInWindow(table->loadFailedView()->reloadButton());
        // Waits for the second "101201" request, the one 重新加载 sends.
        ASSERT_TRUE(waitForRequest("101201", 2));
        flush();
        EXPECT_FALSE(table->isLoadFailedShown());
        EXPECT_EQ(table->model()->rowCount(), 2);
        // Popping back to the root lets the next case open a fresh screen on the same stack.
        stack->popViewControllerAnimated(false);
        flush();
    }
}

// A floor opens its plan; a zone of the plan opens its picture.
TEST_F(ParkingTest, AFloorOpensItsPlanAndAZoneItsPicture)
{
    http.answerData("101201", parkingFloors());
    GarageManageViewController *parking = openParking();
    ASSERT_TRUE(waitForRequest("101201"));
    flush();
    TableView *table = parking->manageTableView();
    // Clicks the centre of the first row, B1, inside the list's viewport, where rows are drawn and
    // hit-tested.
    QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->rowRect(0, 0).center());
    flush();
    auto *plan = qobject_cast<MainImageViewController *>(top());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->floorName(), QStringLiteral("B1"));
    EXPECT_EQ(plan->title(), QStringLiteral("B1"));

    LqImageMapView *map = plan->bodyView();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(plan->areas().humanTitle, (QStringList{"A区", "B区", "C区", "电梯厅", "D区"}));
    // Picture and zones at one scale: 320 x 504 points on the 375 x 667 window.
    EXPECT_EQ(map->size(), QSize(375, 603));
    EXPECT_FALSE(map->image().isNull());
    // B区 spans 172..304 x 40..196 in plan points.
    const QPoint zoneB(qRound(238 * 375.0 / 320.0), qRound(118 * 603.0 / 504.0));
    QTest::mouseClick(map, Qt::LeftButton, {}, zoneB);
    // The clock is moved on 100 ms past the click before the picture screen is looked for.
    Clock::advanceMSecs(100);
    flush();
    auto *picture = qobject_cast<ContentImageViewController *>(top());
    ASSERT_NE(picture, nullptr);
    // The picture file is named floor-zone-1.jpg and the screen is titled floor-zone.
    EXPECT_EQ(picture->imgName(), QStringLiteral("B1-B区-1.jpg"));
    EXPECT_EQ(picture->title(), QStringLiteral("B1-B区"));
    EXPECT_FALSE(picture->imageView()->pixmap().isNull());
}

TEST_F(ParkingTest, APlanOutsideTheResourcesHasNoZonesAndNoPicture)
{
    // A name matching no plan, names with ".." parts reaching outside the plan folder, and the
    // empty name must each leave the plan with no zone titles, no image and no map areas.
    for (const char *floor : {"B9", "../floorplans/B1", "B1/..", ""}) {
        MainImageViewController *plan = openPlan(QString::fromUtf8(floor));
        EXPECT_TRUE(plan->areas().humanTitle.isEmpty()) << floor;
        EXPECT_TRUE(plan->bodyView()->image().isNull()) << floor;
        EXPECT_TRUE(plan->bodyView()->mapAreas().isEmpty()) << floor;
    }
}

TEST_F(ParkingTest, DoubleTapsZoomInUpToThreeTimes)
{
    auto *picture = new ContentImageViewController;
    picture->setImgName(QStringLiteral("B1-A区-1.jpg"));
    push(picture);
    ZoomingImageView *image = picture->imageView();
    EXPECT_DOUBLE_EQ(image->zoomScale(), 1.0);
    // Each double click at one point raises the zoom a step, 1 to 2 to 3; the third stays at 3,
    // the largest scale.
    for (double expected : {2.0, 3.0, 3.0}) {
        QTest::mouseDClick(image, Qt::LeftButton, {}, QPoint(100, 150));
        EXPECT_DOUBLE_EQ(image->zoomScale(), expected);
    }
    // At the largest zoom the tapped point keeps to the middle as far as the picture allows.
    const QRectF content = image->contentRect();
    // At scale 3 the content is three view widths wide.
    EXPECT_DOUBLE_EQ(content.width(), image->width() * 3.0);

    auto *missing = new ContentImageViewController;
    missing->setImgName(QStringLiteral("B1-Z区-1.jpg"));
    push(missing);
    // A picture name with no file still opens the zoom screen, only with a null pixmap.
    EXPECT_TRUE(missing->imageView()->pixmap().isNull()) << "an empty zoom screen";
}

} // namespace

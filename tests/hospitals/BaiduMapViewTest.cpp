/*
 * Drives the map view for a hospital's destination through a fake web page, a fake location source
 * and a captured web-service fetcher. It checks which map page is written for each mode and what
 * each failure shows. Each test creates a view with makeMap, gives it the destination with
 * setLngStr, then taps place-type, radius, list and route buttons, comparing the loaded HTML with
 * MapPage::write for the expected state. A route asks for a position, then a coordinate
 * conversion, and for walking a distance matrix as well. answerFetch completes those captured
 * requests by their index in the order they were made.
 */
#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/BaiduMapView.h"
#include "hospitals/HospitalGuideViewController.h"
#include "hospitals/MapSearchChoice.h"
#include "hospitals/MapWebServices.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/WheelPicker.h"
#include "platform/web/WebView.h"
#include "support/FakeLocationSource.h"
#include "support/FakeWebPage.h"

#include <QLabel>
#include <QPushButton>

namespace {

// One captured web-service request: its URL and the callback that completes it, kept so a test can
// answer it later or never.
struct MapFetch
{
    QUrl url;
    MapWebServices::Done done;
};

class BaiduMapViewTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // MapSearchChoice carries the chosen keyword and radius across map views in the process.
        // Resetting it here and in TearDown keeps one test's choice out of the next.
        MapSearchChoice::resetForTesting();
        // Both vendor hosts point at one test host with distinct keys, so the page's script URL
        // carries PAGEKEY and web-service URLs carry WEBKEY.
        AppConfig::instance().setOverrides(
            QJsonObject{{"mapVendor", QJsonObject{{"scriptHost", "https://maps.example"},
                                                  {"webServiceHost", "https://maps.example"}}},
                        {"mapKeys", QJsonObject{{"pageScript", "PAGEKEY"}, {"webService", "WEBKEY"}}}});
        // Every request is queued in fetches instead of being sent, so nothing is answered until a
        // test calls its done.
        MapWebServices::setFetcherForTesting([this](const QUrl &url, MapWebServices::Done done) {
            fetches.append({url, std::move(done)});
        });
    }
    void TearDown() override
    {
        // The installed fetcher captures this fixture, so it is cleared before the fixture goes
        // away.
        MapWebServices::setFetcherForTesting({});
        AppConfig::instance().setOverrides({});
        MapSearchChoice::resetForTesting();
    }

    // The map fills a shown root view, and the fake location source is attached before any route
    // button can be tapped.
    BaiduMapView *makeMap()
    {
        auto *root = new ViewController;
        show(root);
        auto *map = new BaiduMapView(root);
        map->setGeometry(root->rect());
        map->show();
        map->setLocationSource(&location);
        return map;
    }

    static FakeWebPage *pageOf(BaiduMapView *map) { return FakeWebPages::of(map->webView()); }
    static QString lastPage(BaiduMapView *map)
    {
        FakeWebPage *page = pageOf(map);
        // Empty when no page exists, as with an invalid destination, or when no HTML has been
        // loaded yet.
        return page && !page->htmlLoads().isEmpty() ? page->htmlLoads().last() : QString();
    }
    // Builds the page the view should have written for a state, using the same writer. It passes
    // the fixed destination 120.1623, 30.2783, an optional route start, and the script URL formed
    // from the overridden host and PAGEKEY.
    static QString expected(const MapPage::State &state, const QString &start = QString())
    {
        return *MapPage::write(state, QStringLiteral("120.1623"), QStringLiteral("30.2783"), start,
                               QUrl(QStringLiteral("https://maps.example/api?v=2.0&ak=PAGEKEY")));
    }
    // Arguments follow MapPage::State's field order: POI search, driving, walking, list shown,
    // keyword, and radius in metres. The defaults are the view's starting keyword and its 1000 m
    // radius.
    static MapPage::State mode(bool poi, bool driving, bool walking, bool list, const char *keyword = "餐饮",
                               const char *radius = "1000")
    {
        return MapPage::State{poi, driving, walking, list, QString::fromUtf8(keyword), QLatin1String(radius)};
    }
    void answerFetch(int index, const char *body)
    {
        // The callback is copied out before it runs, because it may append further fetches and
        // reallocate the list.
        MapWebServices::Done done = fetches.at(index).done;
        done(QByteArray(body));
        // Flushing lets the view's queued reaction to the answer happen before the next check.
        flush();
    }

    FakeWebPages pages;
    FakeLocationSource location;
    QList<MapFetch> fetches;
};

// A successful conversion with one converted point. kStartText is the route start the view must
// write from it, to six decimals.
const char kConverted[] = R"({"status":0,"result":[{"x":120.1616,"y":30.2801}]})";
const char kStartText[] = "new BMap.Point(120.161598, 30.280100)";

// The destination shows the map only, with the indicator until a second after
// the page has loaded.
TEST_F(BaiduMapViewTest, TheDestinationShowsTheMapCentredOnIt)
{
    BaiduMapView *map = makeMap();
    EXPECT_TRUE(busy(map)) << "the indicator shows from creation";
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    EXPECT_EQ(lastPage(map), expected(mode(false, false, false, false)));
    // No script functions are registered on the page, so its scripts have nothing in the app to
    // call.
    EXPECT_TRUE(pageOf(map)->settings().scriptFunctions.isEmpty()) << "the page never calls the app";
    // Every script the view evaluates on this page answers true, which the view takes as the
    // vendor's script having loaded.
    pageOf(map)->scriptResult = [](const QString &) { return QVariant(true); }; // the vendor's script came
    pageOf(map)->finishLoad();
    ProgressHUD *hud = ProgressHUD::HUDForView(map);
    ASSERT_NE(hud, nullptr);
    // The indicator is scheduled to hide 1000 ms after the load rather than at once.
    EXPECT_EQ(hud->pendingHideMs(), 1000);
    EXPECT_FALSE(map->showsMapFailed());
    EXPECT_EQ(map->distanceBtn()->text(), QStringLiteral("1公里"));
}

// Without the vendor's script (the vendor out of reach) the page loads all the
// same but draws nothing: the failure view says so over the map, and its
// "重新加载" loads the page again. A place type tapped meanwhile writes its
// page, which the failure view covers as long as the script stays away.
TEST_F(BaiduMapViewTest, AMapWithoutTheVendorsScriptShowsTheFailureView)
{
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    FakeWebPage *page = pageOf(map);
    ASSERT_NE(page, nullptr);
    bool scriptLoaded = false;
    // The lambda reads scriptLoaded by reference, so flipping the flag later changes what the next
    // load check sees.
    page->scriptResult = [&scriptLoaded](const QString &) { return QVariant(scriptLoaded); };
    page->finishLoad();
    flush();
    ASSERT_TRUE(map->showsMapFailed());
    EXPECT_EQ(map->mapFailedView()->label()->text(), QStringLiteral("加载失败，请检查网络后重试"));
    EXPECT_FALSE(busy(map));

    scriptLoaded = true;
    const QString shown = lastPage(map);
    // Reload loads the same HTML a second time instead of writing a new state, so htmlLoads grows
    // to 2 while its last entry is unchanged.
    ScreenHarness::tapInWindow(map->mapFailedView()->reloadButton());
    EXPECT_EQ(page->htmlLoads().size(), 2);
    EXPECT_EQ(lastPage(map), shown) << "the same page again";
    EXPECT_FALSE(map->showsMapFailed());
    EXPECT_TRUE(busy(map));
    page->finishLoad();
    flush();
    EXPECT_FALSE(map->showsMapFailed()) << "the map is drawn";

    scriptLoaded = false;
    // Calling hideHud directly takes the place of waiting out the one-second delay.
    map->hideHud(); // its second after the load has passed
    // Tag 1001 is the place-type button with the default keyword 餐饮, so the page switches to POI
    // search with the list shown.
    ScreenHarness::tapInWindow(map->button(1001));
    EXPECT_EQ(lastPage(map), expected(mode(true, false, false, true, "餐饮")));
    page->finishLoad();
    flush();
    EXPECT_TRUE(map->showsMapFailed()) << "never a blank map";
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(BaiduMapViewTest, AnInvalidDestinationBuildsNoPageAndSaysSo)
{
    BaiduMapView *map = makeMap();
    // The longitude is not a plain number. The view refuses it before any web page is made, and
    // alerts instead of writing it into a page.
    map->setLngStr(QStringLiteral("120.1623\");alert(1);(\""), QStringLiteral("30.2783"));
    EXPECT_EQ(pageOf(map), nullptr) << "no page is made at all";
    EXPECT_EQ(map->pagesWritten(), 0);
    // Alerts are recorded as title|message; here the title is 提示.
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("提示|医院位置信息有误，无法显示地图")});
    EXPECT_FALSE(busy(map));
}

// Keyword 1002 and radius row 1; the list hidden and shown again; a second map
// page of the process searches with the same keyword and radius.
TEST_F(BaiduMapViewTest, KeywordRadiusAndListRebuildThePage)
{
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    // Tag 1002 selects the keyword 超市, and the checked button stays checked.
    tap(map->button(1002));
    EXPECT_TRUE(map->button(1002)->isChecked());
    EXPECT_EQ(lastPage(map), expected(mode(true, false, false, true, "超市")));
    EXPECT_TRUE(busy(map));

    tap(map->distanceBtn());
    EXPECT_TRUE(map->viewContainPicker()->isVisible());
    // Row 0 of column 0 matches the 1公里 on the button. Choosing row 1 and confirming gives 2公里,
    // which the page writes as radius 2000.
    EXPECT_EQ(map->pView()->selectedRow(0), 0) << "the picker opens on the button's row";
    map->pView()->selectRow(0, 1);
    tap(map->viewContainPicker()->findChild<QPushButton *>(QStringLiteral("sureButton")));
    EXPECT_FALSE(map->viewContainPicker()->isVisible());
    EXPECT_EQ(map->distanceBtn()->text(), QStringLiteral("2公里"));
    EXPECT_EQ(lastPage(map), expected(mode(true, false, false, true, "超市", "2000")));

    // With the list hidden, the button offers 显示列表, and the page is rewritten with the list flag
    // off.
    tap(map->listButton());
    EXPECT_EQ(map->listButton()->text(), QStringLiteral("显示列表"));
    EXPECT_EQ(lastPage(map), expected(mode(true, false, false, false, "超市", "2000")));
    tap(map->listButton());
    EXPECT_EQ(map->listButton()->text(), QStringLiteral("隐藏列表"));
    EXPECT_EQ(lastPage(map), expected(mode(true, false, false, true, "超市", "2000")));

    // Choosing 1003 unchecks 1002, so the place buttons act as one choice. 1003 picks 酒店, which
    // the second view reuses below.
    tap(map->button(1003));
    EXPECT_FALSE(map->button(1002)->isChecked());
    tap(map->distanceBtn());
    // Cancel closes the picker without applying the row, so the radius stays 2000.
    tap(map->viewContainPicker()->findChild<QPushButton *>(QStringLiteral("cancelButton")));
    EXPECT_FALSE(map->viewContainPicker()->isVisible());
    EXPECT_EQ(map->distanceBtn()->text(), QStringLiteral("2公里")) << "cancel applies nothing";

    // A new view in the same process starts with the radius and keyword held in MapSearchChoice.
    BaiduMapView *second = makeMap();
    second->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    EXPECT_EQ(second->distanceBtn()->text(), QStringLiteral("2公里"));
    // A button of no keyword searches the keyword chosen last.
    second->searchKey(second->distanceBtn());
    EXPECT_EQ(lastPage(second), expected(mode(true, false, false, true, "酒店", "2000")));
}

TEST_F(BaiduMapViewTest, DrivingAsksTheConversionAndDrawsFromTheConvertedPosition)
{
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    tap(map->button(1001));
    // Counting pages here shows that the route tap alone writes nothing until a conversion
    // answers.
    const int pagesBefore = map->pagesWritten();
    tap(map->button(3001));
    EXPECT_FALSE(map->state().isPOI);
    EXPECT_EQ(map->pagesWritten(), pagesBefore) << "the page keeps what it showed until the route is drawn";
    // The route tap starts the location source exactly once.
    EXPECT_EQ(location.starts, 1);
    location.deliver(GeoCoordinate(30.2741, 120.1551));
    // A second fix arriving after the first triggers no further conversion.
    location.deliver(GeoCoordinate(31, 121));
    ASSERT_EQ(fetches.size(), 1) << "one position, one conversion";
    // The conversion request puts longitude before latitude to six decimals, so the fix 30.2741,
    // 120.1551 becomes coords=120.155100,30.274100, followed by the web-service key.
    EXPECT_EQ(fetches.at(0).url.toString(),
              QStringLiteral("https://maps.example/geoconv/v1/?coords=120.155100,30.274100&ak=WEBKEY&output=json"));
    answerFetch(0, kConverted);
    EXPECT_EQ(map->startPointText(), QLatin1String(kStartText));
    EXPECT_EQ(lastPage(map), expected(mode(false, true, false, false), QLatin1String(kStartText)));

    // The radius keeps the route; the list button only changes its title.
    tap(map->distanceBtn());
    // Row 2 is 5000 m. sure() confirms as the sure button would, and the page keeps the driving
    // route with the new radius.
    map->pView()->selectRow(0, 2);
    map->sure();
    EXPECT_EQ(lastPage(map), expected(mode(false, true, false, false, "餐饮", "5000"), QLatin1String(kStartText)));
    // The list flag is written into the driving page, but the route stays drawn.
    tap(map->listButton());
    EXPECT_EQ(map->listButton()->text(), QStringLiteral("隐藏列表"));
    EXPECT_EQ(lastPage(map), expected(mode(false, true, false, true, "餐饮", "5000"), QLatin1String(kStartText)));
}

// One walking outcome: the conversion answer, the distance-matrix answer when one is expected, and
// the alert expected, if any.
struct WalkCase
{
    const char *name;
    const char *conversion;
    const char *matrix; // nullptr: not asked
    const char *alert;  // nullptr: the walk is drawn
};

class BaiduMapWalkTest : public BaiduMapViewTest, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(BaiduMapWalkTest, WalkingIsMeasuredFirstAndRefusedBeyondFiveKilometres)
{
    const WalkCase &c = GetParam();
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    const QString before = lastPage(map);
    tap(map->button(3002));
    EXPECT_TRUE(map->button(3002)->isChecked());
    location.deliver(GeoCoordinate(30.2741, 120.1551));
    answerFetch(0, c.conversion);
    if (c.matrix) {
        ASSERT_EQ(fetches.size(), 2);
        // The matrix request gives both points as latitude,longitude: the converted start as
        // origin and the hospital as destination.
        EXPECT_EQ(fetches.at(1).url.toString(),
                  QStringLiteral("https://maps.example/direction/v1/routematrix?output=json"
                                 "&origins=30.280100,120.161598&destinations=30.2783,120.1623&ak=WEBKEY"));
        answerFetch(1, c.matrix);
    } else {
        EXPECT_EQ(fetches.size(), 1);
    }
    if (!c.alert) {
        EXPECT_TRUE(alerts().isEmpty());
        EXPECT_EQ(lastPage(map), expected(mode(false, false, true, false), QLatin1String(kStartText)));
        EXPECT_TRUE(map->state().isWalkingRoute);
        return;
    }
    // A refused walk alerts under the title 提示 with the case's message.
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("提示|") + QString::fromUtf8(c.alert)});
    EXPECT_EQ(lastPage(map), before) << "the page stays as it was";
    EXPECT_FALSE(busy(map)) << "an alert hides the indicator";
}

// A distance of exactly 5000 m is still walked, while 5000.5 m is already refused. A refused
// matrix or a refused conversion each alerts its own message, and a refused conversion never asks
// for a distance.
INSTANTIATE_TEST_SUITE_P(
    Answers, BaiduMapWalkTest,
    ::testing::Values(
        WalkCase{"exactly 5000 m", kConverted, R"({"status":0,"result":{"elements":[{"distance":{"value":5000}}]}})",
                 nullptr},
        WalkCase{"5000.5 m", kConverted, R"({"status":0,"result":{"elements":[{"distance":{"value":5000.5}}]}})",
                 "您所在的位置距离目的地较远，请打车或坐公交车前往"},
        WalkCase{"matrix refused", kConverted, R"({"status":2})", "距离计算失败，请重试"},
        WalkCase{"conversion refused", R"({"status":1,"result":[]})", nullptr, "定位坐标转换失败，请重试"}));

struct RouteFailureCase
{
    const char *name;
    int route;              // the route button's tag
    const char *conversion; // nullptr: no answer
    const char *matrix;     // nullptr: no answer; asked only after a walk's conversion
    const char *toast;      // or nullptr
    const char *alert;      // or nullptr
};

class BaiduMapRouteFailureTest : public BaiduMapViewTest, public ::testing::WithParamInterface<RouteFailureCase>
{
};

// Without an answer from the vendor's web services a route says the server
// could not be reached, as a tapped action does; a refusal keeps its own
// message. Either way the page stays and the route button does not stay chosen.
TEST_P(BaiduMapRouteFailureTest, ARouteNotDrawnSaysWhyAndLeavesItsButton)
{
    const RouteFailureCase &c = GetParam();
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    pageOf(map)->finishLoad();
    map->hideHud(); // its second after the load has passed
    const QString before = lastPage(map);
    ScreenHarness::tapInWindow(map->button(c.route));
    EXPECT_TRUE(map->button(c.route)->isChecked());
    location.deliver(GeoCoordinate(30.2741, 120.1551));
    ASSERT_EQ(fetches.size(), 1);
    const auto answer = [this](int index, const char *body) {
        MapWebServices::Done done = fetches.at(index).done;
        // A null body means no answer at all, which the view receives as nullopt rather than as an
        // empty body.
        done(body ? std::optional<QByteArray>(QByteArray(body)) : std::nullopt);
        flush();
    };
    answer(0, c.conversion);
    // A distance is asked only for a walk whose conversion succeeded. Comparing the pointer with
    // kConverted works because the cases store that very array.
    const bool measured = c.route == 3002 && c.conversion == kConverted;
    ASSERT_EQ(fetches.size(), measured ? 2 : 1);
    if (measured)
        answer(1, c.matrix);
    // An unanswered request toasts 无法连接到服务器, while a refusal alerts instead; no case does both.
    EXPECT_EQ(toasts(), c.toast ? QStringList{QString::fromUtf8(c.toast)} : QStringList{});
    EXPECT_EQ(alerts(), c.alert ? QStringList{QStringLiteral("提示|") + QString::fromUtf8(c.alert)} : QStringList{});
    // Whatever failed, neither route button stays checked and neither route mode stays set.
    EXPECT_FALSE(map->button(3001)->isChecked());
    EXPECT_FALSE(map->button(3002)->isChecked());
    EXPECT_FALSE(map->state().isDrivingRoute);
    EXPECT_FALSE(map->state().isWalkingRoute);
    EXPECT_EQ(lastPage(map), before) << "the page stays as it was";
    EXPECT_FALSE(busy(map));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BaiduMapRouteFailureTest,
    ::testing::Values(RouteFailureCase{"driving, no conversion", 3001, nullptr, nullptr, "无法连接到服务器", nullptr},
                      RouteFailureCase{"walking, no conversion", 3002, nullptr, nullptr, "无法连接到服务器", nullptr},
                      RouteFailureCase{"walking, no distance", 3002, kConverted, nullptr, "无法连接到服务器", nullptr},
                      RouteFailureCase{"driving, conversion refused", 3001, R"({"status":1,"result":[]})", nullptr,
                                       nullptr, "定位坐标转换失败，请重试"},
                      RouteFailureCase{"walking, distance refused", 3002, kConverted, R"({"status":2})", nullptr,
                                       "距离计算失败，请重试"}));

// The refused walk clears its mode, its start and its button.
TEST_F(BaiduMapViewTest, ARefusedWalkClearsItsModeStartAndButton)
{
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    tap(map->button(3002));
    location.deliver(GeoCoordinate(30.2741, 120.1551));
    answerFetch(0, kConverted);
    // 8000 m is over the 5000 m limit, so the walk is refused after its start was converted.
    answerFetch(1, R"({"status":0,"result":{"elements":[{"distance":{"value":8000}}]}})");
    EXPECT_FALSE(map->state().isWalkingRoute);
    EXPECT_TRUE(map->startPointText().isEmpty());
    EXPECT_FALSE(map->button(3002)->isChecked());
}

// A second route press supersedes the first: the first's late answer is dropped.
TEST_F(BaiduMapViewTest, TheLastRouteRequestWins)
{
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    // The walk's conversion is fetch 0 and the drive's is fetch 1. Answering the drive first and
    // the walk late checks that only the latest request is acted on.
    tap(map->button(3002));
    location.deliver(GeoCoordinate(30.2741, 120.1551));
    tap(map->button(3001));
    location.deliver(GeoCoordinate(30.2741, 120.1551));
    ASSERT_EQ(fetches.size(), 2);
    answerFetch(1, kConverted);
    const QString driving = expected(mode(false, true, false, false), QLatin1String(kStartText));
    EXPECT_EQ(lastPage(map), driving);
    const int pages = map->pagesWritten();
    // The walk's late conversion would lead to a distance request if it were still current;
    // neither that request nor a new page follows.
    answerFetch(0, R"({"status":0,"result":[{"x":100,"y":20}]})");
    EXPECT_EQ(fetches.size(), 2) << "the walk's measuring is never asked";
    EXPECT_EQ(map->pagesWritten(), pages);
    EXPECT_EQ(lastPage(map), driving);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(BaiduMapViewTest, WithLocationServicesOffARouteButtonOnlyChangesTheMode)
{
    // With location off, a route tap sets driving mode, but it neither starts locating nor writes
    // a page nor alerts.
    location.enabled = false;
    BaiduMapView *map = makeMap();
    map->setLngStr(QStringLiteral("120.1623"), QStringLiteral("30.2783"));
    pageOf(map)->finishLoad();
    map->hideHud();
    const int pages = map->pagesWritten();
    tap(map->button(3001));
    EXPECT_TRUE(map->state().isDrivingRoute);
    EXPECT_EQ(location.starts, 0);
    EXPECT_FALSE(busy(map));
    EXPECT_EQ(map->pagesWritten(), pages);
    EXPECT_TRUE(alerts().isEmpty());

    location.enabled = true;
    tap(map->button(3001));
    // A failed fix ends the request without a conversion fetch.
    location.fail(LocationSource::Failure::Unavailable);
    EXPECT_FALSE(busy(map)) << "no position: the indicator goes, nothing is said";
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(fetches.isEmpty());
}

// The guide hands the hospital's position to its map and warns on the map tab
// when the position cannot be had.
TEST_F(BaiduMapViewTest, TheGuideCentresItsMapAndWarnsWithoutLocationServices)
{
    // The guide reads the chosen hospital from stored defaults. Its details answer carries the
    // name, longitude and latitude that its map centres on.
    UserDefaultsUtils::saveValue(QStringLiteral("1001"), QStringLiteral("selectHosId"));
    http.answerData("100501", QJsonObject{{"hosName", "示范医院"}, {"longitude", "120.1623"}, {"latitude", "30.2783"}});
    http.answerData("100502", QJsonObject{{"floorList", QJsonArray{}}});
    auto *root = new ViewController;
    showInStack(root);
    auto *guide = new HospitalGuideViewController;
    guide->setIsfromAreaHosGuidance(1);
    stack->pushViewController(guide, false);
    guide->loadViewIfNeeded();
    // Location is turned off only after the guide has loaded its view, and the fake source is
    // attached to the guide's own map.
    location.enabled = false;
    guide->baiduMapView()->setLocationSource(&location);
    ASSERT_TRUE(waitForRequest("100502"));
    flush();
    EXPECT_EQ(lastPage(guide->baiduMapView()), expected(mode(false, false, false, false)));
    // Tag 1003 shows the map pane. With location off, this alerts under the app's display name;
    // once location is on, opening the pane again alerts nothing.
    guide->topBtnClick(1003);
    EXPECT_EQ(guide->shownPane(), guide->rightView());
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|请确认是否已经开启定位服务")});
    closeAlerts();
    location.enabled = true;
    guide->topBtnClick(1001);
    guide->topBtnClick(1003);
    EXPECT_TRUE(alerts().isEmpty());
}

} // namespace

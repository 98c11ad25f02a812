/*
 * Checks the pure helpers behind the map screen against fixed expected strings. MapPage turns a
 * search state, a destination and a start point into a whole HTML page whose script draws either a
 * nearby search, a driving route or a walking route. MapSearchChoice keeps the chosen keyword and
 * radius as static state that carries over from one call to the next. MapWebServices builds the
 * vendor's request addresses, reads their JSON answers and decides whether a distance can be
 * walked. Each test loops over a table of cases and tags any failure with the case's name or
 * input.
 */
#include "hospitals/models/MapPage.h"
#include "hospitals/MapSearchChoice.h"
#include "hospitals/MapWebServices.h"

#include <gtest/gtest.h>

namespace {

// The page must embed this address with its "&" written as "&amp;" inside the src attribute, as
// expectedPage shows.
const QUrl kMapScript(QStringLiteral("https://maps.example/api?v=2.0&ak=PAGEKEY"));

// Builds the exact page that write should return. Only the height of the map div and the mode
// statement vary. Everything else is fixed, including the centre 120.1623, 30.2783 at zoom 15,
// which comes from the destination every case passes.
QString expectedPage(const char *scale, const QString &modeStatement)
{
    return QStringLiteral(
               "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
               "<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=no\" />"
               "<style type=\"text/css\">body, html,#allmap {width: 100%;height: 100%; margin:0;"
               "font-family:\"微软雅黑\";}#r-result li a{visibility:hidden;}#r-result div a{visibility:hidden;}"
               "#r-result span a{visibility:visible ;}.BMap_bubble_title a{visibility:hidden;}"
               "#l-map{height:")
           + QLatin1String(scale)
           + QStringLiteral(
               "%;width:100%;}#r-result{width:100%;}</style>"
               "<script type=\"text/javascript\" src=\"https://maps.example/api?v=2.0&amp;ak=PAGEKEY\"></script>"
               "<title></title></head><body><div id=\"l-map\"></div><div id=\"r-result\"></div></body></html>"
               "<script type=\"text/javascript\">var map = new BMap.Map(\"l-map\");"
               "map.centerAndZoom(new BMap.Point(120.1623, 30.2783), 15);")
           + modeStatement + QStringLiteral("</script>");
}

// One row of the mode table: the state given to write, the expected map height and the statement
// expected after centring. An empty statement means the page shows only the map.
struct PageCase
{
    const char *name;
    // Filled in by position as four flags, then the keyword and the radius. By the case names, the
    // flags read as nearby, driving, walking and show list.
    MapPage::State state;
    // The height of #l-map in percent: "75" leaves room for the result list below it and "100"
    // fills the view.
    const char *scale;
    QString statement;
};

TEST(MapPageTest, EachModeWritesItsStatement)
{
    // The start point is already in script form, as startPoint writes it. Driving and walking put
    // it first and the destination second.
    const QString start = QStringLiteral("new BMap.Point(120.161598, 30.280100)");
    // The nearby search is centred on the destination. It takes its keyword and radius from the
    // state and puts five results per page into the r-result panel.
    const QString nearby = QStringLiteral(
        "var local = new BMap.LocalSearch(map, {renderOptions:{map: map, panel:\"r-result\"},pageCapacity:5});"
        "local.searchNearby(\"超市\", new BMap.Point(120.1623, 30.2783),2000);");
    const QString driving =
        QStringLiteral("var p1 = new BMap.Point(120.161598, 30.280100);var p2 = new BMap.Point(120.1623, 30.2783);"
                       "var driving = new BMap.DrivingRoute(map, {renderOptions:{map: map, autoViewport: "
                       "true}});driving.search(p1, p2);");
    const QString walking =
        QStringLiteral("var walking = new BMap.WalkingRoute(map, {renderOptions:{map: map, autoViewport: true}});"
                       "walking.search(new BMap.Point(120.161598, 30.280100),new BMap.Point(120.1623, 30.2783));");
    // The list flag changes the height only together with nearby; with driving it stays at 100.
    // When several mode flags are set, nearby is chosen, and its list flag still gives 75.
    const PageCase cases[] = {
        {"map only", {false, false, false, false, "超市", "2000"}, "100", QString()},
        {"nearby with its list", {true, false, false, true, "超市", "2000"}, "75", nearby},
        {"nearby, list hidden", {true, false, false, false, "超市", "2000"}, "100", nearby},
        {"driving", {false, true, false, false, "超市", "2000"}, "100", driving},
        {"driving, list flag left on", {false, true, false, true, "超市", "2000"}, "100", driving},
        {"walking", {false, false, true, false, "超市", "2000"}, "100", walking},
        {"nearby wins over a route flag", {true, true, true, true, "超市", "2000"}, "75", nearby},
    };
    for (const PageCase &c : cases) {
        // write returns nothing for a destination that fails validation, so the value is asserted
        // before the page is compared.
        const std::optional<QString> page =
            MapPage::write(c.state, QStringLiteral("120.1623"), QStringLiteral("30.2783"), start, kMapScript);
        ASSERT_TRUE(page.has_value()) << c.name;
        EXPECT_EQ(*page, expectedPage(c.scale, c.statement)) << c.name;
    }
}

TEST(MapPageTest, OnlyFiniteDecimalsWithinRangeReachAPage)
{
    // Only plain decimal text passes: an optional sign, digits and a point. Longitude must lie in
    // [-180, 180] and latitude in [-90, 90], bounds included. Exponents, nan, inf, hex, commas,
    // spaces, trailing text and an empty side are all refused.
    const struct
    {
        const char *lng;
        const char *lat;
        bool valid;
    } cases[] = {
        {"120.1623", "30.2783", true},
        {"-180", "90", true},
        {"180.0", "-90.0", true},
        {"+1", "0", true},
        {"180.0001", "30", false},
        {"120", "90.5", false},
        {"", "30", false},
        {"120", "", false},
        {"1e2", "30", false},
        {"nan", "30", false},
        {"inf", "30", false},
        {"120.1);alert(1", "30", false},
        {" 120.1", "30", false},
        {"120,1", "30", false},
        {"0x10", "30", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MapPage::isValidDestination(QLatin1String(c.lng), QLatin1String(c.lat)), c.valid)
            << c.lng << " " << c.lat;
        // write applies the same check. With a default State and an empty start point, it still
        // gives a page exactly when the destination is valid.
        EXPECT_EQ(MapPage::write({}, QLatin1String(c.lng), QLatin1String(c.lat), QString(), kMapScript).has_value(),
                  c.valid);
    }
}

TEST(MapPageTest, ScriptAddressAndStartPoint)
{
    // scriptAddress appends the path /api and the query v=2.0&ak=<key> to the host. A "&" in the
    // key becomes %26, and a host ending in "/" does not get a doubled slash.
    EXPECT_EQ(MapPage::scriptAddress(QUrl(QStringLiteral("https://api.map.example")), QStringLiteral("K&ey")),
              QUrl(QStringLiteral("https://api.map.example/api?v=2.0&ak=K%26ey")));
    EXPECT_EQ(MapPage::scriptAddress(QUrl(QStringLiteral("http://127.0.0.1:18444/")), QStringLiteral("K")).toString(),
              QStringLiteral("http://127.0.0.1:18444/api?v=2.0&ak=K"));
    // Each coordinate is printed with six decimals, so 120.1551 becomes 120.155100.
    EXPECT_EQ(MapPage::startPoint(120.1551, 30.2741), QStringLiteral("new BMap.Point(120.155100, 30.274100)"));
}

TEST(MapSearchChoiceTest, KeywordsByTagAndRadiusByRow)
{
    // The choice is static, so it is reset first; the defaults are "餐饮" and "1000".
    MapSearchChoice::resetForTesting();
    EXPECT_EQ(MapSearchChoice::keyword(), QStringLiteral("餐饮"));
    EXPECT_EQ(MapSearchChoice::radius(), QStringLiteral("1000"));
    const struct
    {
        int tag;
        const char *keyword;
    } keywords[] = {{1002, "超市"}, {1003, "酒店"}, {999, "酒店"}, {1004, "酒店"}, {1001, "餐饮"}, {0, "餐饮"}};
    for (const auto &k : keywords) {
        MapSearchChoice::chooseKeywordByTag(k.tag);
        EXPECT_EQ(MapSearchChoice::keyword(), QString::fromUtf8(k.keyword)) << k.tag;
    }
    const struct
    {
        int row;
        const char *radius;
        const char *label;
    } radii[] = {
        {1, "2000", "2公里"}, {2, "5000", "5公里"}, {3, "5000", "5公里"}, {-1, "5000", "5公里"}, {0, "1000", "1公里"}};
    for (const auto &r : radii) {
        MapSearchChoice::chooseRadiusRow(r.row);
        EXPECT_EQ(MapSearchChoice::radius(), QLatin1String(r.radius)) << r.row;
        EXPECT_EQ(MapSearchChoice::radiusLabel(), QString::fromUtf8(r.label)) << r.row;
    }
    // Reset again so that later tests start from the defaults.
    MapSearchChoice::resetForTesting();
}

TEST(MapWebServicesTest, RequestsCarryThePositionWithSixDecimals)
{
    const QUrl host(QStringLiteral("https://api.map.example"));
    // GeoCoordinate takes latitude first. The conversion query prints coords as
    // longitude,latitude, while the route matrix prints origins as latitude,longitude, both with
    // six decimals.
    const GeoCoordinate position(30.2741, 120.1551);
    EXPECT_EQ(MapWebServices::conversionUrl(host, position, QStringLiteral("WEBKEY")).toString(),
              QStringLiteral("https://api.map.example/geoconv/v1/?coords=120.155100,30.274100&ak=WEBKEY&output=json"));
    // The destination strings pass through unchanged, latitude first as given.
    EXPECT_EQ(MapWebServices::routeMatrixUrl(host, position, QStringLiteral("30.2783"), QStringLiteral("120.1623"),
                                             QStringLiteral("WEBKEY"))
                  .toString(),
              QStringLiteral("https://api.map.example/direction/v1/routematrix?output=json&origins=30.274100,120.155100"
                             "&destinations=30.2783,120.1623&ak=WEBKEY"));
    // A key is a value of its own, whatever it holds.
    EXPECT_EQ(MapWebServices::conversionUrl(host, position, QStringLiteral("a&output=xml")).query(QUrl::FullyDecoded),
              QStringLiteral("coords=120.155100,30.274100&ak=a&output=xml&output=json"));
    // Once decoded, a key holding "&output=xml" looks like extra parameters. The encoded form
    // shows its "&" as %26, so the key stays a single value and output=json still follows it.
    EXPECT_TRUE(MapWebServices::conversionUrl(host, position, QStringLiteral("a&b"))
                    .toString()
                    .contains(QStringLiteral("ak=a%26b")));
}

TEST(MapWebServicesTest, AnswersAreReadOnlyWithStatusZero)
{
    // In a conversion answer, x is the longitude and y is the latitude.
    const auto converted = MapWebServices::parseConversion(R"({"status":0,"result":[{"x":120.1616,"y":30.2801}]})");
    ASSERT_TRUE(converted.has_value());
    // 120.1616 comes back as 120.161598 because the parsed values are held as floats before being
    // printed with six decimals.
    EXPECT_EQ(MapPage::startPoint(converted->longitude(), converted->latitude()),
              QStringLiteral("new BMap.Point(120.161598, 30.280100)"))
        << "single precision, as the vendor's numbers are read";
    // Each of these is refused: a non-zero status, an empty result, a status given as a string, a
    // missing status, text that is not JSON and a latitude of 95.
    for (const char *body : {R"({"status":1,"result":[{"x":1,"y":2}]})", R"({"status":0,"result":[]})",
                             R"({"status":"0","result":[{"x":1,"y":2}]})", R"({"result":[{"x":1,"y":2}]})", "not json",
                             R"({"status":0,"result":[{"x":1,"y":95}]})"})
        EXPECT_FALSE(MapWebServices::parseConversion(body).has_value()) << body;

    // The distance is read in metres from the first element's distance.value; its text is not
    // used.
    const auto metres = MapWebServices::parseRouteDistance(
        R"({"status":0,"result":{"elements":[{"distance":{"text":"1.2公里","value":1234}}]}})");
    ASSERT_TRUE(metres.has_value());
    EXPECT_FLOAT_EQ(*metres, 1234.0f);
    // A non-zero status, an empty elements list or a missing result all give nothing.
    for (const char *body : {R"({"status":2,"result":{"elements":[{"distance":{"value":1}}]}})",
                             R"({"status":0,"result":{"elements":[]}})", R"({"status":0})"})
        EXPECT_FALSE(MapWebServices::parseRouteDistance(body).has_value()) << body;
}

TEST(MapWebServicesTest, FiveKilometresMayBeWalkedAndNoMore)
{
    // The 5000-metre limit is inclusive: 5000 passes and 5000.5 does not.
    EXPECT_TRUE(MapWebServices::isWalkable(0.0f));
    EXPECT_TRUE(MapWebServices::isWalkable(4999.0f));
    EXPECT_TRUE(MapWebServices::isWalkable(5000.0f));
    EXPECT_FALSE(MapWebServices::isWalkable(5000.5f));
    EXPECT_FALSE(MapWebServices::isWalkable(12000.0f));
}

} // namespace

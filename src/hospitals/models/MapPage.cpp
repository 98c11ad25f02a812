/*
 * Builds the HTML page for an embedded map: the destination coordinates are checked as plain
 * decimal text before anything is written. The page then gets a head with styles and the vendor
 * script tag, a map div and a result div, and an inline script. That script centres the map on the
 * destination and adds a nearby keyword search, a driving route, a walking route or nothing.
 * modeOf picks that feature from the State flags, mapScale sizes the map div, and startPoint and
 * scriptAddress produce the route start and script source that write takes.
 */
#include "hospitals/models/MapPage.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <cmath>

MapPage::Mode MapPage::modeOf(const State &state)
{
    // Flags are tested in this order, so isPOI and isDrivingRoute both set give NearbyPlaces; all
    // false gives MapOnly.
    if (state.isPOI)
        return Mode::NearbyPlaces;
    if (state.isDrivingRoute)
        return Mode::DrivingRoute;
    if (state.isWalkingRoute)
        return Mode::WalkingRoute;
    return Mode::MapOnly;
}

QString MapPage::mapScale(const State &state)
{
    // Used as the percentage height of #l-map, leaving room for the result list only when that
    // list is shown.
    return state.isPOI && state.isShowPOIList ? QStringLiteral("75") : QStringLiteral("100");
}

bool MapPage::isValidDestination(const QString &longitude, const QString &latitude)
{
    // Plain decimals only: no exponent, no names (inf, nan), no script.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]{1,3}(\\.[0-9]{1,15})?$"));
    const auto within = [](const QString &text, double limit) {
        if (!decimal.match(text).hasMatch())
            return false;
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) && std::fabs(value) <= limit;
    };
    // Longitude is held to 180 and latitude to 90, so ("116.4", "95") fails on latitude.
    return within(longitude, 180.0) && within(latitude, 90.0);
}

QString MapPage::startPoint(double longitude, double latitude)
{
    // %lf prints six decimals: (116.4, 39.9) gives "new BMap.Point(116.400000, 39.900000)".
    return QString::asprintf("new BMap.Point(%lf, %lf)", longitude, latitude);
}

QUrl MapPage::scriptAddress(const QUrl &scriptHost, const QString &key)
{
    QUrl url = scriptHost;
    QString path = url.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/api"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QStringLiteral("2.0"));
    query.addQueryItem(QStringLiteral("ak"), key);
    // setQuery replaces any query already on scriptHost, leaving only v and ak.
    url.setQuery(query);
    return url;
}

std::optional<QString> MapPage::write(const State &state, const QString &longitude, const QString &latitude,
                                      const QString &startPoint, const QUrl &script)
{
    if (!isValidDestination(longitude, latitude))
        return std::nullopt;
    // The destination text goes into the script exactly as given, which is why it must pass
    // isValidDestination first.
    const QString end = QStringLiteral("new BMap.Point(%1, %2)").arg(longitude, latitude);
    QString page;
    page += QStringLiteral("<html><head>");
    page += QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />");
    page += QStringLiteral("<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=no\" />");
    page += QStringLiteral("<style type=\"text/css\">");
    page += QStringLiteral("body, html,#allmap {width: 100%;height: 100%; margin:0;font-family:\"微软雅黑\";}");
    page += QStringLiteral("#r-result li a{visibility:hidden;}#r-result div a{visibility:hidden;}"
                           "#r-result span a{visibility:visible ;}.BMap_bubble_title a{visibility:hidden;}");
    // arg fills %1 and the following % stays literal, giving "height:75%;" or "height:100%;".
    page += QStringLiteral("#l-map{height:%1%;width:100%;}").arg(mapScale(state));
    page += QStringLiteral("#r-result{width:100%;}");
    page += QStringLiteral("</style>");
    page += QStringLiteral("<script type=\"text/javascript\" src=\"%1\"></script>")
                .arg(script.toString(QUrl::FullyEncoded).toHtmlEscaped());
    page += QStringLiteral("<title></title></head>");
    page += QStringLiteral("<body><div id=\"l-map\"></div><div id=\"r-result\"></div></body></html>");
    page += QStringLiteral("<script type=\"text/javascript\">");
    page += QStringLiteral("var map = new BMap.Map(\"l-map\");map.centerAndZoom(%1, 15);").arg(end);
    switch (modeOf(state)) {
    case Mode::NearbyPlaces:
        // The keyword sits inside a quoted script string and the radius is a bare argument;
        // results are listed in r-result, five per page.
        page += QStringLiteral("var local = new BMap.LocalSearch(map, {renderOptions:{map: map, panel:\"r-result\"},"
                               "pageCapacity:5});local.searchNearby(\"%1\", %2,%3);")
                    .arg(state.keyword, end, state.radius);
        break;
    case Mode::DrivingRoute:
        // startPoint is inserted unchanged as a script expression, so it is expected in the form
        // startPoint() produces.
        page +=
            QStringLiteral("var p1 = %1;var p2 = %2;var driving = new BMap.DrivingRoute(map, {renderOptions:{map: map, "
                           "autoViewport: true}});driving.search(p1, p2);")
                .arg(startPoint, end);
        break;
    case Mode::WalkingRoute:
        page +=
            QStringLiteral("var walking = new BMap.WalkingRoute(map, {renderOptions:{map: map, autoViewport: true}});"
                           "walking.search(%1,%2);")
                .arg(startPoint, end);
        break;
    case Mode::MapOnly:
        break;
    }
    page += QStringLiteral("</script>");
    return page;
}

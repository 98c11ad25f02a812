/*
 * Shows a hospital's place on a web map page, with nearby keyword searches, a search radius, and
 * driving or walking routes from the user's location. Each control changes m_state, then
 * LoadWebView rewrites the whole page through MapPage::write from that state, the hospital's
 * coordinates and the vendor's script address. A route starts with a location fix, which
 * translateCoordinate converts through MapWebServices. Driving then draws at once, while walking
 * first passes through calculateDistance. m_routeRequest and m_loadsStarted tag the asynchronous
 * answers, so only the latest route or page acts on them.
 */
#include "hospitals/BaiduMapView.h"

#include "hospitals/MapSearchChoice.h"
#include "hospitals/MapWebServices.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/WebAddress.h"
#include "platform/location/LocationRequest.h"
#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WheelPicker.h"
#include "platform/web/WebView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Reads the vendor's script host from the app's config through WebAddress::fromServiceText; when
// that gives an empty address, the fixed public host is used instead.
QUrl mapScriptHost()
{
    const QUrl configured = WebAddress::fromServiceText(
        AppConfig::instance().object(QStringLiteral("mapVendor")).value(QStringLiteral("scriptHost")).toString());
    return configured.isEmpty() ? QUrl(QStringLiteral("https://api.map.baidu.com")) : configured;
}

// Reads the page script's key from the config; a missing entry gives an empty string.
QString mapPageKey()
{
    return AppConfig::instance().object(QStringLiteral("mapKeys")).value(QStringLiteral("pageScript")).toString();
}

// Unchecked buttons have theme-coloured text on white, and checked ones invert to white on the
// theme colour, so the checked state marks the active choice.
QString mapButtonStyle()
{
    return QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %2; border-radius: 4px; }"
                          "QPushButton:checked { color: white; background: %1; border-color: %1; }")
        .arg(Theme::css(Theme::themeColor()), Theme::css(Theme::fieldBorderColor()));
}

} // namespace

BaiduMapView::BaiduMapView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BaiduMapView"));
    Theme::fill(this, Theme::cellColor());
    m_services = new MapWebServices(this);
    // The state starts from the keyword and radius MapSearchChoice currently gives; LoadWebView
    // reads both again before each page.
    m_state.keyword = MapSearchChoice::keyword();
    m_state.radius = MapSearchChoice::radius();

    // This layout is not set on the widget here. It goes into the grid layout at the end, so the
    // radius panel can share its cell.
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *controls = new QWidget(this);
    auto *rows = new QVBoxLayout(controls);
    rows->setContentsMargins(8, 6, 8, 6);
    rows->setSpacing(6);
    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(6);
    auto *routeRow = new QHBoxLayout;
    routeRow->setSpacing(6);
    rows->addLayout(searchRow);
    rows->addLayout(routeRow);

    const QStringList keywords{QStringLiteral("餐饮"), QStringLiteral("超市"), QStringLiteral("酒店")};
    // Tags 1001 to 1003 follow the keywords' order, and searchKey hands the tapped button's tag to
    // MapSearchChoice.
    for (int i = 0; i < keywords.size(); ++i) {
        QPushButton *button = addButton(keywords.at(i), 1001 + i, controls);
        button->setCheckable(true);
        searchRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { searchKey(button); });
    }
    // addButton names no button with tag 0, so the name is set here; the list button also has tag
    // 0, and button(0) finds this one because it was added first.
    m_distanceBtn = addButton(MapSearchChoice::radiusLabel(), 0, controls);
    m_distanceBtn->setObjectName(QStringLiteral("distanceBtn"));
    searchRow->addWidget(m_distanceBtn);
    connect(m_distanceBtn, &QPushButton::clicked, this, &BaiduMapView::searchRadius);

    // Tags 3001 and 3002 tell locationAction which route was asked for.
    m_btnDrivingRoute = addButton(QStringLiteral("驾车路线"), 3001, controls);
    m_btnLocation = addButton(QStringLiteral("步行路线"), 3002, controls);
    for (QPushButton *route : {m_btnDrivingRoute, m_btnLocation}) {
        route->setCheckable(true);
        routeRow->addWidget(route);
        connect(route, &QPushButton::clicked, this, [this, route] { locationAction(route); });
    }
    m_listBtn = addButton(QStringLiteral("隐藏列表"), 0, controls);
    m_listBtn->setObjectName(QStringLiteral("listButton"));
    routeRow->addWidget(m_listBtn);
    connect(m_listBtn, &QPushButton::clicked, this, &BaiduMapView::changePOIListHidden);
    layout->addWidget(controls);

    m_webView = new WebView(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    layout->addWidget(m_webView, 1);
    // Each load is counted, so an answer in checkMapScript can tell whether it still belongs to
    // the latest page.
    connect(m_webView, &WebView::didStartLoad, this, [this] {
        ++m_loadsStarted;
        // The failure gives way to the new page: nothing is known until it has loaded.
        m_mapFailedView->hide();
    });
    // On a finished load the HUD hides after 1000 ms, and the check for the vendor's script runs.
    connect(m_webView, &WebView::didFinishLoad, this, [this] {
        if (ProgressHUD *hud = ProgressHUD::HUDForView(this))
            hud->hideAfterDelay(1000);
        checkMapScript();
    });
    connect(m_webView, &WebView::didFailLoad, this, &BaiduMapView::hideHud);
    // Over the map when the vendor's script did not load; "重新加载" loads the page again.
    m_mapFailedView = new LoadFailedView(m_webView);
    m_mapFailedView->setObjectName(QStringLiteral("mapFailedView"));
    Theme::fill(m_mapFailedView, Theme::cellColor());
    m_mapFailedView->hide();
    // Reloading shows the HUD again; the next didStartLoad hides this view until the script check
    // decides.
    connect(m_mapFailedView, &LoadFailedView::reloadTapped, this, [this] {
        showHud();
        m_webView->reload();
    });

    // The radius panel: a bar with "取消" and "确认" over a one-column picker.
    m_viewContainPicker = new QWidget(this);
    m_viewContainPicker->setObjectName(QStringLiteral("viewContainPicker"));
    Theme::fill(m_viewContainPicker, Theme::cellColor());
    auto *panel = new QVBoxLayout(m_viewContainPicker);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    auto *bar = new QWidget(m_viewContainPicker);
    bar->setFixedHeight(Theme::rowHeight());
    bar->setObjectName(QStringLiteral("pickerBar"));
    bar->setStyleSheet(QStringLiteral("#pickerBar { background: %1; border: 0.5px solid %2; }")
                           .arg(Theme::css(Theme::tabBarColor()), Theme::css(Theme::tabBarBorderColor())));
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    auto *cancelButton = new QPushButton(QStringLiteral("取消"), bar);
    auto *sureButton = new QPushButton(QStringLiteral("确认"), bar);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    sureButton->setObjectName(QStringLiteral("sureButton"));
    for (QPushButton *b : {cancelButton, sureButton}) {
        b->setFixedSize(60, 44);
        Theme::setButtonStyle(b, ButtonStyle::Plain, TextStyle::Lead, Theme::pickerBarButtonColor());
    }
    barRow->addWidget(cancelButton);
    barRow->addStretch(1);
    barRow->addWidget(sureButton);
    connect(cancelButton, &QPushButton::clicked, this, &BaiduMapView::cancel);
    connect(sureButton, &QPushButton::clicked, this, &BaiduMapView::sure);
    panel->addWidget(bar);
    m_pView = new WheelPicker(1, m_viewContainPicker);
    m_pView->setObjectName(QStringLiteral("pView"));
    m_pView->setRows(0, MapSearchChoice::radiusLabels());
    panel->addWidget(m_pView, 1);
    m_viewContainPicker->setFixedHeight(kPanelHeight);
    m_viewContainPicker->hide();
    // The radius panel rises over the bottom of the map.
    auto *stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addLayout(layout, 0, 0);
    // Both parts share cell (0,0), and AlignBottom keeps the panel at the bottom, over the map.
    stack->addWidget(m_viewContainPicker, 0, 0, Qt::AlignBottom);

    // The HUD shows from the start, until the first page has loaded or failed.
    showHud();
}

BaiduMapView::~BaiduMapView() = default;

// Each button is kept in m_buttons so button(tag) can find it; any tag other than 0 also names it
// "mapButton" followed by the tag.
QPushButton *BaiduMapView::addButton(const QString &title, int tag, QWidget *row)
{
    auto *button = new QPushButton(title, row);
    if (tag != 0)
        button->setObjectName(QStringLiteral("mapButton%1").arg(tag));
    button->setProperty("tag", tag);
    button->setFont(Theme::font(TextStyle::Caption));
    button->setFixedHeight(30);
    button->setStyleSheet(mapButtonStyle());
    m_buttons << button;
    return button;
}

// Returns the first button with that tag, or nullptr when no button has it.
QPushButton *BaiduMapView::button(int tag) const
{
    for (QPushButton *b : m_buttons)
        if (b->property("tag").toInt() == tag)
            return b;
    return nullptr;
}

// A source set through setLocationSource wins. Otherwise a default source is made on first use and
// kept in m_ownSource for later calls.
LocationSource *BaiduMapView::locationSource() const
{
    if (m_testSource)
        return m_testSource;
    if (!m_ownSource)
        m_ownSource = LocationRequest::createDefaultSource();
    return m_ownSource.get();
}

// The request is dropped because it holds the former source; the next startLoaction makes a new
// request with this one.
void BaiduMapView::setLocationSource(LocationSource *source)
{
    m_request.reset();
    m_testSource = source;
}

bool BaiduMapView::locationServicesEnabled() const
{
    LocationSource *source = locationSource();
    return source && source->servicesEnabled();
}

void BaiduMapView::showHud()
{
    // One indicator: a pending hide of the last page's gives way to the new wait.
    hideHud();
    ProgressHUD::showHUDAddedTo(this);
}

void BaiduMapView::hideHud()
{
    // Hides the view's HUDs one per call until the call reports that none was left.
    while (ProgressHUD::hideHUDForView(this, false)) { }
}

void BaiduMapView::showAlert(const QString &message)
{
    hideHud();
    BaseViewController::appAlert(message)->setTitle(QStringLiteral("提示"));
}

void BaiduMapView::routeUnreached()
{
    // As any action tapped without the service: said in a toast over the screen.
    hideHud();
    // The toast goes over the screen holding this view when there is one, and otherwise over the
    // view itself.
    QWidget *screen = ViewController::holding(this);
    Toast::showDetail(screen ? screen : this, RequestScope::transportFailureText());
    dropRoute();
}

void BaiduMapView::dropRoute()
{
    // The page keeps what it showed; no route button stays chosen for a route not drawn.
    m_state.isDrivingRoute = false;
    m_state.isWalkingRoute = false;
    m_kStartPtStr.clear();
    m_btnDrivingRoute->setChecked(false);
    m_btnLocation->setChecked(false);
}

void BaiduMapView::checkMapScript()
{
    // The page loads whole even when its script could not be fetched (the
    // vendor out of reach): then nothing draws, and the page only knows it by
    // the script's names missing. The page has no bridge, so the view asks.
    const int load = m_loadsStarted;
    m_webView->evaluateJavaScript(
        QStringLiteral("typeof BMap === 'object' && BMap !== null && typeof BMap.Map === 'function'"),
        [this, load](const QVariant &loaded) {
            if (load != m_loadsStarted)
                return; // a later page is on its way
            // Only a Bool that is true means the map API is there; any other result, an error
            // included, shows the failure view.
            if (loaded.typeId() == QMetaType::Bool && loaded.toBool())
                return;
            hideHud();
            m_mapFailedView->coverParent();
            m_mapFailedView->show();
        });
}

bool BaiduMapView::showsMapFailed() const
{
    // isVisibleTo reports whether the failure view would show while this view shows, regardless of
    // this view's own visibility.
    return m_mapFailedView->isVisibleTo(this);
}

// Setting the destination writes the page at once, with no start point.
void BaiduMapView::setLngStr(const QString &longitude, const QString &latitude)
{
    m_kEndPtLngStr = longitude;
    m_kEndPtLatStr = latitude;
    LoadWebView(QString());
}

void BaiduMapView::LoadWebView(const QString &startPoint)
{
    // Keyword and radius are read again each time, because searchKey and sure change them in
    // MapSearchChoice just before calling here.
    m_state.keyword = MapSearchChoice::keyword();
    m_state.radius = MapSearchChoice::radius();
    const std::optional<QString> page = MapPage::write(m_state, m_kEndPtLngStr, m_kEndPtLatStr, startPoint,
                                                       MapPage::scriptAddress(mapScriptHost(), mapPageKey()));
    // When MapPage::write gives no page for these values, the alert is shown and the page loaded
    // before stays in the web view.
    if (!page) {
        showAlert(QStringLiteral("医院位置信息有误，无法显示地图"));
        return;
    }
    ++m_pagesWritten;
    m_webView->loadHTMLString(*page);
}

void BaiduMapView::searchKey(QPushButton *button)
{
    MapSearchChoice::chooseKeywordByTag(button->property("tag").toInt());
    // Only one keyword button stays checked. The former one is unchecked, and a tap on the button
    // already checked keeps it checked.
    if (m_btnSearchKey && m_btnSearchKey != button)
        m_btnSearchKey->setChecked(false);
    button->setChecked(true);
    m_btnSearchKey = button;
    // A keyword search turns both routes off and shows the list again, so the list button's
    // caption is reset to match.
    m_state.isPOI = true;
    m_state.isWalkingRoute = false;
    m_state.isDrivingRoute = false;
    m_state.isShowPOIList = true;
    m_listBtn->setText(QStringLiteral("隐藏列表"));
    showHud();
    // The last route's start point is passed along with the new search.
    LoadWebView(m_kStartPtStr);
}

void BaiduMapView::searchRadius()
{
    // The picker opens on the radius the button shows; a caption that is not among the labels
    // leaves the picker's row as it was.
    const int row = int(MapSearchChoice::radiusLabels().indexOf(m_distanceBtn->text()));
    if (row >= 0)
        m_pView->selectRow(0, row);
    m_viewContainPicker->show();
    m_viewContainPicker->raise();
}

void BaiduMapView::cancel()
{
    // Cancelling only hides the panel: the radius and the page stay unchanged.
    m_viewContainPicker->hide();
}

void BaiduMapView::sure()
{
    m_viewContainPicker->hide();
    // The picked row becomes both the button's caption and MapSearchChoice's radius, which
    // LoadWebView then reads back.
    const int row = m_pView->selectedRow(0);
    m_distanceBtn->setText(MapSearchChoice::radiusLabels().value(row));
    MapSearchChoice::chooseRadiusRow(row);
    showHud();
    LoadWebView(m_kStartPtStr);
}

void BaiduMapView::changePOIListHidden()
{
    // The list flag flips, and the caption names the next action: hiding the list sets "显示列表".
    const bool wasShown = m_state.isShowPOIList;
    m_state.isShowPOIList = !wasShown;
    m_listBtn->setText(wasShown ? QStringLiteral("显示列表") : QStringLiteral("隐藏列表"));
    showHud();
    LoadWebView(m_kStartPtStr);
}

void BaiduMapView::locationAction(QPushButton *button)
{
    const int tag = button->property("tag").toInt();
    // m_isLocation lets only the first fix after a tap start a route; later fixes from the same
    // request are ignored.
    m_isLocation = true;
    m_state.isPOI = false;
    m_state.isShowPOIList = false;
    // Tag 3001 sets driving and 3002 walking, so exactly one route flag and one route button are
    // on.
    m_state.isDrivingRoute = tag == 3001;
    m_state.isWalkingRoute = tag == 3002;
    m_btnDrivingRoute->setChecked(tag == 3001);
    m_btnLocation->setChecked(tag == 3002);
    startLoaction();
}

void BaiduMapView::startLoaction()
{
    LocationSource *source = locationSource();
    // With the services off the guide has warned already; nothing happens.
    if (!source || !source->servicesEnabled())
        return;
    showHud();
    // One request is reused for the current source; setLocationSource resets it, so a new source
    // gets a fresh request.
    if (!m_request)
        m_request = std::make_unique<LocationRequest>(source);
    m_request->start(
        [this](const GeoCoordinate &coordinate) {
            if (!m_isLocation)
                return;
            m_isLocation = false;
            // ++m_routeRequest tags this route. Answers carrying an older number are dropped in
            // translateCoordinate and calculateDistance.
            translateCoordinate(coordinate, ++m_routeRequest);
        },
        [this](LocationSource::Failure) { hideHud(); });
}

void BaiduMapView::translateCoordinate(const GeoCoordinate &position, int request)
{
    const QUrl url =
        MapWebServices::conversionUrl(MapWebServices::configuredHost(), position, MapWebServices::configuredKey());
    // The QPointer lets the callback see whether the view was destroyed before the answer came.
    QPointer<BaiduMapView> self(this);
    m_services->fetch(url, [self, request](const std::optional<QByteArray> &body) {
        // An answer is dropped when the view is gone or a newer route has started since.
        if (!self || request != self->m_routeRequest)
            return;
        // No body means the service could not be reached; routeUnreached shows a toast and clears
        // the route.
        if (!body) {
            self->routeUnreached();
            return;
        }
        // A body that gives no coordinate counts as a failed conversion, which is reported by
        // alert and clears the route.
        const std::optional<GeoCoordinate> converted = MapWebServices::parseConversion(*body);
        if (!converted) {
            self->showAlert(QStringLiteral("定位坐标转换失败，请重试"));
            self->dropRoute();
            return;
        }
        // Driving draws at once from the converted start. Walking goes on to the distance check
        // with the same request tag.
        if (self->m_state.isDrivingRoute) {
            self->m_kStartPtStr = MapPage::startPoint(converted->longitude(), converted->latitude());
            self->LoadWebView(self->m_kStartPtStr);
            return;
        }
        self->calculateDistance(*converted, request);
    });
}

void BaiduMapView::calculateDistance(const GeoCoordinate &position, int request)
{
    // Asks for the route distance from the converted position to the hospital; the end coordinates
    // are passed latitude first.
    const QUrl url = MapWebServices::routeMatrixUrl(MapWebServices::configuredHost(), position, m_kEndPtLatStr,
                                                    m_kEndPtLngStr, MapWebServices::configuredKey());
    QPointer<BaiduMapView> self(this);
    m_services->fetch(url, [self, request, position](const std::optional<QByteArray> &body) {
        if (!self || request != self->m_routeRequest)
            return;
        if (!body) {
            self->routeUnreached();
            return;
        }
        const std::optional<float> metres = MapWebServices::parseRouteDistance(*body);
        if (!metres) {
            self->showAlert(QStringLiteral("距离计算失败，请重试"));
            self->dropRoute();
            return;
        }
        // isWalkable decides from the metres whether a walk is offered; a destination too far gets
        // an alert instead of a route.
        if (!MapWebServices::isWalkable(*metres)) {
            self->showAlert(QStringLiteral("您所在的位置距离目的地较远，请打车或坐公交车前往"));
            self->dropRoute();
            return;
        }
        // The start point comes from the converted position captured in this callback, not from a
        // fresh fix.
        self->m_kStartPtStr = MapPage::startPoint(position.longitude(), position.latitude());
        self->LoadWebView(self->m_kStartPtStr);
    });
}

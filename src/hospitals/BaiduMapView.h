#pragma once

#include "hospitals/models/MapPage.h"
#include "platform/location/GeoCoordinate.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class LoadFailedView;
class LocationRequest;
class LocationSource;
class MapWebServices;
#include <QPushButton>
class WebView;
class WheelPicker;

// The map page around one destination: a page this view writes around the
// map vendor's script and reloads whole on every change. Buttons search
// nearby places of a kind within a radius (with a list that can be hidden)
// or draw a driving or walking route from the device's position, which the
// vendor's web services convert and measure first.
class BaiduMapView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPanelHeight = 194;

    explicit BaiduMapView(QWidget *parent = nullptr);
    ~BaiduMapView() override;

    // Stores the destination and shows the map centred on it.
    void setLngStr(const QString &longitude, const QString &latitude);
    // Keyword buttons have the tags 1001 to 1003.
    void searchKey(QPushButton *button);
    void searchRadius();
    void cancel();
    void sure();
    void changePOIListHidden();
    // Route buttons have the tags 3001 (driving) and 3002 (walking).
    void locationAction(QPushButton *button);
    void LoadWebView(const QString &startPoint);
    void startLoaction();
    void hideHud();

    // Whether the device can give a position for a route.
    bool locationServicesEnabled() const;
    // Tests stand in for the device's location service (not owned).
    void setLocationSource(LocationSource *source);

    const MapPage::State &state() const { return m_state; }
    QString startPointText() const { return m_kStartPtStr; }
    bool isLocation() const { return m_isLocation; }
    WebView *webView() const { return m_webView; }
    QPushButton *button(int tag) const;
    QPushButton *distanceBtn() const { return m_distanceBtn; }
    QPushButton *listButton() const { return m_listBtn; }
    QWidget *viewContainPicker() const { return m_viewContainPicker; }
    WheelPicker *pView() const { return m_pView; }
    // Pages written so far, oldest first (the last is shown).
    int pagesWritten() const { return m_pagesWritten; }
    // The failure view over the map, shown while the page loaded without the vendor's script.
    LoadFailedView *mapFailedView() const { return m_mapFailedView; }
    bool showsMapFailed() const;

private:
    QPushButton *addButton(const QString &title, int tag, QWidget *row);
    void translateCoordinate(const GeoCoordinate &position, int request);
    void calculateDistance(const GeoCoordinate &position, int request);
    // Asks the page just loaded whether the vendor's script came with it;
    // without it the failure view covers the map.
    void checkMapScript();
    void showAlert(const QString &message);
    // The vendor's web services gave no answer at all (not a refusal).
    void routeUnreached();
    // A route that could not be drawn leaves no route chosen.
    void dropRoute();
    void showHud();
    LocationSource *locationSource() const;

    MapPage::State m_state;
    QString m_kEndPtLngStr;
    QString m_kEndPtLatStr;
    QString m_kStartPtStr;
    bool m_isLocation = false;
    // The route request that is still wanted; older answers are dropped.
    int m_routeRequest = 0;
    int m_pagesWritten = 0;
    // Loads started in the view (reloads too); an older page's check is dropped.
    int m_loadsStarted = 0;

    WebView *m_webView = nullptr;
    LoadFailedView *m_mapFailedView = nullptr;
    QList<QPushButton *> m_buttons;
    QPointer<QPushButton> m_btnSearchKey;
    QPushButton *m_distanceBtn = nullptr;
    QPushButton *m_listBtn = nullptr;
    QPushButton *m_btnDrivingRoute = nullptr;
    QPushButton *m_btnLocation = nullptr;
    QWidget *m_viewContainPicker = nullptr;
    WheelPicker *m_pView = nullptr;

    mutable std::unique_ptr<LocationSource> m_ownSource;
    LocationSource *m_testSource = nullptr;
    std::unique_ptr<LocationRequest> m_request;
    MapWebServices *m_services = nullptr;
};

/*
 * Declares the hospital guide screen; its accessors expose the tabs, panes, labels and tables that
 * viewDidLoad builds, so they return null until it has run.
 */
#pragma once

#include "common/BaseViewController.h"
#include "hospitals/models/FloorGuide.h"
#include "hospitals/models/HospitalInformation.h"

#include <QPointer>

class BaiduMapView;
class FloorNavigationTableViewCell;
#include "hospitals/FloorPlanFullScreenView.h"
class QLabel;
class QPushButton;
#include <QScrollArea>
class QStackedWidget;
class RemoteImageView;
class TabStrip;
class TableView;
template <typename T>
class TableModel;

// The guide to the chosen hospital: its introduction, its plan and floors,
// and the map tab. Unless the region's hospital choice opened it, a bar at
// the bottom starts a booking at the hospital.
class HospitalGuideViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int isfromAreaHosGuidance READ isfromAreaHosGuidance WRITE setIsfromAreaHosGuidance)
public:
    // kBarHeight sets the registration bar and the bottom padding of both scroll panes alike.
    static constexpr int kTabHeight = 40;
    static constexpr int kBarHeight = 50;
    static constexpr int kFloorTableHeight = 389;

    explicit HospitalGuideViewController(QWidget *parent = nullptr);
    ~HospitalGuideViewController() override;

    int isfromAreaHosGuidance() const { return m_isfromAreaHosGuidance; }
    // Must be set before viewDidLoad, which decides there whether the bar is built.
    void setIsfromAreaHosGuidance(int value) { m_isfromAreaHosGuidance = value; }

    void viewDidLoad() override;
    // Also asks for the floors from its completion while none have been answered.
    void loadData();
    void loadFloorData();
    // Tags 1001 (introduction), 1002 (floors) and 1003 (map).
    void topBtnClick(int tag);
    void goRegistratBtnPress();
    void urlLabelTouch();
    void floorImageTap();

    QPushButton *tabButton(int tag) const;
    QWidget *moveView() const;
    // The pane shown: leftView, middleView or rightView.
    QWidget *shownPane() const;
    QWidget *leftView() const { return m_leftView; }
    QWidget *middleView() const { return m_middleView; }
    QWidget *rightView() const { return m_rightView; }
    BaiduMapView *baiduMapView() const { return m_baiduMapView; }
    QWidget *goRegistratView() const { return m_goRegistratView; }
    RemoteImageView *bannerView() const { return m_bannerView; }
    RemoteImageView *planView() const { return m_planView; }
    QPushButton *planButton() const { return m_planButton; }
    // Looks a label up by object name, such as "name", "url" or "tel".
    QLabel *label(const char *name) const;
    TableView *floorTable() const { return m_floorTable; }
    const FloorGuide &floorGuide() const { return m_floorGuide; }
    // Null while no full-screen plan is open.
    FloorPlanFullScreenView *fullScreenPlan() const { return m_sv; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildIntroduction();
    QWidget *buildFloors();
    void buildRegistrationBar();
    void showIntroduction(const HospitalInformation &information);
    void showFloors(const HospitalFloors &floors);

    // The value 1 drops the registration bar; any other value keeps it.
    int m_isfromAreaHosGuidance = 0;
    // The floors last shown; empty until the floors request succeeds.
    FloorGuide m_floorGuide;
    // The floors were answered.
    bool m_floorsIn = false;

    TabStrip *m_tabs = nullptr;
    QStackedWidget *m_panes = nullptr;
    // Scroll panes: introduction on the left, floors in the middle; rightView holds the map.
    QScrollArea *m_leftView = nullptr;
    QScrollArea *m_middleView = nullptr;
    QWidget *m_rightView = nullptr;
    QWidget *m_goRegistratView = nullptr;
    BaiduMapView *m_baiduMapView = nullptr;

    RemoteImageView *m_bannerView = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_level = nullptr;
    QLabel *m_address = nullptr;
    QLabel *m_url = nullptr;
    QLabel *m_takeAddress = nullptr;
    QLabel *m_tel = nullptr;
    QLabel *m_introduction = nullptr;

    RemoteImageView *m_planView = nullptr;
    QPushButton *m_planButton = nullptr;
    TableView *m_floorTable = nullptr;
    // One collapsible section per floor, one row per section.
    TableModel<QString> *m_floorModel = nullptr;
    FloorNavigationTableViewCell *m_floorCell = nullptr;
    // A QPointer, so it reads null once the full-screen plan has been destroyed.
    QPointer<FloorPlanFullScreenView> m_sv;
};

#pragma once

#include "common/BaseViewController.h"
#include "platform/location/GeoCoordinate.h"
#include "platform/ui/TableModel.h"
#include "registration/models/ConsulationRegistModel.h"

#include <QHash>
#include <memory>
#include <optional>

class ListPaging;
class LocationRequest;
class LocationSource;
class TableView;
class WebView;
struct PageRequest;

// The check-in ("报到") of the day's visits: the device is located once, the
// visits open to check-in are listed by hospital, and a visit is checked in
// only within its hospital's check-in radius. A checked-in visit opens its
// registration certificate. The hospital's check-in notice is the footer.
//
// Result messages and certificates are tied to a visit by its visitId: the
// list is fetched again after a check-in and its order may change. When
// someone signs in or out the visits go and the list is asked for again.
class ConsultationRegistViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit ConsultationRegistViewController(QWidget *parent = nullptr);
    ~ConsultationRegistViewController() override;

    // The position source; the platform's (or the demo's fixed one) unless
    // set before the screen loads.
    void setLocationSource(std::unique_ptr<LocationSource> source);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    TableView *tableView() const { return m_tableView; }
    WebView *noticeView() const { return m_notice; }
    GeoCoordinate coordinate() const { return m_coordinate; }
    QString resultMessage(const QString &visitId) const { return m_messages.value(visitId); }

    // The check-in button of the visit at this position.
    void buttonClick(int section, int row);

private:
    // Signed in, locates once (the list follows); signed out, offers the sign-in once.
    void showForPerson();
    void startLocating();
    void loadList(std::function<void()> afterSuccess = {});
    void requestList(const PageRequest &request);
    void showList(const std::optional<ConsulationRegistModel> &model);
    void didSelectRow(int section, int row);
    void openCertificate(const SingleRegist &visit);
    void noticeLoaded();
    QVariant rowData(const SingleRegist &visit, int role) const;
    std::optional<SingleRegist> visitWithId(const QString &visitId) const;

    std::unique_ptr<LocationSource> m_source;
    LocationRequest *m_location = nullptr;
    bool m_locating = false;
    bool m_located = false;
    bool m_askedSignIn = false;
    GeoCoordinate m_coordinate{0.0, 0.0};
    std::optional<ConsulationRegistModel> m_model;
    QHash<QString, QString> m_messages; // by visitId
    TableModel<SingleRegist> m_rows{[this](const SingleRegist &visit, int role) { return rowData(visit, role); }};
    TableView *m_tableView = nullptr;
    ListPaging *m_paging = nullptr;
    // What the list asked for after a check-in runs once it is shown.
    std::function<void()> m_afterList;
    WebView *m_notice = nullptr;
};

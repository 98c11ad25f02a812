#pragma once

#include "common/BaseViewController.h"
#include "hospitals/models/ParkingFloor.h"

#include <QList>

class ListPaging;
class TableView;
struct PageRequest;
template <typename T>
class TableModel;

// The chosen hospital's parking floors with their free places as the
// hospital reports them (101201), asked once per opening; a floor opens its
// plan. A notice under the list says where the numbers come from; an empty
// list shows only the notice, no answer the failure view above it.
class GarageManageViewController : public BaseViewController
{
    Q_OBJECT
public:
    static constexpr int kFooterHeight = 100;

    explicit GarageManageViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void loadData();
    void didSelectRow(int row);

    TableView *manageTableView() const { return m_manageTableView; }
    const QList<ParkingFloor> &arrayData() const { return m_arrayData; }
    QString strTime() const { return m_strTime; }
    static QString noticeText();

private:
    void requestFloors(const PageRequest &request);
    void reload();

    TableView *m_manageTableView = nullptr;
    TableModel<ParkingFloor> *m_model = nullptr;
    ListPaging *m_paging = nullptr;
    QList<ParkingFloor> m_arrayData;
    QString m_strTime;
};

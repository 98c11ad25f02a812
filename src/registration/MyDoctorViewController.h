#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "registration/MyDoctorCell.h"

#include <QPoint>

class ListPaging;
class TableView;
struct PageRequest;

// The signed-in user's favourite doctors (100602), asked for on every
// appearance; when someone signs in or out the rows go at once. A row's
// booking button starts the booking for that doctor in the doctor's own
// hospital, on the notice page.
class MyDoctorViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit MyDoctorViewController(QWidget *parent = nullptr);

    QList<FavouriteDoctor> myDoctorList() const { return m_rows.rows(); }
    TableView *tableView() const { return m_tableView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void bookDoctor(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rowTapped(int row);
    void requestDoctors(const PageRequest &request);

    TableView *m_tableView = nullptr;
    ListPaging *m_paging = nullptr;
    QPoint m_lastPress;
    TableModel<FavouriteDoctor> m_rows{&MyDoctorCell::rowData};
};

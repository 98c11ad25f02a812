#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "reports/models/CheckupOrder.h"

class ListPaging;
class TableView;
struct PageRequest;

// The signed-in user's checkup orders at the chosen hospital, each with its
// state stamp; a row opens the order. Back returns to the root screen.
// Signed out it asks for the sign-in once and shows no one's orders; when
// someone signs in or out it forgets the orders and starts again.
class PhysicalExaminationOrdersViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    explicit PhysicalExaminationOrdersViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    TableView *tableview() const { return m_tableview; }
    QList<CheckupOrder> orderList() const { return m_orders.rows(); }

    void popToRootVC();

private:
    // The orders of the person signed in, or the sign-in offered once.
    void showForPerson();
    void loadOrders();
    void requestOrders(const PageRequest &request);

    TableModel<CheckupOrder> m_orders;
    TableView *m_tableview = nullptr;
    ListPaging *m_paging = nullptr;
    bool m_loaded = false;
    bool m_askedSignIn = false;
};

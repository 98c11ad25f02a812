/*
 * Lists the signed-in person's checkup orders through a TableModel filled by ListPaging.
 * requestOrders is the paging fetch callback, and it hands the answer's orderList to
 * m_paging->show together with m_orders. showForPerson decides between loading and offering
 * sign-in, using m_loaded and m_askedSignIn. Both viewWillAppear and a change of person run it,
 * and it needs the table and paging that viewDidLoad creates. Tapping a row pushes the order
 * detail screen for that row's platCheckupId.
 */
#include "reports/PhysicalExaminationOrdersViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "reports/PhysicalExaminationOrdersDetailViewController.h"
#include "reports/PhysicalExaminationOrdersTableViewCell.h"
#include "reports/models/CheckupOrderList.h"

#include <QVBoxLayout>

PhysicalExaminationOrdersViewController::PhysicalExaminationOrdersViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent), m_orders(&PhysicalExaminationOrdersTableViewCell::rowData)
{
    setObjectName(QStringLiteral("PhysicalExaminationOrdersViewController"));
}

void PhysicalExaminationOrdersViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableview = new TableView(this);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setCellDelegate(new PhysicalExaminationOrdersTableViewCell);
    m_tableview->setModel(&m_orders);
    layout->addWidget(m_tableview);
    connect(m_tableview, &TableView::rowTapped, this, [this](int, int row) {
        // The tapped row is checked against the current rows, so a tap on a row that is no longer
        // there does nothing.
        const QList<CheckupOrder> rows = m_orders.rows();
        if (row < 0 || row >= rows.size())
            return;
        auto order = std::make_unique<PhysicalExaminationOrdersDetailViewController>();
        order->setPlatCheckupId(rows.at(row).platCheckupId);
        push(std::move(order));
    });

    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    back->setObjectName(QStringLiteral("backButton"));
    // Back goes all the way to the root screen, not just one step.
    connect(back, &BarButtonItem::triggered, this, &PhysicalExaminationOrdersViewController::popToRootVC);
    navigationItem()->setLeftBarButtonItem(back);

    // Every reload of the paging calls requestOrders with the PageRequest it builds.
    m_paging = new ListPaging(
        m_tableview, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestOrders(request); },
        this);
    whenPersonChanges([this] {
        // The orders were someone else's: shown again as to a screen just opened.
        m_loaded = false;
        m_askedSignIn = false;
        // Clearing both flags first lets showForPerson load the new person's orders, or offer
        // sign-in again when nobody is signed in.
        showForPerson();
    });
}

void PhysicalExaminationOrdersViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    showForPerson();
}

void PhysicalExaminationOrdersViewController::showForPerson()
{
    // Loaded once, when first shown with someone signed in; coming back from an order does not reload.
    if (m_loaded)
        return;
    if (Session::isSignedIn()) {
        loadOrders();
        return;
    }
    // The orders are the signed-in person's: signed out nothing is asked for,
    // the list says why it is empty and the sign-in is offered once.
    m_tableview->setEmptyText(QStringLiteral("您还未登录"));
    // The signed-out text replaces the empty list so the user sees why there are no rows.
    m_tableview->setEmptyStateEnabled(true);
    if (!m_askedSignIn) {
        m_askedSignIn = true;
        SignInGate::presentSignIn(this);
    }
}

void PhysicalExaminationOrdersViewController::loadOrders()
{
    // The flag is set before the request so a later appearance while it is still running does not
    // start a second load.
    m_loaded = true;
    m_tableview->setEmptyStateEnabled(false);
    // The empty text switches from the signed-out message to the no-data message for the signed-in
    // list.
    m_tableview->setEmptyText(QStringLiteral("暂无数据"));
    m_paging->reload();
}

void PhysicalExaminationOrdersViewController::requestOrders(const PageRequest &request)
{
    // The orders are asked for by the chosen hospital and the session's id card. Errors stay
    // silent, and success passes the request on so the paging can place the rows.
    QJsonObject args{{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("cardId"), Session::idCard()}};
    api()
        .call<CheckupOrderList>(QStringLiteral("102407"), args, RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success(
            [this, request](const CheckupOrderList &answer) { m_paging->show(request, m_orders, answer.orderList); });
}

void PhysicalExaminationOrdersViewController::popToRootVC()
{
    // Without a navigation controller nothing happens.
    if (NavigationController *nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
}

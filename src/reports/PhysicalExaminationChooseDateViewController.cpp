/*
 * Lists the examination dates the service offers for the chosen hospital and package; tapping one
 * hands it to the delegate and pops this screen. The table model is filled only through the paging
 * helper, which calls loadData for each request.
 */
#include "reports/PhysicalExaminationChooseDateViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "reports/PhysicalExaminationChooseDateTableViewCell.h"
#include "reports/models/CheckupSchedules.h"

#include <QVBoxLayout>

// The model turns each CheckupSchedule into roles through the cell's rowData.
PhysicalExaminationChooseDateViewController::PhysicalExaminationChooseDateViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_dates(&PhysicalExaminationChooseDateTableViewCell::rowData)
{
    setObjectName(QStringLiteral("PhysicalExaminationChooseDateViewController"));
}

void PhysicalExaminationChooseDateViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择日期"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableview = new TableView(this);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setCellDelegate(new PhysicalExaminationChooseDateTableViewCell);
    m_tableview->setModel(&m_dates);
    layout->addWidget(m_tableview);
    connect(m_tableview, &TableView::rowTapped, this, [this](int, int row) {
        const QList<CheckupSchedule> rows = m_dates.rows();
        // The rows are read at the moment of the tap, so the tapped row is checked against the
        // list as it stands after any reload.
        if (row < 0 || row >= rows.size())
            return;
        // The delegate is told first; the screen is then popped if it sits in a navigation stack.
        if (auto *listener = delegate())
            listener->physicalExaminationChooseDateViewControllerChooseDate(rows.at(row));
        if (NavigationController *nav = navigationController())
            nav->popViewControllerAnimated(true);
    });
    // With refresh-only paging, reload starts the first request at once, so packageCode must
    // already be set.
    m_paging = new ListPaging(
        m_tableview, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { loadData(request); }, this);
    m_paging->reload();
}

void PhysicalExaminationChooseDateViewController::loadData(const PageRequest &request)
{
    api()
        .call<CheckupSchedules>(
            QStringLiteral("102412"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("packageCode"), m_packageCode}},
            RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success(
            [this, request](const CheckupSchedules &answer) { m_paging->show(request, m_dates, answer.schemeList); });
}

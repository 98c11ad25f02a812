/*
 * Lets the user either pick a department of the chosen hospital or search doctors by text.
 * viewDidLoad stacks the search bar, the two department lists and a results table in one layout,
 * then requests the departments. A tapped department is remembered and opens its expert list. A
 * search fills both m_resultRows, which the table shows, and m_arrDoctors, which selectResult
 * indexes by row. The results table stands in for the lists while showResults(true) holds, and
 * emptying the search text switches back.
 */
#include "registration/PrefessionalDepartmentViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/ProfessionalDoctorsViewController.h"
#include "registration/models/ExpertSearchResult.h"

#include <QLineEdit>
#include <QVBoxLayout>

PrefessionalDepartmentViewController::PrefessionalDepartmentViewController(QWidget *parent)
    : DepartmentChoiceViewController(parent)
{
    setObjectName(QStringLiteral("PrefessionalDepartmentViewController"));
}

void PrefessionalDepartmentViewController::viewDidLoad()
{
    DepartmentChoiceViewController::viewDidLoad();
    setTitle(QStringLiteral("选择科室"));
    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    connect(back, &BarButtonItem::triggered, this, &PrefessionalDepartmentViewController::cancelAction);
    navigationItem()->setLeftBarButtonItem(back);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addSearchBar(layout, QStringLiteral("搜索医生"));
    addLists(layout, 44);
    addResultsTable(layout, new ProfessionalDoctorTableViewCell, &m_resultRows);
    connect(searchResultsTable(), &TableView::rowTapped, this, [this](int, int row) { selectResult(row); });
    connect(searchBar(), &QLineEdit::returnPressed, this,
            &PrefessionalDepartmentViewController::searchBarSearchButtonClicked);
    // Clearing the search text goes back to the departments.
    connect(searchBar(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            showResults(false);
    });

    // The hospital id is always sent. The device identifier is added only when it is non-empty, so
    // an empty identifier is left out of the request rather than sent blank.
    QJsonObject args{{QStringLiteral("hosId"), ChosenHospital::hosId()}};
    const QString imei = DeviceIdentifier::withoutHyphens();
    if (!imei.isEmpty())
        args.insert(QStringLiteral("appImei"), imei);
    // Failures are shown as alerts and the busy indicator covers the request. Only a successful
    // answer reaches showGroups.
    api()
        .call<DepartmentList>(QStringLiteral("100505"), args, RequestScope::Errors::Alert)
        .busy()
        .success([this](const DepartmentList &answer) { showGroups(answer); });
}

void PrefessionalDepartmentViewController::departmentTapped(const Department &department)
{
    // The department is remembered before the push. The pushed screen receives only the department
    // name from here, as its title.
    rememberDepartment(department);
    auto doctors = std::make_unique<ProfessionalDoctorsViewController>();
    doctors->setTitle(department.deptName);
    push(std::move(doctors));
}

void PrefessionalDepartmentViewController::searchBarSearchButtonClicked()
{
    // The results table is shown first, so the table this request fills is the one in view while
    // it runs.
    showResults(true);
    searchDoctors(searchBar()->text());
}

void PrefessionalDepartmentViewController::searchDoctors(const QString &text)
{
    // The division code is sent as an empty string, and only page 1 is asked for, with a page size
    // of 1000. At most 1000 doctors come back, and no later page is ever requested.
    const QJsonObject args{{QStringLiteral("divisonCode"), QString()},
                           {QStringLiteral("searchStr"), text},
                           {QStringLiteral("page"), QStringLiteral("1")},
                           {QStringLiteral("pageSize"), QStringLiteral("1000")}};
    api()
        .call<ExpertSearchResult>(QStringLiteral("100508"), args, RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        // Beside the toast, the results say it with "重新加载" rather than stay blank.
        .fills(searchResultsTable())
        // The toast ended the editing: the field takes the focus back, for
        // the term to be mended or sent again.
        .unsuccessful([this] { searchBar()->setFocus(Qt::OtherFocusReason); })
        .success([this](const ExpertSearchResult &answer) {
            // m_arrDoctors keeps only real doctors, while the model may hold the blank
            // placeholder. After an empty search the table therefore has one row but m_arrDoctors
            // has none.
            m_arrDoctors = answer.list;
            // No result shows one blank row that leads nowhere.
            m_resultRows.setRows(m_arrDoctors.isEmpty() ? QList<DocInfoModel>{DocInfoModel()} : m_arrDoctors);
        });
}

void PrefessionalDepartmentViewController::selectResult(int row)
{
    // This rejects the placeholder row: after an empty search, row 0 exists in the table but
    // m_arrDoctors.size() is 0, so 0 >= 0 returns early.
    if (row < 0 || row >= m_arrDoctors.size())
        return;
    auto info = std::make_unique<ProfessionalDoctorInfoViewController>();
    info->setDoctor(m_arrDoctors.at(row));
    push(std::move(info));
}

void PrefessionalDepartmentViewController::cancelAction()
{
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

#include "registration/PrefessionalDepartmentViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "registration/DoctorList.h"
#include "registration/models/DocInfoModel.h"
#include "registration/ProfessionalDoctorTableViewCell.h"
#include "registration/ProfessionalDoctorsViewController.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QVBoxLayout>

PrefessionalDepartmentViewController::PrefessionalDepartmentViewController(QWidget *parent)
    : DepartmentChoiceViewController(parent), m_resultRows([](const QJsonObject &entry, int role) -> QVariant {
          // The blank row of a search without results has no texts at all.
          if (entry.isEmpty())
              return QVariant();
          switch (role) {
          case Qt::DisplayRole:
              return DoctorList::text(entry, "docName");
          case ProfessionalDoctorTableViewCell::JobRole:
              return DoctorList::text(entry, "docTitleName");
          case ProfessionalDoctorTableViewCell::IntroRole:
              return DoctorList::goodAtText(entry);
          case ProfessionalDoctorTableViewCell::PhotoRole:
              return DoctorList::text(entry, "docPhoto");
          default:
              return QVariant();
          }
      })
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

    QJsonObject args{{QStringLiteral("hosId"), ChosenHospital::hosId()}};
    const QString imei = DeviceIdentifier::withoutHyphens();
    if (!imei.isEmpty())
        args.insert(QStringLiteral("appImei"), imei);
    api()
        .call<DepartmentList>(QStringLiteral("100505"), args, RequestScope::Errors::Alert)
        .busy()
        .success([this](const DepartmentList &answer) { showGroups(answer); });
}

void PrefessionalDepartmentViewController::departmentTapped(const Department &department)
{
    rememberDepartment(department);
    auto doctors = std::make_unique<ProfessionalDoctorsViewController>();
    doctors->setTitle(department.deptName);
    push(std::move(doctors));
}

void PrefessionalDepartmentViewController::searchBarSearchButtonClicked()
{
    showResults(true);
    searchDoctors(searchBar()->text());
}

void PrefessionalDepartmentViewController::searchDoctors(const QString &text)
{
    const QJsonObject args{{QStringLiteral("divisonCode"), QString()},
                           {QStringLiteral("searchStr"), text},
                           {QStringLiteral("page"), QStringLiteral("1")},
                           {QStringLiteral("pageSize"), QStringLiteral("1000")}};
    api()
        .call<QJsonObject>(QStringLiteral("100508"), args, RequestScope::Errors::Alert)
        .busy()
        .success([this](const QJsonObject &answer) {
            m_arrDoctors.clear();
            for (const QJsonValue &entry : answer.value(QStringLiteral("list")).toArray())
                m_arrDoctors.append(entry.toObject());
            // No result shows one blank row that leads nowhere.
            m_resultRows.setRows(m_arrDoctors.isEmpty() ? QList<QJsonObject>{QJsonObject()} : m_arrDoctors);
        });
}

void PrefessionalDepartmentViewController::selectResult(int row)
{
    if (row < 0 || row >= m_arrDoctors.size())
        return;
    const DocInfoModel doctor = JsonModelMapper::fromJson<DocInfoModel>(m_arrDoctors.at(row)).value_or(DocInfoModel());
    pushScreen(QStringLiteral("ProfessionalDoctorInfoViewController"),
               {{QStringLiteral("doctor"), QVariant::fromValue(doctor)}});
}

void PrefessionalDepartmentViewController::cancelAction()
{
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

#include "registration/PrefessionalDepartmentViewController.h"

#include "common/RequestScope.h"
#include "common/UserDefaultsUtils.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/DepartmentList.h"
#include "registration/DoctorList.h"
#include "registration/HospitalOffice1TableViewCell.h"
#include "registration/HospitalOffice2TableViewCell.h"
#include "registration/ProfessionalDoctorTableViewCell.h"
#include "registration/ScreenPush.h"
#include "registration/models/DocInfoModel.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

PrefessionalDepartmentViewController::PrefessionalDepartmentViewController(QWidget *parent)
    : BaseViewController(parent),
      m_groupRows([this](const QJsonObject &group, int role) -> QVariant {
          if (role == Qt::DisplayRole)
              return DepartmentList::name(group);
          if (role == HospitalOffice1TableViewCell::SelectedRole)
              return m_offices1Array.indexOf(group) == m_selectedGroup;
          return QVariant();
      }),
      m_departmentRows([](const QJsonObject &department, int role) -> QVariant {
          return role == Qt::DisplayRole ? QVariant(DepartmentList::name(department)) : QVariant();
      }),
      m_resultRows([](const QJsonObject &entry, int role) -> QVariant {
          // The blank row of a search without results has no texts at all.
          if (entry.isEmpty())
              return QVariant();
          switch (role) {
          case Qt::DisplayRole: return DoctorList::text(entry, "docName");
          case ProfessionalDoctorTableViewCell::JobRole: return DoctorList::text(entry, "docTitleName");
          case ProfessionalDoctorTableViewCell::IntroRole: return DoctorList::goodAtText(entry);
          case ProfessionalDoctorTableViewCell::PhotoRole: return DoctorList::text(entry, "docPhoto");
          default: return QVariant();
          }
      })
{
    setObjectName(QStringLiteral("PrefessionalDepartmentViewController"));
}

void PrefessionalDepartmentViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择科室"));
    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    connect(back, &BarButtonItem::triggered, this, &PrefessionalDepartmentViewController::cancelAction);
    navigationItem()->setLeftBarButtonItem(back);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_searchBar = new QLineEdit(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setPlaceholderText(QStringLiteral("搜索医生"));
    m_searchBar->setClearButtonEnabled(true);
    m_searchBar->setStyleSheet(QStringLiteral("QLineEdit { margin: 6px 8px; padding: 4px 8px; border: 1px solid %1; "
                                              "border-radius: 14px; background: %2; }")
                                   .arg(Theme::css(Theme::fieldBorderColor()), Theme::css(Theme::cellColor())));
    layout->addWidget(m_searchBar);

    m_lists = new QWidget(this);
    auto *lists = new QHBoxLayout(m_lists);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    m_tableView1 = new TableView(m_lists);
    m_tableView1->setObjectName(QStringLiteral("tableView1"));
    auto *groupCell = new HospitalOffice1TableViewCell;
    groupCell->setRowHeight(44);
    m_tableView1->setCellDelegate(groupCell);
    m_tableView1->setModel(&m_groupRows);
    m_tableView2 = new TableView(m_lists);
    m_tableView2->setObjectName(QStringLiteral("tableView2"));
    auto *departmentCell = new HospitalOffice2TableViewCell;
    departmentCell->setRowHeight(44);
    m_tableView2->setCellDelegate(departmentCell);
    m_tableView2->setModel(&m_departmentRows);
    lists->addWidget(m_tableView1, 2);
    lists->addWidget(m_tableView2, 3);
    layout->addWidget(m_lists, 1);

    m_searchResultsTable = new TableView(this);
    m_searchResultsTable->setObjectName(QStringLiteral("searchResultsTable"));
    m_searchResultsTable->setCellDelegate(new ProfessionalDoctorTableViewCell);
    m_searchResultsTable->setModel(&m_resultRows);
    m_searchResultsTable->hide();
    layout->addWidget(m_searchResultsTable, 1);

    connect(m_tableView1, &TableView::rowTapped, this, [this](int, int row) { selectGroup(row); });
    connect(m_tableView2, &TableView::rowTapped, this, [this](int, int row) { selectDepartment(row); });
    connect(m_searchResultsTable, &TableView::rowTapped, this, [this](int, int row) { selectResult(row); });
    connect(m_searchBar, &QLineEdit::returnPressed, this,
            &PrefessionalDepartmentViewController::searchBarSearchButtonClicked);
    // Clearing the search text goes back to the departments.
    connect(m_searchBar, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            showResults(false);
    });

    QJsonObject args{{QStringLiteral("hosId"), UserDefaultsUtils::valueWithKey(QStringLiteral("selectHosId"))}};
    const QString imei = DeviceIdentifier::withoutHyphens();
    if (!imei.isEmpty())
        args.insert(QStringLiteral("appImei"), imei);
    api().call<QJsonObject>(QStringLiteral("100505"), args, RequestScope::Errors::Alert)
        .busy()
        .success([this](const QJsonObject &answer) {
            m_offices1Array = DepartmentList::groups(answer);
            m_selectedGroup = 0;
            if (!m_offices1Array.isEmpty())
                m_offices2Array = DepartmentList::departments(m_offices1Array.first());
            m_groupRows.setRows(m_offices1Array);
            m_departmentRows.setRows(m_offices2Array);
        });
}

void PrefessionalDepartmentViewController::selectGroup(int row)
{
    if (row < 0 || row >= m_offices1Array.size())
        return;
    m_selectedGroup = row;
    m_offices2Array = DepartmentList::departments(m_offices1Array.at(row));
    m_tableView1->listView()->viewport()->update();
    m_departmentRows.setRows(m_offices2Array);
}

void PrefessionalDepartmentViewController::selectDepartment(int row)
{
    if (row < 0 || row >= m_offices2Array.size())
        return;
    const QJsonObject department = m_offices2Array.at(row);
    UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("selectDeptId"), DepartmentList::id(department)},
                                               {QStringLiteral("selectDeptName"), DepartmentList::name(department)}});
    ScreenPush::push(this, QStringLiteral("ProfessionalDoctorsViewController"), {}, DepartmentList::name(department));
}

void PrefessionalDepartmentViewController::searchBarSearchButtonClicked()
{
    showResults(true);
    searchDoctors(m_searchBar->text());
}

void PrefessionalDepartmentViewController::showResults(bool shown)
{
    m_searchResultsTable->setVisible(shown);
    m_lists->setVisible(!shown);
}

void PrefessionalDepartmentViewController::searchDoctors(const QString &text)
{
    const QJsonObject args{{QStringLiteral("divisonCode"), QString()},
                           {QStringLiteral("searchStr"), text},
                           {QStringLiteral("page"), QStringLiteral("1")},
                           {QStringLiteral("pageSize"), QStringLiteral("1000")}};
    api().call<QJsonObject>(QStringLiteral("100508"), args, RequestScope::Errors::Alert)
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
    ScreenPush::push(this, QStringLiteral("ProfessionalDoctorInfoViewController"),
                     {{QStringLiteral("doctor"), QVariant::fromValue(doctor)}});
}

void PrefessionalDepartmentViewController::cancelAction()
{
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

#include "registration/AreaChooseDepartmentViewController.h"

#include "common/RequestScope.h"
#include "common/UserDefaultsUtils.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/DepartmentList.h"
#include "registration/HospitalOffice1TableViewCell.h"
#include "registration/HospitalOffice2TableViewCell.h"
#include "registration/ScreenPush.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

AreaChooseDepartmentViewController::AreaChooseDepartmentViewController(QWidget *parent)
    : BaseViewController(parent),
      m_groupRows([this](const QJsonObject &group, int role) -> QVariant {
          if (role == Qt::DisplayRole)
              return DepartmentList::name(group);
          if (role == HospitalOffice1TableViewCell::SelectedRole)
              return m_arrDept1.indexOf(group) == m_selectedGroup;
          return QVariant();
      }),
      m_departmentRows([](const QJsonObject &department, int role) -> QVariant {
          return role == Qt::DisplayRole ? QVariant(DepartmentList::name(department)) : QVariant();
      }),
      m_resultRows([](const QJsonObject &department, int role) -> QVariant {
          return role == Qt::DisplayRole ? QVariant(DepartmentList::name(department)) : QVariant();
      })
{
    setObjectName(QStringLiteral("AreaChooseDepartmentViewController"));
}

void AreaChooseDepartmentViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择科室"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_searchBar = new QLineEdit(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setPlaceholderText(QStringLiteral("搜索科室"));
    m_searchBar->setClearButtonEnabled(true);
    m_searchBar->setStyleSheet(QStringLiteral("QLineEdit { margin: 6px 8px; padding: 4px 8px; border: 1px solid %1; "
                                              "border-radius: 14px; background: %2; }")
                                   .arg(Theme::css(Theme::fieldBorderColor()), Theme::css(Theme::cellColor())));
    m_searchBar->installEventFilter(this);
    layout->addWidget(m_searchBar);

    m_lists = new QWidget(this);
    auto *lists = new QHBoxLayout(m_lists);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    m_tableView1 = new TableView(m_lists);
    m_tableView1->setObjectName(QStringLiteral("tableView1"));
    m_tableView1->setCellDelegate(new HospitalOffice1TableViewCell);
    m_tableView1->setModel(&m_groupRows);
    m_tableView2 = new TableView(m_lists);
    m_tableView2->setObjectName(QStringLiteral("tableView2"));
    m_tableView2->setCellDelegate(new HospitalOffice2TableViewCell);
    m_tableView2->setModel(&m_departmentRows);
    lists->addWidget(m_tableView1, 2);
    lists->addWidget(m_tableView2, 3);
    layout->addWidget(m_lists, 1);

    m_searchResultsTable = new TableView(this);
    m_searchResultsTable->setObjectName(QStringLiteral("searchResultsTable"));
    m_searchResultsTable->setCellDelegate(new TableCellDelegate);
    m_searchResultsTable->setModel(&m_resultRows);
    // A search that finds nothing says so instead of showing a blank page.
    m_searchResultsTable->setEmptyStateEnabled(true);
    m_searchResultsTable->hide();
    layout->addWidget(m_searchResultsTable, 1);

    connect(m_tableView1, &TableView::rowTapped, this, [this](int, int row) { selectGroup(row); });
    connect(m_tableView2, &TableView::rowTapped, this, [this](int, int row) {
        if (row >= 0 && row < m_arrDept2.size())
            selectDepartment(m_arrDept2.at(row));
    });
    connect(m_searchResultsTable, &TableView::rowTapped, this, [this](int, int row) {
        if (row >= 0 && row < m_resultList.size())
            selectDepartment(m_resultList.at(row));
    });
    connect(m_searchBar, &QLineEdit::textChanged, this, &AreaChooseDepartmentViewController::searchTextChanged);

    api().call<QJsonObject>(QStringLiteral("100510"), {{QStringLiteral("hosId"), QString()}},
                            RequestScope::Errors::Alert)
        .busy()
        .success([this](const QJsonObject &answer) { showAnswer(answer); });
}

bool AreaChooseDepartmentViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchBar && event->type() == QEvent::FocusIn)
        StatisticsClient::shared().event(QStringLiteral("searchDepartmentButtonClick"),
                                         QStringLiteral("科室搜索按钮的点击次数"));
    return BaseViewController::eventFilter(watched, event);
}

void AreaChooseDepartmentViewController::showAnswer(const QJsonObject &answer)
{
    m_arrDept1 = DepartmentList::groups(answer);
    m_selectedGroup = 0;
    if (!m_arrDept1.isEmpty())
        m_arrDept2 = DepartmentList::departments(m_arrDept1.first());
    m_officesAllArray = DepartmentList::allDepartments(m_arrDept1);
    m_resultList.clear();
    m_groupRows.setRows(m_arrDept1);
    m_departmentRows.setRows(m_arrDept2);
    m_tableView1->setEmptyStateEnabled(true);
    if (!m_searchBar->text().isEmpty())
        searchTextChanged(m_searchBar->text());
}

void AreaChooseDepartmentViewController::selectGroup(int row)
{
    if (row < 0 || row >= m_arrDept1.size())
        return;
    m_selectedGroup = row;
    m_arrDept2 = DepartmentList::departments(m_arrDept1.at(row));
    m_tableView1->listView()->viewport()->update();
    m_departmentRows.setRows(m_arrDept2);
}

void AreaChooseDepartmentViewController::searchTextChanged(const QString &text)
{
    m_resultList = DepartmentList::search(m_officesAllArray, text);
    const bool searching = !text.isEmpty();
    m_searchResultsTable->setVisible(searching);
    m_lists->setVisible(!searching);
    m_resultRows.setRows(m_resultList);
}

void AreaChooseDepartmentViewController::selectDepartment(const QJsonObject &department)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("selectDeptId"), DepartmentList::id(department)},
                                               {QStringLiteral("selectDeptName"), DepartmentList::name(department)}});
    ScreenPush::push(this, QStringLiteral("AreaChooseDoctorViewController"));
}

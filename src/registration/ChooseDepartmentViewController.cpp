#include "registration/ChooseDepartmentViewController.h"

#include "common/RequestScope.h"
#include "common/UserDefaultsUtils.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"
#include "registration/DepartmentList.h"
#include "registration/HospitalOffice1TableViewCell.h"
#include "registration/HospitalOffice2TableViewCell.h"
#include "service/KQConfigure.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

ChooseDepartmentViewController::ChooseDepartmentViewController(QWidget *parent)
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
      m_resultRows([](const QJsonObject &department, int role) -> QVariant {
          return role == Qt::DisplayRole ? QVariant(DepartmentList::name(department)) : QVariant();
      })
{
    setObjectName(QStringLiteral("ChooseDepartmentViewController"));
}

void ChooseDepartmentViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择科室"));
    if (m_fromTag == 1) {
        BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
        connect(back, &BarButtonItem::triggered, this, &ChooseDepartmentViewController::cancelAction);
        navigationItem()->setLeftBarButtonItem(back);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_labelNowHospital = new QLabel(
        QStringLiteral("当前医院：%1").arg(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosName"))), this);
    m_labelNowHospital->setObjectName(QStringLiteral("labelNowHospital"));
    m_labelNowHospital->setFont(Theme::systemFont(14));
    m_labelNowHospital->setContentsMargins(15, 10, 15, 10);
    m_labelNowHospital->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::secondaryTextColor())));
    // A hospital with speed dial gives the lists the whole height.
    m_labelNowHospital->setVisible(IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_SPEED_DIAL"))) != 1);
    layout->addWidget(m_labelNowHospital);

    m_searchBar = new QLineEdit(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setPlaceholderText(QStringLiteral("搜索科室"));
    m_searchBar->setClearButtonEnabled(true);
    m_searchBar->setStyleSheet(QStringLiteral("QLineEdit { margin: 6px 8px; padding: 4px 8px; border: 1px solid %1; "
                                              "border-radius: 14px; background: %2; }")
                                   .arg(Theme::css(Theme::fieldBorderColor()), Theme::css(Theme::cellColor())));
    m_searchBar->setVisible(m_fromTag == 4);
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
        if (row >= 0 && row < m_offices2Array.size())
            selectDepartment(m_offices2Array.at(row));
    });
    connect(m_searchResultsTable, &TableView::rowTapped, this, [this](int, int row) {
        if (row >= 0 && row < m_resultList.size())
            selectDepartment(m_resultList.at(row));
    });
    connect(m_searchBar, &QLineEdit::textChanged, this, &ChooseDepartmentViewController::searchTextChanged);
    loadData();
}

bool ChooseDepartmentViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchBar && event->type() == QEvent::FocusIn)
        StatisticsClient::shared().event(QStringLiteral("searchDepartmentButtonClick"),
                                         QStringLiteral("科室搜索按钮的点击次数"));
    return BaseViewController::eventFilter(watched, event);
}

void ChooseDepartmentViewController::loadData()
{
    // No device identifier exists on this machine, so `appImei` is left out.
    const QJsonObject args{{QStringLiteral("hosId"), UserDefaultsUtils::valueWithKey(QStringLiteral("selectHosId"))}};
    api().call<QJsonObject>(QStringLiteral("100505"), args, RequestScope::Errors::Alert)
        .busy()
        .success([this](const QJsonObject &answer) { showAnswer(answer); });
}

void ChooseDepartmentViewController::showAnswer(const QJsonObject &answer)
{
    m_offices1Array = DepartmentList::groups(answer);
    m_selectedGroup = 0;
    m_offices2Array = m_offices1Array.isEmpty() ? QList<QJsonObject>() : DepartmentList::departments(m_offices1Array.first());
    if (m_fromTag == 4) {
        m_officesAllArray = DepartmentList::allDepartments(m_offices1Array);
        m_resultList.clear();
    }
    m_groupRows.setRows(m_offices1Array);
    m_departmentRows.setRows(m_offices2Array);
    m_tableView1->setEmptyStateEnabled(true);
    if (!m_searchBar->text().isEmpty())
        searchTextChanged(m_searchBar->text());
}

void ChooseDepartmentViewController::selectGroup(int row)
{
    if (row < 0 || row >= m_offices1Array.size())
        return;
    m_selectedGroup = row;
    m_offices2Array = DepartmentList::departments(m_offices1Array.at(row));
    m_tableView1->listView()->viewport()->update();
    m_departmentRows.setRows(m_offices2Array);
}

void ChooseDepartmentViewController::searchTextChanged(const QString &text)
{
    if (m_fromTag != 4)
        return;
    m_resultList = DepartmentList::search(m_officesAllArray, text);
    const bool searching = !text.isEmpty();
    m_searchResultsTable->setVisible(searching);
    m_lists->setVisible(!searching);
    m_resultRows.setRows(m_resultList);
}

void ChooseDepartmentViewController::selectDepartment(const QJsonObject &department)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("selectDeptId"), DepartmentList::id(department)},
                                               {QStringLiteral("selectDeptName"), DepartmentList::name(department)}});
    QString className;
    QVariantMap properties;
    if (m_fromTag == 4) {
        className = QStringLiteral("ChooseDoctorViewController");
        properties.insert(QStringLiteral("ghRegType"), m_ghRegType);
    } else {
        className = QStringLiteral("RegistrationNoteViewController");
        properties.insert(QStringLiteral("fromSingleHosOrArea"), 1);
        if (m_fromTag == 3)
            properties.insert(QStringLiteral("fromTag"), 3);
    }
    pushScreen(className, properties);
}

void ChooseDepartmentViewController::cancelAction()
{
    if (m_fromTag == 1)
        dismissViewControllerAnimated(true);
}

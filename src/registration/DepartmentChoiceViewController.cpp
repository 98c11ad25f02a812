/*
 * Builds the shared department-choice widgets and keeps their lists in step with each answer. A
 * subclass lays out the screen with addSearchBar, addLists and, if it wants the name search,
 * addNameSearch, then passes each answer to showGroups, which fills the group list and the first
 * group's departments. A tapped group swaps the right-hand list through selectGroup, while a
 * tapped department or search result goes to the subclass's departmentTapped. With the name
 * search, typed text filters m_officesAllArray into m_resultList, and the results table replaces
 * the two lists while any text is present. addLists must run before showGroups, selectGroup or
 * showResults, and addSearchBar before addNameSearch, because those use the widgets they create.
 */
#include "registration/DepartmentChoiceViewController.h"

#include "core/ChosenHospital.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/HospitalOffice1TableViewCell.h"
#include "registration/HospitalOffice2TableViewCell.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QListView>

DepartmentChoiceViewController::DepartmentChoiceViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_groupRows([this](const DepartmentList::Group &group, int role) {
          // indexOf finds the group in m_groups each time a row's data is asked for, so the
          // highlight follows m_selectedGroup without the rows being set again.
          return HospitalOffice1TableViewCell::rowData(group.deptName, m_groups.indexOf(group) == m_selectedGroup,
                                                       role);
      })
{ }

QVariant DepartmentChoiceViewController::departmentRow(const Department &department, int role)
{
    // Only the display role carries the name; every other role gets an empty QVariant.
    return role == Qt::DisplayRole ? QVariant(department.deptName) : QVariant();
}

void DepartmentChoiceViewController::addSearchBar(QBoxLayout *layout, const QString &placeholder)
{
    // addNameSearch and showGroups use this pointer later, so the search bar must exist before
    // either runs.
    m_searchBar = new QLineEdit(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setPlaceholderText(placeholder);
    m_searchBar->setClearButtonEnabled(true);
    Theme::setFieldStyle(m_searchBar, FieldStyle::Search);
    layout->addWidget(m_searchBar);
}

void DepartmentChoiceViewController::addLists(QBoxLayout *layout, int rowHeight)
{
    m_lists = new QWidget(this);
    auto *lists = new QHBoxLayout(m_lists);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    auto *groupCell = new HospitalOffice1TableViewCell;
    auto *departmentCell = new HospitalOffice2TableViewCell;
    // A rowHeight of zero or below leaves both delegates at their own row height.
    if (rowHeight > 0) {
        groupCell->setRowHeight(rowHeight);
        departmentCell->setRowHeight(rowHeight);
    }
    m_tableView1 = new TableView(m_lists);
    m_tableView1->setObjectName(QStringLiteral("tableView1"));
    m_tableView1->setCellDelegate(groupCell);
    // The views point at member models, so the models live exactly as long as the screen.
    m_tableView1->setModel(&m_groupRows);
    m_tableView2 = new TableView(m_lists);
    m_tableView2->setObjectName(QStringLiteral("tableView2"));
    m_tableView2->setCellDelegate(departmentCell);
    m_tableView2->setModel(&m_departmentRows);
    // Stretch factors 2 and 3 give the group list two fifths of the width and the departments
    // three fifths.
    lists->addWidget(m_tableView1, 2);
    lists->addWidget(m_tableView2, 3);
    layout->addWidget(m_lists, 1);

    // The section argument is dropped; selectGroup checks the row range itself.
    connect(m_tableView1, &TableView::rowTapped, this, [this](int, int row) { selectGroup(row); });
    connect(m_tableView2, &TableView::rowTapped, this, [this](int, int row) {
        // This check keeps a tapped row that has no matching department from indexing past the end
        // of m_departments.
        if (row >= 0 && row < m_departments.size())
            departmentTapped(m_departments.at(row));
    });
}

void DepartmentChoiceViewController::addResultsTable(QBoxLayout *layout, TableCellDelegate *cell,
                                                     SectionedListModel *model)
{
    m_searchResultsTable = new TableView(this);
    m_searchResultsTable->setObjectName(QStringLiteral("searchResultsTable"));
    m_searchResultsTable->setCellDelegate(cell);
    m_searchResultsTable->setModel(model);
    // The table stays hidden until showResults(true). It shares the layout with m_lists at the
    // same stretch, so whichever one is visible takes the space.
    m_searchResultsTable->hide();
    layout->addWidget(m_searchResultsTable, 1);
}

void DepartmentChoiceViewController::addNameSearch(QBoxLayout *layout)
{
    // This flag tells showGroups and searchTextChanged that the results table exists. Without it
    // they never touch the search results.
    m_nameSearch = true;
    addResultsTable(layout, new TableCellDelegate, &m_nameResultRows);
    // A search that finds nothing says so instead of showing a blank page.
    m_searchResultsTable->setEmptyStateEnabled(true);
    connect(m_searchResultsTable, &TableView::rowTapped, this, [this](int, int row) {
        // Result rows index m_resultList, which searchTextChanged sets just before
        // m_nameResultRows, so a row and its department agree.
        if (row >= 0 && row < m_resultList.size())
            departmentTapped(m_resultList.at(row));
    });
    // The filter exists only to count focus on the search bar; see eventFilter.
    m_searchBar->installEventFilter(this);
    connect(m_searchBar, &QLineEdit::textChanged, this, &DepartmentChoiceViewController::searchTextChanged);
}

bool DepartmentChoiceViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Each time the search bar gains focus, one statistics event is sent. The event still goes on
    // to the base filter and is never consumed here.
    if (watched == m_searchBar && event->type() == QEvent::FocusIn)
        StatisticsClient::shared().event(QStringLiteral("searchDepartmentButtonClick"),
                                         QStringLiteral("科室搜索按钮的点击次数"));
    return BaseViewController::eventFilter(watched, event);
}

void DepartmentChoiceViewController::showGroups(const DepartmentList &answer)
{
    // Every new answer resets the choice to the first group; with no groups the department list is
    // empty.
    m_groups = answer.dataList;
    m_selectedGroup = 0;
    m_departments = m_groups.isEmpty() ? QList<Department>() : m_groups.first().deptlist;
    // All departments are gathered and old results dropped only when the subclass searches by
    // name; otherwise m_officesAllArray keeps its earlier content.
    if (m_nameSearch && searchesByName()) {
        m_officesAllArray = answer.allDepartments();
        m_resultList.clear();
    }
    m_groupRows.setRows(m_groups);
    m_departmentRows.setRows(m_departments);
    if (m_nameSearch) {
        m_tableView1->setEmptyStateEnabled(true);
        // Text typed before the answer arrived is searched again against the new departments, so
        // the results table never shows entries from the previous answer.
        if (!m_searchBar->text().isEmpty())
            searchTextChanged(m_searchBar->text());
    }
}

void DepartmentChoiceViewController::selectGroup(int row)
{
    // Out-of-range rows are ignored, so m_selectedGroup set here always indexes m_groups.
    if (row < 0 || row >= m_groups.size())
        return;
    m_selectedGroup = row;
    m_departments = m_groups.at(row).deptlist;
    // The group model itself is unchanged; repainting the viewport makes the highlight lambda read
    // m_selectedGroup again for both the old and the new row.
    m_tableView1->listView()->viewport()->update();
    m_departmentRows.setRows(m_departments);
}

void DepartmentChoiceViewController::searchTextChanged(const QString &text)
{
    // Subclasses whose searchesByName is false handle the text themselves, so this returns before
    // touching the results.
    if (!m_nameSearch || !searchesByName())
        return;
    // When the text is cleared, every name contains the empty string, so m_resultList holds all
    // departments, but showResults(false) keeps the lists on screen.
    m_resultList = DepartmentList::search(m_officesAllArray, text);
    showResults(!text.isEmpty());
    m_nameResultRows.setRows(m_resultList);
}

void DepartmentChoiceViewController::showResults(bool shown)
{
    // Exactly one of the results table and the two lists is visible after this call.
    m_searchResultsTable->setVisible(shown);
    m_lists->setVisible(!shown);
}

void DepartmentChoiceViewController::rememberDepartment(const Department &department)
{
    ChosenHospital::chooseDepartment(department.deptId, department.deptName);
}

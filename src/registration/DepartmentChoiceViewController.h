#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "registration/models/DepartmentList.h"

#include <QList>

class QBoxLayout;
class QLineEdit;
class TableCellDelegate;
class TableView;

// The department choice the department screens share: a search bar over two
// lists, the groups of a hospital's departments (100505 / 100510 answer) and
// the departments of the chosen group, with a results table that stands in
// for the lists while a search shows. The search by department name is here
// too; a screen that searches something else brings its own results model.
class DepartmentChoiceViewController : public BaseViewController
{
    Q_OBJECT
public:
    QList<DepartmentList::Group> groups() const { return m_groups; }
    QList<Department> departments() const { return m_departments; }
    QList<Department> officesAllArray() const { return m_officesAllArray; }
    QList<Department> resultList() const { return m_resultList; }
    int selectedGroup() const { return m_selectedGroup; }

    TableView *tableView1() const { return m_tableView1; }
    TableView *tableView2() const { return m_tableView2; }
    TableView *searchResultsTable() const { return m_searchResultsTable; }
    QLineEdit *searchBar() const { return m_searchBar; }

    void selectGroup(int row);
    // The search by name: the results of a text, the lists again without one.
    void searchTextChanged(const QString &text);

protected:
    explicit DepartmentChoiceViewController(QWidget *parent = nullptr);

    // The rounded search bar, added to layout.
    void addSearchBar(QBoxLayout *layout, const QString &placeholder);
    // The two lists side by side (2 : 3), added to layout; a rowHeight of 0
    // keeps the cells' own height.
    void addLists(QBoxLayout *layout, int rowHeight = 0);
    // The hidden results table over the results model, added to layout.
    void addResultsTable(QBoxLayout *layout, TableCellDelegate *cell, SectionedListModel *model);
    // addResultsTable for the search by name, which counts the search bar's use.
    void addNameSearch(QBoxLayout *layout);

    // The answer's groups, the first one chosen. With the search by name,
    // every department too, and a search already typed is run again.
    void showGroups(const DepartmentList &answer);
    // The results table in place of the lists, or the lists back.
    void showResults(bool shown);
    // Stores the department as the chosen one (selectDeptId / selectDeptName).
    static void rememberDepartment(const Department &department);

    // A department tapped in the lists or found by name.
    virtual void departmentTapped(const Department &department) = 0;
    // Whether the search bar searches departments by name.
    virtual bool searchesByName() const { return true; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a department's row shows, in the lists and among the results.
    static QVariant departmentRow(const Department &department, int role);

    bool m_nameSearch = false;
    int m_selectedGroup = 0;
    QList<DepartmentList::Group> m_groups;
    QList<Department> m_departments;
    QList<Department> m_officesAllArray;
    QList<Department> m_resultList;
    QLineEdit *m_searchBar = nullptr;
    QWidget *m_lists = nullptr;
    TableView *m_tableView1 = nullptr;
    TableView *m_tableView2 = nullptr;
    TableView *m_searchResultsTable = nullptr;
    TableModel<DepartmentList::Group> m_groupRows;
    TableModel<Department> m_departmentRows{&DepartmentChoiceViewController::departmentRow};
    TableModel<Department> m_nameResultRows{&DepartmentChoiceViewController::departmentRow};
};

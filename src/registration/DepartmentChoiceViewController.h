#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

#include <QJsonObject>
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
    QList<QJsonObject> groups() const { return m_groups; }
    QList<QJsonObject> departments() const { return m_departments; }
    QList<QJsonObject> officesAllArray() const { return m_officesAllArray; }
    QList<QJsonObject> resultList() const { return m_resultList; }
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
    void showGroups(const QJsonObject &answer);
    // The results table in place of the lists, or the lists back.
    void showResults(bool shown);
    // Stores the department as the chosen one (selectDeptId / selectDeptName).
    static void rememberDepartment(const QJsonObject &department);

    // A department tapped in the lists or found by name.
    virtual void departmentTapped(const QJsonObject &department) = 0;
    // Whether the search bar searches departments by name.
    virtual bool searchesByName() const { return true; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_nameSearch = false;
    int m_selectedGroup = 0;
    QList<QJsonObject> m_groups;
    QList<QJsonObject> m_departments;
    QList<QJsonObject> m_officesAllArray;
    QList<QJsonObject> m_resultList;
    QLineEdit *m_searchBar = nullptr;
    QWidget *m_lists = nullptr;
    TableView *m_tableView1 = nullptr;
    TableView *m_tableView2 = nullptr;
    TableView *m_searchResultsTable = nullptr;
    TableModel<QJsonObject> m_groupRows;
    TableModel<QJsonObject> m_departmentRows;
    TableModel<QJsonObject> m_nameResultRows;
};

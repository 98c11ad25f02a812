#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

#include <QJsonObject>
#include <QList>

class QLineEdit;
class QWidget;
class TableView;

// The region's standard departments (100510) in two lists, groups and the
// departments of the chosen group, with a search by name over all of them.
// A chosen department is stored and its doctors across the region listed.
class AreaChooseDepartmentViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit AreaChooseDepartmentViewController(QWidget *parent = nullptr);

    QList<QJsonObject> arrDept1() const { return m_arrDept1; }
    QList<QJsonObject> arrDept2() const { return m_arrDept2; }
    QList<QJsonObject> officesAllArray() const { return m_officesAllArray; }
    QList<QJsonObject> resultList() const { return m_resultList; }

    TableView *tableView1() const { return m_tableView1; }
    TableView *tableView2() const { return m_tableView2; }
    TableView *searchResultsTable() const { return m_searchResultsTable; }
    QLineEdit *searchBar() const { return m_searchBar; }

    void viewDidLoad() override;
    void selectGroup(int row);
    void selectDepartment(const QJsonObject &department);
    void searchTextChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAnswer(const QJsonObject &answer);

    int m_selectedGroup = 0;
    QList<QJsonObject> m_arrDept1;
    QList<QJsonObject> m_arrDept2;
    QList<QJsonObject> m_officesAllArray;
    QList<QJsonObject> m_resultList;
    QLineEdit *m_searchBar = nullptr;
    QWidget *m_lists = nullptr;
    TableView *m_tableView1 = nullptr;
    TableView *m_tableView2 = nullptr;
    TableView *m_searchResultsTable = nullptr;
    TableModel<QJsonObject> m_groupRows;
    TableModel<QJsonObject> m_departmentRows;
    TableModel<QJsonObject> m_resultRows;
};

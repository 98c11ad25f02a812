#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

#include <QJsonObject>
#include <QList>

class QLineEdit;
class TableView;

// The chosen hospital's departments (100505) in two lists, leading to the
// department's expert doctors, and a search of doctors by text (100508)
// whose results open the doctor information screen.
class PrefessionalDepartmentViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit PrefessionalDepartmentViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    QList<QJsonObject> offices1Array() const { return m_offices1Array; }
    QList<QJsonObject> offices2Array() const { return m_offices2Array; }
    QList<QJsonObject> arrDoctors() const { return m_arrDoctors; }
    TableView *tableView1() const { return m_tableView1; }
    TableView *tableView2() const { return m_tableView2; }
    TableView *searchResultsTable() const { return m_searchResultsTable; }
    QLineEdit *searchBar() const { return m_searchBar; }

    void selectGroup(int row);
    void selectDepartment(int row);
    void searchBarSearchButtonClicked();
    void selectResult(int row);
    void cancelAction();

private:
    void searchDoctors(const QString &text);
    void showResults(bool shown);

    int m_selectedGroup = 0;
    QList<QJsonObject> m_offices1Array;
    QList<QJsonObject> m_offices2Array;
    QList<QJsonObject> m_arrDoctors;
    QLineEdit *m_searchBar = nullptr;
    QWidget *m_lists = nullptr;
    TableView *m_tableView1 = nullptr;
    TableView *m_tableView2 = nullptr;
    TableView *m_searchResultsTable = nullptr;
    TableModel<QJsonObject> m_groupRows;
    TableModel<QJsonObject> m_departmentRows;
    TableModel<QJsonObject> m_resultRows;
};

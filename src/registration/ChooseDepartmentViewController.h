#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

#include <QJsonObject>
#include <QList>

class QLabel;
class QLineEdit;
class TableView;

// The departments of the chosen hospital (100505) in two lists: groups, and
// the departments of the chosen group. A tapped department becomes the
// chosen department; fromTag says where the booking goes on. Only under
// fromTag 4 (opened by the notice page) can departments be searched by name.
class ChooseDepartmentViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    explicit ChooseDepartmentViewController(QWidget *parent = nullptr);

    int fromTag() const { return m_fromTag; }
    void setFromTag(int fromTag) { m_fromTag = fromTag; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    QList<QJsonObject> offices1Array() const { return m_offices1Array; }
    QList<QJsonObject> offices2Array() const { return m_offices2Array; }
    QList<QJsonObject> officesAllArray() const { return m_officesAllArray; }
    QList<QJsonObject> resultList() const { return m_resultList; }
    int selectedGroup() const { return m_selectedGroup; }

    TableView *tableView1() const { return m_tableView1; }
    TableView *tableView2() const { return m_tableView2; }
    TableView *searchResultsTable() const { return m_searchResultsTable; }
    QLineEdit *searchBar() const { return m_searchBar; }
    QLabel *labelNowHospital() const { return m_labelNowHospital; }

    void viewDidLoad() override;
    void loadData();
    void selectGroup(int row);
    void selectDepartment(const QJsonObject &department);
    void searchTextChanged(const QString &text);
    void cancelAction();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAnswer(const QJsonObject &answer);

    int m_fromTag = 0;
    int m_ghRegType = 0;
    int m_selectedGroup = 0;
    QList<QJsonObject> m_offices1Array;
    QList<QJsonObject> m_offices2Array;
    QList<QJsonObject> m_officesAllArray;
    QList<QJsonObject> m_resultList;
    QLabel *m_labelNowHospital = nullptr;
    QLineEdit *m_searchBar = nullptr;
    TableView *m_tableView1 = nullptr;
    TableView *m_tableView2 = nullptr;
    TableView *m_searchResultsTable = nullptr;
    QWidget *m_lists = nullptr;
    TableModel<QJsonObject> m_groupRows;
    TableModel<QJsonObject> m_departmentRows;
    TableModel<QJsonObject> m_resultRows;
};

#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "payments/models/InpatientSheets.h"
#include "payments/ExpensesTableViewCell.h"
#include "payments/models/InpatientTab.h"
#include "platform/ui/TableModel.h"

#include <QList>

class QLabel;
class QPushButton;
class SegmentedControl;
class TableView;

// The expense sheets of a hospital stay in up to three tabs (daily sheets,
// total sheets, dunning notices), by month, loaded page by page (102201)
// with the server's lastDate. A day opens its sheet or its dunning notice.
// The inpatient number is the signed-in person's: when someone signs in or
// out the sheets go and nothing more is asked for it.
class HospitalizationExpensesViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString cardNumber READ cardNumber WRITE setCardNumber)
public:
    explicit HospitalizationExpensesViewController(QWidget *parent = nullptr);

    QString cardNumber() const { return m_cardNumber; }
    void setCardNumber(const QString &number) { m_cardNumber = number; }

    const QList<InpatientSheets::Sheet> &sheets() const { return m_sheets; }
    int selectedTab() const { return m_selected; }
    const InpatientTab &tab(int position) const { return m_tabs[position]; }
    SegmentedControl *segementControl() const { return m_segments; }
    QPushButton *segmentButton(int index) const;
    TableView *tableview() const { return m_tableView; }
    QWidget *viewNoData() const { return m_viewNoData; }
    QLabel *lblNoData() const { return m_lblNoData; }
    const TableModel<ExpensesTableViewCell::Row> &rows() const { return m_rows; }

    void viewDidLoad() override;
    // The tab selector's value-changed action.
    void didSelectSegmentedControl(int index);
    // The page load of the selected tab (also the pull-up).
    void loadData();

private:
    void requestPage(const PageRequest &request);
    void showSelectedTab();
    void openDay(int section, int row);
    bool singleHospital() const;

    QString m_cardNumber;
    QList<InpatientSheets::Sheet> m_sheets;
    InpatientTab m_tabs[3];
    int m_selected = 0;
    SegmentedControl *m_segments = nullptr;
    TableView *m_tableView = nullptr;
    QWidget *m_viewNoData = nullptr;
    QLabel *m_lblNoData = nullptr;
    TableModel<ExpensesTableViewCell::Row> m_rows;
    ListPaging *m_paging = nullptr;
};

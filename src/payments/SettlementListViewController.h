#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "payments/models/ChargeList.h"
#include "platform/ui/TableModel.h"

#include <QJsonObject>

class QButtonGroup;
class QLabel;
class QPushButton;
class TableView;

// The settled outpatient charges, unpaid or paid, grouped by visit and
// fetched 15 a page with a pull-up for the next page. The first page is
// asked for again every time the list is about to appear, and when someone
// signs in or out, whose charges go at once.
class SettlementListViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString payStateStr READ payStateStr WRITE setPayStateStr)
public:
    explicit SettlementListViewController(QWidget *parent = nullptr);

    QString payStateStr() const { return m_payStateStr; }
    void setPayStateStr(const QString &state) { m_payStateStr = state; }

    TableView *tableView() const { return m_tableView; }
    QLabel *noDataLabel() const { return m_noDataLabel; }
    QPushButton *segmentButton(int index) const;
    // The page the next pull-up asks for.
    int currentPage() const { return m_paging->pager().page(); }
    const QList<ChargeGroup> &groups() const { return m_sumSettlementListArray; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void segmentChanged(int index);
    void footerRereshing();

private:
    QJsonObject args(const QString &page, bool firstPage) const;
    void loadFirstPage();
    void requestPage(const PageRequest &request);
    void showGroups();
    void didSelectRow(int section, int row);

    QString m_payStateStr;
    QList<ChargeGroup> m_sumSettlementListArray;
    bool m_isSingleHos = false;
    ListPaging *m_paging = nullptr;
    TableModel<ChargeRow> m_rows;
    TableView *m_tableView = nullptr;
    QButtonGroup *m_segments = nullptr;
    QLabel *m_noDataLabel = nullptr;
};

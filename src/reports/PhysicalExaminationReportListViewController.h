#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "reports/models/CheckupReportEntry.h"

class ListPaging;
class QLabel;
class TableView;
struct PageRequest;

// The signed-in user's checkup reports at the chosen hospital, one section
// a report headed by its examination date; a report opens its detail. When
// someone signs in or out the reports go and are asked for again.
class PhysicalExaminationReportListViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    explicit PhysicalExaminationReportListViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    TableView *tableView() const { return m_tableView; }
    QLabel *noResultLabel() const { return m_noResultLabel; }

private:
    void requestReports(const PageRequest &request);

    TableModel<CheckupReportEntry> m_reports;
    TableView *m_tableView = nullptr;
    QLabel *m_noResultLabel = nullptr;
    ListPaging *m_paging = nullptr;
};

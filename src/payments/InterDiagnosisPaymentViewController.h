#pragma once

#include "common/BaseViewController.h"
#include "payments/models/VisitList.h"
#include "payments/models/VisitRecord.h"
#include "platform/ui/TableModel.h"

class ListPaging;
class QLabel;
class TableView;
struct PageRequest;

// The patient's outpatient visits by visit date, each date headed by its
// weekday and hospital; a visit opens its charges. Asked for once, when
// loaded, and again when someone signs in or out.
class InterDiagnosisPaymentViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit InterDiagnosisPaymentViewController(QWidget *parent = nullptr);

    TableView *tableview() const { return m_tableview; }
    QLabel *viewNoData() const { return m_viewNoData; }
    const QList<VisitDateGroup> &arr() const { return m_arr; }

    void viewDidLoad() override;

private:
    void requestVisits(const PageRequest &request);
    void showVisits();
    void didSelectRow(int section, int row);

    QList<VisitDateGroup> m_arr;
    TableModel<VisitRecord> m_rows;
    TableView *m_tableview = nullptr;
    QLabel *m_viewNoData = nullptr;
    ListPaging *m_paging = nullptr;
};

#pragma once

#include "common/BaseViewController.h"
#include "payments/models/ChargeList.h"
#include "payments/models/VisitRecord.h"
#include "platform/ui/TableModel.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class TableView;

// The unpaid or paid charges of one outpatient visit, in one request. Asked
// for again every time the list is about to appear and on a segment change.
// The visit is the signed-in person's: when someone signs in or out its
// charges go and the list asks nothing more.
class InterDiagnosisPaymentListViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(VisitRecord resDic READ resDic WRITE setResDic)
public:
    explicit InterDiagnosisPaymentListViewController(QWidget *parent = nullptr);

    VisitRecord resDic() const { return m_resDic; }
    void setResDic(const VisitRecord &visit) { m_resDic = visit; }

    TableView *tableview() const { return m_tableview; }
    QLabel *imgNoData() const { return m_imgNoData; }
    QLabel *lblNoData() const { return m_lblNoData; }
    QPushButton *segmentButton(int index) const;
    int selectedSegment() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void loadCharges();
    void didSelectRow(int section, int row);

    VisitRecord m_resDic;
    QList<ChargeGroup> m_arr;
    TableModel<ChargeRow> m_rows;
    TableView *m_tableview = nullptr;
    QButtonGroup *m_segementControl = nullptr;
    QLabel *m_imgNoData = nullptr;
    QLabel *m_lblNoData = nullptr;
};

/*
 * Shows the examination dates for one package and reports the tapped one to its delegate before
 * closing.
 */
#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "platform/foundation/WeakDelegate.h"
#include "reports/PhysicalExaminationChooseDateViewControllerDelegate.h"

class ListPaging;
class TableView;
struct PageRequest;

// The examination dates offered for a package; a tapped date goes to the
// delegate (the booking form) and the list closes.
class PhysicalExaminationChooseDateViewController
    : public BaseViewController,
      public DelegateHolder<PhysicalExaminationChooseDateViewControllerDelegate>
{
    Q_OBJECT
    Q_PROPERTY(QString packageCode READ packageCode WRITE setPackageCode)
public:
    explicit PhysicalExaminationChooseDateViewController(QWidget *parent = nullptr);

    QString packageCode() const { return m_packageCode; }
    // The request that viewDidLoad starts reads this, so set it before the view loads.
    void setPackageCode(const QString &code) { m_packageCode = code; }

    void viewDidLoad() override;

    TableView *tableview() const { return m_tableview; }
    // Returns the rows the model currently holds, which are empty until the first answer arrives.
    QList<CheckupSchedule> arrDate() const { return m_dates.rows(); }

private:
    void loadData(const PageRequest &request);

    QString m_packageCode;
    TableModel<CheckupSchedule> m_dates;
    TableView *m_tableview = nullptr;
    // Created in viewDidLoad with this controller as its parent.
    ListPaging *m_paging = nullptr;
};

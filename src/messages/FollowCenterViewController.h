#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

class TableView;

// The survey menu: the outpatient and the inpatient questionnaire of the
// chosen hospital.
class FollowCenterViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit FollowCenterViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void didSelectRow(int row);
    TableView *tableView() const { return m_tableView; }

private:
    TableModel<QString> m_rows;
    TableView *m_tableView = nullptr;
};

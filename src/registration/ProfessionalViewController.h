#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

class TableView;

// The experts' menu: "专家介绍" leads to the expert departments, "专家排班"
// to the experts' week.
class ProfessionalViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit ProfessionalViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    TableView *tableView() const { return m_tableView; }
    void didSelectRow(int row);

private:
    TableView *m_tableView = nullptr;
    TableModel<QString> m_rows;
};

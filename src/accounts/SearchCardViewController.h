#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

class TableView;

// The card search list of the card-type chooser. It searches nothing yet:
// its one row is fixed.
class SearchCardViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit SearchCardViewController(QWidget *parent = nullptr);

    TableView *tableView() const { return m_tableView; }
    void viewDidLoad() override;

private:
    TableModel<QString> m_rows;
    TableView *m_tableView = nullptr;
};

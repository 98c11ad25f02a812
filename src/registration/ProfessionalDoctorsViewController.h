#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "registration/ProfessionalDoctorTableViewCell.h"

#include <QList>

class ListPaging;
class QLabel;
class TableView;
struct PageRequest;

// The expert doctors of the chosen department of the chosen hospital
// (100503); a doctor opens the doctor information screen. Titled by its opener.
class ProfessionalDoctorsViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit ProfessionalDoctorsViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    QList<DocInfoModel> docList() const { return m_rows.rows(); }
    TableView *tableView() const { return m_tableView; }
    QLabel *noDocLabel() const { return m_noDocLabel; }
    void didSelectRow(int row);

private:
    void requestDoctors(const PageRequest &request);

    TableView *m_tableView = nullptr;
    QLabel *m_noDocLabel = nullptr;
    ListPaging *m_paging = nullptr;
    TableModel<DocInfoModel> m_rows{&ProfessionalDoctorTableViewCell::expertRow};
};

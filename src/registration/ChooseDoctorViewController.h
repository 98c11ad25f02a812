#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "platform/ui/TableModel.h"
#include "registration/ChooseDoctorTableViewCell.h"
#include "registration/models/DoctorList.h"

// The doctors of the chosen department with their open schedules for one
// registration type, grouped by registration category. A tapped doctor (or
// its booking button) opens the doctor screen. Leaving the list ends its own
// requests still running; only their complete step runs.
class ChooseDoctorViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    explicit ChooseDoctorViewController(QWidget *parent = nullptr);

    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    const DoctorList &docList() const { return m_docList; }
    TableView *tableView() const { return m_tableView; }

    void viewDidLoad() override;
    // Asks for the doctors again.
    void reloadList();
    // The row's booking button: the same as a tap on the row.
    void Registrate(int section, int row);

private:
    void requestPage(const PageRequest &request);

    int m_ghRegType = 0;
    TableView *m_tableView = nullptr;
    ListPaging *m_paging = nullptr;
    DoctorList m_docList;
    TableModel<DoctorListRow> m_rows{&ChooseDoctorTableViewCell::rowData};
};

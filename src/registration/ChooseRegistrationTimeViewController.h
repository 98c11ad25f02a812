#pragma once

#include "platform/ui/TableModel.h"
#include "registration/ChooseSlotViewController.h"
#include "registration/RegistrationTimeTableViewCell.h"

#include <QList>

class QLabel;
class TableView;

// The time slots of one schedule (100708) as a list in answer order; a
// tapped slot opens the confirm screen with the schedule and that slot. The
// slots are asked for once.
class ChooseRegistrationTimeViewController : public ChooseSlotViewController
{
    Q_OBJECT
public:
    explicit ChooseRegistrationTimeViewController(QWidget *parent = nullptr);

    QList<ScheduleSlot> timeList() const { return m_rows.rows(); }
    TableView *tableView() const { return m_tableView; }
    QLabel *labelDeptAndDoc() const { return headline(); }
    QLabel *labelDate() const { return m_labelDate; }
    QLabel *labelFee() const { return m_labelFee; }

    void viewDidLoad() override;
    void chooseTime(int row);

private:
    TableView *m_tableView = nullptr;
    QLabel *m_labelDate = nullptr;
    QLabel *m_labelFee = nullptr;
    TableModel<ScheduleSlot> m_rows{&RegistrationTimeTableViewCell::rowData};
};

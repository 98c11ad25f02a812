#pragma once

#include "platform/ui/TableModel.h"
#include "registration/ChooseSlotViewController.h"

#include <QJsonObject>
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

    QList<QJsonObject> timeList() const { return m_rows.rows(); }
    TableView *tableView() const { return m_tableView; }
    QLabel *labelDeptAndDoc() const { return headline(); }
    QLabel *labelDate() const { return m_labelDate; }
    QLabel *labelFee() const { return m_labelFee; }

    void viewDidLoad() override;
    void chooseTime(int row);

private:
    static QVariant rowData(const QJsonObject &slot, int role);

    TableView *m_tableView = nullptr;
    QLabel *m_labelDate = nullptr;
    QLabel *m_labelFee = nullptr;
    TableModel<QJsonObject> m_rows{[](const QJsonObject &slot, int role) { return rowData(slot, role); }};
};

#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "registration/models/SingleSch.h"

#include <QJsonObject>
#include <QList>

class QLabel;
class TableView;

// The time slots of one schedule (100708) as a list in answer order; a
// tapped slot opens the confirm screen with the schedule and that slot. The
// slots are asked for once.
class ChooseRegistrationTimeViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    explicit ChooseRegistrationTimeViewController(QWidget *parent = nullptr);

    const SingleSch &sch() const { return m_sch; }
    void setSch(const SingleSch &sch) { m_sch = sch; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }

    QList<QJsonObject> timeList() const { return m_rows.rows(); }
    TableView *tableView() const { return m_tableView; }
    QLabel *labelDeptAndDoc() const { return m_labelDeptAndDoc; }
    QLabel *labelDate() const { return m_labelDate; }
    QLabel *labelFee() const { return m_labelFee; }

    void viewDidLoad() override;
    void chooseTime(int row);

private:
    static QVariant rowData(const QJsonObject &slot, int role);

    SingleSch m_sch;
    int m_ghRegType = 0;
    QString m_strAmpm;
    TableView *m_tableView = nullptr;
    QLabel *m_labelDeptAndDoc = nullptr;
    QLabel *m_labelDate = nullptr;
    QLabel *m_labelFee = nullptr;
    TableModel<QJsonObject> m_rows{[](const QJsonObject &slot, int role) { return rowData(slot, role); }};
};

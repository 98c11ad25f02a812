#pragma once

#include "payments/OutpatientChargeDetailViewController.h"
#include "payments/models/ChargeDetail.h"
#include "platform/ui/TableModel.h"

#include <optional>

class QLabel;
class QPushButton;
class TableView;

// One settled outpatient charge: its items, total, patient, card, creation
// time and payment state; an unpaid charge is paid on the hospital's
// payment page. The charge is asked for every time the screen is about to
// appear, so returning from the pay desk shows its new state.
class SettleDetailViewController : public OutpatientChargeDetailViewController
{
    Q_OBJECT
    Q_PROPERTY(QString platOrderIdStr READ platOrderIdStr WRITE setPlatOrderIdStr)
    Q_PROPERTY(QString hosNameStr READ hosNameStr WRITE setHosNameStr)
    Q_PROPERTY(QString totalCostStr READ totalCostStr WRITE setTotalCostStr)
public:
    explicit SettleDetailViewController(QWidget *parent = nullptr);

    QString platOrderIdStr() const { return m_platOrderIdStr; }
    void setPlatOrderIdStr(const QString &id) { m_platOrderIdStr = id; }
    QString hosNameStr() const { return m_hosNameStr; }
    void setHosNameStr(const QString &name) { m_hosNameStr = name; }
    // The charge's total as its row showed it: the answer names no charge, so
    // it is told by its total.
    QString totalCostStr() const { return m_totalCostStr; }
    void setTotalCostStr(const QString &total) { m_totalCostStr = total; }

    // The payment state of the last answer, none before one.
    std::optional<int> payState() const { return m_payState; }
    QLabel *totalCostLabel() const { return m_totalCostLabel; }
    QLabel *patNameLabel() const { return m_patNameLabel; }
    QLabel *idNumberLabel() const { return m_idNumberLabel; }
    QLabel *hosNameLabel() const { return m_hosNameLabel; }
    QLabel *cardNumberLabel() const { return m_cardNumberLabel; }
    QLabel *payStatusLabel() const { return m_payStatusLabel; }
    QLabel *creatTimeLabel() const { return m_creatTimeLabel; }
    QLabel *declareLabel() const { return m_declareLabel; }
    QPushButton *payImmediaButton() const { return m_payImmediaButton; }
    TableView *tableView() const { return m_tableView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void payButtonAction();

    // What a cost item's row shows: its name and its amount with the unit.
    static QVariant itemData(const ChargeItem &item, int role);

private:
    void showDetail(const ChargeDetail &detail);
    void openPayDesk() override;

    QString m_platOrderIdStr;
    QString m_hosNameStr;
    QString m_totalCostStr;
    ChargeDetail m_settlementDetail;
    std::optional<int> m_payState;
    TableModel<ChargeItem> m_items;
    QLabel *m_totalCostLabel = nullptr;
    QLabel *m_patNameLabel = nullptr;
    QLabel *m_idNumberLabel = nullptr;
    QLabel *m_hosNameLabel = nullptr;
    QLabel *m_cardNumberLabel = nullptr;
    QLabel *m_payStatusLabel = nullptr;
    QLabel *m_creatTimeLabel = nullptr;
    QLabel *m_declareLabel = nullptr;
    QPushButton *m_payImmediaButton = nullptr;
    TableView *m_tableView = nullptr;
};

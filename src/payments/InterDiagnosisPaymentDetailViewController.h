#pragma once

#include "payments/OutpatientChargeDetailViewController.h"
#include "payments/models/ChargeDetail.h"
#include "payments/models/ChargeRecord.h"
#include "platform/ui/TableModel.h"

class BarButtonItem;
class QLabel;
class QPushButton;
class TableView;

// One outpatient charge of a visit: the hospital's disclaimer, the cost
// items, total, patient, card, contract and invoice numbers, age, creation
// time and payment state. An unpaid charge is paid on the hospital's payment
// page; a paid one shows its QR code. Asked for every time it is about to appear.
class InterDiagnosisPaymentDetailViewController : public OutpatientChargeDetailViewController
{
    Q_OBJECT
    Q_PROPERTY(ChargeRecord costDic READ costDic WRITE setCostDic)
public:
    explicit InterDiagnosisPaymentDetailViewController(QWidget *parent = nullptr);

    ChargeRecord costDic() const { return m_costDic; }
    void setCostDic(const ChargeRecord &charge) { m_costDic = charge; }

    QLabel *lblCostName() const { return m_lblCostName; }
    QLabel *lblTotalFee() const { return m_lblTotalFee; }
    QLabel *lblPatName() const { return m_lblPatName; }
    QLabel *lblIdCard() const { return m_lblIdCard; }
    QLabel *lblHosName() const { return m_lblHosName; }
    QLabel *lblCardNumber() const { return m_lblCardNumber; }
    QLabel *lblContract() const { return m_lblContract; }
    QLabel *lblInvoice() const { return m_lblInvoice; }
    QLabel *lblAge() const { return m_lblAge; }
    QLabel *lblPayStat() const { return m_lblPayStat; }
    QLabel *lblCreateTime() const { return m_lblCreateTime; }
    QLabel *lblDisclaimer() const { return m_lblDisclaimer; }
    QWidget *cardRow() const { return m_cardRow; }
    QWidget *contractRow() const { return m_contractRow; }
    QWidget *invoiceRow() const { return m_invoiceRow; }
    QWidget *ageRow() const { return m_ageRow; }
    QPushButton *payButton() const { return m_payButton; }
    BarButtonItem *qrItem() const { return m_qrItem; }
    TableView *tableview() const { return m_tableview; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void payNow();
    void pushQRcode();

private:
    void loadDetail();
    void showDetail(const ChargeDetail &detail);
    void openPayDesk() override;

    ChargeRecord m_costDic;
    ChargeDetail m_dicDetail;
    bool m_answered = false;
    // The charge was answered since the screen last appeared.
    bool m_detailIn = false;
    TableModel<ChargeItem> m_arrMedical;
    QLabel *m_lblCostName = nullptr;
    QLabel *m_lblTotalFee = nullptr;
    QLabel *m_lblPatName = nullptr;
    QLabel *m_lblIdCard = nullptr;
    QLabel *m_lblHosName = nullptr;
    QLabel *m_lblCardNumber = nullptr;
    QLabel *m_lblContract = nullptr;
    QLabel *m_lblInvoice = nullptr;
    QLabel *m_lblAge = nullptr;
    QLabel *m_lblPayStat = nullptr;
    QLabel *m_lblCreateTime = nullptr;
    QLabel *m_lblDisclaimer = nullptr;
    QWidget *m_cardRow = nullptr;
    QWidget *m_contractRow = nullptr;
    QWidget *m_invoiceRow = nullptr;
    QWidget *m_ageRow = nullptr;
    QPushButton *m_payButton = nullptr;
    BarButtonItem *m_qrItem = nullptr;
    TableView *m_tableview = nullptr;
};

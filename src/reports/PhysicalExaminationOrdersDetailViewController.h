#pragma once

#include "common/BaseViewController.h"
#include "reports/models/CheckupOrderDetail.h"

class PaymentCountDown;
class PaymentWindowLabel;
class QLabel;
class QPushButton;

// One checkup order: state, package, price, date and the examinee. An
// unpaid order runs the 30-minute payment window on the service's clock and
// is paid on the pay desk or cancelled; a paid one may ask for a refund. A
// cancellation or refund is confirmed, counted down 3-2-1-0, then sent. The
// order is asked again every time the screen appears (after the pay desk).
class PhysicalExaminationOrdersDetailViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString platCheckupId READ platCheckupId WRITE setPlatCheckupId)
public:
    explicit PhysicalExaminationOrdersDetailViewController(QWidget *parent = nullptr);
    ~PhysicalExaminationOrdersDetailViewController() override;

    QString platCheckupId() const { return m_platCheckupId; }
    void setPlatCheckupId(const QString &id) { m_platCheckupId = id; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    const CheckupOrder &dicOrder() const { return m_dicOrder; }
    PaymentCountDown *countDown() const { return m_countDown; }
    QLabel *lblState() const { return m_lblState; }
    QLabel *lblPackageName() const { return m_lblPackageName; }
    QLabel *lblAllPrice() const { return m_lblAllPrice; }
    QLabel *lblTime() const { return m_lblTime; }
    QLabel *lblSex() const { return m_lblSex; }
    QLabel *lblMarriage() const { return m_lblMarriage; }
    QLabel *lblPregnant() const { return m_lblPregnant; }
    PaymentWindowLabel *warningLabel() const { return m_warningLabel; }
    QWidget *viewContainBtns() const { return m_viewContainBtns; }
    QPushButton *payOrCancelBtn() const { return m_payOrCancelBtn; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    void loadData();
    void payOrCancelBtnClick();
    void cancelOrder();
    void popToRootVC();

private:
    void showOrder(const CheckupOrderDetail &detail);
    void updateTimeInterval();
    void timedOut();
    void askToCancel(const QString &message);
    void cancelDateLoadInterfaceData();
    void setButtons(int height);

    QString m_platCheckupId;
    CheckupOrder m_dicOrder;
    PaymentCountDown *m_countDown = nullptr;
    QLabel *m_lblState = nullptr;
    QLabel *m_lblPackageName = nullptr;
    QLabel *m_lblAllPrice = nullptr;
    QLabel *m_lblTime = nullptr;
    QLabel *m_lblName = nullptr;
    QLabel *m_lblSex = nullptr;
    QLabel *m_lblIdCard = nullptr;
    QLabel *m_lblMobile = nullptr;
    QLabel *m_lblMarriage = nullptr;
    QLabel *m_lblPregnant = nullptr;
    QLabel *m_lblNotice = nullptr;
    PaymentWindowLabel *m_warningLabel = nullptr;
    QWidget *m_viewContainBtns = nullptr;
    QPushButton *m_payOrCancelBtn = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

#pragma once

#include "common/BaseViewController.h"

#include <QJsonObject>
#include <functional>

class PayDeskViewController;
class QPushButton;
class QVBoxLayout;

// What the two outpatient charge details share: the "门诊缴费" scrolling
// page, its hidden "立即支付" button, paying the charge by its state, and
// closing when someone signs in or out (the charge was the previous person's).
class OutpatientChargeDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit OutpatientChargeDetailViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

protected:
    // Titles the screen and lays out its scrolling content with these margins.
    QVBoxLayout *chargeContentLayout(int left, int right);
    // The pay button, hidden until the charge's state allows paying.
    QPushButton *newPayButton(QWidget *parent, const QString &name, const std::function<void()> &pressed);
    // Unpaid (1): the payment is made first, but only where a payment page is
    // known. Paying (3): straight to the pay desk. Anything else: nothing.
    void payByState(int payState, const QString &platOrderId, const QJsonObject &payArgs);
    // Pushes the desk made for the charge's payment page, or says there is none.
    void pushPayDesk(const QString &platOrderId,
                     const std::function<PayDeskViewController *(const QString &page)> &make);
    virtual void openPayDesk() = 0;
};

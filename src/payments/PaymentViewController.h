#pragma once

#include "common/BaseViewController.h"
#include "payments/models/PaymentOrderState.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class OrderDetailRow;
class PaymentCountDown;
class PaymentWindowLabel;
class QLabel;
class QPushButton;

// One registration order: visit, patient, fee, status and sequence number,
// the hospital's registration notice and, while unpaid, the 30-minute payment
// window. From here the order is paid on the pay desk, cancelled or given
// back, shown as a QR code, or talked about (leave word). The order is asked
// for every time the screen is about to appear, so returning from the pay
// desk shows its new state.
class PaymentViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId)
    Q_PROPERTY(QString hosId READ hosId WRITE setHosId)
    Q_PROPERTY(QString appointmentNumber READ appointmentNumber WRITE setAppointmentNumber)
    Q_PROPERTY(bool ifPay READ ifPay WRITE setIfPay)
    Q_PROPERTY(QString hosReturn READ hosReturn WRITE setHosReturn)
    Q_PROPERTY(bool ifMyMessagePush READ ifMyMessagePush WRITE setIfMyMessagePush)
public:
    explicit PaymentViewController(QWidget *parent = nullptr);
    ~PaymentViewController() override;

    QString orderId() const { return m_opener.orderId; }
    void setOrderId(const QString &orderId) { m_opener.orderId = orderId; }
    QString hosId() const { return m_opener.hosId; }
    void setHosId(const QString &hosId) { m_opener.hosId = hosId; }
    QString appointmentNumber() const { return m_opener.appointmentNumber; }
    void setAppointmentNumber(const QString &number) { m_opener.appointmentNumber = number; }
    bool ifPay() const { return m_opener.ifPay; }
    void setIfPay(bool ifPay) { m_opener.ifPay = ifPay; }
    QString hosReturn() const { return m_hosReturn; }
    void setHosReturn(const QString &text) { m_hosReturn = text; }
    bool ifMyMessagePush() const { return m_ifMyMessagePush; }
    void setIfMyMessagePush(bool value) { m_ifMyMessagePush = value; }

    const PaymentOrderState *state() const { return m_state.get(); }
    PaymentCountDown *countDown() const { return m_countDown; }
    QLabel *numberLabel() const { return m_numberLabel; }
    QLabel *orderStatusLabel() const { return m_orderStatusLabel; }
    QLabel *noNumOrderStatusLabel() const { return m_noNumOrderStatusLabel; }
    QWidget *haveNumberView() const { return m_haveNumberView; }
    QWidget *noNumberView() const { return m_noNumberView; }
    PaymentWindowLabel *warningLabel() const { return m_warningLabel; }
    QWidget *infoTableView() const { return m_infoTableView; }
    QLabel *yyNoticeLabel() const { return m_yyNoticeLabel; }
    QWidget *btnsView() const { return m_btnsView; }
    QPushButton *payOrCancelBtn() const { return m_payOrCancelBtn; }
    QPushButton *leaveWordBtn() const { return m_leaveWordBtn; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    void payOrCancelBtnClick();
    void pushLeaveWordVC();
    void pushQrCode();
    // The back item.
    void popToRootVC();

private:
    // What the order's rules take of the chosen hospital and the person, read now.
    static PaymentOrderState::Context orderContext();
    // The order's own call ("100903") is asked with these.
    QJsonObject orderArgs() const;
    void loadOrder();
    void loadNotice();
    void updateTimeInterval();
    void applyAnswer(const SingleRegistration &record);
    void render();
    void renderRows();
    void orderTimedOut();
    void fitNumber();

    void pay();
    void openPayDesk();
    void startCancellation();
    void getServerTime(std::function<void(const QString &serverTime, const QString &deadline)> completion);
    void askToCancel(const QString &message);
    void cancelDateLoadInterfaceData();
    void refundSucceeded();
    void cancellationSucceeded(const QString &message);
    QString pageName() const;

    PaymentOrderState::Opener m_opener;
    QString m_hosReturn;
    bool m_ifMyMessagePush = false;
    bool m_ifAlert = false;
    std::unique_ptr<PaymentOrderState> m_state;
    PaymentCountDown *m_countDown = nullptr;

    QWidget *m_haveNumberView = nullptr;
    QLabel *m_numberLabel = nullptr;
    QLabel *m_orderStatusLabel = nullptr;
    QWidget *m_noNumberView = nullptr;
    QLabel *m_noNumOrderStatusLabel = nullptr;
    PaymentWindowLabel *m_warningLabel = nullptr;
    QWidget *m_infoTableView = nullptr;
    QWidget *m_visitSection = nullptr;
    QWidget *m_patientSection = nullptr;
    QList<OrderDetailRow *> m_visitLines;
    QList<OrderDetailRow *> m_patientLines;
    QLabel *m_yyNoticeLabel = nullptr;
    // The notice came: the order asked again (its 重新加载) does not ask it again.
    bool m_noticeIn = false;
    QWidget *m_btnsView = nullptr;
    QPushButton *m_payOrCancelBtn = nullptr;
    QPushButton *m_leaveWordBtn = nullptr;
};

#pragma once

#include "common/BaseViewController.h"
#include "payments/models/ExpenseDay.h"

class QLabel;

// One dunning notice of a hospital stay (102203): the payment asked for, the
// stay's costs and the patient's ward and bed.
class HospitalizationRemindersViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(ExpenseDay dic MEMBER m_dic)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber)
public:
    explicit HospitalizationRemindersViewController(QWidget *parent = nullptr);

    void setDic(const ExpenseDay &dic) { m_dic = dic; }
    void setCardNumber(const QString &number) { m_cardNumber = number; }

    // The notice's labels by their names (lblTemporaryPay, lblDeadline, ...).
    QLabel *label(const QString &name) const;
    QWidget *viewTotalFee() const { return m_viewTotalFee; }

    void viewDidLoad() override;

private:
    ExpenseDay m_dic;
    QString m_cardNumber;
    QWidget *m_viewTotalFee = nullptr;
};

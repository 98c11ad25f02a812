#pragma once

#include "common/BaseViewController.h"

class QLineEdit;
class QPushButton;

// Binds a new mobile number to the signed-in account: an SMS code to the new
// number (100220), then the code and the account password (100221). The new
// number is stored once the service has taken it.
class PhoneBindViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit PhoneBindViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void getVerifyCode();
    void completeAction();
    // A 1 followed by ten digits, nothing else.
    static bool validatePhoneNumer(const QString &text);

private:
    void textFieldChanged();
    void resignFields();

    QLineEdit *m_txtUserPhone = nullptr;
    QLineEdit *m_txtUserVerifyCode = nullptr;
    QLineEdit *m_txtPwd = nullptr;
    QPushButton *m_btnVerifyCode = nullptr;
    QPushButton *m_btnNextStep = nullptr;
};

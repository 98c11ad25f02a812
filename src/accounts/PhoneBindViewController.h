#pragma once

#include "common/FormViewController.h"

class QLineEdit;
class QPushButton;

// Binds a new mobile number to the signed-in account: an SMS code to the new
// number (100220), then the code and the account password (100221). The new
// number is stored once the service has taken it.
class PhoneBindViewController : public FormViewController
{
    Q_OBJECT
public:
    explicit PhoneBindViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void getVerifyCode();
    // Checks and sends the binding, whether or not the button is on.
    void completeAction();

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    // What the code request needs.
    FormValidator m_codeRequest;

    QLineEdit *m_txtUserPhone = nullptr;
    QLineEdit *m_txtUserVerifyCode = nullptr;
    QLineEdit *m_txtPwd = nullptr;
    QPushButton *m_btnVerifyCode = nullptr;
    QPushButton *m_btnNextStep = nullptr;
};

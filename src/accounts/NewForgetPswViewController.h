#pragma once

#include "common/FormViewController.h"

class QLineEdit;
class QPushButton;

// First step of a forgotten password: the ID-card and mobile numbers, an SMS
// code (10021301) checked by the service (100222) before the reset screen.
class NewForgetPswViewController : public FormViewController
{
    Q_OBJECT
public:
    static constexpr int kIdNumberLength = 18;
    static constexpr int kPhoneLength = 11;

    explicit NewForgetPswViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void getVerificationAction();
    // Checks and sends the code, whether or not the button is on.
    void nextStepButtonAction();
    // An ID-card number (15 or 18 characters) or a mobile number.
    static bool validateIdentityCard(const QString &text);

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    void buildForm();
    void updateNextStep();

    QLineEdit *m_idNumberTextField = nullptr;
    QLineEdit *m_phoneNumberTextField = nullptr;
    QLineEdit *m_verificationNumberTextField = nullptr;
    QPushButton *m_getVerificationButton = nullptr;
    QPushButton *m_nextStepButton = nullptr;
    // What the code request needs.
    FormValidator m_codeRequest;
    // A code was asked for, or the code field holds one.
    bool m_ifGetVer = false;
};

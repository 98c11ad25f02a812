#pragma once

#include "common/BaseViewController.h"

class QLineEdit;
class QPushButton;

// First step of a forgotten password: the ID-card and mobile numbers, an SMS
// code (10021301) checked by the service (100222) before the reset screen.
class NewForgetPswViewController : public BaseViewController
{
    Q_OBJECT
public:
    static constexpr int kIdNumberLength = 18;
    static constexpr int kPhoneLength = 11;

    explicit NewForgetPswViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void getVerificationAction();
    void nextStepButtonAction();
    // An ID-card number (15 or 18 characters) or a mobile number.
    static bool validateIdentityCard(const QString &text);

private:
    void buildForm();
    void textEdited(QLineEdit *field);
    void updateNextStep();
    void toastThenFocus(const QString &text, QLineEdit *field);

    QLineEdit *m_idNumberTextField = nullptr;
    QLineEdit *m_phoneNumberTextField = nullptr;
    QLineEdit *m_verificationNumberTextField = nullptr;
    QPushButton *m_getVerificationButton = nullptr;
    QPushButton *m_nextStepButton = nullptr;
    bool m_ifIdNumber = false;
    bool m_ifPhone = false;
    bool m_ifGetVer = false;
};

#pragma once

#include "common/FormViewController.h"

class QLineEdit;
class QPushButton;

// The older first step of sign-up: a mobile number, its SMS code (100202),
// the agreement tick, and the code checked (100222) before the set-password
// screen signs the user up.
class RegisterViewController : public FormViewController
{
    Q_OBJECT
public:
    explicit RegisterViewController(QWidget *parent = nullptr);

    QLineEdit *txtPhone() const { return m_txtPhone; }
    QLineEdit *txtVerifyCode() const { return m_txtVerifyCode; }
    QPushButton *btnVerifyCode() const { return m_btnVerifyCode; }
    QPushButton *btnCommit() const { return m_btnCommit; }
    bool isChosed() const { return m_isChosed; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void VerifyCode();
    void Chose();
    void ReadProtocol();
    // Checks and sends the code, whether or not the button is on.
    void Commit();

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    // What the code request needs.
    FormValidator m_codeRequest;

    QLineEdit *m_txtPhone = nullptr;
    QLineEdit *m_txtVerifyCode = nullptr;
    QPushButton *m_btnVerifyCode = nullptr;
    QPushButton *m_btnCommit = nullptr;
    QPushButton *m_choseButton = nullptr;
    bool m_isChosed = false;
    // The service has sent a code since the screen was loaded.
    bool m_isGet = false;
};

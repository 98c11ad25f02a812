#pragma once

#include "common/FormViewController.h"

class QLineEdit;
class QPushButton;

// Second step of a forgotten password: the new password twice, sent with the
// checked code (100213). Success returns to the sign-in screen.
class NewResetPswViewController : public FormViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
    Q_PROPERTY(QString verifyCode READ verifyCode WRITE setVerifyCode)
public:
    explicit NewResetPswViewController(QWidget *parent = nullptr);

    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    // The SMS code as typed; only its digest is sent.
    QString verifyCode() const { return m_verifyCode; }
    void setVerifyCode(const QString &verifyCode) { m_verifyCode = verifyCode; }

    void viewDidLoad() override;

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    QString m_userName;
    QString m_verifyCode;
    QLineEdit *m_pswTextField = nullptr;
    QLineEdit *m_rePswTextField = nullptr;
    QPushButton *m_confirmButton = nullptr;
};

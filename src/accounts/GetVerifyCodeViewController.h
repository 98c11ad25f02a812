#pragma once

#include "accounts/CommonVerifyCodeViewDelegate.h"
#include "common/FormViewController.h"

#include <QString>

class CommonVerifyCodeView;

// The older code step, in two flows by fromTag: 1 a forgotten password
// (10021301, then the set-password screen), 2 the signed-in user's change of
// password (100211 to the user's own number, then the change-password
// screen). The code is checked by the service (100222) before going on.
class GetVerifyCodeViewController : public FormViewController, public CommonVerifyCodeViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(FromTag fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
public:
    // The flow (fromTag); with no flow the code request sends nothing.
    enum class FromTag { None = 0, ForgottenPassword = 1, ChangePassword = 2 };
    Q_ENUM(FromTag)

    explicit GetVerifyCodeViewController(QWidget *parent = nullptr);

    FromTag fromTag() const { return m_fromTag; }
    void setFromTag(FromTag fromTag) { m_fromTag = fromTag; }
    // The signed-in user's mobile number: where flow 2 sends the code.
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }

    CommonVerifyCodeView *verifyCodeView() const { return m_verifyCodeView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void clickVerifyCode() override;
    void clickNextStep() override;

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    FromTag m_fromTag = FromTag::None;
    QString m_userName;
    CommonVerifyCodeView *m_verifyCodeView = nullptr;
};

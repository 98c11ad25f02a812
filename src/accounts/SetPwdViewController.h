#pragma once

#include "accounts/CommonResetPwdViewDelegate.h"
#include "accounts/SetPwdViewControllerDelegate.h"
#include "accounts/models/SignedUpUser.h"
#include "common/BaseViewController.h"
#include "platform/foundation/WeakDelegate.h"

#include <QJsonObject>
#include <QString>

class CommonResetPwdView;

// The last step of the older flows, by fromTag: 1 signs up with the
// opener's arguments and the new password (100201), 2 resets a forgotten
// password with the checked code (100213). The opener sets the title.
class SetPwdViewController : public BaseViewController,
                             public CommonResetPwdViewDelegate,
                             public DelegateHolder<SetPwdViewControllerDelegate>
{
    Q_OBJECT
    Q_PROPERTY(FromTag fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(QJsonObject args READ args WRITE setArgs)
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
    Q_PROPERTY(QString verifyCode READ verifyCode WRITE setVerifyCode)
public:
    // The flow (fromTag); with no flow the finish does nothing.
    enum class FromTag { None = 0, SignUp = 1, Reset = 2 };
    Q_ENUM(FromTag)

    explicit SetPwdViewController(QWidget *parent = nullptr);

    FromTag fromTag() const { return m_fromTag; }
    void setFromTag(FromTag fromTag) { m_fromTag = fromTag; }
    // Sign-up: the request as the opener built it, {"args": {...}}; after a
    // sign-up, the service's answer.
    QJsonObject args() const { return m_args; }
    void setArgs(const QJsonObject &args) { m_args = args; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    // The SMS code as typed; only its digest is sent.
    QString verifyCode() const { return m_verifyCode; }
    void setVerifyCode(const QString &verifyCode) { m_verifyCode = verifyCode; }

    CommonResetPwdView *resetPwdView() const { return m_resetPwdView; }

    void viewDidLoad() override;
    void clickFinishWithUserPwd(const QString &password) override;

private:
    void signUp();
    void reset();
    void signedUp(const SignedUpUser &user);
    void signInLater();

    FromTag m_fromTag = FromTag::None;
    QJsonObject m_args;
    // Who the sign-up made: the number signs in when the user goes on.
    SignedUpUser m_signedUp;
    QString m_userName;
    QString m_verifyCode;
    // Kept in memory only, for the sign-in that follows a sign-up.
    QString m_txtpwd;
    CommonResetPwdView *m_resetPwdView = nullptr;
};

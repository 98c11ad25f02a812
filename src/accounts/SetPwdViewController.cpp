/*
 * Hosts a CommonResetPwdView and acts as its delegate. When the view reports a finished password,
 * the m_fromTag set by the opener picks sign-up (100201 with the opener's arguments plus the
 * password digest) or reset (100213 with the stored user name and code). After sign-up the psnId
 * goes into Session, and after a delay a prompt offers to fill in real-name details. Choosing
 * later hands the phone and password to the sign-in screen at the root.
 */
#include "accounts/SetPwdViewController.h"

#include "accounts/AccountForm.h"
#include "accounts/CommonResetPwdView.h"
#include "common/RequestScope.h"
#include "core/Security.h"
#include "core/Session.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Dispatch.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

SetPwdViewController::SetPwdViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("SetPwdViewController"));
}

void SetPwdViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_resetPwdView =
        new CommonResetPwdView(BundleInfo::displayName(), Theme::themeColor(), Theme::backgroundColor(), this);
    m_resetPwdView->setDelegate(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_resetPwdView);
}

void SetPwdViewController::clickFinishWithUserPwd(const QString &password)
{
    // The plain password is kept for the digests and for signing in after sign-up.
    m_txtpwd = password;
    // Any other tag does nothing with the password.
    if (m_fromTag == FromTag::SignUp)
        signUp();
    else if (m_fromTag == FromTag::Reset)
        reset();
}

void SetPwdViewController::signUp()
{
    // The digest is added to the opener's args, and the result is written back into m_args as
    // well.
    QJsonObject serviceArgs = m_args.value(QStringLiteral("args")).toObject();
    serviceArgs.insert(QStringLiteral("password"), Security::passwordDigest(m_txtpwd));
    m_args.insert(QStringLiteral("args"), serviceArgs);
    // The opener's arguments are sent as they are, with or without a system code.
    api()
        .call<SignedUpUser>(QStringLiteral("100201"), serviceArgs, RequestScope::Errors::Alert)
        .withoutSystemCode()
        .busy()
        .userStarted()
        .submits()
        .success([this](const SignedUpUser &user) { signedUp(user); });
}

void SetPwdViewController::signedUp(const SignedUpUser &user)
{
    // The new psnId is stored before the prompt, so the session knows the user whichever choice
    // follows.
    Session::setPsnId(user.psnId);
    m_signedUp = user;
    Dispatch::after(600, this, [this] {
        confirm(QStringLiteral("注册成功\n立即完善实名资料，便于挂号和提问"), QStringLiteral("以后再说"),
                QStringLiteral("立即填写"), {}, [this] { signInLater(); });
    });
}

void SetPwdViewController::signInLater()
{
    NavigationController *nav = navigationController();
    // With no navigation stack or an empty one, nothing is signed in and nothing is popped.
    if (!nav || nav->viewControllers().isEmpty())
        return;
    // The sign-in screen at the root signs the new user in.
    setDelegate(dynamic_cast<SetPwdViewControllerDelegate *>(nav->viewControllers().first()));
    // If the root is not a SetPwdViewControllerDelegate, the cast gives null and no sign-in is
    // asked for, but the stack still pops to its root.
    if (SetPwdViewControllerDelegate *d = m_delegate.get())
        d->loginAfterRegisterWithUser(m_signedUp.phone, m_txtpwd);
    nav->popToRootViewControllerAnimated(true);
}

void SetPwdViewController::reset()
{
    // On success the stack goes back two screens below this one; with this screen at index 3 it
    // returns to index 1.
    api()
        .call(QStringLiteral("100213"),
              {{QStringLiteral("user"), m_userName},
               {QStringLiteral("verifyCode"), Security::passwordDigest(m_verifyCode)},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("newPassword"), Security::passwordDigest(m_txtpwd)}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this] {
            // Back beneath the code screen; a shorter stack ends at its root.
            if (NavigationController *nav = navigationController())
                nav->popToViewControllerAtIndex(int(nav->viewControllers().indexOf(this)) - 2, true);
        });
}

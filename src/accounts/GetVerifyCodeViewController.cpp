/*
 * Runs the older verification-code step on top of the shared code form. The form's two buttons
 * call back into this controller through its delegate interface, and fromTag picks which service
 * sends the code and which screen follows. The phone and code fields are registered with the form
 * base, whose validator requires both before submit runs. submit sends the code, digested, to be
 * checked, and only on success pushes the set-password or change-password screen. setFromTag, and
 * for a change of password setUserName, must be set before the user taps, since both are read at
 * tap time.
 */
#include "accounts/GetVerifyCodeViewController.h"

#include "accounts/ChangePwdViewController.h"
#include "accounts/CommonVerifyCodeView.h"
#include "accounts/SetPwdViewController.h"
#include "common/CodeCountDown.h"
#include "common/RequestScope.h"
#include "core/Security.h"
#include "core/Session.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace GetVerifyCodeField {
const QString phone = QStringLiteral("phone");
const QString code = QStringLiteral("code");
} // namespace GetVerifyCodeField

} // namespace

GetVerifyCodeViewController::GetVerifyCodeViewController(QWidget *parent) : FormViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("GetVerifyCodeViewController"));
}

void GetVerifyCodeViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("获取验证码"));
    // Created here rather than in the constructor, so verifyCodeView() returns null until the view
    // has loaded.
    m_verifyCodeView =
        new CommonVerifyCodeView(BundleInfo::displayName(), Theme::themeColor(), Theme::backgroundColor(), this);
    m_verifyCodeView->setDelegate(this);
    Theme::fill(this, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->addWidget(m_verifyCodeView);

    // The view's own buttons ask this screen; its fields end editing on return.
    addField(GetVerifyCodeField::phone, m_verifyCodeView->txtUserPhone(), 0, false);
    addField(GetVerifyCodeField::code, m_verifyCodeView->txtUserVerifyCode(), 0, false);
    setReturnEndsEditing(true);
    setFailuresAlerted(true);
    // Both rules gate submitForm; with failures alerted, an empty field shows its message instead
    // of reaching submit.
    validator()
        .check(GetVerifyCodeField::phone, FormValidator::notEmpty(), QStringLiteral("请输入手机号码"))
        .check(GetVerifyCodeField::code, FormValidator::notEmpty(), QStringLiteral("请输入验证码"));
}

void GetVerifyCodeViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(false, animated);
}

void GetVerifyCodeViewController::clickVerifyCode()
{
    QString funcode;
    QJsonObject args;
    if (m_fromTag == FromTag::ForgottenPassword) {
        funcode = QStringLiteral("10021301");
        // Flow 1 sends whatever number is in the field; the form's empty-field rules apply only to
        // the next step, not to this request.
        args = {{QStringLiteral("user"), m_verifyCodeView->txtUserPhone()->text()},
                {QStringLiteral("userType"), QStringLiteral("1")}};
    } else if (m_fromTag == FromTag::ChangePassword) {
        // The code goes to the signed-in user's own number, whatever was typed.
        funcode = QStringLiteral("100211");
        args = {{QStringLiteral("phone"), m_userName}, {QStringLiteral("psnId"), Session::psnId()}};
    } else {
        // With fromTag None neither branch matches, so the tap sends nothing and the button is
        // left enabled.
        return;
    }
    // The button goes off while the request runs, so repeated taps cannot send a second request;
    // complete turns it back on, and success starts the countdown on the same button.
    QPushButton *button = m_verifyCodeView->btnVerifyCode();
    button->setEnabled(false);
    api()
        .call(funcode, args, RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([button] { CodeCountDown::start(button, CodeCountDownRule::addCard()); })
        // Runs first on every ending; a refusal or a lost connection must not leave the button dead.
        .complete([button] { button->setEnabled(true); });
}

void GetVerifyCodeViewController::clickNextStep()
{
    // submitForm runs the validator and calls submit with the field values only when both fields
    // pass.
    submitForm();
}

void GetVerifyCodeViewController::submit(const QHash<QString, QString> &values)
{
    // A missing key reads as an empty string through QHash::value.
    const QString phone = values.value(GetVerifyCodeField::phone);
    const QString code = values.value(GetVerifyCodeField::code);
    // Only Security::passwordDigest of the typed code goes to the service; the plain code is kept
    // in the lambda for the next screen.
    api()
        .call(QStringLiteral("100222"),
              {{QStringLiteral("phone"), phone},
               {QStringLiteral("verifyCode"), Security::passwordDigest(code)},
               {QStringLiteral("codeType"), QStringLiteral("2")}},
              RequestScope::Errors::Alert)
        .withoutSystemCode()
        .busy()
        .userStarted()
        .success([this, phone, code] {
            // fromTag is read when the answer arrives, not when the request was sent; with None
            // the code is checked but no screen follows.
            if (m_fromTag == FromTag::ForgottenPassword) {
                // The reset screen gets the typed number as its user name and the plain,
                // undigested code.
                auto reset = std::make_unique<SetPwdViewController>();
                reset->setFromTag(SetPwdViewController::FromTag::Reset);
                reset->setUserName(phone);
                reset->setVerifyCode(code);
                reset->setTitle(QStringLiteral("重置密码"));
                push(std::move(reset));
            } else if (m_fromTag == FromTag::ChangePassword) {
                // The change screen is pushed with no data; neither the code nor the number typed
                // here is passed on.
                push(std::make_unique<ChangePwdViewController>());
            }
        });
}

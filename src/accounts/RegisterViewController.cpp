/*
 * Builds the first step of sign-up and drives it in order. A valid number, checked alone by
 * m_codeRequest, asks function 100202 for an SMS code. Only after a code has been sent does the
 * commit button come on and m_isGet turn true. The whole form then sends the code's digest to
 * 100222 without the system code. On success the number and the digest are packed with an empty
 * password and empty profile fields and handed to SetPwdViewController, which completes the
 * sign-up. The agreement tick is a button whose state lives in m_isChosed.
 */
#include "accounts/RegisterViewController.h"

#include "accounts/AccountForm.h"
#include "accounts/ProtocolViewController.h"
#include "accounts/SetPwdViewController.h"
#include "common/CodeCountDown.h"
#include "common/RequestScope.h"
#include "core/Security.h"
#include "core/SignInMemory.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace RegisterField {
const QString phone = QStringLiteral("phone");
const QString code = QStringLiteral("code");
const QString agreed = QStringLiteral("agreed");
} // namespace RegisterField

} // namespace

RegisterViewController::RegisterViewController(QWidget *parent) : FormViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("RegisterViewController"));
}

void RegisterViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("注册"));
    Theme::fill(this, Theme::backgroundColor());

    // Every widget below is parented to this content widget rather than to the controller itself.
    QWidget *content = ScrollContent::fill(this);

    m_txtPhone = AccountForm::rowField(content, QStringLiteral("txtPhone"), QStringLiteral("请输入手机号码"));
    m_txtPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_txtVerifyCode = AccountForm::rowField(content, QStringLiteral("txtVerifyCode"), QStringLiteral("请输入验证码"));
    m_txtVerifyCode->setInputMethodHints(Qt::ImhDigitsOnly);
    m_btnVerifyCode = AccountForm::filledButton(content, QStringLiteral("btnVerifyCode"),
                                                QStringLiteral("    获取验证码    "), Theme::themeColor());
    m_btnVerifyCode->setFixedWidth(150);
    m_btnCommit =
        AccountForm::filledButton(content, QStringLiteral("btnCommit"), QStringLiteral("下一步"), Theme::themeColor());

    m_choseButton = new QPushButton(content);
    m_choseButton->setObjectName(QStringLiteral("choseButton"));
    m_choseButton->setFixedSize(30, 30);
    m_choseButton->setFlat(true);
    m_choseButton->setIcon(SvgImage::icon(QStringLiteral(":/images/ICON_Chose.svg"), QSize(18, 18)));
    // The link opens the agreement screen through ReadProtocol; it does not change the tick.
    auto *protocol = new QPushButton(QStringLiteral("我已阅读并同意《用户服务协议》"), content);
    protocol->setObjectName(QStringLiteral("protocolButton"));
    Theme::setButtonStyle(protocol, ButtonStyle::Link, TextStyle::Caption);

    auto *form = new QVBoxLayout(content);
    form->setContentsMargins(0, 10, 0, 20);
    form->setSpacing(1);
    form->addWidget(AccountForm::panelRow(content, QStringLiteral("手机号码"), m_txtPhone));
    form->addWidget(AccountForm::panelRow(content, QString(), m_txtVerifyCode, m_btnVerifyCode));
    form->addSpacing(20);
    auto *agree = new QHBoxLayout;
    agree->setContentsMargins(14, 0, 14, 0);
    agree->setSpacing(2);
    agree->addWidget(m_choseButton);
    agree->addWidget(protocol);
    agree->addStretch(1);
    form->addLayout(agree);
    form->addSpacing(30);
    form->addWidget(AccountForm::inset(content, m_btnCommit));
    form->addStretch(1);

    addField(RegisterField::phone, m_txtPhone, 0, false);
    addField(RegisterField::code, m_txtVerifyCode, 0, false);
    // The tick has no text of its own: the reader turns m_isChosed into "1" when ticked and an
    // empty string when not, which is what the agreed check tests.
    addInputView(
        RegisterField::agreed, m_choseButton, [this] { return m_isChosed ? QStringLiteral("1") : QString(); }, false);
    // The button waits for a sent code.
    setSubmitButton(m_btnCommit, false);
    // The button starts disabled; only a successful code request in VerifyCode turns it on.
    m_btnCommit->setEnabled(false);
    setReturnEndsEditing(true);
    setFailuresAlerted(true);
    // The code check also needs m_isGet, so a user who types 123456 without ever tapping the code
    // button gets the message telling them to get a code first.
    validator()
        .check(
            RegisterField::agreed,
            [](const QString &ticked) {
                // Any stored value counts as an agreement already given.
                return !ticked.isEmpty() || SignInMemory::hasAgreedToProtocol();
            },
            QStringLiteral("请同意协议再继续"))
        .check(
            RegisterField::code, [this](const QString &code) { return !code.isEmpty() && m_isGet; },
            QStringLiteral("请获取验证码后填入验证码"))
        .check(RegisterField::phone, AccountForm::isMobileNumber, QStringLiteral("请正确输入手机号并重新获取验证码"));
    // The code request checks only the number, with its own wording, so a code can be asked for
    // before anything else is filled.
    m_codeRequest.check(RegisterField::phone, AccountForm::isMobileNumber,
                        QStringLiteral("请正确填写手机号再获取验证码"));
    connect(m_btnVerifyCode, &QPushButton::clicked, this, &RegisterViewController::VerifyCode);
    connect(m_choseButton, &QPushButton::clicked, this, &RegisterViewController::Chose);
    connect(protocol, &QPushButton::clicked, this, &RegisterViewController::ReadProtocol);
}

// The navigation bar is shown on every appearance, whatever the previous screen left it as.
void RegisterViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(false, animated);
}

// Toggles the tick and swaps its icon to match; the form reads m_isChosed only when it is
// validated, so nothing else needs updating.
void RegisterViewController::Chose()
{
    m_isChosed = !m_isChosed;
    m_choseButton->setIcon(SvgImage::icon(m_isChosed ? QStringLiteral(":/images/ICON_Chosed.svg")
                                                     : QStringLiteral(":/images/ICON_Chose.svg"),
                                          QSize(18, 18)));
}

void RegisterViewController::ReadProtocol()
{
    push(std::make_unique<ProtocolViewController>());
}

void RegisterViewController::VerifyCode()
{
    // Editing ends before the check, so the number is checked as typed at the moment of the tap.
    endEditing();
    if (!checkFields(m_codeRequest))
        return;
    // The button is off while the request is out, so repeated taps send no second request.
    m_btnVerifyCode->setEnabled(false);
    // The same number is sent as both phone and user.
    api()
        .call(QStringLiteral("100202"),
              {{QStringLiteral("phone"), m_txtPhone->text()},
               {QStringLiteral("user"), m_txtPhone->text()},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("fromProduct"), QStringLiteral("1")}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        // Runs first on every ending; a refusal or a lost connection must not leave the button dead.
        .complete([this] { m_btnVerifyCode->setEnabled(true); })
        .success([this] {
            // In success the commit button comes on and m_isGet is set before the countdown takes
            // over the code button under the addCard rule.
            m_btnCommit->setEnabled(true);
            m_isGet = true;
            CodeCountDown::start(m_btnVerifyCode, CodeCountDownRule::addCard());
        });
}

void RegisterViewController::Commit()
{
    // The full validator runs here because this path skips the disabled button, and submit is
    // reached only when every check passes.
    if (checkFields(validator()))
        submit(formValues());
}

void RegisterViewController::submit(const QHash<QString, QString> &values)
{
    // Both values are captured by copy, so the next screen gets exactly what was checked even if
    // the fields change meanwhile.
    const QString phone = values.value(RegisterField::phone);
    // The code is digested once, and the same digest is checked by 100222 and passed on to
    // sign-up.
    const QString codeDigest = Security::passwordDigest(values.value(RegisterField::code));
    api()
        .call(QStringLiteral("100222"),
              {{QStringLiteral("phone"), phone},
               {QStringLiteral("verifyCode"), codeDigest},
               {QStringLiteral("codeType"), QStringLiteral("1")}},
              RequestScope::Errors::Alert)
        .withoutSystemCode()
        .busy()
        .userStarted()
        .success([this, phone, codeDigest] {
            // These are the arguments SetPwdViewController sends to 100201. The password stays
            // empty here because that screen inserts the new password's digest, and sysCode is put
            // in explicitly because the sign-up call itself goes without the system code.
            const QJsonObject serviceArgs{
                {QStringLiteral("verifyCode"), codeDigest},
                {QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
                {QStringLiteral("phone"), phone},
                {QStringLiteral("user"), phone},
                {QStringLiteral("userType"), QStringLiteral("1")},
                {QStringLiteral("fromProduct"), QStringLiteral("1")},
                {QStringLiteral("password"), QString()},
                {QStringLiteral("idCard"), QString()},
                {QStringLiteral("name"), QString()},
                {QStringLiteral("registerProtocol"), QString()},
                {QStringLiteral("zctjr"), QString()}};
            auto signUp = std::make_unique<SetPwdViewController>();
            signUp->setFromTag(SetPwdViewController::FromTag::SignUp);
            // The arguments are wrapped under "args", the key SetPwdViewController reads them back
            // from.
            signUp->setArgs(QJsonObject{{QStringLiteral("args"), serviceArgs}});
            signUp->setTitle(QStringLiteral("注册"));
            push(std::move(signUp));
        });
}

/*
 * Builds the phone-binding form and drives its two requests in order. First the new number,
 * checked alone by m_codeRequest, asks function 100220 for an SMS code. Then the whole form,
 * checked by validator(), sends 100221. Both requests carry the session's psnId and userType 1.
 * The fields are registered under the PhoneBindField names, so the checks and the values read back
 * in submit match up by those names. On success the number is stored in Session and the screen is
 * popped.
 */
#include "accounts/PhoneBindViewController.h"

#include "accounts/AccountForm.h"
#include "common/CodeCountDown.h"
#include "common/RequestScope.h"
#include "core/Security.h"
#include "core/Session.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace PhoneBindField {
// These keys tie addField, the validator checks and formValues() together, so a renamed key must
// change in all three uses.
const QString phone = QStringLiteral("phone");
const QString code = QStringLiteral("code");
const QString password = QStringLiteral("password");
} // namespace PhoneBindField

} // namespace

// Only the object name is set here; every widget is created in viewDidLoad.
PhoneBindViewController::PhoneBindViewController(QWidget *parent) : FormViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("PhoneBindViewController"));
}

void PhoneBindViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("手机绑定"));
    m_txtUserPhone = AccountForm::textField(this, QStringLiteral("txtUserPhone"), QStringLiteral("新手机号码"));
    m_txtUserPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // The code field takes the stretch factor in its row, so the fixed-width code button keeps its
    // 130 pixels beside it.
    m_txtUserVerifyCode =
        AccountForm::textField(this, QStringLiteral("txtUserVerifyCode"), QStringLiteral("短信验证码"));
    m_txtUserVerifyCode->setInputMethodHints(Qt::ImhDigitsOnly);
    m_txtPwd = AccountForm::textField(this, QStringLiteral("txtPwd"), QStringLiteral("账户密码"), true);
    m_btnVerifyCode = AccountForm::filledButton(this, QStringLiteral("btnVerifyCode"), QStringLiteral("获取验证码"),
                                                Theme::themeColor());
    m_btnVerifyCode->setFixedWidth(130);
    m_btnVerifyCode->setFont(Theme::font(TextStyle::Caption));
    m_btnNextStep =
        AccountForm::filledButton(this, QStringLiteral("btnNextStep"), QStringLiteral("完成"), Theme::themeColor());

    auto *form = AccountForm::column(this);
    form->addWidget(m_txtUserPhone);
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(8);
    codeRow->addWidget(m_txtUserVerifyCode, 1);
    codeRow->addWidget(m_btnVerifyCode);
    form->addLayout(codeRow);
    form->addWidget(m_txtPwd);
    form->addSpacing(16);
    form->addWidget(m_btnNextStep);
    form->addStretch(1);

    // Only the code decides whether the binding can be completed.
    addField(PhoneBindField::phone, m_txtUserPhone, 0, false);
    addField(PhoneBindField::code, m_txtUserVerifyCode);
    addField(PhoneBindField::password, m_txtPwd, 0, false);
    setSubmitButton(m_btnNextStep);
    setReturnEndsEditing(true);
    setFailuresAlerted(true);
    // One message serves both phone checks, so a bad number reads the same whether the user asks
    // for a code or completes the binding.
    const QString wrongNumber = QStringLiteral("请输入正确的11位手机号");
    validator()
        .check(PhoneBindField::password, FormValidator::notEmpty(), QStringLiteral("请输入正确密码"))
        .check(PhoneBindField::phone, AccountForm::isMobileNumber, wrongNumber)
        .check(PhoneBindField::code, FormValidator::notEmpty(), QStringLiteral("请输入验证码"));
    // The code request needs only a valid number, so a code can be asked for before the code and
    // password fields are filled.
    m_codeRequest.check(PhoneBindField::phone, AccountForm::isMobileNumber, wrongNumber);
    connect(m_btnVerifyCode, &QPushButton::clicked, this, &PhoneBindViewController::getVerifyCode);
}

void PhoneBindViewController::getVerifyCode()
{
    // Editing ends before the check, so the number is checked as it stands when the button is
    // tapped.
    endEditing();
    if (!checkFields(m_codeRequest))
        return;
    // Nothing here disables the button; only a successful answer hands it to CodeCountDown under
    // the phone-binding rule.
    api()
        .call(QStringLiteral("100220"),
              {{QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("phone"), m_txtUserPhone->text()}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this] { CodeCountDown::start(m_btnVerifyCode, CodeCountDownRule::phoneBinding()); });
}

void PhoneBindViewController::completeAction()
{
    // The full validator runs here because this path does not go through the button, and submit is
    // reached only when every check passes.
    if (checkFields(validator()))
        submit(formValues());
}

void PhoneBindViewController::submit(const QHash<QString, QString> &values)
{
    // The number is copied out once, so the success handler stores exactly the number that was
    // sent even if the field is edited while the request is out.
    const QString phone = values.value(PhoneBindField::phone);
    api()
        .call(QStringLiteral("100221"),
              {{QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("verifyCode"), Security::passwordDigest(values.value(PhoneBindField::code))},
               {QStringLiteral("phone"), phone},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("password"), Security::passwordDigest(values.value(PhoneBindField::password))}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this, phone] {
            // Session's phone changes only after the service has accepted the binding.
            Session::setPhone(phone);
            // Outside a navigation stack the session is still updated, but nothing is popped.
            if (NavigationController *nav = navigationController())
                nav->popViewControllerAnimated(true);
        });
}

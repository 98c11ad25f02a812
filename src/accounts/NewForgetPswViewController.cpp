/*
 * Runs the newer forgotten-password step: an ID-card number, a mobile number and a code, with one
 * button to request the code and another to go on. Two validators cover the same fields.
 * m_codeRequest needs the first two before a code is requested, and the form's own validator needs
 * the code before submitting. The next-step button is on only while m_ifGetVer is set and the form
 * base reports the fields complete. A successful code check pushes the reset screen with the ID
 * number and the plain code.
 */
#include "accounts/NewForgetPswViewController.h"

#include "accounts/AccountForm.h"
#include "accounts/NewResetPswViewController.h"
#include "common/CodeCountDown.h"
#include "common/RequestScope.h"
#include "core/Security.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace NewForgetPswField {
const QString user = QStringLiteral("user");
const QString phone = QStringLiteral("phone");
const QString code = QStringLiteral("code");
} // namespace NewForgetPswField

} // namespace

NewForgetPswViewController::NewForgetPswViewController(QWidget *parent) : FormViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("NewForgetPswViewController"));
}

void NewForgetPswViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("获取验证码"));
    buildForm();
    // The ID and phone fields carry their length constants; the code field passes 0 and false, as
    // the older code step does for both of its fields.
    addField(NewForgetPswField::user, m_idNumberTextField, kIdNumberLength);
    addField(NewForgetPswField::phone, m_phoneNumberTextField, kPhoneLength);
    addField(NewForgetPswField::code, m_verificationNumberTextField, 0, false);
    // The button also waits for a code request or a typed code.
    setSubmitButton(m_nextStepButton, false);
    // The form's validator checks only the code; the ID and phone rules live in m_codeRequest and
    // are checked only when a code is requested.
    validator().check(NewForgetPswField::code, FormValidator::notEmpty(), QStringLiteral("请输入验证码"));
    m_codeRequest.check(NewForgetPswField::user, FormValidator::notEmpty(), QStringLiteral("请输入身份证号"))
        .check(NewForgetPswField::phone, FormValidator::notEmpty(), QStringLiteral("请输入手机号码"));
    for (QLineEdit *field : {m_idNumberTextField, m_phoneNumberTextField})
        connect(field, &QLineEdit::textChanged, this, &NewForgetPswViewController::updateNextStep);
    connect(m_verificationNumberTextField, &QLineEdit::textChanged, this, [this](const QString &code) {
        // Clearing the code field clears the flag again, even after a code was requested, so the
        // button goes off until something is typed.
        m_ifGetVer = !code.isEmpty();
        updateNextStep();
    });
    connect(m_getVerificationButton, &QPushButton::clicked, this, &NewForgetPswViewController::getVerificationAction);
    // Sets the button's first state before any field has changed.
    updateNextStep();
}

void NewForgetPswViewController::buildForm()
{
    m_idNumberTextField = AccountForm::textField(this, QStringLiteral("idNumberTextField"), QStringLiteral("身份证号"));
    m_phoneNumberTextField =
        AccountForm::textField(this, QStringLiteral("phoneNumberTextField"), QStringLiteral("手机号码"));
    m_phoneNumberTextField->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_verificationNumberTextField =
        AccountForm::textField(this, QStringLiteral("verificationNumberTextField"), QStringLiteral("短信验证码"));
    m_verificationNumberTextField->setInputMethodHints(Qt::ImhDigitsOnly);
    m_getVerificationButton = AccountForm::filledButton(this, QStringLiteral("getVerificationButton"),
                                                        QStringLiteral("获取验证码"), Theme::signInTintColor());
    m_getVerificationButton->setFixedWidth(120);
    m_getVerificationButton->setFont(Theme::font(TextStyle::Caption));
    m_nextStepButton = AccountForm::filledButton(this, QStringLiteral("nextStepButton"), QStringLiteral("下一步"),
                                                 Theme::signInTintColor());

    auto *form = AccountForm::column(this);
    form->addWidget(m_idNumberTextField);
    form->addWidget(m_phoneNumberTextField);
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(8);
    // The code field takes the rest of the row, with stretch 1, beside the fixed-width request
    // button.
    codeRow->addWidget(m_verificationNumberTextField, 1);
    codeRow->addWidget(m_getVerificationButton);
    form->addLayout(codeRow);
    form->addSpacing(16);
    form->addWidget(m_nextStepButton);
    form->addStretch(1);
}

void NewForgetPswViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(false, animated);
}

void NewForgetPswViewController::updateNextStep()
{
    // Both must hold: the flag, set by a request or a typed code, and the form base's isComplete
    // over the registered fields.
    m_nextStepButton->setEnabled(m_ifGetVer && isComplete());
}

void NewForgetPswViewController::getVerificationAction()
{
    // Nothing is sent while the ID or phone field fails its rule.
    if (!checkFields(m_codeRequest))
        return;
    // The flag is set before any answer comes, so the button's state does not wait on the
    // request's outcome.
    m_ifGetVer = true;
    updateNextStep();
    api()
        .call(QStringLiteral("10021301"),
              {{QStringLiteral("user"), m_idNumberTextField->text()},
               {QStringLiteral("phone"), m_phoneNumberTextField->text()},
               {QStringLiteral("userType"), QStringLiteral("1")}},
              RequestScope::Errors::Toast)
        .busy()
        .userStarted()
        .success([this] { CodeCountDown::start(m_getVerificationButton, CodeCountDownRule::forgottenPassword()); });
}

void NewForgetPswViewController::nextStepButtonAction()
{
    // Only the code rule is checked here before submitting.
    if (checkFields(validator()))
        submit(formValues());
}

void NewForgetPswViewController::submit(const QHash<QString, QString> &values)
{
    const QString user = values.value(NewForgetPswField::user);
    const QString code = values.value(NewForgetPswField::code);
    api()
        .call(QStringLiteral("100222"),
              {{QStringLiteral("phone"), values.value(NewForgetPswField::phone)},
               {QStringLiteral("verifyCode"), Security::passwordDigest(code)},
               {QStringLiteral("codeType"), QStringLiteral("2")}},
              RequestScope::Errors::Toast)
        .withoutSystemCode()
        .busy()
        .userStarted()
        .success([this, user, code] {
            // The ID number goes on as the user name, and the code goes undigested.
            auto reset = std::make_unique<NewResetPswViewController>();
            reset->setUserName(user);
            reset->setVerifyCode(code);
            push(std::move(reset));
        });
}

// Accepts three shapes: 15 digits (a non-zero first digit, 7 digits, a month from 00 to 12, a day,
// 3 digits), 18 characters ending in a digit or x/X, or 11 digits starting with 1. Empty text is
// refused before any match.
bool NewForgetPswViewController::validateIdentityCard(const QString &text)
{
    if (text.isEmpty())
        return false;
    // The patterns are built once and kept for later calls; the first one that matches returns
    // true.
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("^[1-9]\\d{7}((0\\d)|(1[0-2]))(([0|1|2]\\d)|3[0-1])\\d{3}$")),
        QRegularExpression(
            QStringLiteral("^[1-9]\\d{5}[1-9]\\d{3}((0\\d)|(1[0-2]))(([0|1|2]\\d)|3[0-1])\\d{3}([0-9]|[xX])$")),
        QRegularExpression(QStringLiteral("^1\\d{10}$")),
    };
    for (const QRegularExpression &pattern : patterns)
        if (pattern.match(text).hasMatch())
            return true;
    return false;
}

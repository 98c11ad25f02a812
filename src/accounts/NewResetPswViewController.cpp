/*
 * Builds the second step of a forgotten-password flow: two password fields and a confirm button
 * checked by the shared form validator, then one call, 100213. The user name and SMS code must be
 * set through their properties before the form is submitted, since submit reads them from the
 * members rather than from the form. A success posts PasswordReset with the user name and alerts
 * the server's message; a failure alerts only when a message came back.
 */
#include "accounts/NewResetPswViewController.h"

#include "accounts/AccountForm.h"
#include "common/RequestScope.h"
#include "core/Security.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace NewResetPswField {
const QString password = QStringLiteral("password");
const QString again = QStringLiteral("again");
} // namespace NewResetPswField

} // namespace

NewResetPswViewController::NewResetPswViewController(QWidget *parent) : FormViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("NewResetPswViewController"));
}

void NewResetPswViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("重置密码"));
    m_pswTextField =
        AccountForm::textField(this, QStringLiteral("pswTextField"), QStringLiteral("新密码（6-12位）"), true);
    m_rePswTextField =
        AccountForm::textField(this, QStringLiteral("rePswTextField"), QStringLiteral("确认新密码"), true);
    m_confirmButton = AccountForm::filledButton(this, QStringLiteral("confirmButton"), QStringLiteral("确定"),
                                                Theme::signInTintColor());
    auto *form = AccountForm::column(this);
    form->addWidget(m_pswTextField);
    form->addWidget(m_rePswTextField);
    form->addSpacing(16);
    form->addWidget(m_confirmButton);
    form->addStretch(1);
    // The field names tie each line edit to the validator checks below and to the values handed to
    // submit.
    addField(NewResetPswField::password, m_pswTextField, 0, false);
    addField(NewResetPswField::again, m_rePswTextField, 0, false);
    setSubmitButton(m_confirmButton, false);
    setFailuresAlerted(true);
    // The checks are chained in this order, so both fields must be filled before they are
    // compared, and a matching pair can still fail on length: "abc" typed twice passes sameAs but
    // is 3 characters, outside 6 to 12.
    validator()
        .check(NewResetPswField::password, FormValidator::notEmpty(), QStringLiteral("请输入密码"),
               QStringLiteral("确认"))
        .check(NewResetPswField::again, FormValidator::notEmpty(), QStringLiteral("请输入确认密码"),
               QStringLiteral("确认"))
        .check(NewResetPswField::again, FormValidator::sameAs(NewResetPswField::password),
               QStringLiteral("两次密码输入不一致"))
        .check(NewResetPswField::password, FormValidator::lengthBetween(6, 12),
               QStringLiteral("请输入6-12位字符，区分大小写"));
}

void NewResetPswViewController::submit(const QHash<QString, QString> &values)
{
    // Neither the SMS code nor the new password is sent as typed; both go through
    // Security::passwordDigest, while the user name is sent plain.
    api()
        .call(QStringLiteral("100213"),
              {{QStringLiteral("user"), m_userName},
               {QStringLiteral("verifyCode"), Security::passwordDigest(m_verifyCode)},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("newPassword"), Security::passwordDigest(values.value(NewResetPswField::password))}},
              RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .submits()
        .success([this](const QJsonValue &, const QString &messageOut) {
            // The sign-in form below offers the account just reset.
            NotificationHub::shared().post(NotificationName::PasswordReset, m_userName);
            AccountForm::alertLater(this, messageOut, true);
        })
        .failure([this](const QJsonValue &, const QString &messageOut) {
            if (!messageOut.isEmpty())
                AccountForm::alertLater(this, messageOut, false);
        });
}

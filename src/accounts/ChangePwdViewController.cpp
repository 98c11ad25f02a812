/*
 * Changes the password through a three-field form. The old, new and confirmation fields are
 * registered with the base form, and chained rules require a non-empty old password, a new one of
 * 6 to 12 characters, and a confirmation that is present and equal to the new one. Submission
 * sends call 100212 with both passwords passed through Security::passwordDigest, never the typed
 * text. On success the delegate, when one is set, is told before this screen tries to leave its
 * navigation stack.
 */
#include "accounts/ChangePwdViewController.h"

#include "accounts/AccountForm.h"
#include "common/RequestScope.h"
#include "core/Security.h"
#include "core/Session.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace ChangePwdField {
const QString oldPassword = QStringLiteral("old");
const QString newPassword = QStringLiteral("new");
const QString again = QStringLiteral("again");
} // namespace ChangePwdField

} // namespace

ChangePwdViewController::ChangePwdViewController(QWidget *parent) : FormViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("ChangePwdViewController"));
}

void ChangePwdViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("修改密码"));
    auto *save = new BarButtonItem(QStringLiteral("保存"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setStyle(BarButtonItem::Style::Done);
    connect(save, &BarButtonItem::triggered, this, &ChangePwdViewController::submitForm);
    navigationItem()->setRightBarButtonItem(save);

    m_txtOldPwd = AccountForm::textField(this, QStringLiteral("txtOldPwd"), QStringLiteral("旧密码"), true);
    m_txtNewPwd = AccountForm::textField(this, QStringLiteral("txtNewPwd"), QStringLiteral("新密码（6-12位）"), true);
    m_txtCheckPwd = AccountForm::textField(this, QStringLiteral("txtCheckPwd"), QStringLiteral("再次输入新密码"), true);
    auto *form = AccountForm::column(this);
    form->addWidget(m_txtOldPwd);
    form->addWidget(m_txtNewPwd);
    form->addWidget(m_txtCheckPwd);
    form->addStretch(1);

    // Each key used here must match the keys in the validator rules and in submit's value lookups.
    addField(ChangePwdField::oldPassword, m_txtOldPwd, 0, false);
    addField(ChangePwdField::newPassword, m_txtNewPwd, 0, false);
    addField(ChangePwdField::again, m_txtCheckPwd, 0, false);
    setFailuresAlerted(true);
    // The confirmation has two rules, so an empty second field gets its own message instead of the
    // mismatch one.
    validator()
        .check(ChangePwdField::oldPassword, FormValidator::notEmpty(), QStringLiteral("请输入旧密码"))
        .check(ChangePwdField::newPassword, FormValidator::lengthBetween(6, 12),
               QStringLiteral("请输入6-12位字符，区分大小写"))
        .check(ChangePwdField::again, FormValidator::notEmpty(), QStringLiteral("请再次输入新密码"))
        .check(ChangePwdField::again, FormValidator::sameAs(ChangePwdField::newPassword),
               QStringLiteral("新密码输入不一致"));
}

void ChangePwdViewController::submit(const QHash<QString, QString> &values)
{
    // Locally the old password is only required to be non-empty; whether it is right is decided by
    // the service's answer.
    api()
        .call(QStringLiteral("100212"),
              {{QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("oldPassword"), Security::passwordDigest(values.value(ChangePwdField::oldPassword))},
               {QStringLiteral("newPassword"), Security::passwordDigest(values.value(ChangePwdField::newPassword))}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this] {
            // The controller is read before the delegate runs, so the check below still looks at
            // the stack this screen was in even if sign-out changes it.
            NavigationController *nav = navigationController();
            // The delegate signs out and may close this screen's stack; the
            // screen itself goes only later, from the event loop.
            if (ChangePwdViewControllerDelegate *d = m_delegate.get())
                d->changePwdSuccessThenLogout();
            // This uses contains rather than a top-of-stack check. If the delegate's sign-out
            // already removed this screen from the stack, nothing is popped.
            if (nav && nav->viewControllers().contains(this))
                nav->popViewControllerAnimated(true);
        });
}

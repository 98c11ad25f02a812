/*
 * Asks for a new password twice and hands it on. The two fields and the finish button are built
 * inside scroll content. Finish runs the static refusal check on the current texts and either
 * shows the first failure as an app-wide alert or passes the password to the delegate. refusal
 * builds a fresh FormValidator each time and feeds it the two strings directly, so it does not
 * depend on the widgets and can be called on its own.
 */
#include "accounts/CommonResetPwdView.h"

#include "accounts/AccountForm.h"
#include "common/BaseViewController.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/FormValidator.h"
#include "platform/ui/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace CommonResetPwdField {
const QString password = QStringLiteral("password");
const QString again = QStringLiteral("again");
} // namespace CommonResetPwdField

} // namespace

CommonResetPwdView::CommonResetPwdView(const QString &appName, const QColor &themeColor, const QColor &bgColor,
                                       QWidget *parent)
    : QWidget(parent), m_appName(appName), m_themeColor(themeColor), m_bgColor(bgColor)
{
    setObjectName(QStringLiteral("resetPwdView"));
    Theme::fill(this, m_bgColor);
    initResetPwd();
}

void CommonResetPwdView::initResetPwd()
{
    QWidget *content = ScrollContent::fill(this);

    m_txtUserPwd = AccountForm::rowField(content, QStringLiteral("txtUserPwd"),
                                         QStringLiteral("请输入6-12位字符，区分大小写"), true);
    m_txtComfirmPwd =
        AccountForm::rowField(content, QStringLiteral("txtComfirmPwd"), QStringLiteral("请再次输入密码"), true);
    m_finishButton =
        AccountForm::filledButton(content, QStringLiteral("finishButton"), QStringLiteral("完成"), m_themeColor);

    auto *form = new QVBoxLayout(content);
    form->setContentsMargins(0, 10, 0, 20);
    form->setSpacing(1);
    form->addWidget(AccountForm::panelRow(content, QStringLiteral("密码"), m_txtUserPwd));
    form->addWidget(AccountForm::panelRow(content, QStringLiteral("确认密码"), m_txtComfirmPwd));
    form->addSpacing(30);
    form->addWidget(AccountForm::inset(content, m_finishButton));
    form->addStretch(1);

    // Return only drops focus and does not submit; the form is finished only through the button.
    for (QLineEdit *field : {m_txtUserPwd, m_txtComfirmPwd})
        connect(field, &QLineEdit::returnPressed, this, [field] { field->clearFocus(); });
    connect(m_finishButton, &QPushButton::clicked, this, &CommonResetPwdView::Finish);
}

// The checks run in order: password length, password characters, confirmation present,
// confirmation equal. With "abc" and anything, the length message comes first; with "abc123" and
// "", the mismatch message; with "abc123" twice, nothing.
std::optional<QString> CommonResetPwdView::refusal(const QString &password, const QString &again)
{
    FormValidator validator;
    const QString lengthMessage = QStringLiteral("请输入6-12位字符，区分大小写");
    const QString mismatch = QStringLiteral("两次密码输入不一致");
    validator.check(CommonResetPwdField::password, FormValidator::lengthBetween(6, 12), lengthMessage)
        .check(CommonResetPwdField::password, FormValidator::matches(QStringLiteral("[A-Za-z0-9]*")),
               QStringLiteral("密码只能输入数字和字母"))
        .check(CommonResetPwdField::again, FormValidator::notEmpty(), mismatch)
        .check(CommonResetPwdField::again, FormValidator::sameAs(CommonResetPwdField::password), mismatch);
    if (const auto failure =
            validator.firstFailure({{CommonResetPwdField::password, password}, {CommonResetPwdField::again, again}}))
        return failure->message;
    return std::nullopt;
}

void CommonResetPwdView::Finish()
{
    // Focus is dropped from both fields before the check, whatever its outcome.
    m_txtUserPwd->clearFocus();
    m_txtComfirmPwd->clearFocus();
    if (const auto message = refusal(m_txtUserPwd->text(), m_txtComfirmPwd->text())) {
        BaseViewController::appAlert(*message);
        return;
    }
    // Without a delegate, a password that passes the checks goes nowhere.
    if (CommonResetPwdViewDelegate *d = m_delegate.get())
        d->clickFinishWithUserPwd(m_txtUserPwd->text());
}

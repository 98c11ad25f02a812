#include "accounts/NewResetPswViewController.h"

#include "accounts/AccountForm.h"
#include "common/RequestScope.h"
#include "common/core/Security.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewResetPswViewController::NewResetPswViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("NewResetPswViewController"));
}

void NewResetPswViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("重置密码"));
    m_pswTextField =
        AccountForm::textField(this, QStringLiteral("pswTextField"), QStringLiteral("新密码（6-12位）"), true);
    m_rePswTextField =
        AccountForm::textField(this, QStringLiteral("rePswTextField"), QStringLiteral("确认新密码"), true);
    m_confirmButton = AccountForm::filledButton(this, QStringLiteral("confirmButton"), QStringLiteral("确定"),
                                                Theme::signInTintColor());
    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(16, 16, 16, 20);
    form->setSpacing(8);
    form->addWidget(m_pswTextField);
    form->addWidget(m_rePswTextField);
    form->addSpacing(16);
    form->addWidget(m_confirmButton);
    form->addStretch(1);
    connect(m_confirmButton, &QPushButton::clicked, this, &NewResetPswViewController::confirmButtonaAction);
}

std::optional<NewResetPswViewController::Refusal> NewResetPswViewController::check(const QString &password,
                                                                                   const QString &again)
{
    if (password.isEmpty())
        return Refusal{QStringLiteral("请输入密码"), QStringLiteral("确认")};
    if (again.isEmpty())
        return Refusal{QStringLiteral("请输入确认密码"), QStringLiteral("确认")};
    if (password != again)
        return Refusal{QStringLiteral("两次密码输入不一致"), QStringLiteral("确定")};
    if (password.size() < 6 || password.size() > 12)
        return Refusal{QStringLiteral("请输入6-12位字符，区分大小写"), QStringLiteral("确定")};
    return std::nullopt;
}

void NewResetPswViewController::confirmButtonaAction()
{
    if (const auto refusal = check(m_pswTextField->text(), m_rePswTextField->text())) {
        AccountForm::alert(refusal->message, refusal->button);
        return;
    }
    api()
        .call(QStringLiteral("100213"),
              {{QStringLiteral("user"), m_userName},
               {QStringLiteral("verifyCode"), Security::passwordDigest(m_verifyCode)},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("newPassword"), Security::passwordDigest(m_pswTextField->text())}},
              RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .success(
            [this](const QJsonValue &, const QString &messageOut) { AccountForm::alertLater(this, messageOut, true); })
        .failure([this](const QJsonValue &, const QString &messageOut) {
            if (!messageOut.isEmpty())
                AccountForm::alertLater(this, messageOut, false);
        });
}

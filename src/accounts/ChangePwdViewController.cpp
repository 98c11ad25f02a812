#include "accounts/ChangePwdViewController.h"

#include "accounts/AccountForm.h"
#include "common/RequestScope.h"
#include "common/core/Security.h"
#include "common/core/Session.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

#include <QLineEdit>
#include <QVBoxLayout>

ChangePwdViewController::ChangePwdViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("ChangePwdViewController"));
}

void ChangePwdViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("修改密码"));
    auto *save = new BarButtonItem(QStringLiteral("保存"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setStyle(BarButtonItem::Style::Done);
    connect(save, &BarButtonItem::triggered, this, &ChangePwdViewController::saveAction);
    navigationItem()->setRightBarButtonItem(save);

    m_txtOldPwd = AccountForm::textField(this, QStringLiteral("txtOldPwd"), QStringLiteral("旧密码"), true);
    m_txtNewPwd = AccountForm::textField(this, QStringLiteral("txtNewPwd"), QStringLiteral("新密码（6-12位）"), true);
    m_txtCheckPwd = AccountForm::textField(this, QStringLiteral("txtCheckPwd"), QStringLiteral("再次输入新密码"), true);
    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(16, 16, 16, 20);
    form->setSpacing(8);
    form->addWidget(m_txtOldPwd);
    form->addWidget(m_txtNewPwd);
    form->addWidget(m_txtCheckPwd);
    form->addStretch(1);
}

std::optional<QString> ChangePwdViewController::refusal(const QString &oldPassword, const QString &newPassword,
                                                        const QString &again)
{
    if (oldPassword.isEmpty())
        return QStringLiteral("请输入旧密码");
    if (newPassword.size() < 6 || newPassword.size() > 12)
        return QStringLiteral("请输入6-12位字符，区分大小写");
    if (again.isEmpty())
        return QStringLiteral("请再次输入新密码");
    if (again != newPassword)
        return QStringLiteral("新密码输入不一致");
    return std::nullopt;
}

bool ChangePwdViewController::validateSubmit()
{
    if (const auto message = refusal(m_txtOldPwd->text(), m_txtNewPwd->text(), m_txtCheckPwd->text())) {
        AccountForm::alert(*message);
        return false;
    }
    return true;
}

void ChangePwdViewController::saveAction()
{
    if (!validateSubmit())
        return;
    api()
        .call(QStringLiteral("100212"),
              {{QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("oldPassword"), Security::passwordDigest(m_txtOldPwd->text())},
               {QStringLiteral("newPassword"), Security::passwordDigest(m_txtNewPwd->text())}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this] {
            NavigationController *nav = navigationController();
            // The delegate signs out and may close this screen's stack; the
            // screen itself goes only later, from the event loop.
            if (ChangePwdViewControllerDelegate *d = m_delegate.get())
                d->changePwdSuccessThenLogout();
            if (nav && nav->viewControllers().contains(this))
                nav->popViewControllerAnimated(true);
        });
}

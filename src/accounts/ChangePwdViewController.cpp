#include "accounts/ChangePwdViewController.h"

#include "accounts/AccountForm.h"
#include "accounts/ServiceValue.h"
#include "common/Security.h"
#include "common/UserDefaultsUtils.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ProgressHUD.h"
#include "service/HandlerBusiness.h"

#include <QLineEdit>
#include <QPointer>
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
    ProgressHUD::showHUDAddedTo(this);
    QPointer<ChangePwdViewController> self(this);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100212"),
        QJsonObject{{QStringLiteral("args"),
                     QJsonObject{{QStringLiteral("sysCode"), ServiceValue::systemCode()},
                                 {QStringLiteral("psnId"), UserDefaultsUtils::stringWithKey(QStringLiteral("psnId"))},
                                 {QStringLiteral("oldPassword"), Security::passwordDigest(m_txtOldPwd->text())},
                                 {QStringLiteral("newPassword"), Security::passwordDigest(m_txtNewPwd->text())}}}},
        [self](const QVariant &, const QString &) {
            if (!self)
                return;
            const WeakDelegate<ChangePwdViewControllerDelegate> delegate = self->m_delegate;
            NavigationController *nav = self->navigationController();
            // The delegate signs out; it may take this screen's stack with it.
            if (ChangePwdViewControllerDelegate *d = delegate.get())
                d->changePwdSuccessThenLogout();
            if (self && nav && nav->viewControllers().contains(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QJsonValue &, const QString &messageOut) {
            if (self && !messageOut.isEmpty())
                AccountForm::alert(messageOut);
        },
        [self] {
            if (self)
                ProgressHUD::hideHUDForView(self);
        });
}

#include "accounts/PhoneBindViewController.h"

#include "accounts/AccountForm.h"
#include "common/RequestScope.h"
#include "common/CodeCountDown.h"
#include "common/core/Security.h"
#include "common/core/Session.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PhoneBindViewController::PhoneBindViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("PhoneBindViewController"));
}

bool PhoneBindViewController::validatePhoneNumer(const QString &text)
{
    return AccountForm::isMobileNumber(text);
}

void PhoneBindViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("手机绑定"));
    m_txtUserPhone = AccountForm::textField(this, QStringLiteral("txtUserPhone"), QStringLiteral("新手机号码"));
    m_txtUserPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_txtUserVerifyCode =
        AccountForm::textField(this, QStringLiteral("txtUserVerifyCode"), QStringLiteral("短信验证码"));
    m_txtUserVerifyCode->setInputMethodHints(Qt::ImhDigitsOnly);
    m_txtPwd = AccountForm::textField(this, QStringLiteral("txtPwd"), QStringLiteral("账户密码"), true);
    m_btnVerifyCode = AccountForm::filledButton(this, QStringLiteral("btnVerifyCode"), QStringLiteral("获取验证码"),
                                                Theme::themeColor());
    m_btnVerifyCode->setFixedWidth(130);
    m_btnVerifyCode->setFont(Theme::systemFont(14));
    m_btnNextStep =
        AccountForm::filledButton(this, QStringLiteral("btnNextStep"), QStringLiteral("完成"), Theme::themeColor());

    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(16, 16, 16, 20);
    form->setSpacing(8);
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

    for (QLineEdit *field : {m_txtUserPhone, m_txtUserVerifyCode, m_txtPwd})
        connect(field, &QLineEdit::returnPressed, this, &PhoneBindViewController::resignFields);
    // Only the code decides whether the binding can be completed.
    connect(m_txtUserVerifyCode, &QLineEdit::textChanged, this, &PhoneBindViewController::textFieldChanged);
    connect(m_btnVerifyCode, &QPushButton::clicked, this, &PhoneBindViewController::getVerifyCode);
    connect(m_btnNextStep, &QPushButton::clicked, this, &PhoneBindViewController::completeAction);
    textFieldChanged();
}

void PhoneBindViewController::textFieldChanged()
{
    m_btnNextStep->setEnabled(!m_txtUserVerifyCode->text().isEmpty());
}

void PhoneBindViewController::resignFields()
{
    endEditing();
}

void PhoneBindViewController::getVerifyCode()
{
    resignFields();
    if (!validatePhoneNumer(m_txtUserPhone->text())) {
        AccountForm::alert(QStringLiteral("请输入正确的11位手机号"));
        return;
    }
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
    if (m_txtPwd->text().isEmpty()) {
        AccountForm::alert(QStringLiteral("请输入正确密码"));
        return;
    }
    if (!validatePhoneNumer(m_txtUserPhone->text())) {
        AccountForm::alert(QStringLiteral("请输入正确的11位手机号"));
        return;
    }
    if (m_txtUserVerifyCode->text().isEmpty()) {
        AccountForm::alert(QStringLiteral("请输入验证码"));
        return;
    }
    const QString phone = m_txtUserPhone->text();
    api()
        .call(QStringLiteral("100221"),
              {{QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("verifyCode"), Security::passwordDigest(m_txtUserVerifyCode->text())},
               {QStringLiteral("phone"), phone},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("password"), Security::passwordDigest(m_txtPwd->text())}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this, phone] {
            Session::setPhone(phone);
            if (NavigationController *nav = navigationController())
                nav->popViewControllerAnimated(true);
        });
}

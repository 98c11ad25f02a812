#include "accounts/PhoneBindViewController.h"

#include "accounts/AccountForm.h"
#include "accounts/ServiceValue.h"
#include "common/CodeCountDown.h"
#include "common/Security.h"
#include "common/UserDefaultsUtils.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Theme.h"
#include "service/HandlerBusiness.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

PhoneBindViewController::PhoneBindViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("PhoneBindViewController"));
}

bool PhoneBindViewController::validatePhoneNumer(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return !text.isEmpty() && pattern.match(text).hasMatch();
}

void PhoneBindViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("手机绑定"));
    m_txtUserPhone = AccountForm::textField(this, QStringLiteral("txtUserPhone"), QStringLiteral("新手机号码"));
    m_txtUserPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_txtUserVerifyCode = AccountForm::textField(this, QStringLiteral("txtUserVerifyCode"), QStringLiteral("短信验证码"));
    m_txtUserVerifyCode->setInputMethodHints(Qt::ImhDigitsOnly);
    m_txtPwd = AccountForm::textField(this, QStringLiteral("txtPwd"), QStringLiteral("账户密码"), true);
    m_btnVerifyCode = AccountForm::filledButton(this, QStringLiteral("btnVerifyCode"), QStringLiteral("获取验证码"),
                                                Theme::themeColor());
    m_btnVerifyCode->setFixedWidth(130);
    m_btnVerifyCode->setFont(Theme::systemFont(14));
    m_btnNextStep = AccountForm::filledButton(this, QStringLiteral("btnNextStep"), QStringLiteral("完成"),
                                              Theme::themeColor());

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
    ProgressHUD::showHUDAddedTo(this);
    QPointer<PhoneBindViewController> self(this);
    QPointer<QPushButton> button(m_btnVerifyCode);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100220"),
        QJsonObject{{QStringLiteral("args"),
                     QJsonObject{{QStringLiteral("psnId"), UserDefaultsUtils::stringWithKey(QStringLiteral("psnId"))},
                                 {QStringLiteral("userType"), QStringLiteral("1")},
                                 {QStringLiteral("sysCode"), ServiceValue::systemCode()},
                                 {QStringLiteral("phone"), m_txtUserPhone->text()}}}},
        [button](const QVariant &, const QString &) {
            if (button)
                CodeCountDown::start(button, CodeCountDownRule::phoneBinding());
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
    ProgressHUD::showHUDAddedTo(this);
    QPointer<PhoneBindViewController> self(this);
    const QString phone = m_txtUserPhone->text();
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100221"),
        QJsonObject{{QStringLiteral("args"),
                     QJsonObject{{QStringLiteral("psnId"), UserDefaultsUtils::stringWithKey(QStringLiteral("psnId"))},
                                 {QStringLiteral("sysCode"), ServiceValue::systemCode()},
                                 {QStringLiteral("verifyCode"), Security::passwordDigest(m_txtUserVerifyCode->text())},
                                 {QStringLiteral("phone"), phone},
                                 {QStringLiteral("userType"), QStringLiteral("1")},
                                 {QStringLiteral("password"), Security::passwordDigest(m_txtPwd->text())}}}},
        [self, phone](const QVariant &, const QString &) {
            UserDefaultsUtils::saveValue(phone, QStringLiteral("userPhone"));
            if (self && self->navigationController())
                self->navigationController()->popViewControllerAnimated(true);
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

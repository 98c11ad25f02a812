/*
 * Collects a phone number and a verification code and leaves all work to the delegate. The
 * get-code button first checks the number with AccountForm::isMobileNumber. The next-step button
 * is enabled only while the code field has text, and it reaches the delegate without further
 * checks. The view makes no requests itself; it only calls the delegate.
 */
#include "accounts/CommonVerifyCodeView.h"

#include "accounts/AccountForm.h"
#include "common/BaseViewController.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CommonVerifyCodeView::CommonVerifyCodeView(const QString &appName, const QColor &themeColor, const QColor &bgColor,
                                           QWidget *parent)
    : QWidget(parent), m_appName(appName), m_themeColor(themeColor), m_bgColor(bgColor)
{
    setObjectName(QStringLiteral("verifyCodeView"));
    Theme::fill(this, m_bgColor);
    initVerifyCode();
}

void CommonVerifyCodeView::initVerifyCode()
{
    QWidget *content = ScrollContent::fill(this);

    m_txtUserPhone = AccountForm::rowField(content, QStringLiteral("txtUserPhone"), QStringLiteral("请输入手机号码"));
    // Input method hints only shape the on-screen keyboard and do not restrict what the field
    // accepts, so the number check in VerifyCode is still needed.
    m_txtUserPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_txtUserVerifyCode =
        AccountForm::rowField(content, QStringLiteral("txtUserVerifyCode"), QStringLiteral("请输入验证码"));
    m_txtUserVerifyCode->setInputMethodHints(Qt::ImhDigitsOnly);
    m_btnVerifyCode = AccountForm::filledButton(content, QStringLiteral("btnVerifyCode"),
                                                QStringLiteral("    获取验证码    "), m_themeColor);
    m_btnNextStep =
        AccountForm::filledButton(content, QStringLiteral("btnNextStep"), QStringLiteral("下一步"), m_themeColor);

    auto *form = new QVBoxLayout(content);
    form->setContentsMargins(0, 0, 0, 20);
    form->setSpacing(1);
    form->addWidget(AccountForm::panelRow(content, QStringLiteral("手机号码"), m_txtUserPhone));
    // The code row has no label and carries the get-code button beside the field.
    form->addWidget(AccountForm::panelRow(content, QString(), m_txtUserVerifyCode, m_btnVerifyCode));
    form->addSpacing(30);
    form->addWidget(AccountForm::inset(content, m_btnNextStep));
    form->addStretch(1);

    for (QLineEdit *field : {m_txtUserPhone, m_txtUserVerifyCode})
        connect(field, &QLineEdit::returnPressed, this, [field] { field->clearFocus(); });
    // textChanged also fires on programmatic changes, so setting or clearing the code in code
    // keeps the button state right.
    connect(m_txtUserVerifyCode, &QLineEdit::textChanged, this, &CommonVerifyCodeView::textFieldChanged);
    connect(m_btnVerifyCode, &QPushButton::clicked, this, &CommonVerifyCodeView::VerifyCode);
    connect(m_btnNextStep, &QPushButton::clicked, this, &CommonVerifyCodeView::NextStep);
    // Run once at build time, so the next-step button starts disabled while the code field is
    // empty.
    textFieldChanged();
}

void CommonVerifyCodeView::textFieldChanged()
{
    m_btnNextStep->setEnabled(!m_txtUserVerifyCode->text().isEmpty());
}

void CommonVerifyCodeView::VerifyCode()
{
    // The phone number is checked only here, before a code is requested; NextStep does not check
    // it again.
    if (!AccountForm::isMobileNumber(m_txtUserPhone->text())) {
        BaseViewController::appAlert(QStringLiteral("请正确输入手机号码"));
        return;
    }
    if (CommonVerifyCodeViewDelegate *d = m_delegate.get())
        d->clickVerifyCode();
}

void CommonVerifyCodeView::NextStep()
{
    // The button is enabled only with a code present, so the delegate is asked to continue only
    // then; the code itself is not checked here.
    if (CommonVerifyCodeViewDelegate *d = m_delegate.get())
        d->clickNextStep();
}

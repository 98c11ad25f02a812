/*
 * Runs the sign-up form. The user types an ID card, a name, a password twice, a mobile number and
 * an SMS code, may add an invitation code, and ticks the agreement when it must be ticked. The
 * agreement is fetched each time the screen appears and kept in m_agreement. Getting a code first
 * checks the ID card with the service and only then requests the SMS. canSignUp joins these states
 * with the filled fields to drive the confirm button, and submit sends everything with the
 * agreement's values, then hands the user name and password to the delegate to sign in.
 */
#include "accounts/NewRegisterViewController.h"

#include "accounts/ProtocolViewController.h"

#include "accounts/AccountForm.h"
#include "accounts/models/SignUpCheck.h"
#include "common/CodeCountDown.h"
#include "common/RequestScope.h"
#include "core/KQConfigure.h"
#include "core/Security.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace NewRegisterField {
const QString idCard = QStringLiteral("idCard");
const QString name = QStringLiteral("name");
const QString password = QStringLiteral("password");
const QString rePassword = QStringLiteral("rePassword");
const QString phone = QStringLiteral("phone");
const QString code = QStringLiteral("code");
const QString zctjr = QStringLiteral("zctjr");
} // namespace NewRegisterField

} // namespace

NewRegisterViewController::NewRegisterViewController(QWidget *parent) : FormViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("NewRegisterViewController"));
    // Sign-up sends the agreement's values: without an answer the failure
    // view covers the form, what was typed kept under it.
    setNoAnswerAlerts(false);
}

bool NewRegisterViewController::invitationShown(const QString &ifShowInvitation)
{
    bool ok = false;
    return !(ifShowInvitation.trimmed().toInt(&ok) == 1 && ok);
}

void NewRegisterViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("注册"));
    buildForm();
    m_zctjrRow->setVisible(invitationShown(KQConfigure::configure(QStringLiteral("IF_SHOW_INVITATION"))));

    addField(NewRegisterField::idCard, m_cell0, kIdCardLength);
    addField(NewRegisterField::name, m_cell1, kNameLength);
    addField(NewRegisterField::password, m_cell2, kPasswordLength);
    addField(NewRegisterField::rePassword, m_cell3, kPasswordLength);
    addField(NewRegisterField::phone, m_cell4, kPhoneLength);
    addField(NewRegisterField::code, m_cell5);
    addField(NewRegisterField::zctjr, m_zctjrTextField, 0, false);
    // The button's state has more to it than filled fields: the sent code,
    // the agreement answer and its tick.
    setSubmitButton(m_confirmButton, false);

    // The ID card is checked only by length: 15 or 18 characters pass, so 17 fails. The password
    // must be 6 to 12 characters, and the repeat must equal it.
    validator()
        .check(
            NewRegisterField::idCard, [](const QString &text) { return text.size() == 15 || text.size() == 18; },
            QStringLiteral("请输入正确的身份证号"))
        .check(NewRegisterField::password, FormValidator::lengthBetween(6, 12), QStringLiteral("请输入6-12位密码"))
        .check(NewRegisterField::rePassword, FormValidator::sameAs(NewRegisterField::password),
               QStringLiteral("两次输入的密码不一致"));

    // Every required field refreshes the button as it changes; the optional invitation field is
    // left out because canSignUp ignores it.
    for (QLineEdit *field : {m_cell0, m_cell1, m_cell2, m_cell3, m_cell4, m_cell5})
        connect(field, &QLineEdit::textChanged, this, &NewRegisterViewController::updateConfirmButton);
    connect(m_getVerifitionBtn, &QPushButton::clicked, this, &NewRegisterViewController::getVerificationButton);
    connect(m_ifAgreeButton, &QPushButton::clicked, this, &NewRegisterViewController::ifAgreeButtonAction);
    connect(m_protocalBtn, &QPushButton::clicked, this, &NewRegisterViewController::readProtocal);
    // Run once at load so the button starts disabled: no code has been sent and no agreement has
    // arrived yet.
    updateConfirmButton();
}

void NewRegisterViewController::buildForm()
{
    QWidget *content = ScrollContent::fill(this);
    content->setObjectName(QStringLiteral("registerForm"));

    auto *form = AccountForm::column(content);
    const auto field = [content](const QString &name, const QString &placeholder, bool secret = false) {
        return AccountForm::textField(content, name, placeholder, secret);
    };
    m_cell0 = field(QStringLiteral("cell0"), QStringLiteral("身份证号（作为用户名）"));
    m_cell1 = field(QStringLiteral("cell1"), QStringLiteral("姓名"));
    m_cell2 = field(QStringLiteral("cell2"), QStringLiteral("密码（6-12位）"), true);
    m_cell3 = field(QStringLiteral("cell3"), QStringLiteral("确认密码"), true);
    m_cell4 = field(QStringLiteral("cell4"), QStringLiteral("手机号码"));
    m_cell4->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_cell5 = field(QStringLiteral("cell5"), QStringLiteral("短信验证码"));
    m_cell5->setInputMethodHints(Qt::ImhDigitsOnly);
    m_zctjrTextField = field(QStringLiteral("zctjrTextField"), QStringLiteral("邀请码（选填）"));

    m_getVerifitionBtn = new QPushButton(QStringLiteral("点击获取验证码"), content);
    m_getVerifitionBtn->setObjectName(QStringLiteral("GetVerifitionBtn"));
    m_getVerifitionBtn->setFixedSize(120, 44);
    Theme::setButtonStyle(m_getVerifitionBtn, ButtonStyle::Filled, TextStyle::Caption);

    m_confirmButton = AccountForm::filledButton(content, QStringLiteral("confirmButton"), QStringLiteral("注册"),
                                                Theme::themeColor());

    m_ifAgreeButton = new QPushButton(content);
    m_ifAgreeButton->setObjectName(QStringLiteral("ifAgreeButton"));
    m_ifAgreeButton->setFixedSize(28, 28);
    m_ifAgreeButton->setFlat(true);
    m_ifAgreeButton->setIcon(SvgImage::icon(QStringLiteral(":/images/ICON_Chose.svg"), QSize(18, 18)));
    m_protocalBtn = new QPushButton(QStringLiteral("我已阅读并同意《用户协议》"), content);
    m_protocalBtn->setObjectName(QStringLiteral("protocalBtn"));
    Theme::setButtonStyle(m_protocalBtn, ButtonStyle::Plain, TextStyle::Note);

    form->addWidget(m_cell0);
    form->addWidget(m_cell1);
    form->addWidget(m_cell2);
    form->addWidget(m_cell3);
    form->addWidget(m_cell4);
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(8);
    codeRow->addWidget(m_cell5, 1);
    codeRow->addWidget(m_getVerifitionBtn);
    form->addLayout(codeRow);
    // The invitation field sits in its own row widget, so hiding m_zctjrRow in viewDidLoad also
    // removes its 8 px top margin.
    m_zctjrRow = new QWidget(content);
    auto *zctjr = new QVBoxLayout(m_zctjrRow);
    zctjr->setContentsMargins(0, 8, 0, 0);
    zctjr->addWidget(m_zctjrTextField);
    form->addWidget(m_zctjrRow);
    auto *agree = new QHBoxLayout;
    agree->setSpacing(2);
    agree->addWidget(m_ifAgreeButton);
    agree->addWidget(m_protocalBtn);
    agree->addStretch(1);
    form->addLayout(agree);
    form->addSpacing(8);
    form->addWidget(m_confirmButton);
    form->addStretch(1);
}

void NewRegisterViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(false, animated);
    // The agreement is asked for each time the screen appears, including on return from the
    // agreement page.
    loadProtocolInterfaceData();
}

void NewRegisterViewController::loadProtocolInterfaceData()
{
    api()
        .call<AgreementInfo>(QStringLiteral("10021901"), {}, RequestScope::Errors::Alert)
        .busy()
        .success([this](const AgreementInfo &info) {
            // The answer is the agreement, even with empty values.
            m_agreement = info;
            // The link shows the agreement's title, and the button is rechecked because
            // m_agreement is now set.
            m_protocalBtn->setText(QStringLiteral("我已阅读并同意《%1》").arg(info.title));
            updateConfirmButton();
        });
}

bool NewRegisterViewController::canSignUp() const
{
    for (QLineEdit *field : {m_cell0, m_cell1, m_cell2, m_cell3, m_cell4, m_cell5})
        if (field->text().isEmpty())
            return false;
    // Beyond the six filled fields, a code must have been sent and an agreement answer must be
    // held; the tick counts only when that agreement says it must be ticked.
    return m_ifGetVerifition && m_agreement && (!m_agreement->mustTick() || m_ifAgree);
}

void NewRegisterViewController::updateConfirmButton()
{
    m_confirmButton->setEnabled(canSignUp());
}

void NewRegisterViewController::ifAgreeButtonAction()
{
    // Each tap flips the tick and its icon; the tick affects the button only when the agreement
    // requires it.
    m_ifAgree = !m_ifAgree;
    m_ifAgreeButton->setIcon(SvgImage::icon(m_ifAgree ? QStringLiteral(":/images/ICON_Chosed.svg")
                                                      : QStringLiteral(":/images/ICON_Chose.svg"),
                                            QSize(18, 18)));
    updateConfirmButton();
}

void NewRegisterViewController::readProtocal()
{
    // Until an answer names the agreement (a refusal was said), the link asks again.
    if (!m_agreement) {
        loadProtocolInterfaceData();
        return;
    }
    push(std::make_unique<ProtocolViewController>());
}

void NewRegisterViewController::getVerificationButton()
{
    // Both the ID card and the mobile are needed before any request, since the check uses the ID
    // card and the code goes to the mobile; a missing one is reported and focused.
    if (m_cell0->text().isEmpty()) {
        toastThenFocus(QStringLiteral("请输入用户名"), m_cell0);
        return;
    }
    if (m_cell4->text().isEmpty()) {
        toastThenFocus(QStringLiteral("请输入手机号码"), m_cell4);
        return;
    }
    api()
        .call<SignUpCheck>(QStringLiteral("10020101"), {{QStringLiteral("idCard"), m_cell0->text()}},
                           RequestScope::Errors::Toast)
        .withoutSystemCode()
        .busy()
        .userStarted()
        .success([this](const SignUpCheck &check, const QString &messageOut) {
            // When the service refuses sign-up for this ID card, its message is shown in an alert
            // and no code is sent.
            if (!check.maySignUp()) {
                AccountForm::alertLater(this, messageOut, true);
                return;
            }
            sendCodeRequest();
        });
}

void NewRegisterViewController::sendCodeRequest()
{
    api()
        .call(QStringLiteral("100202"),
              {{QStringLiteral("phone"), m_cell4->text()},
               {QStringLiteral("user"), m_cell0->text()},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("fromProduct"), QStringLiteral("1")}},
              RequestScope::Errors::Toast)
        .busy()
        .userStarted()
        .success([this] {
            // Only a sent code sets m_ifGetVerifition, which canSignUp needs; the countdown then
            // runs on the button under the sign-up rule.
            m_ifGetVerifition = true;
            CodeCountDown::start(m_getVerifitionBtn, CodeCountDownRule::signUp());
            updateConfirmButton();
        });
}

void NewRegisterViewController::submit(const QHash<QString, QString> &values)
{
    // Checked again here because this can be reached without the button; it also means m_agreement
    // is set when it is dereferenced below.
    if (!canSignUp())
        return;
    // The ID card doubles as the user name: it goes as both user and idCard, and it is what the
    // delegate signs in with.
    const QString user = values.value(NewRegisterField::idCard);
    const QString password = values.value(NewRegisterField::password);
    const QString invitation = values.value(NewRegisterField::zctjr);
    const AgreementInfo &agreement = *m_agreement;
    const QJsonObject args{
        {QStringLiteral("phone"), values.value(NewRegisterField::phone)},
        {QStringLiteral("user"), user},
        {QStringLiteral("password"), Security::passwordDigest(password)},
        {QStringLiteral("verifyCode"), Security::passwordDigest(values.value(NewRegisterField::code))},
        {QStringLiteral("userType"), QStringLiteral("1")},
        {QStringLiteral("idCard"), user},
        {QStringLiteral("name"), values.value(NewRegisterField::name)},
        {QStringLiteral("fromProduct"), QStringLiteral("1")},
        {QStringLiteral("registerProtocol"), agreement.proId},
        {QStringLiteral("zctjr"), invitation},
        {QStringLiteral("invitationCode"), invitation},
        {QStringLiteral("consentCode"), agreement.consentCode},
        {QStringLiteral("consentVersion"), agreement.consentVersion}};
    api()
        .call(QStringLiteral("10020102"), args, RequestScope::Errors::Toast)
        .busy()
        .userStarted()
        .submits()
        .success([this, user, password] {
            // The navigation controller is read before the delegate is called, and this screen is
            // popped only if it is still on that stack afterwards.
            NavigationController *nav = navigationController();
            // The sign-in screen below signs in with these at once.
            if (NewRegisterViewControllerDelegate *d = m_delegate.get())
                d->loginAfterRegisterWithUser(user, password);
            if (nav && nav->viewControllers().contains(this))
                nav->popViewControllerAnimated(true);
        });
}

/*
 * Runs the sign-in form and its chain of requests. submit digests the password and signs in,
 * loginSucceeded puts the person id in Session, loadUserInfo fetches the profile, storeUserInfo
 * saves it along with the remembered names, and checkConsent either finishes or presents the
 * agreement. Each step starts only from the previous step's success callback, so a failure stops
 * the chain where it happened. The remembered names live in m_storedUserNameArray, which is
 * mirrored to SignInMemory and to the table model. The drop-down list's height is its open state:
 * zero means closed and hidden.
 */
#include "accounts/NewLoginViewController.h"

#include "accounts/LoginPopTableViewCell.h"
#include "accounts/NewForgetPswViewController.h"
#include "accounts/NewRegisterViewController.h"
#include "accounts/models/ConsentStatus.h"
#include "accounts/models/SignedInPerson.h"
#include "accounts/models/UserInfo.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/Security.h"
#include "core/Session.h"
#include "core/SignInMemory.h"
#include "core/SignOut.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace NewLoginField {
const QString user = QStringLiteral("user");
const QString password = QStringLiteral("password");
} // namespace NewLoginField

// Icon names used as the %1 in :/images/%1.svg; m_dropDownImage holds whichever one is currently
// shown on the drop-down button.
const QString kLoginDropdown = QStringLiteral("LoginDropdown");
const QString kLoginDropup = QStringLiteral("LoginDropup");

// Builds the pointing-hand, themed push buttons shared by the cancel, sign-in, sign-up and
// forgotten-password actions; the parent widget takes ownership under Qt's parent-child rule.
QPushButton *formButton(const QString &title, QWidget *parent, ButtonStyle style, const QColor &tint)
{
    auto *button = new QPushButton(title, parent);
    button->setCursor(Qt::PointingHandCursor);
    Theme::setButtonStyle(button, style, TextStyle::Prominent, tint);
    return button;
}
} // namespace

NewLoginViewController::NewLoginViewController(QWidget *parent) : FormViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("NewLoginViewController"));
}

void NewLoginViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    // buildForm must run before addField and the steps below, since it creates every widget they
    // touch; the member pointers stay null until then.
    buildForm();
    // Return moves from the name to the password and then ends editing.
    addField(NewLoginField::user, m_userNameTextField);
    addField(NewLoginField::password, m_pwdTextField);
    setSubmitButton(m_loginButton, false);
    validator()
        .check(NewLoginField::user, FormValidator::notEmpty(), QStringLiteral("请输入用户名"))
        .check(NewLoginField::password, FormValidator::notEmpty(), QStringLiteral("请输入密码"));

    // The remembered names are read once here; after that, the delete and sign-in paths write
    // changes back to SignInMemory themselves.
    m_storedUserNameArray = SignInMemory::userNames();
    if (m_storedUserNameArray.isEmpty())
        SignInMemory::setUserNames({});
    reloadUserNames();
    // The newest remembered name is first in the list and fills the user-name box; with none
    // remembered, the box stays empty.
    if (!m_storedUserNameArray.isEmpty())
        m_userNameTextField->setText(m_storedUserNameArray.first());
    // Back from a password reset, the form offers the account just reset, without the old password.
    NotificationHub::shared().observe(NotificationName::PasswordReset, this, [this](const QVariant &account) {
        m_userNameTextField->setText(account.toString());
        m_pwdTextField->clear();
        setListHeight(0);
    });
    // What was typed went with the person; the form offers the newest name it remembers, as when it opened.
    whenPersonChanges([this] {
        if (!m_storedUserNameArray.isEmpty())
            m_userNameTextField->setText(m_storedUserNameArray.first());
    });
}

void NewLoginViewController::buildForm()
{
    Theme::fill(this, Theme::signInBackgroundColor());

    QWidget *content = ScrollContent::fill(this, QStringLiteral("scrollView1"));
    content->setObjectName(QStringLiteral("scrollContent"));
    m_scrollView1 = ScrollContent::areaOf(content);

    m_cancelButton = formButton(QStringLiteral("取消"), content, ButtonStyle::Plain, Theme::signInTintColor());
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setFixedSize(60, 32);

    m_logoImage = new PlainLabel(content);
    m_logoImage->setObjectName(QStringLiteral("logoImage"));
    m_logoImage->setFixedSize(100, 100);
    m_logoImage->setPixmap(SvgImage::rounded(QStringLiteral(":/images/logo_icon.svg"), 100, 50));

    m_viewContainTxtField = new QFrame(content);
    m_viewContainTxtField->setObjectName(QStringLiteral("viewContainTxtField"));
    // 81 px holds the two rows exactly: a 1 px layout margin, the 39 px user row, the 1 px
    // separator, the 39 px password row and a 1 px margin.
    m_viewContainTxtField->setFixedHeight(81);
    Theme::setBoxStyle(m_viewContainTxtField, Theme::cellColor(), Theme::signInBorderColor(), Theme::cornerRadius());

    const QString fieldStyle =
        QStringLiteral("QLineEdit { border: none; background: transparent; padding-left: 10px; }");
    m_userNameTextField = new QLineEdit(m_viewContainTxtField);
    m_userNameTextField->setObjectName(QStringLiteral("userNameTextField"));
    m_userNameTextField->setProperty("tag", 101);
    m_userNameTextField->setPlaceholderText(QStringLiteral("请输入用户名"));
    m_userNameTextField->setStyleSheet(fieldStyle);
    m_userNameTextField->setFixedHeight(39);

    m_dropDownButton = new QToolButton(m_viewContainTxtField);
    m_dropDownButton->setObjectName(QStringLiteral("dropDownButton"));
    m_dropDownButton->setIconSize(QSize(16, 16));
    m_dropDownButton->setFixedSize(40, 39);
    m_dropDownButton->setCursor(Qt::PointingHandCursor);
    // Only the arrow: no frame when the pointer is over it.
    Theme::setButtonStyle(m_dropDownButton, ButtonStyle::Bare);
    m_dropDownImage = kLoginDropdown;
    m_dropDownButton->setIcon(SvgImage::icon(QStringLiteral(":/images/%1.svg").arg(m_dropDownImage), QSize(16, 16)));

    auto *separator = new QFrame(m_viewContainTxtField);
    separator->setFixedHeight(1);
    Theme::fill(separator, Theme::signInBorderColor());

    m_pwdTextField = new QLineEdit(m_viewContainTxtField);
    m_pwdTextField->setObjectName(QStringLiteral("pwdTextField"));
    m_pwdTextField->setEchoMode(QLineEdit::Password);
    m_pwdTextField->setPlaceholderText(QStringLiteral("请输入密码"));
    m_pwdTextField->setStyleSheet(fieldStyle);
    m_pwdTextField->setFixedHeight(39);

    auto *userRow = new QHBoxLayout;
    userRow->setContentsMargins(0, 0, 0, 0);
    userRow->setSpacing(0);
    userRow->addWidget(m_userNameTextField, 1);
    userRow->addWidget(m_dropDownButton);
    auto *fields = new QVBoxLayout(m_viewContainTxtField);
    fields->setContentsMargins(1, 1, 1, 1);
    fields->setSpacing(0);
    fields->addLayout(userRow);
    fields->addWidget(separator);
    fields->addWidget(m_pwdTextField);

    m_loginButton = formButton(QStringLiteral("登录"), content, ButtonStyle::Filled, Theme::signInTintColor());
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setFixedHeight(Theme::rowHeight());

    m_signUpButton = formButton(QStringLiteral("注册"), content, ButtonStyle::Bordered, Theme::signInTintColor());
    m_signUpButton->setObjectName(QStringLiteral("signUpButton"));
    m_signUpButton->setFixedHeight(Theme::rowHeight());

    m_lostPswButton =
        formButton(QStringLiteral("忘记密码？"), content, ButtonStyle::Plain, Theme::secondaryTextColor());
    m_lostPswButton->setObjectName(QStringLiteral("lostPswButton"));
    m_lostPswButton->setFont(Theme::font(TextStyle::Caption));
    m_lostPswButton->setFixedSize(100, 30);

    // The remembered names open under the user-name box and push the
    // buttons down, so none of them is covered.
    m_storeUserNameTableView = new TableView(content);
    m_storeUserNameTableView->setObjectName(QStringLiteral("storeUserNameTableView"));
    m_storeUserNameTableView->setCellDelegate(new LoginPopTableViewCell);
    m_storeUserNameTableView->setModel(&m_userNameRows);
    m_storeUserNameTableView->listView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Theme::setBoxStyle(m_storeUserNameTableView, Theme::cellColor(), Theme::signInBorderColor(), Theme::cornerRadius());
    m_storeUserNameTableView->setAttribute(Qt::WA_StyledBackground);
    // The list starts closed: DropDown reads a height of 0 as closed, so the first tap opens it.
    m_storeUserNameTableView->setFixedHeight(0);
    m_storeUserNameTableView->hide();

    auto *form = new QVBoxLayout(content);
    form->setContentsMargins(30, 24, 30, 20);
    form->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(-20, 0, 0, 0);
    top->addWidget(m_cancelButton);
    top->addStretch(1);
    form->addLayout(top);
    form->addSpacing(10);
    form->addWidget(m_logoImage, 0, Qt::AlignHCenter);
    form->addSpacing(30);
    form->addWidget(m_viewContainTxtField);
    form->addSpacing(1);
    form->addWidget(m_storeUserNameTableView);
    form->addSpacing(24);
    form->addWidget(m_loginButton);
    form->addSpacing(12);
    form->addWidget(m_signUpButton);
    form->addSpacing(8);
    form->addWidget(m_lostPswButton, 0, Qt::AlignRight);
    form->addStretch(1);

    // Both signals carry a section and a row; only the row is used, as an index into
    // m_storedUserNameArray.
    connect(m_storeUserNameTableView, &TableView::rowTapped, this, [this](int, int row) { selectStoredUserName(row); });
    connect(m_storeUserNameTableView, &TableView::accessoryTapped, this,
            [this](int, int row) { loginPopTableViewCellDeleteItemAt(row); });
    connect(m_signUpButton, &QPushButton::clicked, this, &NewLoginViewController::signUpButtonAction);
    connect(m_lostPswButton, &QPushButton::clicked, this, &NewLoginViewController::lostPswAction);
    connect(m_cancelButton, &QPushButton::clicked, this, &NewLoginViewController::cancelButton);
    connect(m_dropDownButton, &QToolButton::clicked, this, &NewLoginViewController::DropDown);
}

void NewLoginViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(true, animated);
}

void NewLoginViewController::reloadUserNames()
{
    m_userNameRows.setRows(m_storedUserNameArray);
}

void NewLoginViewController::setListHeight(int height)
{
    // Height is the list's only open-or-closed state: any positive height shows it, and 0 hides
    // it.
    m_storeUserNameTableView->setFixedHeight(height);
    m_storeUserNameTableView->setVisible(height > 0);
}

void NewLoginViewController::DropDown()
{
    // A non-zero height means the list is showing, so this tap closes it and restores the down
    // arrow. Otherwise it opens to one 40 px row per remembered name; for example, three names
    // give 120 px. With no names remembered, opening sets height 0, so the list stays hidden while
    // the arrow flips up.
    const bool open = m_storeUserNameTableView->height() != 0;
    m_dropDownImage = open ? kLoginDropdown : kLoginDropup;
    m_dropDownButton->setIcon(SvgImage::icon(QStringLiteral(":/images/%1.svg").arg(m_dropDownImage), QSize(16, 16)));
    setListHeight(open ? 0 : int(m_storedUserNameArray.size()) * kRowHeight);
}

void NewLoginViewController::selectStoredUserName(int row)
{
    // Rows outside the remembered list are ignored, so a tap that no longer matches a name changes
    // nothing.
    if (row < 0 || row >= m_storedUserNameArray.size())
        return;
    m_userNameTextField->setText(m_storedUserNameArray.at(row));
    setListHeight(0);
}

void NewLoginViewController::loginPopTableViewCellDeleteItemAt(int index)
{
    if (index < 0 || index >= m_storedUserNameArray.size())
        return;
    // The deletion is saved to SignInMemory at once and the open list is resized to what is left.
    // For example, deleting one of two names leaves 40 px, and deleting the last one sets 0 and
    // hides the list.
    m_storedUserNameArray.removeAt(index);
    SignInMemory::setUserNames(m_storedUserNameArray);
    reloadUserNames();
    setListHeight(int(m_storedUserNameArray.size()) * kRowHeight);
}

QStringList NewLoginViewController::rememberUserName(QStringList names, const QString &userName)
{
    // Example: [a, b, c, d, e] with c becomes [a, b, d, e] and then [c, a, b, d, e]. With a new f,
    // the loop drops e to leave four names and f goes in front, giving [f, a, b, c, d]. An empty
    // list just becomes [userName].
    names.removeAll(userName);
    while (names.size() >= kMaxStoredUserNames)
        names.removeLast();
    names.prepend(userName);
    return names;
}

void NewLoginViewController::submit(const QHash<QString, QString> &values)
{
    // Remembered once signed in: the fields go as the signed-in person changes.
    m_signingInUser = values.value(NewLoginField::user);
    // clientId comes from SignInMemory, and userType and source are fixed; the password field
    // carries Security::passwordDigest of what was typed, not the typed text.
    const QJsonObject args{
        {QStringLiteral("user"), values.value(NewLoginField::user)},
        {QStringLiteral("password"), Security::passwordDigest(values.value(NewLoginField::password))},
        {QStringLiteral("clientId"), SignInMemory::pushClientId()},
        {QStringLiteral("userType"), QStringLiteral("1")},
        {QStringLiteral("source"), QStringLiteral("1")}};
    // The three steps run under one busy indicator: each starts the next from its success.
    api()
        .call<SignedInPerson>(QStringLiteral("100301"), args, RequestScope::Errors::Toast)
        .busy()
        .userStarted()
        .success([this](const SignedInPerson &person, const QString &messageOut) {
            loginSucceeded(person.psnId, messageOut);
        });
}

void NewLoginViewController::loginSucceeded(const QString &psnId, const QString &messageOut)
{
    // An empty psnId, even from a successful call, shows the service's message (or a fixed
    // fallback when that is empty) and keeps the user on this screen.
    if (psnId.isEmpty()) {
        // Without a person id nothing after this can work: nobody is signed in.
        showToast(messageOut.isEmpty() ? QStringLiteral("登录失败，请稍后重试") : messageOut);
        return;
    }
    // The id must be in Session before the next steps, because checkConsent reads it from
    // Session::psnId() rather than taking it as an argument.
    Session::setPsnId(psnId);
    loadUserInfo(psnId);
}

void NewLoginViewController::loadUserInfo(const QString &psnId)
{
    // On a refusal the person id stays: the user is signed in without a profile.
    api()
        .call<UserInfo>(QStringLiteral("100203"), {{QStringLiteral("psnId"), psnId}}, RequestScope::Errors::Toast)
        .busy()
        .userStarted()
        .fallbackText(QStringLiteral("获取用户信息失败，请稍后重试"))
        .success([this](const UserInfo &info) {
            // Consent is checked only after the profile is stored, so a failed profile request
            // ends the chain before any consent check.
            storeUserInfo(info);
            checkConsent();
        });
}

void NewLoginViewController::storeUserInfo(const UserInfo &info)
{
    // A field the answer lacks (or holds as no text) leaves no stale value behind.
    const auto store = [](const QString &value, void (*save)(const QString &), void (*remove)()) {
        if (value.isNull())
            remove();
        else
            save(value);
    };
    // Qt tells null from empty: a null name, ID card or mobile removes the stored value, while an
    // empty but non-null one is saved as empty text.
    store(info.name, Session::setRealName, Session::removeRealName);
    store(info.idCard, Session::setIdCard, Session::removeIdCard);
    store(info.mobile, Session::setPhone, Session::removePhone);

    // The name is remembered only now, after the profile has arrived; a failed sign-in or profile
    // request leaves the list unchanged.
    m_storedUserNameArray = rememberUserName(m_storedUserNameArray, m_signingInUser);
    SignInMemory::setUserNames(m_storedUserNameArray);
    reloadUserNames();
    // An open list is resized to the new count, since remembering may have added a row; a closed
    // list stays closed.
    if (m_storeUserNameTableView->height() != 0)
        setListHeight(int(m_storedUserNameArray.size()) * kRowHeight);
}

void NewLoginViewController::checkConsent()
{
    api()
        .call<ConsentStatus>(QStringLiteral("100228"), {{QStringLiteral("psnId"), Session::psnId()}},
                             RequestScope::Errors::Toast)
        .busy()
        .userStarted()
        .success([this](const ConsentStatus &status) { consentChecked(status); });
}

void NewLoginViewController::consentChecked(const ConsentStatus &status)
{
    // When no consent is needed, the delegate is told first and then this screen dismisses itself
    // with animation.
    if (!status.mustConsent()) {
        if (NewLoginViewControllerDelegate *d = m_delegate.get())
            d->loginCompleteThenPushNextViewcontroller();
        dismissViewControllerAnimated(true);
        return;
    }
    // Otherwise the agreement screen is presented with this screen as its delegate;
    // newProtocolAgree or newProtocolDisagreeThenLogout brings the answer back.
    SignInGate::presentConsent(this, this);
}

void NewLoginViewController::newProtocolAgree()
{
    // The weak handle is copied out so the completion needs nothing from this screen once it is
    // dismissed; the delegate is called only if get() still yields one.
    const WeakDelegate<NewLoginViewControllerDelegate> delegate = m_delegate;
    dismissViewControllerAnimated(false, [delegate] {
        if (NewLoginViewControllerDelegate *d = delegate.get())
            d->loginCompleteThenPushNextViewcontroller();
    });
}

void NewLoginViewController::newProtocolDisagreeThenLogout()
{
    logout();
}

void NewLoginViewController::logout()
{
    SignOut::signOut();
}

void NewLoginViewController::loginAfterRegisterWithUser(const QString &user, const QString &pwd)
{
    // The text fields are created only when the view loads, so this may be called on a screen not
    // yet shown; submitForm then runs with the two fields just filled.
    loadViewIfNeeded();
    m_userNameTextField->setText(user);
    m_pwdTextField->setText(pwd);
    submitForm();
}

void NewLoginViewController::signUpButtonAction()
{
    // Sign-up comes back through loginAfterRegisterWithUser, so it gets this screen as its delegate.
    auto next = std::make_unique<NewRegisterViewController>();
    next->setDelegate(this);
    push(std::move(next));
}

void NewLoginViewController::lostPswAction()
{
    // No delegate is set here; the PasswordReset notification observed in viewDidLoad is what
    // refills the form.
    push(std::make_unique<NewForgetPswViewController>());
}

void NewLoginViewController::cancelButton()
{
    dismissViewControllerAnimated(true);
}

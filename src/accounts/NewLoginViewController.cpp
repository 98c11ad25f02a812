#include "accounts/NewLoginViewController.h"

#include "accounts/LoginPopTableViewCell.h"
#include "accounts/NewProtocolViewController.h"
#include "accounts/ServiceValue.h"
#include "accounts/SignOut.h"
#include "common/Security.h"
#include "common/UserDefaultsUtils.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"
#include "service/HandlerBusiness.h"

#include <QBitmap>
#include <QFrame>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kStoredUserNameArray = QStringLiteral("storedUserNameArray");
const QString kLoginDropdown = QStringLiteral("LoginDropdown");
const QString kLoginDropup = QStringLiteral("LoginDropup");

QPixmap circularLogo(int diameter)
{
    const QPixmap source = SvgImage::pixmap(QStringLiteral(":/images/logo_icon.svg"), QSize(diameter, diameter));
    QPixmap clipped(diameter, diameter);
    clipped.fill(Qt::transparent);
    QPainter painter(&clipped);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, diameter, diameter);
    painter.setClipPath(circle);
    painter.drawPixmap(0, 0, source);
    return clipped;
}

QPushButton *formButton(const QString &title, QWidget *parent, const QString &style)
{
    auto *button = new QPushButton(title, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::systemFont(17));
    button->setStyleSheet(style);
    return button;
}
} // namespace

NewLoginViewController::NewLoginViewController(QWidget *parent)
    : BaseViewController(parent)
{
    setObjectName(QStringLiteral("NewLoginViewController"));
}

NewLoginViewController *NewLoginViewController::presentLogin(ViewController *presenter,
                                                             NewLoginViewControllerDelegate *delegate)
{
    auto *login = new NewLoginViewController;
    login->setDelegate(delegate);
    presenter->presentViewController(new NavigationController(login), true);
    return login;
}

bool NewLoginViewController::requireSignIn(ViewController *presenter, NewLoginViewControllerDelegate *delegate)
{
    if (SignOut::isSignedIn())
        return true;
    presentLogin(presenter, delegate);
    return false;
}

void NewLoginViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    buildForm();

    const QJsonArray stored = UserDefaultsUtils::valueWithKey(kStoredUserNameArray).toArray();
    m_storedUserNameArray.clear();
    for (const QJsonValue &name : stored)
        if (name.isString())
            m_storedUserNameArray.append(name.toString());
    if (m_storedUserNameArray.isEmpty())
        UserDefaultsUtils::saveValue(QJsonArray(), kStoredUserNameArray);
    reloadUserNames();
    if (!m_storedUserNameArray.isEmpty())
        m_userNameTextField->setText(m_storedUserNameArray.first());
}

void NewLoginViewController::buildForm()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(241, 249, 254));
    setPalette(palette);

    m_scrollView1 = new QScrollArea(this);
    m_scrollView1->setObjectName(QStringLiteral("scrollView1"));
    m_scrollView1->setFrameShape(QFrame::NoFrame);
    m_scrollView1->setWidgetResizable(false);
    m_scrollView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView1->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrollContent"));
    content->setAutoFillBackground(false);
    content->resize(375, 600);
    m_scrollView1->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollView1);

    m_cancelButton = formButton(QStringLiteral("取消"), content,
                                QStringLiteral("QPushButton { border: none; color: rgb(2,158,212); }"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setGeometry(10, 24, 60, 32);

    m_logoImage = new QLabel(content);
    m_logoImage->setObjectName(QStringLiteral("logoImage"));
    m_logoImage->setGeometry(137, 66, 100, 100);
    m_logoImage->setPixmap(circularLogo(100));

    m_viewContainTxtField = new QFrame(content);
    m_viewContainTxtField->setObjectName(QStringLiteral("viewContainTxtField"));
    m_viewContainTxtField->setGeometry(30, 196, 315, 81);
    m_viewContainTxtField->setStyleSheet(QStringLiteral(
        "#viewContainTxtField { background: white; border: 1px solid rgb(192,231,254); border-radius: 5px; }"));

    const QString fieldStyle = QStringLiteral("QLineEdit { border: none; background: transparent; padding-left: 10px; }");
    m_userNameTextField = new QLineEdit(m_viewContainTxtField);
    m_userNameTextField->setObjectName(QStringLiteral("userNameTextField"));
    m_userNameTextField->setProperty("tag", 101);
    m_userNameTextField->setPlaceholderText(QStringLiteral("请输入用户名"));
    m_userNameTextField->setStyleSheet(fieldStyle);
    m_userNameTextField->setGeometry(1, 1, 273, 39);

    m_dropDownButton = new QToolButton(m_viewContainTxtField);
    m_dropDownButton->setObjectName(QStringLiteral("dropDownButton"));
    m_dropDownButton->setAutoRaise(true);
    m_dropDownButton->setIconSize(QSize(16, 16));
    m_dropDownButton->setGeometry(274, 1, 40, 39);
    m_dropDownImage = kLoginDropdown;
    m_dropDownButton->setIcon(SvgImage::icon(QStringLiteral(":/images/%1.svg").arg(m_dropDownImage), QSize(16, 16)));

    auto *separator = new QFrame(m_viewContainTxtField);
    separator->setGeometry(1, 40, 313, 1);
    separator->setStyleSheet(QStringLiteral("background: rgb(192,231,254);"));

    m_pwdTextField = new QLineEdit(m_viewContainTxtField);
    m_pwdTextField->setObjectName(QStringLiteral("pwdTextField"));
    m_pwdTextField->setEchoMode(QLineEdit::Password);
    m_pwdTextField->setPlaceholderText(QStringLiteral("请输入密码"));
    m_pwdTextField->setStyleSheet(fieldStyle);
    m_pwdTextField->setGeometry(1, 41, 313, 39);

    m_loginButton = formButton(QStringLiteral("登录"), content,
                               QStringLiteral("QPushButton { color: white; background: rgb(2,158,212); border: none;"
                                              " border-radius: 5px; }"));
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setGeometry(30, 302, 315, 44);

    m_signUpButton = formButton(QStringLiteral("注册"), content,
                                QStringLiteral("QPushButton { color: rgb(2,158,212); background: white;"
                                               " border: 1px solid rgb(2,158,212); border-radius: 5px; }"));
    m_signUpButton->setObjectName(QStringLiteral("signUpButton"));
    m_signUpButton->setGeometry(30, 358, 315, 44);

    m_lostPswButton = formButton(QStringLiteral("忘记密码？"), content,
                                 QStringLiteral("QPushButton { border: none; color: rgb(102,102,102); }"));
    m_lostPswButton->setObjectName(QStringLiteral("lostPswButton"));
    m_lostPswButton->setFont(Theme::systemFont(14));
    m_lostPswButton->setGeometry(245, 410, 100, 30);

    // The drop-down list hangs below the user-name row, above the rest of the form.
    m_storeUserNameTableView = new QTableWidget(content);
    m_storeUserNameTableView->setObjectName(QStringLiteral("storeUserNameTableView"));
    m_storeUserNameTableView->setColumnCount(1);
    m_storeUserNameTableView->horizontalHeader()->hide();
    m_storeUserNameTableView->horizontalHeader()->setStretchLastSection(true);
    m_storeUserNameTableView->verticalHeader()->hide();
    m_storeUserNameTableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_storeUserNameTableView->setShowGrid(false);
    m_storeUserNameTableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_storeUserNameTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_storeUserNameTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_storeUserNameTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_storeUserNameTableView->setStyleSheet(QStringLiteral(
        "QTableWidget { background: white; border: 1px solid rgb(192,231,253); border-radius: 5px; }"));
    const QRect frame = m_viewContainTxtField->geometry();
    m_storeUserNameTableView->setGeometry(frame.x(), frame.y() + 82, frame.width(), 0);
    m_storeUserNameTableView->raise();

    connect(m_storeUserNameTableView, &QTableWidget::cellClicked, this,
            [this](int row, int) { selectStoredUserName(row); });
    connect(m_loginButton, &QPushButton::clicked, this, &NewLoginViewController::loginButtonAction);
    connect(m_signUpButton, &QPushButton::clicked, this, &NewLoginViewController::signUpButtonAction);
    connect(m_lostPswButton, &QPushButton::clicked, this, &NewLoginViewController::lostPswAction);
    connect(m_cancelButton, &QPushButton::clicked, this, &NewLoginViewController::cancelButton);
    connect(m_dropDownButton, &QToolButton::clicked, this, &NewLoginViewController::DropDown);
    connect(m_userNameTextField, &QLineEdit::returnPressed, this,
            [this] { textFieldShouldReturn(m_userNameTextField); });
    connect(m_pwdTextField, &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(m_pwdTextField); });
}

void NewLoginViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(true, animated);
}

void NewLoginViewController::reloadUserNames()
{
    QTableWidget *table = m_storeUserNameTableView;
    table->clearContents();
    table->setRowCount(int(m_storedUserNameArray.size()));
    for (int row = 0; row < m_storedUserNameArray.size(); ++row) {
        auto *cell = new LoginPopTableViewCell;
        cell->userNameLabel()->setText(m_storedUserNameArray.at(row));
        cell->setDelegate(this);
        cell->setCloseButtonTag(row);
        table->setCellWidget(row, 0, cell);
        table->setRowHeight(row, kRowHeight);
    }
}

void NewLoginViewController::setListHeight(int height)
{
    QRect frame = m_storeUserNameTableView->geometry();
    frame.setHeight(height);
    m_storeUserNameTableView->setGeometry(frame);
    m_storeUserNameTableView->setVisible(height > 0);
    m_storeUserNameTableView->raise();
}

void NewLoginViewController::DropDown()
{
    const bool open = m_storeUserNameTableView->height() != 0;
    m_dropDownImage = open ? kLoginDropdown : kLoginDropup;
    m_dropDownButton->setIcon(SvgImage::icon(QStringLiteral(":/images/%1.svg").arg(m_dropDownImage), QSize(16, 16)));
    setListHeight(open ? 0 : int(m_storedUserNameArray.size()) * kRowHeight);
}

void NewLoginViewController::selectStoredUserName(int row)
{
    if (row < 0 || row >= m_storedUserNameArray.size())
        return;
    m_storeUserNameTableView->clearSelection();
    m_userNameTextField->setText(m_storedUserNameArray.at(row));
    setListHeight(0);
}

void NewLoginViewController::loginPopTableViewCellDeleteItemAt(int index)
{
    if (index < 0 || index >= m_storedUserNameArray.size())
        return;
    m_storedUserNameArray.removeAt(index);
    UserDefaultsUtils::saveValue(QJsonArray::fromStringList(m_storedUserNameArray), kStoredUserNameArray);
    reloadUserNames();
    setListHeight(int(m_storedUserNameArray.size()) * kRowHeight);
}

bool NewLoginViewController::textFieldShouldReturn(QLineEdit *textField)
{
    if (textField == m_userNameTextField)
        m_pwdTextField->setFocus();
    else
        endEditing();
    return true;
}

QStringList NewLoginViewController::rememberUserName(QStringList names, const QString &userName)
{
    names.removeAll(userName);
    while (names.size() >= kMaxStoredUserNames)
        names.removeLast();
    names.prepend(userName);
    return names;
}

void NewLoginViewController::showToast(const QString &text)
{
    endEditing();
    QWidget *over = navigationController() ? static_cast<QWidget *>(navigationController()) : this;
    Toast::showDetail(over, text);
}

void NewLoginViewController::hideProgress()
{
    ProgressHUD::hideHUDForView(this);
}

void NewLoginViewController::loginButtonAction()
{
    if (m_userNameTextField->text().isEmpty()) {
        showToast(QStringLiteral("请输入用户名"));
        return;
    }
    if (m_pwdTextField->text().isEmpty()) {
        showToast(QStringLiteral("请输入密码"));
        return;
    }
    ProgressHUD::showHUDAddedTo(this);
    const QJsonObject args{
        {QStringLiteral("sysCode"), ServiceValue::systemCode()},
        {QStringLiteral("user"), m_userNameTextField->text()},
        {QStringLiteral("password"), Security::passwordDigest(m_pwdTextField->text())},
        {QStringLiteral("clientId"), UserDefaultsUtils::stringWithKey(QStringLiteral("pushClientId"))},
        {QStringLiteral("userType"), QStringLiteral("1")},
        {QStringLiteral("source"), QStringLiteral("1")}};
    // Every step that ends the sequence hides the indicator itself; the
    // completion of a step the sequence continues from must not.
    QPointer<NewLoginViewController> self(this);
    auto finished = std::make_shared<bool>(false);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100301"), QJsonObject{{QStringLiteral("args"), args}},
        [self, finished](const QVariant &data, const QString &messageOut) {
            *finished = true;
            if (self)
                self->loginSucceeded(ServiceValue::object(data), messageOut);
        },
        [self, finished](const QJsonValue &, const QString &messageOut) {
            *finished = true;
            if (!self)
                return;
            self->hideProgress();
            self->showToast(messageOut);
        },
        hideProgressUnlessAnswered(self, finished));
}

// complete runs before success or failure; only a transport error runs it
// alone. The answer's own handler decides about the busy indicator, so this
// looks once the handlers had their turn.
ServiceComplete NewLoginViewController::hideProgressUnlessAnswered(QPointer<NewLoginViewController> self,
                                                                   std::shared_ptr<bool> finished)
{
    return [self, finished] {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, finished] {
                if (self && !*finished)
                    self->hideProgress();
            },
            Qt::QueuedConnection);
    };
}

void NewLoginViewController::loginSucceeded(const QJsonObject &answer, const QString &messageOut)
{
    const QString psnId = ServiceValue::text(answer.value(QStringLiteral("psnId")));
    if (psnId.isEmpty()) {
        // Without a person id nothing after this can work: nobody is signed in.
        hideProgress();
        showToast(messageOut.isEmpty() ? QStringLiteral("登录失败，请稍后重试") : messageOut);
        return;
    }
    UserDefaultsUtils::saveValue(psnId, QStringLiteral("psnId"));
    loadUserInfo(psnId);
}

void NewLoginViewController::loadUserInfo(const QString &psnId)
{
    QPointer<NewLoginViewController> self(this);
    auto finished = std::make_shared<bool>(false);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100203"),
        QJsonObject{{QStringLiteral("args"), QJsonObject{{QStringLiteral("psnId"), psnId},
                                                         {QStringLiteral("sysCode"), ServiceValue::systemCode()}}}},
        [self, finished](const QVariant &data, const QString &) {
            *finished = true;
            if (!self)
                return;
            self->storeUserInfo(ServiceValue::object(data));
            self->checkConsent();
        },
        [self, finished](const QJsonValue &, const QString &messageOut) {
            *finished = true;
            if (!self)
                return;
            self->hideProgress();
            // The person id stays: the user is signed in without a profile.
            self->showToast(messageOut.isEmpty() ? QStringLiteral("获取用户信息失败，请稍后重试") : messageOut);
        },
        hideProgressUnlessAnswered(self, finished));
}

void NewLoginViewController::storeUserInfo(const QJsonObject &info)
{
    const auto store = [&info](const QString &jsonKey, const QString &settingKey) {
        const QJsonValue value = info.value(jsonKey);
        if (value.isString() || value.isDouble())
            UserDefaultsUtils::saveValue(ServiceValue::text(value), settingKey);
        else
            UserDefaultsUtils::removeValueWithKey(settingKey);
    };
    store(QStringLiteral("name"), QStringLiteral("UserRealName"));
    store(QStringLiteral("idCard"), QStringLiteral("idCard"));
    store(QStringLiteral("mobile"), QStringLiteral("userPhone"));

    m_storedUserNameArray = rememberUserName(m_storedUserNameArray, m_userNameTextField->text());
    UserDefaultsUtils::saveValue(QJsonArray::fromStringList(m_storedUserNameArray), kStoredUserNameArray);
    reloadUserNames();
    if (m_storeUserNameTableView->height() != 0)
        setListHeight(int(m_storedUserNameArray.size()) * kRowHeight);
}

void NewLoginViewController::checkConsent()
{
    QPointer<NewLoginViewController> self(this);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100228"),
        QJsonObject{{QStringLiteral("args"),
                     QJsonObject{{QStringLiteral("psnId"), UserDefaultsUtils::stringWithKey(QStringLiteral("psnId"))},
                                 {QStringLiteral("sysCode"), ServiceValue::systemCode()}}}},
        [self](const QVariant &data, const QString &) {
            if (self)
                self->consentChecked(ServiceValue::object(data));
        },
        [self](const QJsonValue &, const QString &messageOut) {
            if (self)
                self->showToast(messageOut);
        },
        [self] {
            if (self)
                self->hideProgress();
        });
}

void NewLoginViewController::consentChecked(const QJsonObject &answer)
{
    if (ServiceValue::integer(answer.value(QStringLiteral("ifUpdateVersion"))) != 0) {
        if (NewLoginViewControllerDelegate *d = m_delegate.get())
            d->loginCompleteThenPushNextViewcontroller();
        dismissViewControllerAnimated(true);
        return;
    }
    NewProtocolViewController::presentConsent(this, this);
}

void NewLoginViewController::newProtocolAgree()
{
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
    loadViewIfNeeded();
    m_userNameTextField->setText(user);
    m_pwdTextField->setText(pwd);
    loginButtonAction();
}

void NewLoginViewController::signUpButtonAction()
{
    // Sign-up comes back through loginAfterRegisterWithUser, so it gets this screen as its delegate.
    ViewController *next = ScreenRegistry::shared().create(QStringLiteral("NewRegisterViewController"));
    if (!next || !navigationController()) {
        delete next;
        return;
    }
    next->setProperty("delegate", QVariant::fromValue<QObject *>(this));
    navigationController()->pushViewController(next, true);
}

void NewLoginViewController::lostPswAction()
{
    ViewController *next = ScreenRegistry::shared().create(QStringLiteral("NewForgetPswViewController"));
    if (!next || !navigationController()) {
        delete next;
        return;
    }
    navigationController()->pushViewController(next, true);
}

void NewLoginViewController::cancelButton()
{
    dismissViewControllerAnimated(true);
}

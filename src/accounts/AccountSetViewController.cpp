/*
 * Shows account settings as a fixed three-row table (account, change password, phone binding)
 * above a destructive-coloured sign-out button. The table model holds only row indexes and asks
 * rowData for each cell's title, masked detail and accessory, so reloadRows is the one way a
 * change reaches the screen. Person details are fetched from the service on every appearance. If
 * the service cannot be reached, the ID-card number and phone stored in Session are shown instead.
 * A change of signed-in person clears these details. Signing out, directly or after a password
 * change, pops to the root and tells the weak delegate.
 */
#include "accounts/AccountSetViewController.h"

#include "accounts/ChangePwdViewController.h"
#include "accounts/PhoneBindViewController.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "core/SignOut.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableCellDelegate.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QPushButton>
#include <QVBoxLayout>

AccountSetViewController::AccountSetViewController(QWidget *parent) : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("AccountSetViewController"));
}

void AccountSetViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("账号设置"));
    m_arrayCell = {QStringLiteral("账号"), QStringLiteral("修改密码"), QStringLiteral("手机绑定")};

    m_tableAccount = new TableView(this);
    m_tableAccount->setObjectName(QStringLiteral("tableAccount"));
    m_tableAccount->cellDelegate()->setRowHeight(kRowHeight);
    m_tableAccount->setModel(&m_rows);
    // The height is fixed to 3 × 44 = 132 points, so the table never scrolls and the button sits
    // 30 points under its last row.
    m_tableAccount->setFixedHeight(kRowHeight * int(m_arrayCell.size()));
    Theme::fill(m_tableAccount, Theme::cellColor());

    m_btnLogout = new QPushButton(QStringLiteral("退出登录"), this);
    m_btnLogout->setObjectName(QStringLiteral("btnLogout"));
    m_btnLogout->setFixedHeight(Theme::rowHeight());
    Theme::setButtonStyle(m_btnLogout, ButtonStyle::Filled, TextStyle::Prominent, Theme::destructiveColor());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 15, 0, 0);
    layout->setSpacing(30);
    layout->addWidget(m_tableAccount);
    auto *buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(Theme::sideMargins());
    buttonRow->addWidget(m_btnLogout);
    layout->addLayout(buttonRow);
    layout->addStretch(1);

    reloadRows();
    connect(m_tableAccount, &TableView::rowTapped, this, &AccountSetViewController::didSelectRow);
    connect(m_btnLogout, &QPushButton::clicked, this, &AccountSetViewController::userLogout);
    // The first callback drops the old person's details and repaints. The second fetches again
    // only while someone is signed in.
    whenPersonChanges(
        [this] {
            m_userModel = UserInfo();
            m_userLoaded = false;
            reloadRows();
        },
        [this] {
            // Signed out (by its own button too) it asks nothing.
            if (Session::isSignedIn())
                loadUserInfo();
        });
}

void AccountSetViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    loadUserInfo();
}

void AccountSetViewController::loadUserInfo()
{
    // Either outcome repaints the rows. Success marks the fetched person as loaded, while the
    // keepsScreen fallback switches the rows to what Session stored.
    api()
        .call<UserInfo>(QStringLiteral("100203"), {{QStringLiteral("psnId"), Session::psnId()}},
                        RequestScope::Errors::Alert)
        .busy()
        .keepsScreen(QStringLiteral("the stored person"),
                     [this] {
                         m_showsStored = true;
                         reloadRows();
                     })
        .success([this](const UserInfo &info) {
            m_userModel = info;
            m_userLoaded = true;
            reloadRows();
        });
}

void AccountSetViewController::reloadRows()
{
    QList<int> rows;
    // The rows are just the indexes 0 to 2; every text comes from rowData.
    for (int row = 0; row < m_arrayCell.size(); ++row)
        rows << row;
    m_rows.setRows(rows);
}

QVariant AccountSetViewController::rowData(int row, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return rowTitle(row);
    case SectionedListModel::DetailRole:
        return rowDetail(row);
    case SectionedListModel::AccessoryRole:
        // Rows that lead to another screen carry a disclosure indicator.
        return int(row == 0 ? SectionedListModel::Accessory::None : SectionedListModel::Accessory::Disclosure);
    default:
        return QVariant();
    }
}

QString AccountSetViewController::rowTitle(int row) const
{
    return m_arrayCell.value(row);
}

QString AccountSetViewController::rowDetail(int row) const
{
    // When nothing has been fetched and there is no fallback yet, every detail is blank.
    if (!m_userLoaded && !m_showsStored)
        return QString();
    // Without the service, what was stored at sign-in.
    UserInfo shown = m_userModel;
    if (!m_userLoaded) {
        shown.idCard = Session::idCard();
        shown.mobile = Session::phone();
    }
    // A fetched person's value is always masked. A stored value is shown only when Session has it,
    // so an empty stored phone leaves row 2 blank rather than showing a masked empty value.
    if (row == 0 && (m_userLoaded || !shown.idCard.isEmpty()))
        return shown.idCardWithHide();
    if (row == 2 && (m_userLoaded || !shown.mobile.isEmpty()))
        return shown.phoneWithHide();
    return QString();
}

void AccountSetViewController::didSelectRow(int, int row)
{
    // Row 0 has no action. The password screen gets this screen as its delegate, so a successful
    // change calls changePwdSuccessThenLogout.
    if (row == 1) {
        auto next = std::make_unique<ChangePwdViewController>();
        next->setDelegate(this);
        push(std::move(next));
    } else if (row == 2) {
        push(std::make_unique<PhoneBindViewController>());
    }
}

void AccountSetViewController::userLogout()
{
    SignOut::signOut();
    // Reminders and every other scheduled notification were the person's.
    LocalNotificationHandler::cancelAllLocalNotifications();
    // The delegate is copied before the stack is popped, so it is reached without reading this
    // screen's members afterwards.
    const WeakDelegate<AccountSetViewControllerDelegate> delegate = m_delegate;
    if (NavigationController *nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
    if (AccountSetViewControllerDelegate *d = delegate.get())
        d->logoutThenReLogin();
}

void AccountSetViewController::changePwdSuccessThenLogout()
{
    // The delegate receives changePwdThenReLogin first, and then logoutThenReLogin from
    // userLogout.
    if (AccountSetViewControllerDelegate *d = m_delegate.get())
        d->changePwdThenReLogin();
    userLogout();
}

#pragma once

#include "accounts/AccountSetViewControllerDelegate.h"
#include "accounts/ChangePwdViewControllerDelegate.h"
#include "platform/ui/WeakDelegate.h"
#include "accounts/models/UserInfo.h"
#include "common/BaseViewController.h"

#include <QStringList>

class QPushButton;
class QTableWidget;

// Account settings: the masked ID-card number, password change, phone
// binding, and signing out.
class AccountSetViewController : public BaseViewController, public ChangePwdViewControllerDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    enum Column { TitleColumn, DetailColumn, AccessoryColumn };

    explicit AccountSetViewController(QWidget *parent = nullptr);

    AccountSetViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AccountSetViewControllerDelegate *delegate) { m_delegate.set(delegate); }

    QTableWidget *tableAccount() const { return m_tableAccount; }
    QPushButton *btnLogout() const { return m_btnLogout; }
    QStringList arrayCell() const { return m_arrayCell; }
    UserInfo userModel() const { return m_userModel; }

    void userLogout();
    void didSelectRow(int row);
    void changePwdSuccessThenLogout() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void loadUserInfo();
    void reloadRows();

    WeakDelegate<AccountSetViewControllerDelegate> m_delegate;
    QStringList m_arrayCell;
    UserInfo m_userModel;
    bool m_userLoaded = false;
    QTableWidget *m_tableAccount = nullptr;
    QPushButton *m_btnLogout = nullptr;
};

#pragma once

#include "accounts/ChangePwdViewControllerDelegate.h"
#include "accounts/models/UserInfo.h"
#include "common/AccountSetViewControllerDelegate.h"
#include "common/BaseViewController.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/TableModel.h"

#include <QStringList>

class QPushButton;
class TableView;

// Account settings: the masked ID-card number, password change, phone
// binding, and signing out. When someone signs in or out the number goes.
class AccountSetViewController : public BaseViewController,
                                 public DelegateHolder<AccountSetViewControllerDelegate>,
                                 public ChangePwdViewControllerDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;

    explicit AccountSetViewController(QWidget *parent = nullptr);

    TableView *tableAccount() const { return m_tableAccount; }
    // The row's texts as shown: title and detail.
    QString rowTitle(int row) const;
    QString rowDetail(int row) const;
    QPushButton *btnLogout() const { return m_btnLogout; }
    QStringList arrayCell() const { return m_arrayCell; }
    UserInfo userModel() const { return m_userModel; }

    void userLogout();
    void didSelectRow(int section, int row);
    void changePwdSuccessThenLogout() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void loadUserInfo();
    void reloadRows();
    QVariant rowData(int row, int role) const;

    QStringList m_arrayCell;
    UserInfo m_userModel;
    bool m_userLoaded = false;
    // The service could not be reached: the rows show the stored person.
    bool m_showsStored = false;
    TableModel<int> m_rows{[this](int row, int role) { return rowData(row, role); }};
    TableView *m_tableAccount = nullptr;
    QPushButton *m_btnLogout = nullptr;
};

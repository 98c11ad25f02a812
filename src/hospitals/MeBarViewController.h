#pragma once

#include "accounts/models/UserInfo.h"
#include "common/AccountSetViewControllerDelegate.h"
#include "common/BaseViewController.h"
#include "common/NewLoginViewControllerDelegate.h"
#include "hospitals/ContactServiceView.h"
#include "hospitals/models/MeItemList.h"
#include "platform/ui/TableModel.h"

#include <QPointer>
#include <QStringList>
#include <optional>

class CommonTableViewCell;
class PersonTableViewCell;
class TableView;

// The "我" tab: the signed-in person at the top, the items the hospital's
// parameters allow, account settings and "更多". Rows open their screens by
// class name; a screen not built yet says "暂无数据". When someone signs in
// or out the person at the top goes at once.
class MeBarViewController : public BaseViewController,
                            public NewLoginViewControllerDelegate,
                            public ContactServiceViewDelegate,
                            public AccountSetViewControllerDelegate
{
    Q_OBJECT
public:
    enum Section { PersonSection = 0, ItemSection = 1, SettingSection = 2 };

    explicit MeBarViewController(QWidget *parent = nullptr);
    ~MeBarViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    TableView *tableView() const { return m_tableView; }
    QStringList itemsArray() const { return m_itemsArray; }
    QStringList itemsImageArray() const { return m_itemsImageArray; }
    const std::optional<UserInfo> &userModel() const { return m_userModel; }
    qint64 selectedCellRow() const { return m_selectedCellRow; }
    // The name the person row shows.
    QString personText() const;
    QWidget *backGroundView() const { return m_backGroundView; }
    ContactServiceView *contactView() const { return m_contactView; }

    void didSelectRow(int section, int row);
    void showContactView();

    void loginCompleteThenPushNextViewcontroller() override;
    void logoutThenReLogin() override;
    void changePwdThenReLogin() override;
    void close() override;

private:
    void loadUser();
    void reloadTable();
    QVariant rowData(const QString &title, int role) const;
    QPixmap headImage() const;
    void presentLogin(NewLoginViewControllerDelegate *delegate);
    // Creates className and pushes it; "暂无数据" when no such screen is built.
    ViewController *open(const QString &className, const QString &title = QString());

    QStringList m_itemsArray;
    QStringList m_itemsImageArray;
    std::optional<UserInfo> m_userModel;
    // The service could not be reached: the person row shows the stored name.
    bool m_showsStored = false;
    qint64 m_selectedCellRow = -1;
    TableModel<QString> m_rows;
    TableView *m_tableView = nullptr;
    CommonTableViewCell *m_commonCell = nullptr;
    PersonTableViewCell *m_personCell = nullptr;
    QPointer<QWidget> m_backGroundView;
    QPointer<ContactServiceView> m_contactView;
};

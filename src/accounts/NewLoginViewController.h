#pragma once

#include "accounts/LoginPopTableViewCell.h"
#include "accounts/LoginPopTableViewCellDelegate.h"
#include "accounts/NewRegisterViewControllerDelegate.h"
#include "common/FormViewController.h"
#include "common/NewLoginViewControllerDelegate.h"
#include "common/NewProtocolViewControllerDelegate.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/TableModel.h"

#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TableView;
class UserInfo;
struct ConsentStatus;

// The sign-in screen, the only place where a user becomes signed in. It
// signs in (100301), stores the profile (100203), remembers the last five
// user names and asks whether the current agreement still needs consent
// (100228). Screens present it on demand through SignInGate.
class NewLoginViewController : public FormViewController,
                               public DelegateHolder<NewLoginViewControllerDelegate>,
                               public NewRegisterViewControllerDelegate,
                               public NewProtocolViewControllerDelegate,
                               public LoginPopTableViewCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxStoredUserNames = 5;
    static constexpr int kRowHeight = 40;

    explicit NewLoginViewController(QWidget *parent = nullptr);

    QStringList storedUserNameArray() const { return m_storedUserNameArray; }
    TableView *storeUserNameTableView() const { return m_storeUserNameTableView; }
    QString dropDownImageName() const { return m_dropDownImage; }

    // Actions of the form.
    void signUpButtonAction();
    void lostPswAction();
    void cancelButton();
    void DropDown();
    // The sign-out steps, without cancelling notifications.
    void logout();
    void selectStoredUserName(int row);

    void loginAfterRegisterWithUser(const QString &user, const QString &pwd) override;
    void newProtocolAgree() override;
    void newProtocolDisagreeThenLogout() override;
    void loginPopTableViewCellDeleteItemAt(int index) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The remembered names after userName signed in: newest first, no two equal, at most five.
    static QStringList rememberUserName(QStringList names, const QString &userName);

protected:
    // Signs in with the typed name and the digest of the password.
    void submit(const QHash<QString, QString> &values) override;

private:
    void buildForm();
    void reloadUserNames();
    void setListHeight(int height);
    void loginSucceeded(const QString &psnId, const QString &messageOut);
    void loadUserInfo(const QString &psnId);
    void storeUserInfo(const UserInfo &info);
    void checkConsent();
    void consentChecked(const ConsentStatus &status);

    QStringList m_storedUserNameArray;

    QString m_signingInUser;
    QString m_dropDownImage;

    QScrollArea *m_scrollView1 = nullptr;
    QLabel *m_logoImage = nullptr;
    QFrame *m_viewContainTxtField = nullptr;
    QLineEdit *m_userNameTextField = nullptr;
    QLineEdit *m_pwdTextField = nullptr;
    QToolButton *m_dropDownButton = nullptr;
    QPushButton *m_loginButton = nullptr;
    QPushButton *m_signUpButton = nullptr;
    QPushButton *m_lostPswButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    TableModel<QString> m_userNameRows{&LoginPopTableViewCell::data};
    TableView *m_storeUserNameTableView = nullptr;
};

#pragma once

#include "accounts/ChangePwdViewControllerDelegate.h"
#include "common/BaseViewController.h"
#include "platform/foundation/WeakDelegate.h"

#include <optional>

class QLineEdit;

// Changes the signed-in user's password (100212). Opened from the account
// settings, which sign the user out once it has changed.
class ChangePwdViewController : public BaseViewController, public DelegateHolder<ChangePwdViewControllerDelegate>
{
    Q_OBJECT
public:
    explicit ChangePwdViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void saveAction();
    // Shows the first refusal; true when the form may be sent.
    bool validateSubmit();
    // The first refusal of the three fields, or nothing.
    static std::optional<QString> refusal(const QString &oldPassword, const QString &newPassword, const QString &again);

private:
    QLineEdit *m_txtOldPwd = nullptr;
    QLineEdit *m_txtNewPwd = nullptr;
    QLineEdit *m_txtCheckPwd = nullptr;
};

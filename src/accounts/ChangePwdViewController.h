#pragma once

#include "accounts/ChangePwdViewControllerDelegate.h"
#include "common/FormViewController.h"
#include "platform/foundation/WeakDelegate.h"

class QLineEdit;

// Changes the signed-in user's password (100212). Opened from the account
// settings, which sign the user out once it has changed.
class ChangePwdViewController : public FormViewController, public DelegateHolder<ChangePwdViewControllerDelegate>
{
    Q_OBJECT
public:
    explicit ChangePwdViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    QLineEdit *m_txtOldPwd = nullptr;
    QLineEdit *m_txtNewPwd = nullptr;
    QLineEdit *m_txtCheckPwd = nullptr;
};

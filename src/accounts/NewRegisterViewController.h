#pragma once

#include "accounts/NewRegisterViewControllerDelegate.h"
#include "accounts/models/AgreementInfo.h"
#include "common/FormViewController.h"
#include "platform/foundation/WeakDelegate.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The sign-up screen, opened only by the sign-in screen. The ID-card number
// is also the user name. The code comes in two steps (may this ID sign up,
// then send the SMS); a successful sign-up hands the user name and the
// typed password back to the sign-in screen, which signs in at once.
class NewRegisterViewController : public FormViewController, public DelegateHolder<NewRegisterViewControllerDelegate>
{
    Q_OBJECT
public:
    static constexpr int kIdCardLength = 18;
    static constexpr int kNameLength = 20;
    static constexpr int kPasswordLength = 12;
    static constexpr int kPhoneLength = 11;

    explicit NewRegisterViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void getVerificationButton();
    void ifAgreeButtonAction();
    void readProtocal();
    void loadProtocolInterfaceData();

    // Whether the sign-up button may be pressed now.
    bool canSignUp() const;
    // The invitation row is hidden when the hospital parameter says 1.
    static bool invitationShown(const QString &ifShowInvitation);

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    void buildForm();
    void updateConfirmButton();
    void sendCodeRequest();

    QLineEdit *m_cell0 = nullptr; // ID-card number, also the user name
    QLineEdit *m_cell1 = nullptr; // name
    QLineEdit *m_cell2 = nullptr; // password
    QLineEdit *m_cell3 = nullptr; // password again
    QLineEdit *m_cell4 = nullptr; // mobile number
    QLineEdit *m_cell5 = nullptr; // SMS code
    QLineEdit *m_zctjrTextField = nullptr;
    QWidget *m_zctjrRow = nullptr;
    QPushButton *m_getVerifitionBtn = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_ifAgreeButton = nullptr;
    QPushButton *m_protocalBtn = nullptr;

    bool m_ifGetVerifition = false;
    bool m_ifAgree = false;
    // Sign-up waits for the agreement answer: its values are sent with it.
    std::optional<AgreementInfo> m_agreement;
};

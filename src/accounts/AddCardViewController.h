#pragma once

#include "accounts/models/AddCard.h"
#include "common/AddCardViewControllerDelegate.h"
#include "common/ChooseCardViewControllerDelegate.h"
#include "common/FormViewController.h"
#include "platform/foundation/WeakDelegate.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Adds a patient card: the hospital and card type from the card-type
// chooser, the number typed. Where the chosen hospital binds devices
// (IF_BIND_DEVICE 0, or no such parameter) an SMS code checks the device
// first. Told to return the card (fromTag), it sends nothing: the card goes
// back to the delegate.
class AddCardViewController : public FormViewController,
                              public DelegateHolder<AddCardViewControllerDelegate>,
                              public ChooseCardViewControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(AddCard::FromTag fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(QString cardType READ cardType WRITE setCardType)
    Q_PROPERTY(QString hosId READ hosId WRITE setHosId)
public:
    static QString notChosenText() { return QStringLiteral("请选择"); }

    explicit AddCardViewController(QWidget *parent = nullptr);

    AddCard::FromTag fromTag() const { return m_fromTag; }
    void setFromTag(AddCard::FromTag tag) { m_fromTag = tag; }
    QString cardType() const { return m_cardType; }
    void setCardType(const QString &type) { m_cardType = type; }
    QString hosId() const { return m_hosId; }
    void setHosId(const QString &id) { m_hosId = id; }

    QLabel *lblHosName() const { return m_lblHosName; }
    QLabel *cardTypeLabel() const { return m_cardTypeLabel; }
    QLineEdit *textFieldCardNumber() const { return m_textFieldCardNumber; }
    QPushButton *btnChooseCardType() const { return m_btnChooseCardType; }
    // The device-binding section's fields; null where the hospital binds no device.
    QLineEdit *txtVerifyCode() const { return m_txtVerifyCode; }
    QPushButton *btnVerifyCode() const { return m_btnVerifyCode; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void chooseCardType();
    void updateCardType(const QString &cardType, const QString &name, const QString &hosName,
                        const QString &hosId) override;
    void VerifyCode();

    // The chosen hospital asks for the SMS check before a card is added.
    static bool bindsDevice();

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    void buildDeviceBinding(QWidget *container);
    QJsonObject cardArguments() const;
    void addCardOnService();
    void finish();

    AddCard::FromTag m_fromTag = AddCard::FromTag::AddOnService;
    QString m_cardType;
    QString m_hosId;
    QLabel *m_lblHosName = nullptr;
    QLabel *m_cardTypeLabel = nullptr;
    QLineEdit *m_textFieldCardNumber = nullptr;
    QPushButton *m_btnChooseCardType = nullptr;
    QLineEdit *m_txtVerifyCode = nullptr;
    QPushButton *m_btnVerifyCode = nullptr;
    // The SMS code, checked only where the card binds the device.
    FormValidator m_deviceBinding;
};

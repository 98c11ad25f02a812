#pragma once

#include "accounts/models/CardTypeTerms.h"
#include "accounts/models/SingleRelation.h"
#include "common/AddCardViewControllerDelegate.h"
#include "common/FormViewController.h"

#include <QJsonObject>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QPushButton;

// A related patient's form: name, ID-card number (the sex read from it),
// mobile number and patient card. It adds a patient (100217) or changes the
// one in dicRelation (10021701), as fromTag says.
class PatientInfoViewController : public FormViewController, public AddCardViewControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(FromTag fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(QVariantMap dicRelation READ dicRelation WRITE setDicRelation)
    Q_PROPERTY(QString cardType READ cardType WRITE setCardType)
public:
    // What the form does (fromTag); with neither, saving sends nothing.
    enum class FromTag { None = 0, Add = 1, Edit = 2 };
    Q_ENUM(FromTag)

    explicit PatientInfoViewController(QWidget *parent = nullptr);

    FromTag fromTag() const { return m_fromTag; }
    void setFromTag(FromTag tag) { m_fromTag = tag; }
    QVariantMap dicRelation() const { return relation().toVariantMap(); }
    void setDicRelation(const QVariantMap &relation);
    // The relation's dictionary form: what is sent.
    QJsonObject relation() const;
    void setRelation(const SingleRelation &relation) { m_relation = relation; }
    QString cardType() const { return m_cardType; }
    void setCardType(const QString &type) { m_cardType = type; }

    QLineEdit *txtName() const { return m_txtName; }
    QLineEdit *txtIdCard() const { return m_txtIdCard; }
    QLineEdit *txtPhone() const { return m_txtPhone; }
    QLabel *labelSex() const { return m_labelSex; }
    QLabel *labelCardType() const { return m_labelCardType; }
    QLabel *labelCardNumber() const { return m_labelCardNumber; }
    QPushButton *btnCard() const { return m_btnCard; }

    void viewDidLoad() override;
    void saveAction();
    void chooseCard();
    void changeCardType(const QString &cardType, const QString &name, const QString &number) override;
    // "男", "女" or "未填", read from an ID-card number.
    static QString getSexByIdCard(const QString &idCard);

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    QLineEdit *makeField(const QString &name, const QString &placeholder);
    void showCard();

    FromTag m_fromTag = FromTag::None;
    SingleRelation m_relation;
    QString m_cardType;
    QString m_cardTypeName;
    CardTypeTerms m_arrayCardType;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtIdCard = nullptr;
    QLineEdit *m_txtPhone = nullptr;
    QLabel *m_labelSex = nullptr;
    QPushButton *m_btnCard = nullptr;
    QLabel *m_labelCardType = nullptr;
    QLabel *m_labelCardNumber = nullptr;
};

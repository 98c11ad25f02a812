#pragma once

#include "accounts/models/CardList.h"
#include "common/BaseViewController.h"

class QLabel;
class QPushButton;

// The outpatient payment query form: hospital, patient, ID number and the
// default patient card. Its check opens the settled charges, or the visits
// by date where the chosen hospital works that way. When someone signs in
// or out the person's fields are emptied and filled again.
class DiagnosisSettlementViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int singleHosOrArea READ singleHosOrArea WRITE setSingleHosOrArea)
public:
    explicit DiagnosisSettlementViewController(QWidget *parent = nullptr);

    int singleHosOrArea() const { return m_singleHosOrArea; }
    void setSingleHosOrArea(int value) { m_singleHosOrArea = value; }

    QWidget *hospitalRow() const { return m_hospitalRow; }
    QWidget *cardTypeRow() const { return m_cardTypeRow; }
    QWidget *cardNumberRow() const { return m_cardNumberRow; }
    QLabel *hospitalNameLabel() const { return m_hospitalNameLabel; }
    QLabel *userNameLabel() const { return m_userNameLabel; }
    QLabel *userIdNumberLabel() const { return m_userIdNumberLabel; }
    QLabel *cardTypeLabel() const { return m_cardTypeLabel; }
    QLabel *cardNumberLabel() const { return m_cardNumberLabel; }
    QLabel *lblNotice() const { return m_lblNotice; }
    QPushButton *checkButton() const { return m_checkButton; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void chooseHospitalButtonAction();
    void chooseCardTypeButtonAction();
    void checkButtonAction();

private:
    // The rows as the hospital and the signed-in person stand, and the person's default card.
    void showForPerson();
    void showDefaultCard(const CardList &cards);

    int m_singleHosOrArea = 0;
    CardList m_cardListModel;
    QWidget *m_hospitalRow = nullptr;
    QWidget *m_cardTypeRow = nullptr;
    QWidget *m_cardNumberRow = nullptr;
    QLabel *m_hospitalNameLabel = nullptr;
    QLabel *m_userNameLabel = nullptr;
    QLabel *m_userIdNumberLabel = nullptr;
    QLabel *m_cardTypeLabel = nullptr;
    QLabel *m_cardNumberLabel = nullptr;
    QLabel *m_lblNotice = nullptr;
    QPushButton *m_checkButton = nullptr;
};

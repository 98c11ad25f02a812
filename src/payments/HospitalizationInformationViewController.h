#pragma once

#include "common/FormViewController.h"
#include "hospitals/models/ChooseHospitalViewControllerDelegate.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The inpatient query form: the signed-in patient's name and ID number, the
// hospital (region build only) and the inpatient identifier under the
// hospital's own name for it; the query opens the expense list for that number.
// When someone signs in or out the name and number follow and the typed
// identifier goes.
class HospitalizationInformationViewController : public FormViewController, public ChooseHospitalViewControllerDelegate
{
    Q_OBJECT
public:
    explicit HospitalizationInformationViewController(QWidget *parent = nullptr);

    QPushButton *textFieldHos() const { return m_textFieldHos; }
    QLabel *lblName() const { return m_lblName; }
    QLabel *lblIdCard() const { return m_lblIdCard; }
    QLineEdit *textFieldHosNumber() const { return m_textFieldHosNumber; }
    QLabel *lblNumTitle() const { return m_lblNumTitle; }
    QLabel *lblNotice() const { return m_lblNotice; }
    QPushButton *queryButton() const { return m_queryButton; }

    void viewDidLoad() override;
    void chooseHospital(const SingleHospital &hospital) override;
    // The hospital row's action.
    void chooseHos();
    // The query button's action.
    void btnClick();

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    QPushButton *m_textFieldHos = nullptr;
    QLabel *m_lblName = nullptr;
    QLabel *m_lblIdCard = nullptr;
    QLineEdit *m_textFieldHosNumber = nullptr;
    QLabel *m_lblNumTitle = nullptr;
    QLabel *m_lblNotice = nullptr;
    QPushButton *m_queryButton = nullptr;
    QString m_identifierName;
};

#pragma once

#include "registration/RegistrationRecordsViewController.h"

// The signed-in user's registrations at the chosen hospital (at every
// hospital when none is chosen), asked for once when the screen loads; each
// row follows its own hospital's parameters.
class SingleHosMyRegistrationViewController : public RegistrationRecordsViewController
{
    Q_OBJECT
public:
    explicit SingleHosMyRegistrationViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    // Back one screen above the more-services screen, else to the root.
    void popToRootVC() override;

protected:
    QString parameterHospital(const SingleRegistration &record) const override;
    QString recordsFuncode() const override;
    QJsonObject recordsArgs() const override;
};

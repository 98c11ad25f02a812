#pragma once

#include "registration/RegistrationRecordsViewController.h"

// The signed-in user's registrations at every hospital. It asks again each
// time it is shown, so coming back from an order or an evaluation shows
// the current records; each row follows its own hospital's parameters.
class MyRegistrationViewController : public RegistrationRecordsViewController
{
    Q_OBJECT
public:
    explicit MyRegistrationViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void popToRootVC() override;

protected:
    QString parameterHospital(const SingleRegistration &record) const override;
    QString recordsFuncode() const override;
    QJsonObject recordsArgs() const override;
};

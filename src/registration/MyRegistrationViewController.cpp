/*
 * Specialises the shared registration-records screen for the signed-in person across all
 * hospitals. The base class runs the request and this class supplies its function code and
 * arguments: the person id and the device identifier without hyphens. It reloads each time the
 * view is about to appear, and it takes each record's hospital from the record itself rather than
 * from a chosen hospital.
 */
#include "registration/MyRegistrationViewController.h"

#include "core/Session.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"

MyRegistrationViewController::MyRegistrationViewController(QWidget *parent) : RegistrationRecordsViewController(parent)
{
    setObjectName(QStringLiteral("MyRegistrationViewController"));
}

void MyRegistrationViewController::viewDidLoad()
{
    RegistrationRecordsViewController::viewDidLoad();
    setTitle(QStringLiteral("我的挂号"));
}

void MyRegistrationViewController::viewWillAppear(bool animated)
{
    RegistrationRecordsViewController::viewWillAppear(animated);
    loadRecords();
}

QString MyRegistrationViewController::recordsFuncode() const
{
    return QStringLiteral("100901");
}

QJsonObject MyRegistrationViewController::recordsArgs() const
{
    return {{QStringLiteral("psnId"), Session::psnId()},
            {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()}};
}

void MyRegistrationViewController::popToRootVC()
{
    // Without a navigation controller the call does nothing.
    if (NavigationController *nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
}

QString MyRegistrationViewController::parameterHospital(const SingleRegistration &record) const
{
    return record.hosId;
}

#include "registration/SingleHosMyRegistrationViewController.h"

#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/ui/NavigationController.h"

SingleHosMyRegistrationViewController::SingleHosMyRegistrationViewController(QWidget *parent)
    : RegistrationRecordsViewController(parent)
{
    setObjectName(QStringLiteral("SingleHosMyRegistrationViewController"));
}

void SingleHosMyRegistrationViewController::viewDidLoad()
{
    RegistrationRecordsViewController::viewDidLoad();
    if (title().isEmpty())
        setTitle(QStringLiteral("我的挂号"));
    loadRecords();
}

QString SingleHosMyRegistrationViewController::recordsFuncode() const
{
    return QStringLiteral("100902");
}

QJsonObject SingleHosMyRegistrationViewController::recordsArgs() const
{
    QJsonObject args{{QStringLiteral("psnId"), Session::psnId()}};
    // The region home opens this list with no hospital chosen: the service
    // then answers for the user's hospitals instead of an empty "hosId".
    if (ChosenHospital::isChosen())
        args.insert(QStringLiteral("hosId"), ChosenHospital::hosId());
    return args;
}

void SingleHosMyRegistrationViewController::popToRootVC()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    const QList<ViewController *> stack = nav->viewControllers();
    const qsizetype at = stack.indexOf(this);
    const QString moreServices = QStringLiteral("MoreServiceViewController");
    const ViewController *below = at > 0 ? stack.at(at - 1) : nullptr;
    if (below
        && (QLatin1String(below->metaObject()->className()) == moreServices || below->objectName() == moreServices))
        nav->popViewControllerAnimated(true);
    else
        nav->popToRootViewControllerAnimated(true);
}

QString SingleHosMyRegistrationViewController::parameterHospital(const SingleRegistration &record) const
{
    // Asked without a hospital the list holds every hospital's records; the
    // chosen one changes as a record is opened, so it stands only for a
    // record that names none.
    return record.hosId.isEmpty() ? ChosenHospital::hosId() : record.hosId;
}

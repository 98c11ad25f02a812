#include "accounts/AccountScreens.h"
#include "accounts/models/AccountsModels.h"
#include "app/AppDelegate.h"
#include "hospitals/HospitalScreens.h"
#include "hospitals/RegionHomeViewController.h"
#include "health/models/HealthModels.h"
#include "hospitals/models/HospitalsModels.h"
#include "messages/MessageScreens.h"
#include "payments/PaymentScreens.h"
#include "payments/models/PaymentsModels.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/ui/ApplicationStateBridge.h"
#include "platform/web/WebEngineLoader.h"
#include "registration/RegistrationScreens.h"
#include "registration/models/RegistrationModels.h"
#include "reports/ReportsScreens.h"
#include "reports/models/ReportsModels.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    // The web engine opens with the first page; what it needs is set now.
    WebEngineLoader::prepareApplication();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("patient-client"));
    // Without it the CJK fallback under C.UTF-8 is the Japanese face.
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));

    AccountsModels::registerAll();
    RegistrationModels::registerAll();
    PaymentsModels::registerAll();
    ReportsModels::registerAll();
    HospitalsModels::registerAll();
    HealthModels::registerAll();
    HospitalScreens::registerAll();
    AccountScreens::registerAll();
    MessageScreens::registerAll();
    RegistrationScreens::registerAll();
    PaymentScreens::registerAll();
    ReportsScreens::registerAll();

    AppDelegate delegate;
    // The region home asks the app for the update check when it first loads.
    RegionHomeViewController::setUpdateCheck([&delegate] { delegate.update(); });
    delegate.didFinishLaunchingWithOptions();
    ApplicationStateBridge bridge(AppLifecycle::instance());
    bridge.watchWindow(delegate.window());
    return app.exec();
}

#include "app/AppMain.h"

#include "accounts/AccountScreens.h"
#include "accounts/models/AccountsModels.h"
#include "app/AppDelegate.h"
#include "health/models/HealthModels.h"
#include "hospitals/BaseHomeViewController.h"
#include "hospitals/HospitalScreens.h"
#include "hospitals/models/HospitalsModels.h"
#include "messages/MessageScreens.h"
#include "payments/PaymentScreens.h"
#include "payments/models/PaymentsModels.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppLifecycle.h"
#include "platform/ui/ApplicationStateBridge.h"
#include "platform/ui/QtTranslations.h"
#include "platform/web/WebEngineLoader.h"
#include "registration/RegistrationScreens.h"
#include "registration/models/RegistrationModels.h"
#include "reports/ReportsScreens.h"
#include "reports/models/ReportsModels.h"

#include <QApplication>
#include <QFont>
#include <QJsonObject>

void AppMain::registerAll()
{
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
}

int AppMain::run(int argc, char **argv)
{
    // The web engine opens with the first page; what it needs is set now.
    WebEngineLoader::prepareApplication();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("patient-client"));
    // Without it the CJK fallback under C.UTF-8 is the Japanese face.
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    QtTranslations::install();

    registerAll();

    // The same binary runs both builds: "--single-hospital" or
    // PATIENT_CLIENT_APP_MODE=1 starts the single-hospital one.
    QString appMode = qEnvironmentVariable("PATIENT_CLIENT_APP_MODE").trimmed();
    if (QCoreApplication::arguments().contains(QStringLiteral("--single-hospital")))
        appMode = QStringLiteral("1");
    if (appMode == QLatin1String("1") || appMode == QLatin1String("2"))
        AppConfig::instance().setOverrides(QJsonObject{{QStringLiteral("appMode"), appMode}});

    AppDelegate delegate;
    // Either home asks the app for the update check when it first loads.
    BaseHomeViewController::setUpdateCheck([&delegate] { delegate.update(); });
    delegate.didFinishLaunchingWithOptions();
    ApplicationStateBridge bridge(AppLifecycle::instance());
    bridge.watchWindow(delegate.window());
    return app.exec();
}

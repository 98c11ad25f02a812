#include "HospitalsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "common/UserDefaultsUtils.h"
#include "hospitals/HospitalScreens.h"
#include "hospitals/models/HospitalsModels.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenRegistry.h"
#include "service/VantorAPIClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void HospitalsScreenTest::SetUp()
{
    HospitalsModels::registerAll();
    HospitalScreens::registerAll();
    AccountScreens::registerAll();
    switchedOff().clear();
    VantorAPIClient::sharedClient().setHttpClient(&http);
    // A token valid at the fixed clock, so no renewal is asked for.
    TestEnvironment::storeValidToken();
}

void HospitalsScreenTest::TearDown()
{
    closeAlerts();
    window.setRootViewController(nullptr);
    flushDeletes();
    VantorAPIClient::sharedClient().setHttpClient(nullptr);
}

bool HospitalsScreenTest::waitForRequest(const QString &funcode, int count)
{
    return waitUntil([&] { return http.count(funcode) >= count; });
}

void HospitalsScreenTest::settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QSet<QString> &HospitalsScreenTest::switchedOff()
{
    static QSet<QString> names;
    return names;
}

void HospitalsScreenTest::registerFakeScreen(const QString &className)
{
    ScreenRegistry::shared().registerScreen(className, [className]() -> ViewController * {
        if (switchedOff().contains(className))
            return nullptr;
        auto *vc = new ViewController;
        vc->setObjectName(className);
        return vc;
    });
}

void HospitalsScreenTest::showInStack(ViewController *root)
{
    stack = new NavigationController(root);
    window.setRootViewController(stack);
    window.makeKeyAndVisible();
}

ViewController *HospitalsScreenTest::top() const
{
    return stack ? stack->topViewController() : nullptr;
}

ViewController *HospitalsScreenTest::presentedRoot() const
{
    if (!stack)
        return nullptr;
    ViewController *presented = stack->presentedViewController();
    if (auto *nav = qobject_cast<NavigationController *>(presented))
        return nav->viewControllers().value(0);
    return presented;
}

QStringList HospitalsScreenTest::alertTexts()
{
    QStringList texts;
    for (AlertView *alert : AlertView::visibleAlerts())
        texts << alert->title() + QLatin1Char('|') + alert->message();
    return texts;
}

void HospitalsScreenTest::closeAlerts()
{
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissWithClickedButtonIndex(0);
    flushDeletes();
}

QJsonObject HospitalsScreenTest::hospital(const char *id, const char *name, const char *ifShow, const char *ifClick,
                                          const char *alias)
{
    QJsonObject out{{QStringLiteral("hosId"), QLatin1String(id)}, {QStringLiteral("hosName"), QString::fromUtf8(name)}};
    if (ifShow)
        out.insert(QStringLiteral("ifShow"), QLatin1String(ifShow));
    if (ifClick)
        out.insert(QStringLiteral("ifClick"), QLatin1String(ifClick));
    if (alias)
        out.insert(QStringLiteral("aliasName"), QString::fromUtf8(alias));
    return out;
}

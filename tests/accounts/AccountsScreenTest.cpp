#include "AccountsScreenTest.h"

#include "common/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Toast.h"
#include "service/VantorAPIClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void AccountsScreenTest::SetUp()
{
    VantorAPIClient::sharedClient().setHttpClient(&http);
    // A token valid at the fixed clock, so no renewal is asked for.
    TestEnvironment::storeValidToken();
    home = new AskingScreen;
    window.setRootViewController(home);
    window.makeKeyAndVisible();
}

void AccountsScreenTest::TearDown()
{
    window.setRootViewController(nullptr);
    flushDeletes();
    VantorAPIClient::sharedClient().setHttpClient(nullptr);
}

bool AccountsScreenTest::waitForRequest(const QString &funcode, int count)
{
    return waitUntil([&] { return http.count(funcode) >= count; });
}

NavigationController *AccountsScreenTest::presentedStack() const
{
    return home ? qobject_cast<NavigationController *>(home->presentedViewController()) : nullptr;
}

QStringList AccountsScreenTest::toastTexts() const
{
    QStringList texts;
    for (Toast *toast : window.findChildren<Toast *>())
        if (toast->isShown())
            texts << (toast->detailsLabelText().isEmpty() ? toast->labelText() : toast->detailsLabelText());
    return texts;
}

void AccountsScreenTest::answerSignIn(const QJsonValue &consentAnswer)
{
    http.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}});
    http.answerData(QStringLiteral("100203"), QJsonObject{{QStringLiteral("name"), QStringLiteral("张三")},
                                                          {QStringLiteral("idCard"), QStringLiteral("110101199003071234")},
                                                          {QStringLiteral("mobile"), QStringLiteral("13800138000")}});
    http.answerData(QStringLiteral("100228"), consentAnswer);
}

#include "AccountsScreenTest.h"



void AccountsScreenTest::SetUp()
{
    home = new AskingScreen;
    show(home);
}

void AccountsScreenTest::TearDown()
{
    closeAlerts();
    window.setRootViewController(nullptr);
    flushDeletes();
}

NavigationController *AccountsScreenTest::presentedStack() const
{
    return home ? qobject_cast<NavigationController *>(home->presentedViewController()) : nullptr;
}

void AccountsScreenTest::answerSignIn(const QJsonValue &consentAnswer)
{
    http.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}});
    http.answerData(QStringLiteral("100203"), QJsonObject{{QStringLiteral("name"), QStringLiteral("张三")},
                                                          {QStringLiteral("idCard"), QStringLiteral("110101199003071234")},
                                                          {QStringLiteral("mobile"), QStringLiteral("13800138000")}});
    http.answerData(QStringLiteral("100228"), consentAnswer);
}

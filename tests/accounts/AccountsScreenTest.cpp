/*
 * Test fixture helpers for the account screens. SetUp registers the account screens and shows a
 * new AskingScreen as the window's root, kept in home. Helpers present the sign-in or consent
 * screen over home through SignInGate and queue HTTP answers for the sign-in chain. Others find a
 * screen's widgets by object name so a test can type into them or tap them. TearDown closes
 * alerts, drops the root and then flushes pending deletes.
 */
#include "AccountsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "accounts/NewLoginViewController.h"
#include "accounts/NewProtocolViewController.h"
#include "common/SignInGate.h"
#include "platform/ui/AlertView.h"

#include <QLineEdit>
#include <QPushButton>

void AccountsScreenTest::SetUp()
{
    AccountScreens::registerAll();
    home = new AskingScreen;
    show(home);
}

void AccountsScreenTest::TearDown()
{
    // Alerts are closed first, then the root is detached, and deferred deletes are flushed last so
    // screens made in this test are gone before the next SetUp.
    closeAlerts();
    window.setRootViewController(nullptr);
    flushDeletes();
}

NavigationController *AccountsScreenTest::presentedStack() const
{
    // Null when home is already gone (the QPointer has cleared) or when what home presents is not
    // a NavigationController, since qobject_cast yields null on a type mismatch.
    return home ? qobject_cast<NavigationController *>(home->presentedViewController()) : nullptr;
}

NewLoginViewController *AccountsScreenTest::presentLogin(NewLoginViewControllerDelegate *delegate)
{
    // Null if the gate presented something other than a NewLoginViewController.
    return qobject_cast<NewLoginViewController *>(SignInGate::presentSignIn(home, delegate));
}

NewProtocolViewController *AccountsScreenTest::presentConsent(NewProtocolViewControllerDelegate *delegate)
{
    return qobject_cast<NewProtocolViewController *>(SignInGate::presentConsent(home, delegate));
}

void AccountsScreenTest::answerSignIn(const QJsonValue &consentAnswer)
{
    // Answers are queued per funcode; only the third, the consent answer, varies, so each test
    // picks the consent outcome while the other two always succeed.
    http.answerData(QStringLiteral("100301"), QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P1001")}});
    http.answerData(QStringLiteral("100203"),
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("张三")},
                                {QStringLiteral("idCard"), QStringLiteral("110101199003071234")},
                                {QStringLiteral("mobile"), QStringLiteral("13800138000")}});
    http.answerData(QStringLiteral("100228"), consentAnswer);
}

QLineEdit *AccountsScreenTest::field(QWidget *screen, const char *name)
{
    // findChild searches all descendants by object name and returns null when none matches.
    return screen->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *AccountsScreenTest::button(QWidget *screen, const char *name)
{
    return screen->findChild<QPushButton *>(QLatin1String(name));
}

void AccountsScreenTest::typeInto(QWidget *screen, const char *name, const QString &text)
{
    type(field(screen, name), text);
}

void AccountsScreenTest::tapOn(QWidget *screen, const char *name)
{
    tap(button(screen, name));
}

QStringList AccountsScreenTest::alertMessages()
{
    QStringList shown;
    for (AlertView *alert : AlertView::visibleAlerts())
        shown << alert->message();
    return shown;
}

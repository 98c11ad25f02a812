#pragma once

#include "common/AccountSetViewControllerDelegate.h"
#include "common/NewLoginViewControllerDelegate.h"
#include "common/NewProtocolViewControllerDelegate.h"
#include "platform/ui/ViewController.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class NavigationController;
class NewLoginViewController;
class NewProtocolViewController;
class QLineEdit;
class QPushButton;

// Password digests of the demo texts the account tests type.
inline const QString kDigestOf123456 = QStringLiteral("F59BD65F7EDAFB087A81D4DCA06C4910");
inline const QString kDigestOfAbc123 = QStringLiteral("02CF6A5317E012C82FCD076F06939FD4");
inline const QString kDigestOfNew456 = QStringLiteral("92439C34CD2834A5D95E5EBF86B4F438");

// The screen that asks for sign-in: records what its delegates hear, and
// whether something was still presented over it at that moment.
class AskingScreen : public ViewController,
                     public NewLoginViewControllerDelegate,
                     public NewProtocolViewControllerDelegate,
                     public AccountSetViewControllerDelegate
{
    Q_OBJECT
public:
    void loginCompleteThenPushNextViewcontroller() override { record(QStringLiteral("loginComplete")); }
    void newProtocolAgree() override { record(QStringLiteral("agree")); }
    void newProtocolDisagreeThenLogout() override { record(QStringLiteral("disagree")); }
    void logoutThenReLogin() override { record(QStringLiteral("logoutThenReLogin")); }
    void changePwdThenReLogin() override { record(QStringLiteral("changePwdThenReLogin")); }

    QStringList calls;
    QList<bool> presentingAtCall;
    std::function<void()> onCall;

private:
    void record(const QString &call)
    {
        calls << call;
        presentingAtCall << (presentedViewController() != nullptr);
        if (onCall)
            onCall();
    }
};

// Account screens through the screen-test harness, in a window whose root
// is an AskingScreen.
class AccountsScreenTest : public ::testing::Test, protected ScreenHarness
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen at the root of what home presents (through a navigation stack), if any.
    template <typename T>
    T *presented() const;
    NavigationController *presentedStack() const;
    // The sign-in and consent screens, presented over home through the gate.
    NewLoginViewController *presentLogin(NewLoginViewControllerDelegate *delegate);
    NewProtocolViewController *presentConsent(NewProtocolViewControllerDelegate *delegate);

    void answerSignIn(const QJsonValue &consentAnswer);

    // A screen's widgets by object name, and input into them as the user gives it.
    static QLineEdit *field(QWidget *screen, const char *name);
    static QPushButton *button(QWidget *screen, const char *name);
    static void typeInto(QWidget *screen, const char *name, const QString &text);
    static void tapOn(QWidget *screen, const char *name);
    // The messages of the alerts on screen, oldest first.
    static QStringList alertMessages();

    // Web views made in a test get pages with no engine; the screens go before them.
    FakeWebPages pages;
    QPointer<AskingScreen> home;
};

#include "platform/ui/NavigationController.h"

template <typename T>
T *AccountsScreenTest::presented() const
{
    NavigationController *stack = presentedStack();
    if (!stack || stack->viewControllers().isEmpty())
        return nullptr;
    return qobject_cast<T *>(stack->viewControllers().first());
}

#pragma once

#include "platform/ui/AppWindow.h"
#include "support/EventLoopWaits.h"
#include "support/FakeHttpClient.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class AlertView;
class NavigationController;
class ViewController;

// Hospital screens over the real service client and a scripted HTTP client,
// in a shown phone-sized window whose root is a navigation stack.
class HospitalsScreenTest : public ::testing::Test, protected EventLoopWaits
{
protected:
    void SetUp() override;
    void TearDown() override;

    bool waitForRequest(const QString &funcode, int count = 1);
    // Lets queued answers and posted events run without waiting for anything.
    static void settle(int ms = 30);

    // Screens other subsystems build, registered by name. A name whose
    // factory is switched off here creates nothing (a screen not built).
    static void registerFakeScreen(const QString &className);
    static QSet<QString> &switchedOff();

    // Shows root in the window as the root of a navigation stack.
    void showInStack(ViewController *root);
    ViewController *top() const;
    // The root screen of what the stack's root presents, if anything.
    ViewController *presentedRoot() const;
    // Alerts on screen, as "title|message".
    static QStringList alertTexts();
    static void closeAlerts();

    static QJsonObject hospital(const char *id, const char *name, const char *ifShow, const char *ifClick = nullptr,
                                const char *alias = nullptr);

    TestEnvironment env;
    FakeHttpClient http;
    AppWindow window;
    QPointer<NavigationController> stack;
};

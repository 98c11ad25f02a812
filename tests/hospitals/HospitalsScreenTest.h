#pragma once

#include "support/ScreenHarness.h"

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

// Hospital screens through the screen-test harness, in a window whose root
// is a navigation stack.
class HospitalsScreenTest : public ::testing::Test, protected ScreenHarness
{
protected:
    void SetUp() override;

    // Shows root in the window as the root of a navigation stack.
    void showInStack(ViewController *root);
    ViewController *top() const;

    static QJsonObject hospital(const char *id, const char *name, const char *ifShow, const char *ifClick = nullptr,
                                const char *alias = nullptr);

    QPointer<NavigationController> stack;
};

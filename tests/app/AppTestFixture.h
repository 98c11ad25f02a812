#pragma once

#include "app/AppDelegate.h"
#include "support/ScreenHarness.h"

#include <QJsonObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class LocalPushClient;

// The whole app over a scripted HTTP client and a fresh data root: launched
// on demand, torn down with every alert and notification it left.
class AppTest : public ::testing::Test, protected ScreenHarness
{
protected:
    // The app starts as installed: no token until it asks for one.
    AppTest() : ScreenHarness(Token::None) { }

    void SetUp() override;
    void TearDown() override;

    AppDelegate &launch(const AppDelegate::LaunchOptions &options = {});
    // What an ordinary launch keeps from its first frame (the badge, the busy
    // indicators, the requests) runs once the tab bar has painted.
    void waitForFirstFrame();
    // Ends the running app as a quit would (the next launch starts a new one).
    void quit();

    void storeValidToken();
    void storeExpiredToken();
    void setGuideSeen();
    // Lets the home screen's start-up requests end (unscripted, they fail and
    // stop its chain), then forgets them.
    void settleHomeStart();

    // Texts of the alerts on screen: "title|message|button,button".
    static QStringList alertTexts() { return alertsWithButtons(); }

    LocalPushClient &pushClient();

    std::unique_ptr<AppDelegate> app;
    QList<QUrl> openedUrls;
    QList<int> terminations;
};

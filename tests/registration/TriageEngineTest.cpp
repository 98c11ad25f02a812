/*
 * Drives the triage screen on a real web engine. An HTTPS sandbox server is started, and the app's
 * service root and certificate pins are pointed at it through config overrides. The test then
 * clicks a department link inside the loaded page, and the page calls back into the screen. The
 * screen stores the department in user defaults and pushes the area doctor list, tagged as coming
 * from triage.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "registration/AreaChooseDoctorViewController.h"
#include "registration/TriageViewController.h"
#include "registration/models/AreaDoctorList.h"
#include "support/HttpsSandbox.h"
#include "support/TestEnvironment.h"

using namespace RegistrationTest;

// On the real engine: the sandbox's triage page, over the pinned service's
// HTTPS, hands a department back; it is stored and its doctors open.
TEST(TriageEngineTest, StandInPageReturnsADepartment)
{
    ScreenHarness h;
    HttpsSandbox sandbox;
    QString error;
    ASSERT_TRUE(sandbox.start(&error)) << error.toStdString();
    SandboxServer &server = sandbox.server();
    QJsonObject config = TestEnvironment::testConfig();
    // The screen builds its page address from serviceRoot, so both overrides have to be set before
    // it opens.
    config.insert(QStringLiteral("serviceRoot"), server.serviceRoot().toString());
    config.insert(QStringLiteral("pinnedCertificates"), sandbox.pins());
    AppConfig::instance().setOverrides(config);
    // Answers the doctor list's requests, so the screen pushed after the click has data to load.
    AreaDoctorListAnswers doctors(h);

    auto *triage = new TriageViewController;
    openOverHome(h, triage);
    ASSERT_TRUE(ScreenHarness::waitUntil(
        [&] { return triage->webView()->hasEngine() && !triage->webView()->isLoading(); }, 30000));
    EXPECT_FALSE(triage->webView()->showsFailure()) << triage->webView()->failureText().toStdString();
    bool clicked = false;
    ASSERT_TRUE(ScreenHarness::waitUntil(
        [&] {
            // The script is evaluated again on every poll. It clicks only once both the element
            // and the page's returnDept hook exist, and the callback latches clicked, so a later
            // false reply cannot undo a click that was made.
            triage->webView()->evaluateJavaScript(
                QStringLiteral("(function(){var a=document.getElementById('dept-1003');"
                               "if(!a||!window.returnDept)return false;a.click();return true;})()"),
                [&](const QVariant &value) { clicked = clicked || value.toBool(); });
            return clicked;
        },
        30000));
    ASSERT_TRUE(ScreenHarness::waitUntil([&] { return h.top<AreaChooseDoctorViewController>() != nullptr; }, 30000));
    EXPECT_EQ(h.top<AreaChooseDoctorViewController>()->fromTag(), AreaDoctorList::FromTag::Triage);
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QStringLiteral("1003"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptName")), QStringLiteral("骨科"));
    server.stop();
}

/*
 * Tests the triage screen with fake web pages instead of a browser engine. Each FakeWebPage
 * records the loads and scripts the screen issues, and it can finish or fail a load or call the
 * page's hooks (returnDept, iosBack) the way page script would. The tests cover the page address
 * for each build and that a two-argument returnDept stores the department and pushes the screen
 * that appMode selects. They also cover that a burst of calls pushes only one screen, that iosBack
 * leaves the screen, and that a failed load gives back the navigation bar until a load succeeds.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "registration/AreaChooseDoctorViewController.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/TriageViewController.h"
#include "registration/models/AreaDoctorList.h"
#include "support/FakeWebPage.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

using namespace RegistrationTest;

namespace {

// Replaces all overrides with the test config plus appMode, so each loop pass starts from the same
// config with only the mode changed.
void useAppMode(const char *mode)
{
    QJsonObject config = TestEnvironment::testConfig();
    config.insert(QStringLiteral("appMode"), QString::fromUtf8(mode));
    AppConfig::instance().setOverrides(config);
}

} // namespace

TEST(TriageViewControllerTest, PageAddressByBuild)
{
    // With appMode 2 the page is addressed by sysCode, and with mode 1 by hosId; both end in
    // sourceType=2.
    const QString root = QStringLiteral("https://service.test/hosws/");
    EXPECT_EQ(TriageViewController::pageAddress(2, root, "5830264", "1001").toString(),
              QStringLiteral("https://service.test/hosws/jsp/findParts.do?sysCode=5830264&sourceType=2"));
    EXPECT_EQ(TriageViewController::pageAddress(1, root, "5830264", "1001").toString(),
              QStringLiteral("https://service.test/hosws/jsp/findParts.do?hosId=1001&sourceType=2"));
    // A root without its trailing slash still gets one before jsp/, and an ampersand in the
    // hospital id is percent-encoded as %26 instead of splitting the query.
    EXPECT_EQ(TriageViewController::pageAddress(1, "https://service.test/hosws", "5830264", "10&01")
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("https://service.test/hosws/jsp/findParts.do?hosId=10%2601&sourceType=2"));
}

TEST(TriageViewControllerTest, TheDepartmentOfThePageLeadsOnByBuild)
{
    struct Case
    {
        const char *appMode;
        const char *next;
        QStringList nextRequests; // sorted; the next screen's own
    };
    // Mode 2 leads on to the area doctor list, whose requests AreaDoctorListAnswers lists; mode 1
    // leads on to the registration notice, which sends these two requests.
    for (const Case &c : {Case{"2", "AreaChooseDoctorViewController", AreaDoctorListAnswers::funcodes()},
                          Case{"1", "RegistrationNoteViewController", {"10040401", "100501"}}}) {
        ScreenHarness h;
        FakeWebPages pages;
        AreaDoctorListAnswers doctors(h);
        useAppMode(c.appMode);
        ScreenHarness::chooseHospital();
        auto *triage = new TriageViewController;
        NavigationController *stack = openOverHome(h, triage);
        h.flush();
        FakeWebPage *page = FakeWebPages::of(triage->webView());
        ASSERT_NE(page, nullptr);
        // Opening the screen loads the page address exactly once.
        ASSERT_EQ(page->loads().size(), 1);
        EXPECT_EQ(page->loads().first(), QUrl(triage->urlString()));
        // While the page is loading, the bar is hidden, the status view shows and the screen is
        // busy.
        EXPECT_TRUE(stack->isNavigationBarHidden());
        EXPECT_TRUE(triage->viewStatus()->isVisibleTo(triage));
        EXPECT_TRUE(ScreenHarness::busy(triage));
        page->finishLoad();
        h.flush();
        EXPECT_FALSE(ScreenHarness::busy(triage));
        // After the load finishes, the screen injects these two scripts in this order to turn off
        // text selection and the long-press callout.
        EXPECT_EQ(page->scripts(), (QStringList{"document.documentElement.style.webkitUserSelect='none';",
                                                "document.documentElement.style.webkitTouchCallout='none';"}));

        // The call itself succeeds, but returnDept with only an id is ignored.
        EXPECT_TRUE(page->call(QStringLiteral("returnDept"), {QVariant(1.0)}));
        h.flush();
        EXPECT_EQ(h.topScreen(), triage) << "one argument leads nowhere";

        // An id sent as the JS number 12.0 is stored as the text 12, not 12.0.
        EXPECT_TRUE(page->call(QStringLiteral("returnDept"), {QVariant(12.0), QStringLiteral("呼吸内科")}));
        h.flush();
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QStringLiteral("12"));
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptName")), QStringLiteral("呼吸内科"));
        ASSERT_EQ(h.topScreen()->objectName(), QString::fromUtf8(c.next)) << c.appMode;
        // The area list is told it came from the triage page; the notice that its department is chosen.
        if (auto *list = h.top<AreaChooseDoctorViewController>()) {
            EXPECT_EQ(list->fromTag(), AreaDoctorList::FromTag::Triage);
        }
        if (auto *note = h.top<RegistrationNoteViewController>()) {
            EXPECT_EQ(note->fromSingleHosOrArea(), 1);
        }
        EXPECT_FALSE(stack->isNavigationBarHidden()) << "the next screen has its bar";
        EXPECT_FALSE(triage->viewStatus()->isVisibleTo(triage));
        // Sorting makes the comparison independent of the order in which the next screen sends its
        // requests.
        QStringList sent = h.http.funcodes();
        sent.sort();
        EXPECT_EQ(sent, c.nextRequests) << "the triage page itself asks nothing";
    }
}

// A page that calls again and again opens one doctor list; back on the
// triage page, the next choice opens one again.
TEST(TriageViewControllerTest, OnlyTheFirstCallWhileOnTopOpensTheDoctors)
{
    ScreenHarness h;
    FakeWebPages pages;
    AreaDoctorListAnswers doctors(h);
    useAppMode("2");
    ScreenHarness::chooseHospital();
    auto *triage = new TriageViewController;
    NavigationController *stack = openOverHome(h, triage);
    h.flush();
    FakeWebPage *page = FakeWebPages::of(triage->webView());
    ASSERT_NE(page, nullptr);
    page->finishLoad();
    // Screen count with the triage page on top; each round must add exactly one screen.
    const qsizetype screens = stack->viewControllers().size();

    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(page->call(QStringLiteral("returnDept"), {QVariant(10.0 + i + round), QStringLiteral("科室")}));
        h.flush();
        EXPECT_EQ(stack->viewControllers().size(), screens + 1) << round;
        // Round 0 stores 10 and round 1 stores 11, so the first call of each burst wins and the
        // other 49 are dropped.
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QString::number(10 + round));
        EXPECT_NE(h.top<AreaChooseDoctorViewController>(), nullptr);
        // Popping back makes the triage page the top screen again, and the next round's burst must
        // again open one list.
        stack->popViewControllerAnimated(false);
        h.flush();
        ASSERT_EQ(h.topScreen(), triage);
    }
}

TEST(TriageViewControllerTest, IosBackClosesThePageAlsoAfterItNavigated)
{
    ScreenHarness h;
    FakeWebPages pages;
    auto *triage = new TriageViewController;
    NavigationController *stack = openOverHome(h, triage);
    h.flush();
    FakeWebPage *page = FakeWebPages::of(triage->webView());
    ASSERT_NE(page, nullptr);
    page->finishLoad();
    // The web view navigates to another page inside the screen, and iosBack must still close the
    // whole screen.
    triage->webView()->loadRequest(QUrl(QStringLiteral("https://service.test/hosws/jsp/findParts2.do")));
    page->finishLoad();
    h.flush();
    EXPECT_TRUE(page->call(QStringLiteral("iosBack")));
    h.flush();
    EXPECT_EQ(h.topScreen()->objectName(), QStringLiteral("home"));
    EXPECT_FALSE(stack->isNavigationBarHidden());
    EXPECT_TRUE(h.toasts().isEmpty());
}

TEST(TriageViewControllerTest, AFailedPageGivesBackTheBarUntilAPageLoads)
{
    ScreenHarness h;
    FakeWebPages pages;
    auto *triage = new TriageViewController;
    NavigationController *stack = openOverHome(h, triage);
    h.flush();
    FakeWebPage *page = FakeWebPages::of(triage->webView());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(stack->isNavigationBarHidden());
    // A failed load brings the bar back and hides both the status view and the busy state, without
    // any toast or alert.
    page->failLoad();
    h.flush();
    EXPECT_FALSE(stack->isNavigationBarHidden());
    EXPECT_FALSE(triage->viewStatus()->isVisibleTo(triage));
    EXPECT_FALSE(ScreenHarness::busy(triage));
    EXPECT_TRUE(h.toasts().isEmpty());
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());

    // A reload that finishes hides the bar and shows the status view again.
    triage->webView()->reload();
    page->finishLoad();
    h.flush();
    EXPECT_TRUE(stack->isNavigationBarHidden());
    EXPECT_TRUE(triage->viewStatus()->isVisibleTo(triage));
}

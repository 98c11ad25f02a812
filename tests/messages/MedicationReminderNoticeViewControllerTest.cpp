/*
 * Tests the notice screen that comes before the medication reminder list. ReminderNoticeWorld
 * creates it through the screen registry from content, mimeType and ifSign parameters, the way
 * other screens open it by name, and pushes it onto a fresh stack. FakeWebPages records what the
 * notice's web view was given, so the tests can tell whether content was loaded as HTML, as a URL
 * or not at all, and with which page settings. Agreeing sends 10022901; on success the list is
 * pushed over the notice, and the list's back button skips it.
 */
#include "ReminderScreenTest.h"

#include "messages/MedicationReminderListViewController.h"
#include "messages/MedicationReminderNoticeViewController.h"
#include "messages/MessageScreens.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"

#include <QJsonArray>
#include <QPushButton>

namespace {

class ReminderNoticeWorld : public ReminderScreenTest
{
public:
    // registerAll runs before create so the registry knows the screen's name. EXPECT_NE is used
    // here because a helper returning a pointer cannot ASSERT.
    MedicationReminderNoticeViewController *openNotice(const QString &mimeType, const QString &content)
    {
        nav = openStack();
        MessageScreens::registerAll();
        ViewController *screen =
            ScreenRegistry::shared().create(QStringLiteral("MedicationReminderNoticeViewController"),
                                            {{QStringLiteral("content"), content},
                                             {QStringLiteral("mimeType"), mimeType},
                                             {QStringLiteral("ifSign"), QStringLiteral("1")}});
        auto *notice = qobject_cast<MedicationReminderNoticeViewController *>(screen);
        EXPECT_NE(notice, nullptr);
        nav->pushViewController(notice, false);
        flush();
        return notice;
    }

    // pages has to exist before the notice creates its web view, so that the fake page is attached
    // to that view.
    FakeWebPages pages;
    NavigationController *nav = nullptr;
};

class ReminderNoticeTest : public ::testing::Test, public ReminderNoticeWorld
{
};

TEST(ReminderNoticeTable, ShowsTheNoticeAsTextOrAsAPage)
{
    struct Case
    {
        const char *name;
        const char *mimeType;
        const char *content;
        QStringList html;
        QList<QUrl> loads;
    };
    // Mime type 1 loads the content as HTML, and 2 loads it as a URL. An unknown kind, or an
    // address that is not a web page, loads nothing.
    const Case cases[] = {
        {"text", "1", "<p>用药提醒须知</p>", {QStringLiteral("<p>用药提醒须知</p>")}, {}},
        {"a page",
         "2",
         "https://hospital.example/notice.html",
         {},
         {QUrl(QStringLiteral("https://hospital.example/notice.html"))}},
        {"an unknown kind", "3", "<p>x</p>", {}, {}},
        {"an address that is no web page", "2", "javascript:alert(1)", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReminderNoticeWorld t;
        MedicationReminderNoticeViewController *notice =
            t.openNotice(QString::fromUtf8(c.mimeType), QString::fromUtf8(c.content));
        EXPECT_EQ(notice->title(), QStringLiteral("用药提醒须知"));
        EXPECT_EQ(notice->ifSign(), QStringLiteral("1"));
        // page is null when nothing was ever loaded; both expectations then compare against empty
        // lists.
        FakeWebPage *page = FakeWebPages::of(notice->noticeWebView());
        EXPECT_EQ(page ? page->htmlLoads() : QStringList(), c.html);
        EXPECT_EQ(page ? page->loads() : QList<QUrl>(), c.loads);
        if (page && !c.html.isEmpty()) {
            // HTML content runs with scripts and remote content off but its own images on.
            EXPECT_FALSE(page->settings().javaScriptEnabled);
            EXPECT_FALSE(page->settings().remoteContentAllowed);
            EXPECT_TRUE(page->settings().webImagesAllowed) << "the text's own pictures show";
        }
        if (page) {
            // No script function is exposed to any page that exists, whatever its kind.
            EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());
        }
    }
}

TEST_F(ReminderNoticeTest, NotAgreeingGoesBackAndSendsNothing)
{
    MedicationReminderNoticeViewController *notice = openNotice(QStringLiteral("1"), QStringLiteral("<p>须知</p>"));
    // Declining only pops the notice, back to the first screen, and sends no consent request.
    tap(notice->disAgreeButton());
    flush();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(http.count(QStringLiteral("10022901")), 0);
}

TEST_F(ReminderNoticeTest, AgreeingSignsTheConsentAndTheListsBackSkipsTheNotice)
{
    BundleInfo::setInfoForTesting(QJsonObject{{QStringLiteral("CFBundleDisplayName"), QStringLiteral("掌上医院")}});
    MedicationReminderNoticeViewController *notice = openNotice(QStringLiteral("1"), QStringLiteral("<p>须知</p>"));
    // The web page appears asynchronously. The screen stays busy until its load finishes.
    ASSERT_TRUE(waitUntil([&] { return FakeWebPages::of(notice->noticeWebView()) != nullptr; }));
    EXPECT_TRUE(busy(notice)) << "while the notice loads";
    FakeWebPages::of(notice->noticeWebView())->finishLoad();
    EXPECT_FALSE(busy(notice));

    // Refused first: the notice stays, silently, and may be agreed to again.
    http.answerData(QStringLiteral("10022901"), QJsonValue(), 1);
    tap(notice->agreeButton());
    ASSERT_TRUE(waitForRequest(QStringLiteral("10022901")));
    flush();
    EXPECT_EQ(nav->topViewController(), notice);
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_FALSE(busy(notice));

    // The hanging request keeps the second attempt outstanding, so the busy state and the
    // request's arguments can be read mid-flight.
    http.hang(QStringLiteral("10022901"));
    tap(notice->agreeButton());
    ASSERT_TRUE(waitForRequest(QStringLiteral("10022901"), 2));
    EXPECT_TRUE(busy(notice));
    const QJsonObject args = http.last(QStringLiteral("10022901")).args();
    EXPECT_EQ(args.value(QStringLiteral("sysCode")).toString(), QStringLiteral("5830264"));
    EXPECT_EQ(args.value(QStringLiteral("psnId")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(args.value(QStringLiteral("consentType")).toString(), QStringLiteral("2"));
    EXPECT_EQ(args.value(QStringLiteral("appName")).toString(), QStringLiteral("掌上医院"));
    EXPECT_EQ(args.value(QStringLiteral("consentCode")).toString(), QString());
    EXPECT_EQ(args.value(QStringLiteral("consentVersion")).toString(), QString());
    EXPECT_EQ(args.value(QStringLiteral("signLocation")).toString(), QStringLiteral("1"));
    // signDate is formatted from the same Clock the screen reads, so both produce the same second.
    EXPECT_EQ(args.value(QStringLiteral("signDate")).toString(),
              QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));

    // The list's answer is scripted before the consent is released, so the list pushed on success
    // finds it ready.
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), QJsonObject{}}});
    ASSERT_TRUE(waitForRequest(QStringLiteral("102301")));
    flush();
    auto *list = qobject_cast<MedicationReminderListViewController *>(nav->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(nav->viewControllers().size(), 3) << "the notice stays below the list";

    // The list's back item pops the notice as well, not just the list.
    list->navigationItem()->leftBarButtonItems().first()->trigger();
    flush();
    ASSERT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(nav->topViewController()->objectName(), QStringLiteral("home"));
    BundleInfo::resetForTesting();
}

} // namespace

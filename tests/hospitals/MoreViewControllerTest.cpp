/*
 * Drives the 更多 screen and its 关于我们 page inside a navigation stack, against a scripted HTTP fake
 * and tracked web pages. MoreViewController first shows a single row and asks for the agreement
 * title with 10021901. It adds the agreement row and the rating row only when that answer arrives.
 * If the connection fails, it shows a load-failed view whose reload asks again.
 * AboutUsViewController fetches its HTML with 10040401 and shows it with scripts off; the
 * UrlOpener handler records the links that leave the page.
 */
#include "HospitalsScreenTest.h"

#include "hospitals/AboutUsViewController.h"
#include "hospitals/MoreViewController.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"
#include "platform/ui/UrlOpener.h"
#include "platform/web/WebView.h"
#include "support/FakeWebPage.h"

#include <QLabel>
#include <QListView>
#include <QTest>

namespace {

class MoreTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        UrlOpener::setHandlerForTesting([this](const QUrl &url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        UrlOpener::setHandlerForTesting({});
        // BundleInfo is set per test, so its override is undone here along with the URL handler.
        BundleInfo::resetForTesting();
        HospitalsScreenTest::TearDown();
    }
    QStringList rows() const
    {
        QStringList out;
        for (int row = 0; row < more->TableView_()->model()->rowCount(); ++row)
            out << more->TableView_()->model()->index(row).data().toString();
        return out;
    }

    // Web pages made while the fixture lives are tracked here, so a test can find the page behind
    // a WebView.
    FakeWebPages pages;
    QStringList opened;
    QPointer<MoreViewController> more;
};

} // namespace

TEST_F(MoreTest, OneRowUntilTheAgreementTitleArrivesThenThreeThatOpenTheirPages)
{
    // The version label is built from CFBundleShortVersionString with a "v" prefix, so 2.3.1 shows
    // as 当前版本:v2.3.1.
    BundleInfo::setInfoForTesting(
        QJsonObject{{"CFBundleDisplayName", "掌上医院"}, {"CFBundleShortVersionString", "2.3.1"}});
    AppConfig::instance().setOverrides(
        QJsonObject{{"appStoreRatingUrl", "https://store.example.com/app/id123?action=write-review"}});
    registerFakeScreen(QStringLiteral("ProtocolViewController"));
    // The answer is held so the single row and the busy state can be checked before it arrives.
    http.hang(QStringLiteral("10021901"));
    more = new MoreViewController;
    showInStack(more);
    ASSERT_TRUE(waitForRequest(QStringLiteral("10021901")));
    EXPECT_EQ(http.last("10021901").args(), (QJsonObject{{"sysCode", "5830264"}}));
    EXPECT_EQ(more->title(), QStringLiteral("更多"));
    EXPECT_EQ(more->lblVersion()->text(), QStringLiteral("当前版本:v2.3.1"));
    EXPECT_EQ(rows(), QStringList{"关于我们"});
    EXPECT_TRUE(busy(more));

    http.releaseHanging(QJsonObject{{"code", 0}, {"data", QJsonObject{{"title", "用户服务协议"}}}});
    flush();
    EXPECT_FALSE(busy(more));
    EXPECT_EQ(rows(), (QStringList{"关于我们", "用户服务协议", "鼓励我们，给我们去打分"}));

    // Queued before the tap, because 关于我们 asks for its content once it is pushed.
    http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "<p>关于</p>"}});
    tapRow(more->TableView_(), 0, 0);
    flush();
    EXPECT_TRUE(qobject_cast<AboutUsViewController *>(top()));
    stack->popToRootViewControllerAnimated(false);
    flush();
    tapRow(more->TableView_(), 0, 1);
    flush();
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->objectName(), QStringLiteral("ProtocolViewController"));
    EXPECT_EQ(top()->title(), QStringLiteral("用户服务协议")) << "the row's title until the page's own arrives";
    stack->popToRootViewControllerAnimated(false);
    flush();
    // The rating row hands the configured address to UrlOpener and pushes nothing.
    tapRow(more->TableView_(), 0, 2);
    flush();
    EXPECT_EQ(top(), more.data());
    EXPECT_EQ(opened, QStringList{"https://store.example.com/app/id123?action=write-review"});
}

TEST_F(MoreTest, AFailedAgreementRequestKeepsOneRowAndARatingAddressMustBeAWebAddress)
{
    http.answer(QStringLiteral("10021901"), QJsonObject{{"code", 5}, {"messageOut", "服务繁忙"}});
    more = new MoreViewController;
    showInStack(more);
    ASSERT_TRUE(waitForRequest(QStringLiteral("10021901")));
    flush();
    EXPECT_EQ(rows(), QStringList{"关于我们"});
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_FALSE(busy(more));

    // Only web addresses are accepted for rating: an app-store scheme, a javascript: address and
    // an empty value all give an invalid URL.
    for (const char *address : {"itms-apps://itunes.apple.com/app/id1", "javascript:alert(1)", ""}) {
        AppConfig::instance().setOverrides(QJsonObject{{"appStoreRatingUrl", address}});
        EXPECT_FALSE(MoreViewController::ratingAddress().isValid()) << address;
    }
}

// Without an answer the rows are not dropped in silence: the failure view
// says so, and its "重新加载" brings the agreement and the rating back.
TEST_F(MoreTest, WithoutAnAnswerTheFailureViewBringsTheRowsBack)
{
    // A transport failure, unlike the code 5 refusal above, shows the failure view instead of
    // keeping a single row in silence.
    http.fail(QStringLiteral("10021901"), QtHttpClient::CannotConnectCode);
    more = new MoreViewController;
    showInStack(more);
    ASSERT_TRUE(waitForRequest(QStringLiteral("10021901")));
    flush();
    LoadFailedView *failed = more->shownLoadFailedView();
    ASSERT_NE(failed, nullptr);

    // The script is cleared so the reload gets the new answer instead of the failure again.
    http.clearScript();
    http.answerData(QStringLiteral("10021901"), QJsonObject{{"title", "用户服务协议"}});
    tapInWindow(failed->reloadButton());
    flush();
    EXPECT_EQ(more->shownLoadFailedView(), nullptr);
    EXPECT_EQ(rows(), (QStringList{"关于我们", "用户服务协议", "鼓励我们，给我们去打分"}));
}

TEST_F(MoreTest, AboutPageShowsThePlatformTextAsAStaticPage)
{
    const QString html = QStringLiteral("<p>掌上医院由示范平台提供</p><a href=\"https://example.com\">官网</a>");
    http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", html}, {"mimeType", "2"}});
    auto *about = new AboutUsViewController;
    showInStack(about);
    ASSERT_TRUE(waitForRequest(QStringLiteral("10040401")));
    EXPECT_EQ(about->title(), QStringLiteral("关于我们"));
    // This page sends typeFlag "1" and an empty hosId.
    EXPECT_EQ(http.last("10040401").args(), (QJsonObject{{"hosId", ""}, {"typeFlag", "1"}, {"sysCode", "5830264"}}));
    // The page is found through the tracked pages; the wait covers the time until the WebView has
    // one.
    ASSERT_TRUE(waitUntil([&] { return FakeWebPages::of(about->WebView_()) != nullptr; }));
    FakeWebPage *page = FakeWebPages::of(about->WebView_());
    // HTML whatever mimeType says; no scripts, nothing fetched, no bridge.
    EXPECT_EQ(page->htmlLoads(), QStringList{html});
    EXPECT_FALSE(page->settings().javaScriptEnabled);
    EXPECT_FALSE(page->settings().remoteContentAllowed);
    EXPECT_TRUE(page->settings().webImagesAllowed) << "only its pictures and style sheets are fetched";
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());
    EXPECT_TRUE(page->settings().linksOpenOutside);
    // The screen is still busy after the HTML is loaded; only the end of the page load clears it,
    // as failLoad shows below.
    EXPECT_TRUE(busy(about));

    // Links leave the page, web addresses only.
    for (const char *link : {"https://example.com/", "file:///etc/passwd", "javascript:alert(1)", "tel:110"})
        page->clickLink(QUrl(QLatin1String(link)));
    flush();
    EXPECT_EQ(opened, QStringList{"https://example.com/"});
    EXPECT_EQ(page->loads(), QList<QUrl>());

    page->failLoad();
    EXPECT_FALSE(busy(about));
    EXPECT_EQ(toasts(), QStringList{"无法连接到服务器"});
}

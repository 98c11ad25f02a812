/*
 * Drives the share screen against fake WeChat and QQ clients and a canned answer to request
 * 100225. It then checks which share buttons show, which app ids get registered, what the QR code
 * holds and what each tap sends. The fixture installs the fakes as the shared clients before any
 * controller exists. start() then creates the screen, waits for its request and flushes, so the
 * answer is applied before any check. The parameterized suite varies the installed clients and
 * account lists, while the single tests cover sent content, a failed request, the QQ preview and a
 * thumbnail fetched from a local HTTP server.
 */
#include "HospitalsScreenTest.h"

#include "hospitals/models/ShareAccounts.h"
#include "hospitals/ShareViewController.h"
#include "platform/clients/QQShare.h"
#include "platform/clients/WeChatShare.h"
#include "platform/qr/CodeReader.h"
#include "platform/ui/NavigationController.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <httplib.h>
#include <thread>

namespace {

// Reports installation from a flag, records each registered id before passing it on to the base,
// and records sends instead of performing them, always answering true.
struct FakeWeChat : WeChatShare
{
    bool installed = false;
    QStringList registered;
    QList<QPair<WebPageMessage, Scene>> sent;
    void registerApp(const QString &appId) override
    {
        registered << appId;
        WeChatShare::registerApp(appId);
    }
    bool isWXAppInstalled() const override { return installed; }
    bool sendWebPage(const WebPageMessage &message, Scene scene) override
    {
        sent.append({message, scene});
        return true;
    }
};

struct FakeQQ : QQShare
{
    bool installed = false;
    QStringList registered;
    QList<NewsMessage> sent;
    void registerApp(const QString &appId) override
    {
        registered << appId;
        QQShare::registerApp(appId);
    }
    bool isQQInstalled() const override { return installed; }
    bool sendNews(const NewsMessage &message) override
    {
        sent << message;
        return true;
    }
};

// The code is a QJsonValue so cases can give it as text, number, empty text or null and see how
// each is matched.
QJsonObject account(const QJsonValue &code, const char *id)
{
    return QJsonObject{{"shareTargetCode", code}, {"shareId", QLatin1String(id)}};
}

// The download address is what the QR code and the checked sends carry; tests that need a real or
// empty picture address override shareUrl.
QJsonObject shareInfo(const QJsonArray &accounts)
{
    return QJsonObject{{"downloadUrl", "https://hos.example.com/download?app=掌上医院&v=1"},
                       {"shareContent", "掌上医院"},
                       {"shareSubject", "看病少排队"},
                       {"shareUrl", "javascript:alert(1)"},
                       {"accountInfo", accounts}};
}

class ShareTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        WeChatShare::setShared(&wechat);
        QQShare::setShared(&qq);
    }
    void TearDown() override
    {
        // Unset before the base teardown, so the shared clients no longer name the member fakes
        // when the fixture destroys them.
        WeChatShare::setShared(nullptr);
        QQShare::setShared(nullptr);
        HospitalsScreenTest::TearDown();
    }
    ShareViewController *start()
    {
        share = new ShareViewController;
        showInStack(share);
        // The screen sends 100225 by itself once shown; flush() then lets the queued answer reach
        // it before the caller checks anything.
        EXPECT_TRUE(waitForRequest(QStringLiteral("100225")));
        flush();
        return share;
    }
    // wx, wxLine, qq, container
    QString shown() const
    {
        // One character per widget, in the order wx, wxLine, qq, container, with '1' when visible
        // relative to share; for example "1101" means only the QQ button is hidden.
        QString out;
        for (QWidget *w : {static_cast<QWidget *>(share->wxButton()), static_cast<QWidget *>(share->wxLineButton()),
                           static_cast<QWidget *>(share->qqButton()), share->viewContainBtns()})
            out += w->isVisibleTo(share) ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

    FakeWeChat wechat;
    FakeQQ qq;
    QPointer<ShareViewController> share;
};

struct TargetCase
{
    const char *name;
    bool wechatInstalled;
    bool qqInstalled;
    QJsonArray accounts;
    const char *shown; // wx, wxLine, qq, container
    QStringList wechatIds;
    QStringList qqIds;
};

class ShareTargetsTest : public ShareTest, public ::testing::WithParamInterface<TargetCase>
{
};

} // namespace

TEST_P(ShareTargetsTest, TargetsFollowInstalledClientsAndConfiguredAccounts)
{
    const TargetCase &c = GetParam();
    wechat.installed = c.wechatInstalled;
    qq.installed = c.qqInstalled;
    http.answerData(QStringLiteral("100225"), shareInfo(c.accounts));
    start();
    EXPECT_EQ(shown(), QLatin1String(c.shown));
    EXPECT_EQ(wechat.registered, c.wechatIds);
    EXPECT_EQ(qq.registered, c.qqIds);
    EXPECT_FALSE(share->qrCodeImageView()->pixmap().isNull()) << "the code shows whatever the targets";
}

// A numeric code 1 matches like "1". When one client has several entries, only the later id is
// registered. Codes other than 0 and 1, and empty or null codes, match nothing, so both buttons
// hide while the container stays. Ids that are empty or only spaces are not registered, yet the
// buttons still show. Ids are registered even when the client is not installed.
INSTANTIATE_TEST_SUITE_P(
    Clients, ShareTargetsTest,
    ::testing::Values(
        TargetCase{
            "WeChatOnlyInstalled", true, false, {account("0", "wxA"), account(1, "Q1")}, "1101", {"wxA"}, {"Q1"}},
        TargetCase{
            "NeitherInstalled", false, false, {account("0", "wxA"), account("1", "Q1")}, "0000", {"wxA"}, {"Q1"}},
        TargetCase{"BothInstalledLaterWeChatEntryWins",
                   true,
                   true,
                   {account("0", "wxA"), account(0, "wxB"), account("1", "Q1")},
                   "1111",
                   {"wxB"},
                   {"Q1"}},
        TargetCase{"OtherCodesCountForNeither",
                   true,
                   true,
                   {account("2", "X"), account("", "Y"), account(QJsonValue(), "Z")},
                   "0001",
                   {},
                   {}},
        TargetCase{"NoListHidesBoth", true, true, {}, "0001", {}, {}},
        TargetCase{"EmptyIdsAreNotRegistered", true, true, {account("0", ""), account("1", " ")}, "1111", {}, {}}),
    [](const ::testing::TestParamInfo<TargetCase> &info) { return std::string(info.param.name); });

// With shareUrl emptied, the WeChat session and QQ sends use shareContent as title and
// shareSubject as description, while the timeline send takes shareSubject as its title.
TEST_F(ShareTest, QrCodeDecodesToTheDownloadAddressAndTargetsSendTheShareInfo)
{
    wechat.installed = qq.installed = true;
    QJsonObject info = shareInfo({account("0", "wxA"), account("1", "Q1")});
    info.insert("shareUrl", "");
    http.answerData(QStringLiteral("100225"), info);
    start();
    EXPECT_EQ(share->title(), QStringLiteral("软件分享"));
    EXPECT_EQ(http.last("100225").args(), (QJsonObject{{"shareSource", "5"}, {"sysCode", "5830264"}}));
    EXPECT_FALSE(busy(share));

    const QImage code = share->qrCodeImageView()->pixmap().toImage();
    EXPECT_EQ(code.size(), QSize(210, 210));
    CodeReader::Code read;
    ASSERT_TRUE(CodeReader({CodeReader::Symbology::Qr}).read(code, QRect(), &read));
    EXPECT_EQ(read.text, QStringLiteral("https://hos.example.com/download?app=掌上医院&v=1"));
    EXPECT_EQ(read.eccLevel, QStringLiteral("M"));

    tap(share->wxButton());
    tap(share->wxLineButton());
    tap(share->qqButton());
    ASSERT_EQ(wechat.sent.size(), 2);
    EXPECT_EQ(wechat.sent[0].first.title, QStringLiteral("掌上医院"));
    EXPECT_EQ(wechat.sent[0].first.description, QStringLiteral("看病少排队"));
    EXPECT_EQ(wechat.sent[0].first.webpageUrl, QStringLiteral("https://hos.example.com/download?app=掌上医院&v=1"));
    EXPECT_EQ(wechat.sent[0].second, WeChatShare::Scene::Session);
    EXPECT_EQ(wechat.sent[1].first.title, QStringLiteral("看病少排队"));
    EXPECT_EQ(wechat.sent[1].second, WeChatShare::Scene::Timeline);
    ASSERT_EQ(qq.sent.size(), 1);
    EXPECT_EQ(qq.sent[0].title, QStringLiteral("掌上医院"));
    EXPECT_EQ(qq.sent[0].description, QStringLiteral("看病少排队"));
    EXPECT_EQ(qq.sent[0].url, QStringLiteral("https://hos.example.com/download?app=掌上医院&v=1"));
}

// The error answer carries a code and a message, yet no alert is expected. The screen stays
// without a code or registered ids, and the buttons still follow the installed clients.
TEST_F(ShareTest, AFailedRequestLeavesNoCodeAndTheInstalledTargets)
{
    wechat.installed = true;
    http.answer(QStringLiteral("100225"), QJsonObject{{"code", 5}, {"messageOut", "服务繁忙"}});
    start();
    EXPECT_TRUE(share->qrCodeImageView()->pixmap().isNull());
    EXPECT_EQ(shown(), QStringLiteral("1101"));
    EXPECT_TRUE(wechat.registered.isEmpty());
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_FALSE(busy(share));
    // Nothing to share yet: a tap sends nothing.
    tap(share->wxButton());
    EXPECT_TRUE(wechat.sent.isEmpty());
}

// The default shareUrl is no web address, and the QQ send is expected to carry an empty preview
// rather than that text.
TEST_F(ShareTest, QQGetsOnlyAWebAddressAsItsPreview)
{
    qq.installed = true;
    http.answerData(QStringLiteral("100225"), shareInfo({account("1", "Q1")}));
    start();
    tap(share->qqButton());
    ASSERT_EQ(qq.sent.size(), 1);
    EXPECT_EQ(qq.sent[0].previewImageUrl, QString());
}

TEST_F(ShareTest, WeChatGetsItsThumbnailOnceTheFirstFetchHasEnded)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    httplib::Server server;
    server.Get("/thumb.png", [&png](const httplib::Request &, httplib::Response &response) {
        response.set_content(png.toStdString(), "image/png");
    });
    // Listening runs on its own thread so this thread's event loop stays free for the screen's
    // fetch.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    wechat.installed = true;
    QJsonObject info = shareInfo({account("0", "wxA")});
    info.insert("shareUrl", QStringLiteral("http://127.0.0.1:%1/thumb.png").arg(port));
    http.answerData(QStringLiteral("100225"), info);
    share = new ShareViewController;
    showInStack(share);
    ASSERT_TRUE(waitForRequest(QStringLiteral("100225")));
    flush();
    // Tapped while the page's own fetch of the picture may still run.
    tap(share->wxLineButton());
    // Polling lets the send arrive once the fetch has ended, instead of requiring it at tap time.
    const bool sent = waitUntil([&] { return !wechat.sent.isEmpty(); });
    // Stopped and joined before the ASSERTs below, since a joinable std::thread destroyed by an
    // early return ends the program.
    server.stop();
    serving.join();
    ASSERT_TRUE(sent);
    EXPECT_EQ(wechat.sent.size(), 1);
    // The served PNG is 32 by 32, so this size shows that the send carried the fetched image.
    EXPECT_EQ(wechat.sent[0].first.thumbnail.size(), QSize(32, 32));
    EXPECT_EQ(wechat.sent[0].second, WeChatShare::Scene::Timeline);
}

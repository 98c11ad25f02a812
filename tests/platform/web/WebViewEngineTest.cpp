// The web view on the real engine, against pages served on the loopback:
// the sandbox's stand-in pages and a few of the test's own.

#include "platform/foundation/AppConfig.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebView.h"
#include "sandbox-service/SandboxServer.h"
#include "sandbox-service/SelfSignedCertificate.h"
#include "support/TestEnvironment.h"
#include "SchemeRecorder.h"

#include <QOpenGLContext>
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QEventLoop>
#include <QTest>
#include <QJsonArray>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {

struct Call
{
    QString name;
    QVariantList arguments;
};

class WebViewEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SelfSignedCertificate::write(dir.path() + "/server.crt", dir.path() + "/server.key"));
        SandboxSettings settings;
        settings.certificatePath = dir.path() + "/server.crt";
        settings.privateKeyPath = dir.path() + "/server.key";
        settings.systemCode = QStringLiteral("5830264");
        settings.signingKey = QStringLiteral("Kq5830Vt");
        settings.tokenPassword = QStringLiteral("Vt5830264Q");
        sandbox = std::make_unique<SandboxServer>(settings);
        QString error;
        ASSERT_TRUE(sandbox->start(&error)) << error.toStdString();
        pinSandbox(true);
    }

    void pinSandbox(bool pinned)
    {
        AppConfig::instance().setOverrides(
            {{QStringLiteral("pinnedCertificates"),
              QJsonArray{pinned ? dir.path() + "/server.crt" : dir.path() + "/missing.crt"}}});
    }

    // A shown view whose page may call the functions named; calls are recorded.
    std::unique_ptr<WebView> makeView(const QStringList &functions = {})
    {
        auto view = std::make_unique<WebView>();
        view->resize(375, 603);
        for (const QString &name : functions)
            view->addScriptFunction(name, [this, name](const QVariantList &arguments) {
                calls.push_back({name, arguments});
            });
        view->show();
        return view;
    }

    // Loads and waits for the end of the load; false on a failure or time-out.
    static bool loaded(WebView &view, const std::function<void()> &start)
    {
        QSignalSpy finished(&view, &WebView::didFinishLoad);
        QSignalSpy failed(&view, &WebView::didFailLoad);
        QEventLoop loop;
        QObject::connect(&view, &WebView::didFinishLoad, &loop, &QEventLoop::quit);
        QObject::connect(&view, &WebView::didFailLoad, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        start();
        if (finished.isEmpty() && failed.isEmpty())
            loop.exec();
        return !finished.isEmpty() && failed.isEmpty();
    }

    static QVariant evaluate(WebView &view, const QString &script)
    {
        QVariant value;
        bool done = false;
        QEventLoop loop;
        view.evaluateJavaScript(script, [&](const QVariant &v) {
            value = v;
            done = true;
            loop.quit();
        });
        if (!done) {
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return value;
    }

    static QVariant evaluateDocument(WebView &view, const QString &script)
    {
        QVariant value;
        bool done = false;
        QEventLoop loop;
        view.evaluateDocumentScript(script, [&](const QVariant &v) {
            value = v;
            done = true;
            loop.quit();
        });
        if (!done) {
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return value;
    }

    static bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
    {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        if (!done())
            loop.exec();
        return done();
    }

    bool waitForCalls(int count)
    {
        return waitFor([&] { return int(calls.size()) >= count; });
    }

    QUrl triageUrl() const
    {
        QUrl url = sandbox->serviceRoot().resolved(QUrl(QStringLiteral("jsp/findParts.do")));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("sysCode"), QStringLiteral("5830264"));
        query.addQueryItem(QStringLiteral("sourceType"), QStringLiteral("2"));
        url.setQuery(query);
        return url;
    }

    TestEnvironment env;
    QTemporaryDir dir;
    std::unique_ptr<SandboxServer> sandbox;
    std::vector<Call> calls;
};

// The triage page of our pinned service, reloaded: the page's own links call
// returnDept and iosBack, which arrive in order on the main thread.
TEST_F(WebViewEngineTest, PageCallsTheNativeFunctionsAfterAReload)
{
    auto view = makeView({QStringLiteral("iosBack"), QStringLiteral("returnDept")});
    ASSERT_TRUE(loaded(*view, [&] { view->loadRequest(triageUrl()); }));
    EXPECT_TRUE(WebEngineLoader::isLoaded());
    // The engine's shared OpenGL context is made with the first page, not at the start.
    EXPECT_NE(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    EXPECT_EQ(evaluate(*view, QStringLiteral("document.documentElement.lang")).toString(), QStringLiteral("zh-CN"));
    ASSERT_TRUE(loaded(*view, [&] { view->reload(); }));

    evaluate(*view, QStringLiteral("document.getElementById('dept-1002').click();"
                                   "document.getElementById('back').click(); 1"));
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(calls[0].name, QStringLiteral("returnDept"));
    ASSERT_EQ(calls[0].arguments.size(), 2);
    EXPECT_EQ(calls[0].arguments[0].toString(), QStringLiteral("1002")) << "a number arrives as its text form";
    EXPECT_EQ(calls[0].arguments[1].toString(), QStringLiteral("消化内科"));
    EXPECT_EQ(calls[1].name, QStringLiteral("iosBack"));
    EXPECT_TRUE(calls[1].arguments.isEmpty());
    EXPECT_EQ(view->currentUrl(), triageUrl());
}

// A page that calls while it is still being parsed, before the channel is up:
// the call waits and arrives. Functions the screen did not ask for are absent.
TEST_F(WebViewEngineTest, EarlyCallsWaitForTheBridgeAndOnlyNamedFunctionsExist)
{
    httplib::Server pages;
    pages.Get("/early", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<html><head><script>returnDept(7, '早');"
                             "document.title = typeof iosBack + ',' + typeof returnDept;</script></head>"
                             "<body><iframe srcdoc=\"<script>parent.document.body.dataset.sub = typeof returnDept;"
                             "</script>\"></iframe></body></html>",
                             "text/html; charset=utf-8");
    });
    const int port = pages.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { pages.listen_after_bind(); });

    auto view = makeView({QStringLiteral("returnDept")});
    const bool ok =
        loaded(*view, [&] { view->loadRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/early").arg(port))); });
    const bool called = ok && waitForCalls(1);
    const QString title = evaluate(*view, QStringLiteral("document.title")).toString();
    const QString sub = evaluate(*view, QStringLiteral("document.body.dataset.sub || ''")).toString();
    pages.stop();
    serving.join();

    ASSERT_TRUE(ok);
    ASSERT_TRUE(called);
    EXPECT_EQ(calls[0].name, QStringLiteral("returnDept"));
    EXPECT_EQ(calls[0].arguments, (QVariantList{7.0, QStringLiteral("早")}));
    EXPECT_EQ(title, QStringLiteral("undefined,function"));
    EXPECT_EQ(sub, QStringLiteral("undefined")) << "frames inside the page get no functions of their own";
}

// Two linked pages: script values, the current address and history back.
TEST_F(WebViewEngineTest, RunsScriptsFollowsLinksAndStepsBack)
{
    auto view = makeView();
    QUrl index = sandbox->pagesBase();
    index.setPath(QStringLiteral("/Fyqd/Index"));
    index.setQuery(QStringLiteral("sfzh=110101199003071234"));
    ASSERT_TRUE(loaded(*view, [&] { view->loadRequest(index); }));
    EXPECT_GT(evaluate(*view, QStringLiteral("document.body.scrollHeight")).toInt(), 0);
    EXPECT_FALSE(view->canGoBack());
    EXPECT_EQ(evaluate(*view, QStringLiteral("typeof iosBack")).toString(), QStringLiteral("undefined"))
        << "no bridge where none was asked for";

    // The page's own link leads on.
    QUrl detail = index;
    detail.setPath(QStringLiteral("/Fyqd/Detail"));
    evaluate(*view, QStringLiteral("document.getElementById('detail').click(); 1"));
    ASSERT_TRUE(waitFor([&] { return view->currentUrl() == detail; })) << view->currentUrl().toString().toStdString();

    // Back to the page the app opened last. (The engine skips, going back,
    // pages that a script left without a user's touch, as the link was here.)
    ASSERT_TRUE(loaded(*view, [&] { view->loadRequest(index); }));
    ASSERT_TRUE(view->canGoBack());
    view->goBack();
    EXPECT_TRUE(waitFor([&] { return view->currentUrl() == detail; })) << view->currentUrl().toString().toStdString();
}

// The payment stand-in marks the order paid, then closes itself.
TEST_F(WebViewEngineTest, PaymentPageMarksTheOrderPaidThenCallsBack)
{
    auto view = makeView({QStringLiteral("iosBack")});
    QUrl pay = sandbox->pagesBase();
    pay.setPath(QStringLiteral("/pages/pay/payBank.do"));
    pay.setQuery(QStringLiteral("orderId=R2026001&joinType=1"));
    ASSERT_TRUE(loaded(*view, [&] { view->loadRequest(pay); }));
    EXPECT_FALSE(sandbox->isPaid(QStringLiteral("R2026001")));
    evaluate(*view, QStringLiteral("document.getElementById('pay').click(); 1"));
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(calls[0].name, QStringLiteral("iosBack"));
    EXPECT_TRUE(sandbox->isPaid(QStringLiteral("R2026001")));
    EXPECT_FALSE(sandbox->isPaid(QStringLiteral("R2026002")));
}

// The payment stand-in offers its own back button only where it can act: in
// a desk with the bridge it closes the desk; the settlement's desk has none,
// so the page leaves the way back to the desk's own arrow.
TEST_F(WebViewEngineTest, PaymentPageOffersItsOwnBackOnlyWhereItCanAct)
{
    QUrl pay = sandbox->pagesBase();
    pay.setPath(QStringLiteral("/pages/pay/clinicalPay.do"));
    pay.setQuery(QStringLiteral("orderId=S202612100001&joinType=1"));
    const QString backShown =
        QStringLiteral("var b = document.getElementById('back'); !b.hidden && getComputedStyle(b).display !== 'none'");

    auto bridgeless = makeView();
    ASSERT_TRUE(loaded(*bridgeless, [&] { bridgeless->loadRequest(pay); }));
    EXPECT_EQ(evaluate(*bridgeless, QStringLiteral("history.length")).toInt(), 1);
    EXPECT_FALSE(evaluate(*bridgeless, backShown).toBool());
    EXPECT_TRUE(evaluate(*bridgeless, QStringLiteral("!document.getElementById('pay').hidden")).toBool());

    auto withBridge = makeView({QStringLiteral("iosBack")});
    ASSERT_TRUE(loaded(*withBridge, [&] { withBridge->loadRequest(pay); }));
    EXPECT_TRUE(evaluate(*withBridge, backShown).toBool());
    evaluate(*withBridge, QStringLiteral("document.getElementById('back').click(); 1"));
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(calls[0].name, QStringLiteral("iosBack"));
    EXPECT_FALSE(sandbox->isPaid(QStringLiteral("S202612100001")));
}

// A link that leads to a page of another origin leaves the bridge behind:
// that page's calls are ignored; back on the loaded origin, calls arrive.
TEST_F(WebViewEngineTest, PagesOfAnotherOriginCannotCallTheScreen)
{
    auto view = makeView({QStringLiteral("iosBack"), QStringLiteral("returnDept")});
    QUrl own = sandbox->pagesBase();
    own.setPath(QStringLiteral("/pages/pay/payBank.do"));
    own.setQuery(QStringLiteral("orderId=R2026005&joinType=1"));
    ASSERT_TRUE(loaded(*view, [&] { view->loadRequest(own); }));
    QUrl foreign = sandbox->securePagesBase(); // the same page from the HTTPS listener
    foreign.setPath(own.path());
    foreign.setQuery(own.query());
    ASSERT_TRUE(loaded(*view, [&] {
        evaluate(*view, QStringLiteral("location.href = '%1'; 1").arg(foreign.toString(QUrl::FullyEncoded)));
    }));
    ASSERT_EQ(view->currentUrl().scheme(), QStringLiteral("https"));
    EXPECT_EQ(evaluate(*view, QStringLiteral("typeof window.iosBack")).toString(), QStringLiteral("function"));
    evaluate(*view, QStringLiteral("iosBack('foreign'); returnDept('1', 'x'); 1"));

    ASSERT_TRUE(loaded(*view, [&] { view->loadRequest(own); }));
    ASSERT_EQ(view->currentUrl(), own);
    evaluate(*view, QStringLiteral("iosBack('own'); 1"));
    ASSERT_TRUE(waitForCalls(1));
    QTest::qWait(200);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, QStringLiteral("iosBack"));
    EXPECT_EQ(calls[0].arguments, QVariantList{QStringLiteral("own")});
}

// Failures show our own Chinese view, never the engine's English page: a
// closed port, and a certificate that is not pinned.
TEST_F(WebViewEngineTest, FailedLoadsShowOurOwnFailureView)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    pinSandbox(false);
    for (const QUrl &url : {QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), triageUrl()}) {
        SCOPED_TRACE(url.toString().toStdString());
        auto view = makeView({QStringLiteral("iosBack")});
        EXPECT_FALSE(loaded(*view, [&] { view->loadRequest(url); }));
        EXPECT_TRUE(view->showsFailure());
        EXPECT_EQ(view->failureText(), QStringLiteral("网页加载失败，请检查网络后重试"));
        EXPECT_NE(view->findChild<QPushButton *>(QStringLiteral("webRetry")), nullptr);
    }
}

// Service text: scripts switched off do not run, remote loads switched off
// reach nothing, and a text never gets the bridge.
TEST_F(WebViewEngineTest, ServiceTextRunsNoScriptsAndFetchesNothing)
{
    QTcpServer remote;
    ASSERT_TRUE(remote.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&remote, &QTcpServer::newConnection, [&] { ++connections; });
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(remote.serverPort());
    struct Case
    {
        const char *name;
        bool scripts, remoteContent;
        QString body;
    };
    const Case cases[] = {
        {"a script that would fetch", false, true,
         QStringLiteral("<script>new Image().src = '%1ran.png';</script>").arg(base)},
        {"remote parts", true, false,
         QStringLiteral("<link rel=\"stylesheet\" href=\"%1style.css\"><img src=\"%1logo.png\">"
                        "<script>fetch('%1data');</script>")
             .arg(base)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto view = makeView({QStringLiteral("iosBack")});
        view->setJavaScriptEnabled(c.scripts);
        view->setRemoteContentAllowed(c.remoteContent);
        const QString html =
            QStringLiteral("<html lang=\"zh-CN\"><head><title>服务协议</title></head><body><p>第一条</p>%1"
                           "</body></html>")
                .arg(c.body);
        ASSERT_TRUE(loaded(*view, [&] { view->loadHTMLString(html); }));
        // A script of ours runs after the page's own: anything it fetched has started by then.
        if (c.scripts) {
            EXPECT_EQ(evaluate(*view, QStringLiteral("document.title")).toString(), QStringLiteral("服务协议"));
            EXPECT_EQ(evaluate(*view, QStringLiteral("typeof iosBack")).toString(), QStringLiteral("undefined"));
        }
        QEventLoop settle;
        QTimer::singleShot(0, &settle, &QEventLoop::quit);
        settle.exec();
        EXPECT_EQ(connections, 0);
        EXPECT_TRUE(view->currentUrl().isEmpty());
    }
}

// A hospital's text may show pictures and style sheets from web addresses,
// and nothing else: no frame, no script, no local file.
TEST_F(WebViewEngineTest, ServiceTextShowsItsWebPicturesAndNothingElse)
{
    QByteArray png;
    {
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    QTemporaryDir local;
    QFile localPicture(local.filePath(QStringLiteral("local.png")));
    ASSERT_TRUE(localPicture.open(QIODevice::WriteOnly));
    localPicture.write(png);
    localPicture.close();

    std::mutex lock;
    QStringList asked;
    httplib::Server pictures;
    pictures.set_pre_routing_handler([&](const httplib::Request &request, httplib::Response &) {
        std::lock_guard<std::mutex> guard(lock);
        asked << QString::fromStdString(request.path);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    pictures.Get("/logo.png", [&](const httplib::Request &, httplib::Response &response) {
        response.set_content(png.toStdString(), "image/png");
    });
    pictures.Get("/style.css", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("#styled { width: 77px; }", "text/css");
    });
    const int port = pictures.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { pictures.listen_after_bind(); });
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);

    auto view = makeView();
    view->setJavaScriptEnabled(false);
    view->setRemoteContentAllowed(false);
    view->setWebImagesAllowed(true);
    const QString html = QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1style.css\"></head><body>"
                                        "<div id=\"styled\">公告</div><img id=\"web\" src=\"%1logo.png\">"
                                        "<img id=\"file\" src=\"%2\"><iframe src=\"%1frame.html\"></iframe>"
                                        "<script src=\"%1script.js\"></script></body></html>")
                             .arg(base, QUrl::fromLocalFile(localPicture.fileName()).toString());
    const bool ok = loaded(*view, [&] { view->loadHTMLString(html); });
    const int webWidth = evaluateDocument(*view, QStringLiteral("document.getElementById('web').naturalWidth")).toInt();
    const int fileWidth =
        evaluateDocument(*view, QStringLiteral("document.getElementById('file').naturalWidth")).toInt();
    const int styledWidth =
        evaluateDocument(*view, QStringLiteral("document.getElementById('styled').offsetWidth")).toInt();
    pictures.stop();
    serving.join();

    ASSERT_TRUE(ok);
    EXPECT_EQ(webWidth, 3) << "the web picture shows";
    EXPECT_EQ(styledWidth, 77) << "the style sheet applies";
    EXPECT_EQ(fileWidth, 0) << "no local file";
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"/logo.png", "/style.css"}));
}

// A service text whose links open outside: a followed link is told to the
// owner and the page stays where it is. (Our script plays the tap, so the
// page's own scripts stay on here.)
TEST_F(WebViewEngineTest, LinksOfATextCanOpenOutsideThePage)
{
    auto view = makeView();
    view->setRemoteContentAllowed(false);
    view->setLinksOpenOutside(true);
    QList<QUrl> told;
    QObject::connect(view.get(), &WebView::linkActivated, [&](const QUrl &url) { told << url; });
    ASSERT_TRUE(loaded(*view, [&] {
        view->loadHTMLString(
            QStringLiteral("<html><body><a id='out' href='https://example.com/about?a=1'>官网</a></body></html>"));
    }));
    evaluate(*view, QStringLiteral("document.getElementById('out').click(); 1"));
    EXPECT_TRUE(waitFor([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told.value(0), QUrl(QStringLiteral("https://example.com/about?a=1")));
    EXPECT_TRUE(view->currentUrl().isEmpty()) << "still the text";
}

// Where a person's tap on a link may take the page: other web pages, but no
// app's own scheme (nothing is handed to the desktop) and no local file.
TEST_F(WebViewEngineTest, TappedLinksGoOnlyToWebAddresses)
{
    httplib::Server pages;
    pages.Get("/links", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<html><body style='margin:0'>"
                             "<div id='probe' style='height:100px'>probe</div>"
                             "<script>document.addEventListener('click', function () {"
                             " window.tapsSeen = (window.tapsSeen || 0) + 1; });</script>"
                             "<a href='pcapp://open?x=1' style='display:block;height:100px'>app</a>"
                             "<a href='file:///etc/hostname' style='display:block;height:100px'>file</a>"
                             "<a href='/next' style='display:block;height:100px'>next</a></body></html>",
                             "text/html; charset=utf-8");
    });
    pages.Get("/next", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<html><body>next</body></html>", "text/html; charset=utf-8");
    });
    const int port = pages.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { pages.listen_after_bind(); });
    SchemeRecorder receiver;
    QDesktopServices::setUrlHandler(QStringLiteral("pcapp"), &receiver, "open");

    auto view = makeView();
    const QUrl start(QStringLiteral("http://127.0.0.1:%1/links").arg(port));
    const bool ok = loaded(*view, [&] { view->loadRequest(start); });
    QWidget *surface = view->page() ? view->page()->widget()->focusProxy() : nullptr;
    auto tapAt = [&](int y) {
        if (surface)
            QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(40, y));
    };
    // A page takes taps only once its renderer has laid it out, which can be
    // well after the load ends on a busy machine: tap the probe until the
    // page has seen a tap.
    bool tapsArrive = false;
    for (int attempt = 0; ok && surface && attempt < 200 && !tapsArrive; ++attempt) {
        tapAt(50);
        QEventLoop pace;
        QTimer::singleShot(100, &pace, &QEventLoop::quit);
        pace.exec();
        tapsArrive = evaluate(*view, QStringLiteral("window.tapsSeen || 0")).toInt() > 0;
    }
    // Taps arrive in order: once the last one has opened its page, the
    // first two have had their effect.
    tapAt(150);
    tapAt(250);
    tapAt(350);
    const bool followed = waitFor([&] { return view->currentUrl().path() == QLatin1String("/next"); }, 20000);
    const int steps = followed ? evaluate(*view, QStringLiteral("history.length")).toInt() : 0;
    QDesktopServices::unsetUrlHandler(QStringLiteral("pcapp"));
    pages.stop();
    serving.join();

    ASSERT_TRUE(ok);
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(tapsArrive) << "the page never took a tap";
    EXPECT_TRUE(followed) << "a web address still opens";
    EXPECT_TRUE(receiver.opened.isEmpty()) << receiver.opened.value(0).toString().toStdString();
    EXPECT_EQ(steps, 2) << "the file was never shown";
}

// Shown text with its scripts off still tells its height, read beside the
// page: the page's own script never ran.
TEST_F(WebViewEngineTest, DocumentScriptsReadAPageWhoseScriptsAreOff)
{
    auto view = makeView();
    view->setJavaScriptEnabled(false);
    view->setRemoteContentAllowed(false);
    ASSERT_TRUE(loaded(*view, [&] {
        view->loadHTMLString(QStringLiteral("<body><p style=\"height: 300px\">须知</p>"
                                            "<script>document.title = 'ran';</script></body>"));
    }));
    EXPECT_GE(evaluateDocument(*view, QStringLiteral("document.body.scrollHeight")).toInt(), 300);
    EXPECT_EQ(evaluateDocument(*view, QStringLiteral("document.title")).toString(), QString());
    EXPECT_FALSE(evaluate(*view, QStringLiteral("document.body.scrollHeight")).isValid());
}

// Pages scroll as the app's screens do: the bars lie over the content and
// take no width from it, in the page itself and in a list inside it, for a
// text with its scripts off and for an address whose scripts call back.
TEST_F(WebViewEngineTest, ScrollBarsLieOverThePageAndTakeNoWidth)
{
    const QString body =
        QStringLiteral("<body style=\"margin:0\"><div id=\"list\" style=\"height:120px;overflow:auto\">"
                       "<div style=\"height:900px\">周边</div></div>"
                       "<div style=\"height:3000px\">须知</div></body>");
    // How much width the page's and the list's scroll bars take.
    const QString taken = QStringLiteral("[window.innerWidth - document.documentElement.clientWidth,"
                                         " document.getElementById('list').offsetWidth"
                                         " - document.getElementById('list').clientWidth].join(',')");

    auto text = makeView();
    text->setJavaScriptEnabled(false);
    text->setRemoteContentAllowed(false);
    ASSERT_TRUE(loaded(*text, [&] { text->loadHTMLString(QStringLiteral("<html>%1</html>").arg(body)); }));
    EXPECT_EQ(evaluateDocument(*text, taken).toString(), QStringLiteral("0,0"));

    httplib::Server pages;
    pages.Get("/long", [&](const httplib::Request &, httplib::Response &response) {
        response.set_content(
            QStringLiteral("<html>%1<script>iosBack('loaded');</script></html>").arg(body).toStdString(),
            "text/html; charset=utf-8");
    });
    const int port = pages.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { pages.listen_after_bind(); });
    auto page = makeView({QStringLiteral("iosBack")});
    const bool ok =
        loaded(*page, [&] { page->loadRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/long").arg(port))); });
    const bool called = ok && waitForCalls(1);
    const QString pageTaken = evaluate(*page, taken).toString();
    pages.stop();
    serving.join();

    ASSERT_TRUE(ok);
    EXPECT_TRUE(called) << "the page's own script still reaches the screen";
    EXPECT_EQ(pageTaken, QStringLiteral("0,0"));
}

} // namespace

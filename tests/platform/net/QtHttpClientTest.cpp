/*
 * Tests QtHttpClient against local HTTPS servers from TestHttpsServer that use the shared test
 * certificates. It covers key pinning, ordinary certificate validation, HTTPS-only addresses,
 * answer classification, long numbers, size limits, transfer time-out, overall deadline and
 * cancellation. Each request goes through start, which posts JSON and records in a shared Outcome
 * how often and on which thread the callback ran. post then runs the Qt event loop until the first
 * callback or 15 s. Configuration tests set AppConfig overrides and clear them at the end, and the
 * fixture starts a server with the pinned certificate before each test.
 */
#include "TestCertificates.h"
#include "TestHttpsServer.h"
#include "platform/foundation/AppConfig.h"
#include "platform/json/JsonReader.h"
#include "platform/net/QtHttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Failure = HttpResult::Failure;
using namespace std::chrono_literals;

// Content types passed with every request. AnswerCases expects these four to be accepted, even
// with parameters or another letter case, and others to be refused.
const QStringList jsonTypes{QStringLiteral("application/json"), QStringLiteral("text/json"),
                            QStringLiteral("text/javascript"), QStringLiteral("text/plain")};

// Filled in by the callback. calls counts invocations so tests can check that a request ends
// exactly once.
struct Outcome
{
    int calls = 0;
    bool onMainThread = false;
    HttpResult result;
};

std::shared_ptr<Outcome> start(QtHttpClient &client, const QUrl &url,
                               const QJsonObject &body = {{QStringLiteral("funcode"), QStringLiteral("100104")}},
                               HttpClient::RequestId *id = nullptr)
{
    // Shared ownership lets the callback write after start has returned while the test still holds
    // the same Outcome.
    auto outcome = std::make_shared<Outcome>();
    const HttpClient::RequestId started = client.postJson(url, body, jsonTypes, [outcome](const HttpResult &result) {
        ++outcome->calls;
        outcome->onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        outcome->result = result;
    });
    // The id is reported only when the caller asks for it, as the cancel tests do.
    if (id)
        *id = started;
    return outcome;
}

Outcome post(QtHttpClient &client, const QUrl &url,
             const QJsonObject &body = {{QStringLiteral("funcode"), QStringLiteral("100104")}})
{
    const auto outcome = start(client, url, body);
    // qWaitFor processes events, which lets the client's network work and its callback run. After
    // 15000 ms it fails the expectation and the copy returned still has calls at 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->calls > 0; }, 15000));
    return *outcome;
}

// Pins the key of the pair's certificate file and nothing else.
PublicKeyPins pinsFor(const TestCertificates::Pair &pair)
{
    return PublicKeyPins::fromFiles({pair.certificate});
}

// Makes a certificate a trusted root for requests built while it lives, so
// its chain validates and Qt raises no sslErrors for it.
class TrustedRoot
{
public:
    // Saves the process-wide default SSL configuration and installs a copy that adds the
    // certificate as a CA. The destructor puts the saved copy back.
    explicit TrustedRoot(const QSslCertificate &certificate) : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedRoot() { QSslConfiguration::setDefaultConfiguration(m_saved); }

private:
    QSslConfiguration m_saved;
};

class QtHttpClientTest : public ::testing::Test
{
protected:
    // ASSERT in SetUp ends the test early if the server cannot start.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    const TestCertificates &certs = TestCertificates::shared();
    // certs is declared before server, so it is initialized first. server's initializer reads it,
    // so this order must stay.
    TestHttpsServer server{certs.pinned.certificate, certs.pinned.key};
};

TEST_F(QtHttpClientTest, PinnedServerGetsTheJsonBodyAndItsAnswerIsParsed)
{
    // A second server with the RSA certificate, so that both an EC key and an RSA key are pinned
    // successfully.
    TestHttpsServer rsaServer(certs.rsa.certificate, certs.rsa.key);
    ASSERT_TRUE(rsaServer.start());
    // Non-ASCII text checks that the body arrives and is read back intact.
    const QJsonObject body{{QStringLiteral("args"), QJsonObject{{QStringLiteral("name"), QStringLiteral("张三")}}},
                           {QStringLiteral("funcode"), QStringLiteral("100203")}};
    const QJsonObject answer{{QStringLiteral("code"), 0},
                             {QStringLiteral("data"), QJsonArray{1, QStringLiteral("二")}}};

    // Each server is reached by a client pinned to that server's own certificate.
    for (auto [target, pair] : {std::pair{&server, certs.pinned}, std::pair{&rsaServer, certs.rsa}}) {
        SCOPED_TRACE(pair.certificate.toStdString());
        target->setReply("/hosws/services/f/100203",
                         {200, "application/json; charset=utf-8", QJsonDocument(answer).toJson().toStdString()});
        QtHttpClient client(pinsFor(pair));
        const Outcome outcome = post(client, target->url(QStringLiteral("/hosws/services/f/100203")), body);

        ASSERT_TRUE(outcome.result.ok()) << outcome.result.errorText.toStdString();
        EXPECT_TRUE(outcome.onMainThread);
        EXPECT_EQ(outcome.result.json(), QJsonValue(answer));
        // The request's content type must be exactly "application/json", with no charset
        // parameter.
        EXPECT_EQ(target->lastContentType(), "application/json");
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(target->lastBody())).object(), body);
    }
}

// A stranger is refused whether Qt flags its certificate (sslErrors) or its
// chain validates (only the check after the handshake can stop it).
class OtherKeyCases : public QtHttpClientTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(OtherKeyCases, ServerWithAnotherKeyIsRefusedBeforeItSeesTheRequest)
{
    const bool chainValidates = GetParam();
    TestHttpsServer stranger(certs.stranger.certificate, certs.stranger.key);
    ASSERT_TRUE(stranger.start());
    std::optional<TrustedRoot> root;
    // With the stranger trusted as a root, Qt raises no sslErrors, so only the pin check can
    // refuse it.
    if (chainValidates)
        root.emplace(certs.stranger.loaded());

    QtHttpClient pinned(pinsFor(certs.pinned));
    const Outcome refused = post(pinned, stranger.url(QStringLiteral("/hosws/services/f/100104")));
    EXPECT_EQ(refused.result.failure, Failure::Pinning);
    // The same code appears for a plain validation failure below. There the failure kind is
    // Network instead of Pinning.
    EXPECT_EQ(refused.result.errorCode, QtHttpClient::UntrustedServerCode);
    EXPECT_EQ(refused.calls, 1);
    // The short wait gives any request that got through time to be counted by the server.
    QTest::qWait(100);
    EXPECT_EQ(stranger.requestCount(), 0);

    // The same stranger is fine for normal validation exactly when its chain validates.
    QtHttpClient unpinned{PublicKeyPins()};
    EXPECT_EQ(post(unpinned, stranger.url(QStringLiteral("/x"))).result.ok(), chainValidates);
}

INSTANTIATE_TEST_SUITE_P(Paths, OtherKeyCases, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "chainValidates" : "untrustedCertificate"; });

// With no pins and no extra CA, the self-signed certificate fails normal validation, which is a
// Network failure with UntrustedServerCode.
TEST_F(QtHttpClientTest, WithoutPinsSelfSignedAndWrongHostAreRefused)
{
    {
        QtHttpClient client{PublicKeyPins()};
        const Outcome outcome = post(client, server.url(QStringLiteral("/x")));
        EXPECT_EQ(outcome.result.failure, Failure::Network);
        EXPECT_EQ(outcome.result.errorCode, QtHttpClient::UntrustedServerCode);
    }
    {
        // Trusted issuer, but the certificate names 127.0.0.1, not localhost.
        TrustedRoot root(certs.pinned.loaded());
        QtHttpClient client{PublicKeyPins()};
        QUrl byName = server.url(QStringLiteral("/x"));
        byName.setHost(QStringLiteral("localhost"));
        const Outcome outcome = post(client, byName);
        EXPECT_EQ(outcome.result.failure, Failure::Network);
    }
    // Neither refused attempt got as far as a request the server counts.
    EXPECT_EQ(server.requestCount(), 0);
}

struct AnswerCase
{
    const char *name;
    int status;
    const char *contentType;
    const char *body;
    Failure expected;
};

class AnswerCases : public QtHttpClientTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(AnswerCases, AnswerIsClassified)
{
    const AnswerCase &c = GetParam();
    // The reply fields are status, content type and body, in that order.
    server.setReply("/a", {c.status, c.contentType, c.body});
    QtHttpClient client(pinsFor(certs.pinned));
    const Outcome outcome = post(client, server.url(QStringLiteral("/a")));

    EXPECT_EQ(outcome.result.failure, c.expected) << outcome.result.errorText.toStdString();
    // The expected value is the body as QJsonDocument parses it, an array or an object. Every
    // failure must carry a non-zero errorCode.
    if (c.expected == Failure::None)
        EXPECT_EQ(outcome.result.json(), QJsonDocument::fromJson(c.body).isArray()
                                             ? QJsonValue(QJsonDocument::fromJson(c.body).array())
                                             : QJsonValue(QJsonDocument::fromJson(c.body).object()));
    else
        EXPECT_NE(outcome.result.errorCode, 0);
}

// Status 201 counts as success. Matching on "Text/Plain" ignores case, and matching on "text/json;
// charset=UTF-8" ignores the parameter. serverError and notFound yield HttpStatus even though
// their content type is allowed, and serverError's body is valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerCases,
    ::testing::Values(AnswerCase{"applicationJson", 200, "application/json", R"({"code":0})", Failure::None},
                      AnswerCase{"textJsonCharset", 200, "text/json; charset=UTF-8", R"({"code":2})", Failure::None},
                      AnswerCase{"textJavascript", 200, "text/javascript", R"([1,2])", Failure::None},
                      AnswerCase{"textPlain", 201, "Text/Plain", R"({"code":"1"})", Failure::None},
                      AnswerCase{"textHtml", 200, "text/html", R"({"code":0})", Failure::ContentType},
                      AnswerCase{"octetStream", 200, "application/octet-stream", R"({})", Failure::ContentType},
                      AnswerCase{"notJson", 200, "application/json", "<html>oops</html>", Failure::Parse},
                      AnswerCase{"truncatedJson", 200, "application/json", R"({"code":0,)", Failure::Parse},
                      AnswerCase{"emptyBody", 200, "application/json", "", Failure::Parse},
                      AnswerCase{"serverError", 500, "application/json", R"({"code":0})", Failure::HttpStatus},
                      AnswerCase{"notFound", 404, "text/plain", "no", Failure::HttpStatus}),
    [](const auto &info) { return std::string(info.param.name); });

// A card or order id longer than 64 bits, sent as a JSON number, keeps its
// digits whether the client keeps the answer's bytes or parses them (a key
// with an escape leaves the answer to the document parser).
TEST_F(QtHttpClientTest, ALongNumberKeepsItsDigitsOnEitherRoad)
{
    const char *bodies[] = {R"({"code":0,"data":{"cardNo":9558801001234567890,"orderId":12345678901234567890}})",
                            R"({"code":0,"data":{"cardNo":9558801001234567890,"order\u0049d":12345678901234567890}})"};
    for (const char *body : bodies) {
        server.setReply("/long", {200, "application/json", body});
        QtHttpClient client(pinsFor(certs.pinned));
        const Outcome outcome = post(client, server.url(QStringLiteral("/long")));
        ASSERT_EQ(outcome.result.failure, Failure::None) << body;
        // body() is non-empty exactly when JsonReader::isStrict accepts the text. So the escaped
        // body must come through parsing, with body() empty.
        EXPECT_EQ(outcome.result.body().isEmpty(), !JsonReader::isStrict(body)) << body;
        const QJsonObject data = outcome.result.json().toObject().value(QStringLiteral("data")).toObject();
        // Both numbers come back as strings of their exact digits.
        EXPECT_EQ(data.value(QStringLiteral("cardNo")), QJsonValue(QStringLiteral("9558801001234567890"))) << body;
        EXPECT_EQ(data.value(QStringLiteral("orderId")), QJsonValue(QStringLiteral("12345678901234567890"))) << body;
    }
}

TEST_F(QtHttpClientTest, SlowAnswerEndsAsTimeout)
{
    // The fourth reply field makes this answer slow (5000). The 300 ms time-out must end the
    // request well before that, as the elapsed check under 4000 ms shows.
    server.setReply("/slow", {200, "application/json", R"({"code":0})", 5000});
    QtHttpClient client(pinsFor(certs.pinned));
    client.setTransferTimeout(300ms);
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = post(client, server.url(QStringLiteral("/slow")));

    EXPECT_EQ(outcome.result.failure, Failure::Timeout);
    EXPECT_EQ(outcome.result.errorCode, QtHttpClient::TimedOutCode);
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST(QtHttpClientConfig, TimeoutComesFromConfigurationWithADefault)
{
    const struct
    {
        QJsonValue configured;
        std::chrono::milliseconds expected;
    } cases[] = {{7, 7000ms}, {QStringLiteral("12"), 30000ms}, {0, 30000ms}, {-5, 30000ms}, {QJsonValue(), 30000ms}};
    for (const auto &c : cases) {
        AppConfig::instance().setOverrides({{QStringLiteral("requestTimeoutSeconds"), c.configured}});
        QtHttpClient client{PublicKeyPins()};
        // The value is read right after construction, so the configuration takes effect when the
        // client is built.
        EXPECT_EQ(client.transferTimeout(), c.expected) << c.configured.toVariant().toString().toStdString();
    }
    AppConfig::instance().setOverrides({});
}

TEST_F(QtHttpClientTest, CancelAllEndsEachRequestInFlightOnceAsCancelled)
{
    server.setReply("/slow", {200, "application/json", R"({"code":0})", 5000});
    QtHttpClient client(pinsFor(certs.pinned));
    const auto first = start(client, server.url(QStringLiteral("/slow")));
    const auto second = start(client, server.url(QStringLiteral("/slow")));
    // Waits until the server has both requests, so the cancel hits requests that are really in
    // flight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 2; }, 10000));

    client.cancelAll();
    // A second cancelAll with nothing left to cancel must add no further callbacks.
    client.cancelAll();
    EXPECT_EQ(first->calls + second->calls, 0); // never from inside cancelAll()
    // A request started after cancelAll is not cancelled and is served normally.
    const auto after = start(client, server.url(QStringLiteral("/fast")));

    ASSERT_TRUE(QTest::qWaitFor([&] { return first->calls && second->calls && after->calls; }, 10000));
    // The extra wait lets any duplicate callback show up before calls is checked.
    QTest::qWait(200);
    for (const auto &cancelled : {first, second}) {
        EXPECT_EQ(cancelled->calls, 1);
        EXPECT_TRUE(cancelled->onMainThread);
        EXPECT_EQ(cancelled->result.failure, Failure::Cancelled);
        EXPECT_EQ(cancelled->result.errorCode, QtHttpClient::CancelledCode);
    }
    EXPECT_EQ(after->calls, 1);
    EXPECT_TRUE(after->result.ok());
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(QtHttpClientTest, CancelEndsOnlyTheNamedRequest)
{
    server.setReply("/slow", {200, "application/json", R"({"code":0})", 1500});
    QtHttpClient client(pinsFor(certs.pinned));
    // Both ids start at 0, so the checks below prove that each id was set and that the two are
    // distinct.
    HttpClient::RequestId firstId = 0, secondId = 0;
    const auto first = start(client, server.url(QStringLiteral("/slow")), {}, &firstId);
    const auto second = start(client, server.url(QStringLiteral("/slow")), {}, &secondId);
    EXPECT_NE(firstId, 0u);
    EXPECT_NE(firstId, secondId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 2; }, 10000));

    client.cancel(firstId);
    EXPECT_EQ(first->calls, 0); // never from inside cancel()
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->calls && second->calls; }, 10000));
    EXPECT_EQ(first->result.failure, Failure::Cancelled);
    EXPECT_TRUE(second->result.ok()) << "the other request runs on";

    client.cancel(firstId); // ended already: nothing happens
    // An id that was never handed out is ignored as well.
    client.cancel(424242);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(client.pendingCount(), 0);
}

} // namespace

namespace {

TEST_F(QtHttpClientTest, OnlyHttpsAddressesAreServed)
{
    // A default Reply for the one path that is served.
    server.setReply("/a", {});
    QtHttpClient client(pinsFor(certs.pinned));
    const QUrl secure = server.url(QStringLiteral("/a"));
    QUrl clear = secure;
    clear.setScheme(QStringLiteral("http"));
    QUrl upper = secure;
    upper.setScheme(QStringLiteral("HTTPS"));
    const struct
    {
        QUrl url;
        bool served;
    } cases[] = {{clear, false},
                 {QUrl(QStringLiteral("ftp://127.0.0.1/a")), false},
                 {QUrl(QStringLiteral("file:///etc/passwd")), false},
                 {QUrl(QStringLiteral("services/f/100104")), false}, // a root left empty
                 {QUrl(QStringLiteral("https:///100104")), false},
                 {upper, true},
                 {secure, true}};
    // Each refused address still ends through the callback, exactly once and on the main thread,
    // with a Network failure and InsecureConnectionCode. A relative URL or an https URL with no
    // host is refused as well, while an upper-case scheme is served.
    for (const auto &c : cases) {
        const int before = server.requestCount();
        const Outcome outcome = post(client, c.url);
        EXPECT_EQ(outcome.calls, 1) << c.url.toString().toStdString();
        EXPECT_TRUE(outcome.onMainThread);
        EXPECT_EQ(outcome.result.ok(), c.served) << c.url.toString().toStdString();
        EXPECT_EQ(server.requestCount() - before, c.served ? 1 : 0) << "nothing is sent in clear";
        if (!c.served) {
            EXPECT_EQ(outcome.result.failure, Failure::Network);
            EXPECT_EQ(outcome.result.errorCode, QtHttpClient::InsecureConnectionCode);
        }
    }
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(QtHttpClientTest, AnswersOverTheSizeLimitEndAsTransportFailures)
{
    // 64 KiB, small enough that the cases run quickly.
    constexpr qint64 limit = 64 * 1024;
    // A JSON text of exactly n bytes.
    const auto answerOf = [](qint64 n) { return "{\"a\":\"" + std::string(size_t(n) - 8, 'x') + "\"}"; };
    const struct
    {
        const char *name;
        qint64 bytes;
        bool chunked;
        bool ok;
    } cases[] = {{"declaredAtTheLimit", limit, false, true},   {"declaredOver", limit + 1, false, false},
                 {"declaredFarOver", 4 * limit, false, false}, {"chunkedAtTheLimit", limit, true, true},
                 {"chunkedOver", limit + 1, true, false},      {"chunkedFarOver", 64 * limit, true, false}};
    QtHttpClient client(pinsFor(certs.pinned));
    client.setMaxAnswerBytes(limit);
    for (const auto &c : cases) {
        TestHttpsServer::Reply reply;
        reply.body = answerOf(c.bytes);
        reply.chunked = c.chunked;
        server.setReply("/big", reply);
        const Outcome outcome = post(client, server.url(QStringLiteral("/big")));
        EXPECT_EQ(outcome.result.ok(), c.ok) << c.name << ": " << outcome.result.errorText.toStdString();
        if (!c.ok) {
            EXPECT_EQ(outcome.result.failure, Failure::Network) << c.name;
            EXPECT_EQ(outcome.result.errorCode, QtHttpClient::TooLargeCode) << c.name;
        }
    }
    // A client with no size set accepts up to 16 MiB.
    EXPECT_EQ(QtHttpClient(PublicKeyPins()).maxAnswerBytes(), 16 * 1024 * 1024);
}

TEST_F(QtHttpClientTest, ATricklingServerIsCutOffByTheOverallDeadline)
{
    // One byte every 100 ms never trips the 5 s inactivity time-out; only the deadline ends it.
    TestHttpsServer::Reply trickle;
    // The body is 18 + 200 + 2 = 220 bytes, about 22 s at 100 ms a byte, far past the 1.5 s
    // deadline. The 10-byte quick body finishes in about 100 ms.
    trickle.body = R"({"code":0,"data":")" + std::string(200, 'x') + R"("})";
    trickle.trickleMs = 100;
    server.setReply("/trickle", trickle);
    TestHttpsServer::Reply quick;
    quick.body = R"({"code":0})";
    quick.trickleMs = 10;
    server.setReply("/quick", quick);

    const struct
    {
        const char *path;
        bool ok;
    } cases[] = {{"/trickle", false}, {"/quick", true}};
    for (const auto &c : cases) {
        // A fresh client for each case, so one request's state cannot carry over to the next.
        QtHttpClient client(pinsFor(certs.pinned));
        client.setTransferTimeout(5000ms);
        client.setDeadline(1500ms);
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = post(client, server.url(QString::fromLatin1(c.path)));
        EXPECT_EQ(outcome.result.ok(), c.ok) << c.path;
        if (!c.ok) {
            EXPECT_EQ(outcome.result.failure, Failure::Timeout);
            EXPECT_EQ(outcome.result.errorCode, QtHttpClient::TimedOutCode);
            EXPECT_EQ(outcome.result.errorText, QStringLiteral("deadline passed"));
            // Elapsed time between 1400 and 4500 ms shows that the 1.5 s deadline ended the
            // request.
            EXPECT_GE(clock.elapsed(), 1400);
            EXPECT_LT(clock.elapsed(), 4500) << "ended by the deadline, not by the trickle's end";
        }
        EXPECT_EQ(client.pendingCount(), 0);
    }
}

TEST(QtHttpClientConfig, DeadlineComesFromConfigurationWithADefault)
{
    const struct
    {
        QJsonValue configured;
        std::chrono::milliseconds expected;
    } cases[] = {{45, 45000ms}, {0, 90000ms}, {-1, 90000ms}, {1e300, 86400000ms}, {QJsonValue(), 90000ms}};
    for (const auto &c : cases) {
        AppConfig::instance().setOverrides({{QStringLiteral("requestDeadlineSeconds"), c.configured}});
        QtHttpClient client{PublicKeyPins()};
        EXPECT_EQ(client.deadline(), c.expected) << c.configured.toVariant().toString().toStdString();
    }
    AppConfig::instance().setOverrides({});
}

} // namespace

// The real service client (gate, envelope, decoder, pinned HTTPS client)
// against the loopback sandbox service.
#include "core/Security.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/net/QtHttpClient.h"
#include "sandbox-service/SandboxServer.h"
#include "sandbox-service/SelfSignedCertificate.h"
#include "service/HandlerBusiness.h"
#include "service/TokenRecord.h"
#include "service/VantorAPIClient.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Passes requests on to the real client and keeps what was sent.
class RecordingHttpClient : public HttpClient
{
public:
    // Does not own inner; the fixture keeps the real client alive and destroys the recorder first.
    explicit RecordingHttpClient(HttpClient *inner) : m_inner(inner) { }
    RequestId postJson(const QUrl &url, const QJsonObject &body, const QStringList &types, Done done) override
    {
        // Keeps the last path segment of the URL as the function code, so tests can check the
        // order of calls by funcode.
        sent.append({url.path().section(u'/', -1), body});
        return m_inner->postJson(url, body, types, std::move(done));
    }
    void cancel(RequestId id) override { m_inner->cancel(id); }
    void cancelAll() override { m_inner->cancelAll(); }
    QStringList funcodes() const
    {
        QStringList out;
        for (const auto &s : sent)
            out << s.first;
        return out;
    }
    // Each sent request as a (funcode, body) pair in sending order; tests clear it to see only
    // later calls.
    QList<QPair<QString, QJsonObject>> sent;

private:
    HttpClient *m_inner;
};

struct Outcome
{
    // Names of the callbacks that ran, in order, so a test can tell complete followed by success
    // or failure from complete alone.
    QStringList order;
    QVariant data;
    QJsonValue code;
    QString message;
};

class ServiceEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Two self-signed certificates: the server uses one, and the other serves as a wrong pin.
        ASSERT_TRUE(SelfSignedCertificate::write(dir.path() + "/server.crt", dir.path() + "/server.key"));
        ASSERT_TRUE(SelfSignedCertificate::write(dir.path() + "/other.crt", dir.path() + "/other.key"));
        SandboxSettings settings;
        settings.certificatePath = dir.path() + "/server.crt";
        settings.privateKeyPath = dir.path() + "/server.key";
        // Port 0 lets the server pick a free port; serviceRoot then gives the address actually
        // used, which AppConfig passes on to the client.
        settings.port = 0;
        settings.systemCode = "5830264";
        settings.signingKey = "Kq5830Vt";
        settings.tokenPassword = "Vt5830264Q";
        settings.tokenLifetimeSeconds = 600;
        server = std::make_unique<SandboxServer>(settings);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        AppConfig::instance().setOverrides({{"serviceRoot", server->serviceRoot().toString()}});
        Clock::useSystem(); // the service checks the signing time against its own clock
    }

    // Detaches the recorder from the shared client before the fixture destroys it, so the shared
    // client does not keep a pointer to it.
    void TearDown() override { VantorAPIClient::sharedClient().setHttpClient(nullptr); }

    // A fresh client per pin: connections are cached per manager.
    void useClientPinnedTo(const QString &certificate)
    {
        http = std::make_unique<QtHttpClient>(PublicKeyPins::fromFiles({certificate}));
        recorder = std::make_unique<RecordingHttpClient>(http.get());
        VantorAPIClient::sharedClient().setHttpClient(recorder.get());
    }

    // Sends one funcode through HandlerBusiness and waits up to ten seconds. The wait ends on
    // success or failure. It also ends once only complete has run and the real client has nothing
    // pending, which is how a transport failure shows. The short extra wait lets any late callback
    // land in out before it is returned.
    Outcome call(const QString &funcode, QJsonObject args = {})
    {
        Outcome out;
        bool done = false;
        // Every call carries the system code the sandbox was configured with.
        args.insert("sysCode", "5830264");
        HandlerBusiness::VantorServiceWithFuncode(
            funcode, {{"args", args}},
            [&](const QVariant &data, const QString &message) {
                out.order << "success";
                out.data = data;
                out.message = message;
                done = true;
            },
            [&](const QJsonValue &code, const QString &message) {
                out.order << "failure";
                out.code = code;
                out.message = message;
                done = true;
            },
            [&] { out.order << "complete"; });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return done || (out.order == QStringList{"complete"} && !recorderPending()); }, 10000));
        QTest::qWait(20);
        return out;
    }

    // Counts pending requests on the real client, since the recorder only passes them on.
    bool recorderPending() const { return http && http->pendingCount() > 0; }

    TestEnvironment env;
    QTemporaryDir dir;
    std::unique_ptr<SandboxServer> server;
    std::unique_ptr<QtHttpClient> http;
    std::unique_ptr<RecordingHttpClient> recorder;
};

} // namespace

TEST_F(ServiceEndToEnd, FirstCallFetchesATokenUnsignedThenSignsTheRequest)
{
    useClientPinnedTo(dir.path() + "/server.crt");
    const Outcome out = call("100104");
    // ASSERT stops the test before sent[0] and sent[1] are read when fewer than two requests went
    // out.
    ASSERT_EQ(recorder->funcodes(), (QStringList{"100102", "100104"}));
    EXPECT_EQ(recorder->sent[0].second.keys(), (QStringList{"args", "funcode"}));
    EXPECT_TRUE(recorder->sent[1].second.contains("sign"));
    EXPECT_TRUE(recorder->sent[1].second.contains("captcha"));
    EXPECT_EQ(out.order, (QStringList{"complete", "success"})) << out.message.toStdString();
    EXPECT_TRUE(out.data.value<QJsonValue>().isObject());
    EXPECT_FALSE(TokenRecord::storedIsExpired());
}

TEST_F(ServiceEndToEnd, AnExpiredTokenIsRenewedFirst)
{
    useClientPinnedTo(dir.path() + "/server.crt");
    ASSERT_EQ(call("100104").order, (QStringList{"complete", "success"}));
    // Make the stored record look old: issued long ago with a short life.
    QJsonObject record = TokenRecord::stored();
    // connTime is in Clock milliseconds, so this makes the record one hour old.
    record["connTime"] = double(Clock::nowMSecs() - 3600 * 1000);
    record["timeout"] = 60;
    TokenRecord::store(record);
    recorder->sent.clear();

    // The app's own token request is the renewal: it goes out once, and the gate keeps its record.
    bool done = false;
    HandlerBusiness::VantorServiceWithFuncode("100102", HandlerBusiness::tokenRequestParameters(),
                                              [&](const QVariant &, const QString &) { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    // One request only: the gate does not fetch a token ahead of a token request.
    EXPECT_EQ(recorder->funcodes(), QStringList{"100102"});
    EXPECT_FALSE(TokenRecord::storedIsExpired());

    record = TokenRecord::stored();
    // Ageing connTime alone makes the renewed record expire again, so an ordinary call must fetch
    // a token before it is sent.
    record["connTime"] = double(Clock::nowMSecs() - 3600 * 1000);
    TokenRecord::store(record);
    recorder->sent.clear();
    const Outcome out = call("100104");
    EXPECT_EQ(recorder->funcodes(), (QStringList{"100102", "100104"}));
    EXPECT_EQ(out.order, (QStringList{"complete", "success"})) << out.message.toStdString();
}

TEST_F(ServiceEndToEnd, AServerWithAnotherKeyIsRefused)
{
    // Pinned to the other certificate, the client must refuse the sandbox's connection.
    useClientPinnedTo(dir.path() + "/other.crt");
    const Outcome out = call("100104");
    EXPECT_EQ(out.order, QStringList{"complete"}) << "a transport failure reports complete only";
    EXPECT_TRUE(TokenRecord::stored().isEmpty()) << "no token was issued to an unpinned peer";
}

TEST_F(ServiceEndToEnd, ABadSignatureIsRefusedByTheService)
{
    useClientPinnedTo(dir.path() + "/server.crt");
    ASSERT_EQ(call("100104").order, (QStringList{"complete", "success"}));
    // Overriding only the signing key makes the client sign with a key the sandbox does not
    // accept.
    AppConfig::instance().setOverrides({{"signingKey", "WrongKey"}});
    const Outcome out = call("100104");
    EXPECT_EQ(out.order, (QStringList{"complete", "failure"}));
    EXPECT_FALSE(out.message.isEmpty());
}

TEST_F(ServiceEndToEnd, AnUnknownFunctionCodeGetsAClearFailure)
{
    useClientPinnedTo(dir.path() + "/server.crt");
    // A funcode the sandbox does not serve.
    const Outcome out = call("199999");
    EXPECT_EQ(out.order, (QStringList{"complete", "failure"}));
    EXPECT_FALSE(out.message.isEmpty());
}

// A person's checkup orders reach the client only once that person has
// signed in through it; before, the service says to sign in.
TEST_F(ServiceEndToEnd, APersonsOrdersComeOnlyAfterThatPersonSignsIn)
{
    useClientPinnedTo(dir.path() + "/server.crt");
    const QJsonObject orders{{"hosId", "1001"}, {"cardId", "110101199003071234"}};
    const Outcome before = call("102407", orders);
    EXPECT_EQ(before.order, (QStringList{"complete", "failure"}));
    EXPECT_EQ(before.message, QStringLiteral("请先登录"));
    const Outcome signedIn =
        call("100301", {{"user", "13800138000"}, {"password", Security::passwordDigest(QStringLiteral("123456"))}});
    ASSERT_EQ(signedIn.order, (QStringList{"complete", "success"})) << signedIn.message.toStdString();
    const Outcome after = call("102407", orders);
    EXPECT_EQ(after.order, (QStringList{"complete", "success"})) << after.message.toStdString();
    // Even after sign-in, a request with an empty cardId gets the same refusal message as before
    // sign-in.
    EXPECT_EQ(call("102407", {{"hosId", "1001"}, {"cardId", ""}}).message, QStringLiteral("请先登录"));
}

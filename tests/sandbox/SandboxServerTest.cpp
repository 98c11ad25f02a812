/*
 * Drives SandboxServer through its answer() method and, once startListening has run, over a real
 * HTTPS service listener and a plain listener for pictures and pages. A client first gets a token
 * from funcode 100102 with the system code and a Base64 password digest. It then sends that token
 * as captcha, with a DES-encrypted, time-stamped digest as sign, and the server checks both before
 * it answers from its fixtures. The tests cover refusals, a token store that survives a restart,
 * who signed in with each token, orders paid on the pay page, and the demo state the server keeps
 * between calls. Each test gets a fresh server from SandboxTest.
 */
#include "core/Security.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/net/QtHttpClient.h"
#include "sandbox-service/SandboxOrderBook.h"
#include "sandbox-service/SandboxServer.h"
#include "sandbox-service/SelfSignedCertificate.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <chrono>
#include <thread>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// The credentials the server is built with. Requests here are made with the same ones, and the
// settings test expects the shared configuration to yield these values.
const QString systemCode = QStringLiteral("5830264");
const QString signingKey = QStringLiteral("Kq5830Vt");
const QString tokenPassword = QStringLiteral("Vt5830264Q");
// A token lives 600 s: still valid 599999 ms after issue, and expired at 600000 ms.
constexpr int lifetimeSeconds = 600;
// A signed time may stray from the server's clock by up to 300 s either way, the edge itself
// allowed.
constexpr int windowSeconds = 300;

// The certificate and key paths point into the test's own directory. Nothing is written there
// until startListening runs, and tests that only call answer() never need the files.
SandboxSettings testSettings(const QTemporaryDir &dir)
{
    SandboxSettings settings;
    settings.systemCode = systemCode;
    settings.signingKey = signingKey;
    settings.tokenPassword = tokenPassword;
    settings.tokenLifetimeSeconds = lifetimeSeconds;
    settings.signatureWindowSeconds = windowSeconds;
    settings.certificatePath = dir.filePath(QStringLiteral("server.crt"));
    settings.privateKeyPath = dir.filePath(QStringLiteral("server.key"));
    return settings;
}

// A token request carries no captcha or sign, since there is no token yet.
QJsonObject tokenRequest(const QString &authCode, const QString &password)
{
    return {{QStringLiteral("args"),
             QJsonObject{{QStringLiteral("authCode"), authCode}, {QStringLiteral("password"), password}}},
            {QStringLiteral("funcode"), QStringLiteral("100102")}};
}

// The token password's digest, taken as UTF-8 bytes and Base64-encoded. The refusal test shows
// that the bare digest is turned away.
QString goodPassword()
{
    return QString::fromLatin1(Security::passwordDigest(tokenPassword).toUtf8().toBase64());
}

// What the client's envelope sends, with the parts a test may spoil.
QString signFor(const QString &token, qint64 ms, const QString &key = signingKey, bool upperCase = true)
{
    // The time goes in as decimal milliseconds: once hashed with the token, and once appended in
    // clear before encryption.
    const QString msText = QString::number(ms);
    // The digest ties the sign to this token and time; a sign made for another token is refused.
    QString digest = Security::md5to16Hash(token + msText);
    // Passing upperCase false is the lowerCaseDigest case, which the server refuses.
    digest = upperCase ? digest.toUpper() : digest;
    // Encrypted under key and then Base64-encoded; a sign made under another key is refused.
    return QString::fromLatin1(Security::desWithKey(digest + msText, key).toBase64());
}

// Builds a request whose args hold only sysCode.
QByteArray signedRequest(const QString &funcode, const QString &captcha, const QString &sign)
{
    QJsonObject body{{QStringLiteral("args"), QJsonObject{{QStringLiteral("sysCode"), systemCode}}},
                     {QStringLiteral("funcode"), funcode}};
    // A null captcha or sign leaves the key out altogether, which is what noCaptcha and noSign
    // rely on. An empty but non-null string would still be sent.
    if (!captcha.isNull())
        body.insert(QStringLiteral("captcha"), captcha);
    if (!sign.isNull())
        body.insert(QStringLiteral("sign"), sign);
    return QJsonDocument(body).toJson();
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// The fixture every server test shares: one sandbox built from testSettings, plus helpers that
// issue tokens, sign requests, sign in the demo user and make the demo's bookings.
class SandboxTest : public ::testing::Test
{
public:
    // Asks 100102 with good credentials. Each call yields a token of its own.
    QString issueToken()
    {
        const QJsonObject answer =
            server.answer(QStringLiteral("100102"), json(tokenRequest(systemCode, goodPassword())));
        return answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("token")).toString();
    }

    // The answer to a signed request with these arguments, under a fresh token.
    QJsonObject ask(const QString &funcode, QJsonObject args) { return askWith(issueToken(), funcode, args); }

    // The same under the token given.
    QJsonObject askWith(const QString &token, const QString &funcode, const QJsonObject &args)
    {
        return askOn(server, token, funcode, args);
    }

    // Static, so a test can address a server other than the fixture's, such as one restarted from
    // a store. It adds sysCode to args and signs at the clock's current time, which
    // TestEnvironment keeps fixed.
    static QJsonObject askOn(SandboxServer &server, const QString &token, const QString &funcode, QJsonObject args)
    {
        args.insert(QStringLiteral("sysCode"), systemCode);
        const QJsonObject body{{QStringLiteral("args"), args},
                               {QStringLiteral("funcode"), funcode},
                               {QStringLiteral("captcha"), token},
                               {QStringLiteral("sign"), signFor(token, Clock::nowMSecs())}};
        return server.answer(funcode, QJsonDocument(body).toJson());
    }

    // The sandbox on its own port, over HTTPS with a certificate made for the test.
    void startListening()
    {
        QString error;
        // Writes an EC P-256 certificate and key to the configured paths first, since start fails
        // without them. An ASSERT in a void helper only returns from the helper, so callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(SelfSignedCertificate::write(server.settings().certificatePath, server.settings().privateKeyPath,
                                                 SelfSignedCertificate::KeyType::EcP256, &error))
            << error.toStdString();
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
    }

    // The demo user signs in, so tokens renewed since answer that person's records.
    void signInDemoUser()
    {
        // Signs in on a fresh token. Tokens that ask issues afterwards then answer that person's
        // records.
        const QJsonObject answer =
            ask(QStringLiteral("100301"), {{QStringLiteral("user"), QStringLiteral("13800138000")},
                                           {QStringLiteral("password"), demoPassword()}});
        ASSERT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0);
    }

    // The sign-in password is the bare digest, not Base64 like the token password.
    static QString demoPassword() { return Security::passwordDigest(QStringLiteral("123456")); }

    // The demo user's checkup order and booking made now: their ids.
    QString bookDemoCheckup()
    {
        // The checkup's resDate is written with slashes. The new id, or an empty string if the
        // answer has none, is what the pay page and order tests look up.
        const QJsonObject args{{"psnId", "880001"},     {"hosId", "1001"},
                               {"patName", "张三"},     {"cardId", "110101199003071234"},
                               {"packageCode", "P001"}, {"packageName", "入职基础套餐"},
                               {"price", "88.00"},      {"resDate", "2026/12/16"}};
        return ask("102404", args).value("data").toObject().value("platCheckupId").toString();
    }
    QString bookDemoRegistration()
    {
        // A booking for the demo user at hospital 1001; the fee sent is what the pay page must
        // show for it.
        const QJsonObject args{{"psnId", "880001"},     {"hosId", "1001"}, {"schId", "PD100111-book-1"},
                               {"resDate", "20261214"}, {"ampm", "1"},     {"fee", "20.50"}};
        return ask("100710", args).value("data").toObject().value("orderId").toString();
    }

protected:
    TestEnvironment env; // fixes the clock the sandbox reads
    QTemporaryDir dir;
    // Built after dir and env, since members are built in declaration order. testSettings reads
    // dir's paths, and the clock must be fixed before the server exists.
    SandboxServer server{testSettings(dir)};
};

TEST_F(SandboxTest, TokenRequestIssuesAFreshRecord)
{
    const QJsonObject answer = server.answer(QStringLiteral("100102"), json(tokenRequest(systemCode, goodPassword())));
    const QJsonObject record = answer.value(QStringLiteral("data")).toObject();

    EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0);
    // A token is 32 characters, connTime is the fixed clock in ms, and timeout is the lifetime in
    // seconds.
    EXPECT_EQ(record.value(QStringLiteral("token")).toString().size(), 32);
    EXPECT_EQ(qint64(record.value(QStringLiteral("connTime")).toDouble()), Clock::nowMSecs());
    EXPECT_EQ(record.value(QStringLiteral("timeout")).toInt(), lifetimeSeconds);
    // A second request gets a different token.
    EXPECT_NE(issueToken(), record.value(QStringLiteral("token")).toString());
}

TEST_F(SandboxTest, TokensKeptInAStoreSurviveARestart)
{
    SandboxSettings settings = testSettings(dir);
    // With a store path, tokens are kept in a file inside the test's directory.
    settings.tokenStorePath = dir.filePath(QStringLiteral("tokens.json"));
    QString token;
    {
        // The first server is gone before the second is built, so the token can reach the second
        // only through the file.
        SandboxServer first(settings);
        token = first.answer(QStringLiteral("100102"), json(tokenRequest(systemCode, goodPassword())))
                    .value(QStringLiteral("data"))
                    .toObject()
                    .value(QStringLiteral("token"))
                    .toString();
    }
    // Built on the same settings, so it reads the store the first server used.
    SandboxServer restarted(settings);
    const QJsonObject answer = restarted.answer(
        QStringLiteral("100104"), signedRequest(QStringLiteral("100104"), token, signFor(token, Clock::nowMSecs())));
    EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0)
        << answer.value(QStringLiteral("messageOut")).toString().toStdString();
    // Without a store a restarted sandbox no longer knows the token.
    EXPECT_EQ(server
                  .answer(QStringLiteral("100104"),
                          signedRequest(QStringLiteral("100104"), token, signFor(token, Clock::nowMSecs())))
                  .value(QStringLiteral("code"))
                  .toInt(-1),
              1);
}

// Who signed in is kept with the tokens: after a restart the token still
// answers its person, and so does a token issued since.
TEST_F(SandboxTest, SignInsKeptInAStoreSurviveARestart)
{
    SandboxSettings settings = testSettings(dir);
    settings.tokenStorePath = dir.filePath(QStringLiteral("tokens.json"));
    const QJsonObject me{{QStringLiteral("psnId"), QStringLiteral("880001")}};
    // Issues a token from whichever server is given.
    const auto tokenOf = [](SandboxServer &from) {
        return from.answer(QStringLiteral("100102"), json(tokenRequest(systemCode, goodPassword())))
            .value(QStringLiteral("data"))
            .toObject()
            .value(QStringLiteral("token"))
            .toString();
    };
    QString token;
    {
        SandboxServer first(settings);
        token = tokenOf(first);
        // The demo user signs in on that token before the first server goes.
        ASSERT_EQ(askOn(first, token, QStringLiteral("100301"),
                        {{QStringLiteral("user"), QStringLiteral("13800138000")},
                         {QStringLiteral("password"), demoPassword()}})
                      .value(QStringLiteral("code"))
                      .toInt(-1),
                  0);
    }
    SandboxServer restarted(settings);
    // Both the kept token and a token the restarted server issues answer the demo user's 100203.
    EXPECT_EQ(askOn(restarted, token, QStringLiteral("100203"), me).value(QStringLiteral("code")).toInt(-1), 0);
    EXPECT_EQ(
        askOn(restarted, tokenOf(restarted), QStringLiteral("100203"), me).value(QStringLiteral("code")).toInt(-1), 0);
    // Without a store the sign-in is forgotten with the token.
    EXPECT_EQ(askOn(server, issueToken(), QStringLiteral("100203"), me).value(QStringLiteral("code")).toInt(-1), 1);
}

TEST_F(SandboxTest, TokenRequestWithWrongCredentialsIsRefused)
{
    // In order: a wrong system code, a wrong password, the digest without Base64, an empty
    // password, no args at all, and a body that is not JSON.
    const QByteArray refused[] = {
        json(tokenRequest(QStringLiteral("5830265"), goodPassword())),
        json(tokenRequest(systemCode,
                          QString::fromLatin1(Security::passwordDigest(QStringLiteral("wrong")).toUtf8().toBase64()))),
        json(tokenRequest(systemCode, Security::passwordDigest(tokenPassword))), // digest not in Base64
        json(tokenRequest(systemCode, QString())),
        json({{QStringLiteral("funcode"), QStringLiteral("100102")}}),
        QByteArray("not json"),
    };
    for (const QByteArray &body : refused) {
        const QJsonObject answer = server.answer(QStringLiteral("100102"), body);
        // Every refusal has code 1, a message and no data.
        EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(), 1) << body.toStdString();
        EXPECT_FALSE(answer.value(QStringLiteral("messageOut")).toString().isEmpty());
        EXPECT_FALSE(answer.contains(QStringLiteral("data")));
    }
}

// One signed-request case: a name used as the test name, a builder for the body, the funcode the
// server is asked under, and the refusal text expected.
struct SignedCase
{
    const char *name;
    // Builds the request from a valid token and "now"; may issue or age tokens through the test.
    std::function<QByteArray(SandboxTest &, const QString &token, qint64 now)> body;
    // Passed to answer() apart from the body, so a case may ask under a funcode other than the one
    // its body names.
    QString funcode;
    QString refusal; // empty: the fixture's answer is expected
};

// Runs each SignedCase on a fresh SandboxTest, so every case starts with a new server and the
// clock reset.
class SignedCases : public SandboxTest, public ::testing::WithParamInterface<SignedCase>
{
};

TEST_P(SignedCases, SignedRequestIsCheckedBeforeTheFixtureAnswers)
{
    const SignedCase &c = GetParam();
    // The token and the time are taken before the body is built, so cases that advance the clock
    // do so after the token was issued.
    const QString token = issueToken();
    const qint64 now = Clock::nowMSecs();
    const QByteArray body = c.body(*this, token, now);
    const QJsonObject answer = server.answer(c.funcode, body);

    // An empty refusal means the fixture is expected to answer, with an object as data.
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0);
        EXPECT_TRUE(answer.value(QStringLiteral("data")).isObject());
    } else {
        EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(), 1);
        // Refusals are matched by substring, so words around the expected text still pass.
        EXPECT_TRUE(answer.value(QStringLiteral("messageOut")).toString().contains(c.refusal))
            << answer.value(QStringLiteral("messageOut")).toString().toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral("data")));
    }
}

const QString f100104 = QStringLiteral("100104");
// 300 s in ms, 300000. A sign dated now minus 300000 is accepted; one dated 300001 ms either side
// of now is not.
const qint64 window = qint64(windowSeconds) * 1000;

INSTANTIATE_TEST_SUITE_P(
    Signatures, SignedCases,
    ::testing::Values(
        SignedCase{"good",
                   [](auto &, auto &t, qint64 now) { return signedRequest(f100104, t, signFor(t, now)); },
                   f100104,
                   {}},
        SignedCase{"otherFixture",
                   [](auto &, auto &t, qint64 now) { return signedRequest("100103", t, signFor(t, now)); },
                   QStringLiteral("100103"),
                   {}},
        SignedCase{"oldestAllowed",
                   [](auto &, auto &t, qint64 now) { return signedRequest(f100104, t, signFor(t, now - window)); },
                   f100104,
                   {}},
        SignedCase{"tooOld",
                   [](auto &, auto &t, qint64 now) { return signedRequest(f100104, t, signFor(t, now - window - 1)); },
                   f100104, QStringLiteral("签名已过期")},
        SignedCase{"tooFarAhead",
                   [](auto &, auto &t, qint64 now) { return signedRequest(f100104, t, signFor(t, now + window + 1)); },
                   f100104, QStringLiteral("签名已过期")},
        SignedCase{"tampered",
                   [](auto &, auto &t, qint64 now) {
                       // Swaps the sixth Base64 character for another letter, so the ciphertext no
                       // longer decrypts to the right digest.
                       QString sign = signFor(t, now);
                       sign[5] = sign[5] == u'A' ? u'B' : u'A';
                       return signedRequest(f100104, t, sign);
                   },
                   f100104, QStringLiteral("签名无效")},
        SignedCase{"otherKey",
                   [](auto &, auto &t, qint64 now) {
                       // Encrypted under a key other than the server's.
                       return signedRequest(f100104, t, signFor(t, now, QStringLiteral("Other123")));
                   },
                   f100104, QStringLiteral("签名无效")},
        SignedCase{
            "lowerCaseDigest",
            [](auto &, auto &t, qint64 now) { return signedRequest(f100104, t, signFor(t, now, signingKey, false)); },
            f100104, QStringLiteral("签名无效")},
        SignedCase{"signedWithAnotherToken",
                   [](SandboxTest &test, auto &t, qint64 now) {
                       // Signed for a second token the test issues, but sent with t as captcha:
                       // the sign must belong to the captcha.
                       return signedRequest(f100104, t, signFor(test.issueToken(), now));
                   },
                   f100104, QStringLiteral("签名无效")},
        SignedCase{"noSign", [](auto &, auto &t, qint64) { return signedRequest(f100104, t, QString()); }, f100104,
                   QStringLiteral("签名无效")},
        SignedCase{"unknownToken",
                   [](auto &, auto &, qint64 now) {
                       // 32 characters the server never issued, signed correctly for themselves,
                       // so only the token is wrong.
                       const QString forged = QStringLiteral("0123456789abcdef0123456789abcdef");
                       return signedRequest(f100104, forged, signFor(forged, now));
                   },
                   f100104, QStringLiteral("令牌无效")},
        SignedCase{"noCaptcha",
                   [](auto &, auto &t, qint64 now) { return signedRequest(f100104, QString(), signFor(t, now)); },
                   f100104, QStringLiteral("令牌无效")},
        SignedCase{"lastMomentOfToken",
                   [](auto &, auto &t, qint64) {
                       // 599999 ms after issue, one ms short of the lifetime, so the token is
                       // still valid. It is signed at the advanced time so the window check passes
                       // too.
                       Clock::advanceMSecs(qint64(lifetimeSeconds) * 1000 - 1);
                       return signedRequest(f100104, t, signFor(t, Clock::nowMSecs()));
                   },
                   f100104,
                   {}},
        SignedCase{"expiredToken",
                   [](auto &, auto &t, qint64) {
                       // Exactly 600000 ms after issue, the token has expired.
                       Clock::advanceMSecs(qint64(lifetimeSeconds) * 1000);
                       return signedRequest(f100104, t, signFor(t, Clock::nowMSecs()));
                   },
                   f100104, QStringLiteral("令牌已过期")},
        SignedCase{"unknownFuncode",
                   [](auto &, auto &t, qint64 now) { return signedRequest("999999", t, signFor(t, now)); },
                   QStringLiteral("999999"), QStringLiteral("未知的功能号：999999")},
        SignedCase{"bodyNotAnObject", [](auto &, auto &, qint64) { return QByteArray("[1,2]"); }, f100104,
                   QStringLiteral("请求格式错误")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SandboxTest, ServesTokensAndFixturesOverHttpsToThePinnedClient)
{
    QString error;
    // Starts for real. testSettings names no port, yet the server reports a positive one once
    // started.
    ASSERT_NO_FATAL_FAILURE(startListening());
    ASSERT_GT(server.port(), 0);
    EXPECT_EQ(server.serviceRoot().toString(), QStringLiteral("https://127.0.0.1:%1/hosws/").arg(server.port()));

    // The client is given the public key of the certificate startListening wrote.
    QtHttpClient client(PublicKeyPins::fromFiles({server.settings().certificatePath}));
    const auto post = [&](const QString &funcode, const QJsonObject &body) {
        // postJson answers through a callback. qWaitFor runs the event loop for up to 10 s until
        // it fires, and on a timeout the default HttpResult is returned.
        std::optional<HttpResult> result;
        client.postJson(server.serviceRoot().resolved(QUrl(QStringLiteral("services/f/") + funcode)), body,
                        {QStringLiteral("application/json")}, [&](const HttpResult &r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        return result.value_or(HttpResult{});
    };

    const HttpResult token = post(QStringLiteral("100102"), tokenRequest(systemCode, goodPassword()));
    ASSERT_TRUE(token.ok()) << token.errorText.toStdString();
    // The token from the HTTPS answer becomes the captcha, signed at the fixed clock.
    const QString captcha = token.json()[QStringLiteral("data")][QStringLiteral("token")].toString();
    const QJsonObject signedBody =
        QJsonDocument::fromJson(signedRequest(f100104, captcha, signFor(captcha, Clock::nowMSecs()))).object();

    const HttpResult update = post(f100104, signedBody);
    ASSERT_TRUE(update.ok()) << update.errorText.toStdString();
    // The fixture's 100104 answer arrives whole over HTTPS.
    EXPECT_EQ(update.json().toObject(),
              (QJsonObject{{QStringLiteral("code"), 0},
                           {QStringLiteral("data"), QJsonObject{{QStringLiteral("update"), 0}}}}));

    // The same signed body posted under a funcode with no fixture is refused with code 1.
    const HttpResult unknown = post(QStringLiteral("100199"), signedBody);
    EXPECT_EQ(unknown.json()[QStringLiteral("code")].toInt(), 1);

    // Another service cannot take the same port; it says why.
    SandboxSettings clash = server.settings();
    // A second server on the busy port fails to start and names that port in its error.
    clash.port = server.port();
    SandboxServer second(clash);
    EXPECT_FALSE(second.start(&error));
    EXPECT_TRUE(error.contains(QString::number(server.port()))) << error.toStdString();

    // After stop, isRunning reports false.
    server.stop();
    EXPECT_FALSE(server.isRunning());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // True only if the file opened and every byte was written.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The TCP_NODELAY setting of every connection of this process whose local
// port is port, that is the service's side of each client's connection.
std::vector<int> serviceSideNoDelay(int port)
{
    std::vector<int> settings;
    // Each entry under /proc/self/fd names one open descriptor of this process, which ties the
    // scan to Linux.
    for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = name.toInt();
        sockaddr_in local{}, peer{};
        socklen_t length = sizeof local;
        // Descriptors that are not sockets fail getsockname, and other families and ports are
        // skipped. The test's client sockets have other local ports, so only the server's side of
        // each connection remains.
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) != 0 || local.sin_family != AF_INET
            || ntohs(local.sin_port) != port)
            continue;
        length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
            continue; // the listening socket
        int noDelay = 0;
        length = sizeof noDelay;
        // Only descriptors whose option could be read are reported.
        if (getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length) == 0)
            settings.push_back(noDelay);
    }
    return settings;
}

// Both listeners write an answer's head and its body apart; were the body to
// wait for the client's acknowledgement of the head (Nagle's rule against the
// client's delayed acknowledgement), every answer on a kept connection would
// take some 40 ms more.
TEST_F(SandboxTest, KeptConnectionsSendEachAnswerWholeAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startListening());

    // Certificate checking is off because the certificate is self-signed, and only the socket
    // options matter here.
    httplib::SSLClient service("127.0.0.1", server.port());
    service.enable_server_certificate_verification(false);
    // Keep-alive leaves the connection open after its answer, so its socket is still there to
    // inspect.
    service.set_keep_alive(true);
    const auto token = service.Post("/hosws/services/f/100102",
                                    json(tokenRequest(systemCode, goodPassword())).toStdString(), "application/json");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->status, 200);
    httplib::Client pictures("127.0.0.1", server.imagePort());
    pictures.set_keep_alive(true);
    // Any answer will do, even not-found; the request only opens a kept connection to the plain
    // listener.
    const auto page = pictures.Get("/pages/missing.html");
    ASSERT_TRUE(page);

    for (const int port : {server.port(), server.imagePort()}) {
        const std::vector<int> noDelay = serviceSideNoDelay(port);
        // An empty list would mean no connection was kept, and the check below would then pass
        // with nothing checked.
        ASSERT_FALSE(noDelay.empty()) << "no kept connection on port " << port;
        for (const int setting : noDelay)
            EXPECT_NE(setting, 0) << "port " << port;
    }
}

TEST_F(SandboxTest, TellsWhenEachServiceRequestWasReadAnsweredAndWritten)
{
    // The server tells of a request after it wrote the answer, on its own
    // thread: what it tells is shared, so a late word never outlives the test.
    struct Heard
    {
        std::mutex guard;
        std::vector<SandboxServer::Served> served;
    };
    // The observer captures the shared pointer by value, so a report arriving after the test ends
    // still finds the vector alive. The mutex guards the server's thread against the test's reads.
    const auto told = std::make_shared<Heard>();
    server.setServedObserver([told](const SandboxServer::Served &served) {
        const std::lock_guard<std::mutex> lock(told->guard);
        told->served.push_back(served);
    });
    ASSERT_NO_FATAL_FAILURE(startListening());

    // Wall-clock microseconds: a report's times are compared with real time, not with the fixed
    // test clock.
    const qint64 before = QDateTime::currentMSecsSinceEpoch() * 1000;
    httplib::SSLClient client("127.0.0.1", server.port());
    client.enable_server_certificate_verification(false);
    client.set_keep_alive(true);
    // Both bodies are token requests. The one posted as 100104 carries no captcha or sign, yet the
    // observer hears of it as well.
    for (const char *funcode : {"100102", "100104"}) {
        const auto reply =
            client.Post((std::string("/hosws/services/f/") + funcode).c_str(),
                        json(tokenRequest(systemCode, goodPassword())).toStdString(), "application/json");
        ASSERT_TRUE(reply) << funcode;
    }
    // Pictures and pages are not service requests.
    httplib::Client pictures("127.0.0.1", server.imagePort());
    // A page on the plain listener, which must add no report.
    ASSERT_TRUE(pictures.Get("/pages/missing.html"));
    // The last answer may be read before the server tells of it.
    const auto toldOf = [told] {
        const std::lock_guard<std::mutex> lock(told->guard);
        return told->served.size();
    };
    // Polls every 10 ms, for at most 2000 ms, until both reports are in.
    for (int waited = 0; toldOf() < 2 && waited < 2000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // One ms of slack, in µs, covering the part of the last millisecond that the ms clock drops.
    const qint64 after = QDateTime::currentMSecsSinceEpoch() * 1000 + 1000;

    // Held to the end of the test, so the server's thread cannot append while the reports are
    // read.
    const std::lock_guard<std::mutex> lock(told->guard);
    const std::vector<SandboxServer::Served> &heard = told->served;
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].funcode, QStringLiteral("100102"));
    EXPECT_EQ(heard[1].funcode, QStringLiteral("100104"));
    // One kept connection carried both.
    EXPECT_GT(heard[0].clientPort, 0);
    // The same client port on both reports means one kept connection carried both requests.
    EXPECT_EQ(heard[0].clientPort, heard[1].clientPort);
    for (const SandboxServer::Served &served : heard) {
        // Each report runs from reading, through answering, to writing, within the bounds taken
        // around the requests.
        EXPECT_GE(served.handledFromUs, before);
        EXPECT_LE(served.handledFromUs, served.handledToUs);
        EXPECT_LE(served.handledToUs, served.writtenUs);
        EXPECT_LE(served.writtenUs, after);
    }
    // The first answer was written before the second request was read.
    EXPECT_LE(heard[0].writtenUs, heard[1].handledFromUs);
}

TEST_F(SandboxTest, PicturesAreServedFromTheirFolderOnlyAndFixturesPointAtThem)
{
    // fixtures/ holds a fixture and a file beside the pictures; fixtures/images/ the pictures.
    const QString fixtures = dir.filePath(QStringLiteral("fixtures"));
    // The pictures folder sits inside the fixtures folder, so a way out of it leads straight to
    // files that must stay hidden.
    const QString pictures = fixtures + QStringLiteral("/images");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QByteArray svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";
    ASSERT_TRUE(writeFile(pictures + QStringLiteral("/icon.svg"), svg));
    // A red 1x1 PNG.
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");
    ASSERT_TRUE(writeFile(pictures + QStringLiteral("/dot.png"), png));
    // The fixture names its pictures with the {{images}} placeholder; the answer expands it to
    // picturesBase.
    ASSERT_TRUE(writeFile(fixtures + QStringLiteral("/300106.json"),
                          R"({"code":0,"data":[{"iconUrl":"{{images}}/icon.svg"},{"iconUrl":"{{images}}/dot.png"}]})"));
    // A file beside the pictures folder, which the listener must never serve.
    ASSERT_TRUE(writeFile(fixtures + QStringLiteral("/secret.txt"), "not a picture"));

    SandboxSettings settings = testSettings(dir);
    // These folders apply only to pictureServer; the fixture's own server keeps its default ones.
    settings.fixturesDir = fixtures;
    settings.picturesDir = pictures;
    QString error;
    ASSERT_TRUE(SelfSignedCertificate::write(settings.certificatePath, settings.privateKeyPath,
                                             SelfSignedCertificate::KeyType::EcP256, &error))
        << error.toStdString();
    SandboxServer pictureServer(settings);
    ASSERT_TRUE(pictureServer.start(&error)) << error.toStdString();
    ASSERT_GT(pictureServer.imagePort(), 0);
    // Pictures come from a listener of their own, on a port apart from the service's.
    EXPECT_NE(pictureServer.imagePort(), pictureServer.port());
    const QString base = QStringLiteral("http://127.0.0.1:%1/images").arg(pictureServer.imagePort());
    EXPECT_EQ(pictureServer.picturesBase().toString(), base);

    const QString token = pictureServer.answer(QStringLiteral("100102"), json(tokenRequest(systemCode, goodPassword())))
                              .value(QStringLiteral("data"))
                              .toObject()
                              .value(QStringLiteral("token"))
                              .toString();
    // 300106 is answered from the fixture file written above, with the placeholder replaced.
    const QJsonObject answer = pictureServer.answer(
        QStringLiteral("300106"), signedRequest(QStringLiteral("300106"), token, signFor(token, Clock::nowMSecs())));
    const QJsonArray tiles = answer.value(QStringLiteral("data")).toArray();
    ASSERT_EQ(tiles.size(), 2) << QJsonDocument(answer).toJson().toStdString();
    EXPECT_EQ(tiles.at(0)[QStringLiteral("iconUrl")].toString(), base + QStringLiteral("/icon.svg"));
    EXPECT_EQ(tiles.at(1)[QStringLiteral("iconUrl")].toString(), base + QStringLiteral("/dot.png"));

    httplib::Client client("127.0.0.1", pictureServer.imagePort());
    // Five-second timeouts, so a listener that never answers fails the test rather than hanging
    // it.
    client.set_connection_timeout(5);
    client.set_read_timeout(5);

    const auto fetch = [&](const char *path) { return client.Get(path); };
    const auto svgReply = fetch("/images/icon.svg");
    ASSERT_TRUE(svgReply) << "no answer for a picture";
    EXPECT_EQ(svgReply->status, 200);
    // The content type follows the file's extension.
    EXPECT_EQ(svgReply->get_header_value("Content-Type"), "image/svg+xml");
    EXPECT_EQ(QByteArray::fromStdString(svgReply->body), svg);
    const auto pngReply = fetch("/images/dot.png");
    ASSERT_TRUE(pngReply);
    EXPECT_EQ(pngReply->status, 200);
    EXPECT_EQ(pngReply->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(QByteArray::fromStdString(pngReply->body), png);

    // Nothing outside the pictures folder, however the path is spelled, and nothing that is not there.
    for (const char *path : {"/images/../secret.txt", "/images/%2e%2e/secret.txt", "/images/..%2fsecret.txt",
                             "/images/../300106.json", "/images/secret.txt", "/secret.txt", "/300106.json",
                             "//etc/passwd", "/images//etc/passwd", "/images/%2fetc%2fpasswd", "/images/missing.svg"}) {
        // Dot segments, percent-encoded dots and slashes, doubled slashes, files outside the
        // folder, and a file that does not exist. None may answer 200, and no body may carry the
        // secret's text or a line of the system's password file.
        const auto reply = fetch(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_NE(reply->status, 200) << path;
        EXPECT_EQ(reply->body.find("not a picture"), std::string::npos) << path;
        EXPECT_EQ(reply->body.find("root:"), std::string::npos) << path;
    }

    // The pictures listener is read-only.
    const auto post = client.Post("/images/icon.svg", "x", "text/plain");
    // The pictures listener refuses a POST.
    ASSERT_TRUE(post);
    EXPECT_NE(post->status, 200);
    // The picture keeps its size, so the POST wrote nothing.
    EXPECT_EQ(QFile(pictures + QStringLiteral("/icon.svg")).size(), svg.size());
}

TEST_F(SandboxTest, SettingsComeFromTheSharedConfiguration)
{
    // The overrides give only the sandbox's host, ports, certificate paths and time limits. The
    // credentials checked below come from the rest of the shared configuration.
    AppConfig::instance().setOverrides(
        {{QStringLiteral("sandbox"), QJsonObject{{QStringLiteral("host"), QStringLiteral("127.0.0.1")},
                                                 {QStringLiteral("port"), 18999},
                                                 {QStringLiteral("imagePort"), 18998},
                                                 {QStringLiteral("certificate"), QStringLiteral("sandbox/server.crt")},
                                                 {QStringLiteral("privateKey"), QStringLiteral("sandbox/server.key")},
                                                 {QStringLiteral("tokenLifetimeSeconds"), 30},
                                                 {QStringLiteral("signatureWindowSeconds"), 5}}}});
    const SandboxSettings settings = SandboxSettings::fromConfig(AppConfig::instance());

    EXPECT_EQ(settings.systemCode, systemCode);
    EXPECT_EQ(settings.signingKey, signingKey);
    EXPECT_EQ(settings.tokenPassword, tokenPassword);
    EXPECT_EQ(settings.port, 18999);
    EXPECT_EQ(settings.imagePort, 18998);
    EXPECT_EQ(settings.tokenLifetimeSeconds, 30);
    EXPECT_EQ(settings.signatureWindowSeconds, 5);
    // A relative certificate path is resolved against the configuration, so the key path ends up
    // absolute.
    EXPECT_EQ(settings.certificatePath, AppConfig::instance().resolvePath(QStringLiteral("sandbox/server.crt")));
    EXPECT_TRUE(QFileInfo(settings.privateKeyPath).isAbsolute());
    // The default fixture folder holds a 100104 file, and the default pictures folder exists.
    EXPECT_TRUE(QFileInfo(settings.fixturesDir + QStringLiteral("/100104.json")).exists());
    EXPECT_TRUE(QFileInfo(settings.picturesDir).isDir());

    // Without its certificate the service does not start, and says which file is missing.
    SandboxSettings missing = testSettings(dir);
    // A local server named like the fixture's member, on settings whose certificate was never
    // written.
    SandboxServer server(missing);
    QString error;
    EXPECT_FALSE(server.start(&error));
    // The start error names the missing certificate file.
    EXPECT_TRUE(error.contains(QStringLiteral("server.crt"))) << error.toStdString();
}

} // namespace

namespace {

// The demo's pages come from the sandbox: the agreement fixture names our own
// page, the payment page's endpoint records only a plausible order id, and
// nothing outside the page folder is served.
TEST_F(SandboxTest, ServesOurPagesAndRecordsPaidOrders)
{
    ASSERT_NO_FATAL_FAILURE(startListening());
    const QString token = issueToken();
    // The agreement fixture's protocol URL points at the sandbox's own page base.
    const QJsonObject agreement =
        server.answer(QStringLiteral("10021901"),
                      signedRequest(QStringLiteral("10021901"), token, signFor(token, Clock::nowMSecs())));
    const QUrl page(agreement.value(QStringLiteral("data")).toObject().value(QStringLiteral("protocol")).toString());
    EXPECT_EQ(page, QUrl(server.pagesBase().toString() + QStringLiteral("/agreement.html")));

    // Pages are served by the plain listener, on the pictures port.
    httplib::Client client("127.0.0.1", server.imagePort());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    struct Case
    {
        std::string path;
        int status;
        const char *contains;
    };
    // Pay pages and the amount endpoint answer 200, and an empty orderId answers an empty amount.
    // Paths that climb out of the page folder, and the refund page, answer 404.
    const Case cases[] = {
        {page.path().toStdString(), 200, "lang=\"zh-CN\""},
        {"/pages/pay/payBank.do?orderId=R1&joinType=1", 200, "iosBack"},
        {"/pages/pay/checkUpPay.do?orderId=C1&joinType=1", 200, "iosBack"},
        {"/pages/pay/amount?orderId=GH202612150001", 200, "\"amount\":\"15.00\""},
        {"/pages/pay/amount?orderId=", 200, "\"amount\":\"\""},
        {"/Fyqd/Index?sfzh=110101199003071234", 200, "Detail"},
        {"/Fyqd/Detail", 200, "history.back"},
        {"/pages/../fixtures/100404.json", 404, ""},
        {"/pages/%2e%2e/fixtures/100404.json", 404, ""},
        {"/pages/pay/refund.do", 404, ""},
    };
    for (const Case &c : cases) {
        const auto reply = client.Get(c.path.c_str());
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path;
        // For the 404 rows, contains is empty, which find always locates, so only their status is
        // checked.
        EXPECT_NE(reply->body.find(c.contains), std::string::npos) << c.path;
    }

    // A body without an orderId, with an empty one, or with a blank one is refused with 400.
    for (const char *body : {"", "orderId=", "orderId=%20"}) {
        const auto refused = client.Post("/pages/pay/paid", body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
    // An empty id is never paid.
    EXPECT_FALSE(server.isPaid(QString()));
    // A proper id is recorded as paid, and the POST answers so in JSON.
    const auto paid = client.Post("/pages/pay/paid", "orderId=R2026001", "application/x-www-form-urlencoded");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->body, "{\"paid\":true}");
    EXPECT_TRUE(server.isPaid(QStringLiteral("R2026001")));
    EXPECT_FALSE(server.isPaid(QStringLiteral("R2026002")));
    // The page opened again for a paid order shows it paid, not payable.
    for (const auto &[orderId, paidState] :
         {std::pair{"R2026001", "\"paid\":true"}, std::pair{"R2026002", "\"paid\":false"}}) {
        // Opened again, the amount endpoint reports paid true or false for each order.
        const auto amount = client.Get((std::string("/pages/pay/amount?orderId=") + orderId).c_str());
        ASSERT_TRUE(amount);
        EXPECT_NE(amount->body.find(paidState), std::string::npos) << orderId << amount->body;
    }
}

// The pay page shows the amount of the order it pays: a checkup's price, a
// booking's fee, a charge's total. An order the sandbox does not know, such
// as one made before it restarted, has none, not another order's.
TEST_F(SandboxTest, ThePayPageAsksTheAmountOfItsOwnOrderOnly)
{
    ASSERT_NO_FATAL_FAILURE(startListening());
    // Bookings need the demo user signed in, since they are that person's records.
    signInDemoUser();
    const QString checkup = bookDemoCheckup();
    const QString booking = bookDemoRegistration();
    ASSERT_FALSE(checkup.isEmpty());
    ASSERT_FALSE(booking.isEmpty());

    httplib::Client client("127.0.0.1", server.imagePort());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // The session's own checkup and booking give back the price and fee sent, and fixture ids give
    // their fixture amounts. Ids this server does not know give an empty amount, never another
    // order's.
    const struct
    {
        QString orderId;
        const char *amount;
    } cases[] = {
        {checkup, "88.00"},
        {booking, "20.50"},
        {QStringLiteral("TJ202612120101"), "88"},
        {QStringLiteral("GH202612150001"), "15.00"},
        {QStringLiteral("S202612100001"), "128.50"},
        // Made before a restart, or never.
        {QStringLiteral("TJ209912319001"), ""},
        {QStringLiteral("GH209912310001"), ""},
        {QStringLiteral("S209912310001"), ""},
    };
    for (const auto &c : cases) {
        const auto reply = client.Get(("/pages/pay/amount?orderId=" + c.orderId.toStdString()).c_str());
        ASSERT_TRUE(reply) << c.orderId.toStdString();
        // Compared as JSON values, so a missing amount key would not pass for an empty string.
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object().value("amount"),
                  QJsonValue(QString::fromUtf8(c.amount)))
            << c.orderId.toStdString();
    }
}

} // namespace

namespace {

// Joins the code and the message as code:message, with -1 for a missing code, so an answer's
// outcome compares as one string.
QString said(const QJsonObject &answer)
{
    return QString::number(answer.value(QStringLiteral("code")).toInt(-1)) + QLatin1Char(':')
           + answer.value(QStringLiteral("messageOut")).toString();
}

// Flattens every group's charges into their platOrderIds, in order.
QStringList chargeIds(const QJsonObject &list)
{
    QStringList ids;
    for (const QJsonValue &group :
         list.value("data").toObject().value("result").toObject().value("medicalCostList").toArray())
        for (const QJsonValue &charge : group.toObject().value("difDeptList").toArray())
            ids << charge.toObject().value("platOrderId").toString();
    return ids;
}

// An order answer is the order asked, or a refusal in words, as the service
// gives it: the fixtures' own orders and those booked while the sandbox runs
// are answered; one booked before it restarted, or never, is refused, never
// answered with another order's record.
TEST_F(SandboxTest, AnOrderItDoesNotKnowIsRefused)
{
    // The session's own booking and checkup need a signed-in person.
    signInDemoUser();
    const QString booking = bookDemoRegistration();
    const QString checkup = bookDemoCheckup();
    ASSERT_FALSE(booking.isEmpty());
    ASSERT_FALSE(checkup.isEmpty());
    const auto orderOf = [](const QJsonObject &answer) { return answer.value("data").toObject().value("orderId"); };
    const auto checkupOf = [](const QJsonObject &answer) {
        return answer.value("data").toObject().value("order").toObject().value("platCheckupId");
    };
    // Fixture orders and the session's bookings answer with their own ids.
    EXPECT_EQ(orderOf(ask("100903", {{"orderId", "GH202612150001"}})), QJsonValue("GH202612150001"));
    EXPECT_EQ(orderOf(ask("100903", {{"orderId", booking}})), QJsonValue(booking));
    EXPECT_EQ(checkupOf(ask("102408", {{"platCheckupId", "TJ202612120101"}})), QJsonValue("TJ202612120101"));
    EXPECT_EQ(checkupOf(ask("102408", {{"platCheckupId", checkup}})), QJsonValue(checkup));
    // Unknown orders and checkups are refused with the book's own text; unknown charges and
    // reports get refusal texts of their own.
    const QString unknownOrder = QStringLiteral("1:") + SandboxOrderBook::unknownOrderText();
    EXPECT_EQ(said(ask("100903", {{"orderId", "GH209912310001"}})), unknownOrder);
    EXPECT_EQ(said(ask("102408", {{"platCheckupId", "TJ209912319001"}})), unknownOrder);
    EXPECT_EQ(said(ask("102102", {{"platOrderId", "S209912310001"}})), QStringLiteral("1:未查询到缴费信息"));
    EXPECT_EQ(said(ask("102502", {{"reportId", "R2099123100"}})), QStringLiteral("1:未查询到体检报告"));

    // Restarted, it forgets what was booked.
    SandboxServer restarted{testSettings(dir)};
    // A fresh server on the same settings with no token store. It needs a token of its own and
    // knows nothing the fixture's server booked.
    const QString token = restarted.answer(QStringLiteral("100102"), json(tokenRequest(systemCode, goodPassword())))
                              .value(QStringLiteral("data"))
                              .toObject()
                              .value(QStringLiteral("token"))
                              .toString();
    EXPECT_EQ(said(askOn(restarted, token, "100903", {{"orderId", booking}})), unknownOrder);
    EXPECT_EQ(said(askOn(restarted, token, "102408", {{"platCheckupId", checkup}})), unknownOrder);
}

// What a patient does through the client, the demo remembers: the new
// account, its password, its head picture, the words left for the doctor and
// the charge paid on the page.
TEST_F(SandboxTest, RemembersWhatThePatientDid)
{
    ASSERT_NO_FATAL_FAILURE(startListening());
    signInDemoUser();

    // Passwords and verification codes are sent as digests.
    const QString password = Security::passwordDigest(QStringLiteral("abc123"));
    const QString code = Security::passwordDigest(QStringLiteral("123456"));
    const QJsonObject signUp{{"user", "110101200001011238"},
                             {"idCard", "110101200001011238"},
                             {"name", "王五"},
                             {"phone", "13700137000"},
                             {"password", password},
                             {"verifyCode", code},
                             {"userType", "1"},
                             {"fromProduct", "1"},
                             {"registerProtocol", "1"},
                             {"consentCode", "CONSENT-2026"},
                             {"consentVersion", "1.0"},
                             {"zctjr", ""},
                             {"invitationCode", ""}};
    // The phone signs in to nothing before sign-up.
    EXPECT_EQ(said(ask("100301", {{"user", "13700137000"}, {"password", password}})), QStringLiteral("1:用户不存在"));
    ASSERT_EQ(said(ask("10020102", signUp)), QStringLiteral("0:注册成功"));
    // A second sign-up with the same ID number is refused.
    EXPECT_EQ(said(ask("10020102", signUp)), QStringLiteral("1:该身份证号已注册"));
    // The account signs in by its phone, though it was registered with the ID number as user.
    const QJsonObject signedIn = ask("100301", {{"user", "13700137000"}, {"password", password}});
    ASSERT_EQ(said(signedIn), QStringLiteral("0:登录成功"));
    // The psnId the server gave the new account; the later requests name it.
    const QString psnId = signedIn.value("data").toObject().value("psnId").toString();
    EXPECT_EQ(ask("100203", {{"psnId", psnId}}).value("data").toObject().value("name").toString(),
              QStringLiteral("王五"));

    // A checkup order carries the phone of the person it was made for.
    const auto checkupPhone = [&](const QString &person, const char *cardId) {
        // Books a checkup for a person and card, then reads the phone on its detail. The order
        // sent carries no phone, so it must come from the person's account.
        const QJsonObject order{{"psnId", person},  {"hosId", "1001"},         {"patName", "王五"},
                                {"cardId", cardId}, {"packageCode", "P001"},   {"packageName", "入职基础套餐"},
                                {"price", "88"},    {"resDate", "2026/12/16"}, {"sex", "1"}};
        const QString id = ask("102404", order).value("data").toObject().value("platCheckupId").toString();
        return ask("102408", {{"platCheckupId", id}})
            .value("data")
            .toObject()
            .value("order")
            .toObject()
            .value("phone")
            .toString();
    };
    // The new account's phone and the demo user's phone each go with their own person.
    EXPECT_EQ(checkupPhone(psnId, "110101200001011238"), QStringLiteral("13700137000"));
    EXPECT_EQ(checkupPhone("880001", "110101199003071234"), QStringLiteral("13800138000"));

    const QString newPassword = Security::passwordDigest(QStringLiteral("xyz789"));
    ASSERT_EQ(said(ask("100212", {{"psnId", psnId}, {"oldPassword", password}, {"newPassword", newPassword}})),
              QStringLiteral("0:密码修改成功"));
    // After the change, only the new password signs in.
    EXPECT_EQ(said(ask("100301", {{"user", "110101200001011238"}, {"password", password}})),
              QStringLiteral("1:密码错误"));
    EXPECT_EQ(said(ask("100301", {{"user", "110101200001011238"}, {"password", newPassword}})),
              QStringLiteral("0:登录成功"));

    // The demo user changes the fixtures' password: the old one no longer works.
    const QString demoPassword = Security::passwordDigest(QStringLiteral("123456"));
    // The demo user's password changes only in this test's server; every test builds a server of
    // its own.
    ASSERT_EQ(said(ask("100212", {{"psnId", "880001"}, {"oldPassword", demoPassword}, {"newPassword", newPassword}})),
              QStringLiteral("0:密码修改成功"));
    EXPECT_EQ(said(ask("100301", {{"user", "13800138000"}, {"password", demoPassword}})), QStringLiteral("1:密码错误"));
    EXPECT_EQ(said(ask("100301", {{"user", "13800138000"}, {"password", newPassword}})), QStringLiteral("0:登录成功"));

    const QByteArray jpeg("\xff\xd8\xff\xe0 head");
    // The bytes go Base64 in img, and the same bytes must come back from the picture URL.
    ASSERT_EQ(ask("100205",
                  {{"psnId", psnId}, {"img", QString::fromLatin1(jpeg.toBase64())}, {"fileName", psnId + "HeadImg"}})
                  .value("code")
                  .toInt(-1),
              0);
    // The account's picture URL points at the plain listener.
    const QUrl picture(ask("100203", {{"psnId", psnId}}).value("data").toObject().value("picture").toString());
    ASSERT_EQ(picture.port(), server.imagePort());
    httplib::Client client("127.0.0.1", server.imagePort());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const auto head = client.Get(picture.path().toStdString());
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(QByteArray::fromStdString(head->body), jpeg);
    // A path for a picture nobody uploaded is not found.
    EXPECT_EQ(client.Get("/uploads/880002HeadImg.jpg")->status, 404);

    const QJsonArray words{QJsonObject{{"messageQuestionNum", "1"}, {"messageContent", "头痛三天"}}};
    ASSERT_EQ(ask("101701", {{"psnId", "880001"}, {"numId", "GH1"}, {"messageList", words}}).value("code").toInt(-1),
              0);
    // The words come back for the visit they were left on, and not for another.
    EXPECT_EQ(ask("101702", {{"psnId", "880001"}, {"numId", "GH1"}}).value("data").toObject().value("list").toArray(),
              words);
    EXPECT_NE(ask("101702", {{"psnId", "880001"}, {"numId", "GH2"}}).value("data").toObject().value("list").toArray(),
              words);

    // A fixture charge paid on the page.
    const auto paid = client.Post("/pages/pay/paid", "orderId=S202612020005", "application/x-www-form-urlencoded");
    ASSERT_TRUE(paid);
    const QJsonObject unpaidPage2{{"psnId", "880001"}, {"payState", "1"}, {"currentPage", "2"}};
    // It leaves the unpaid list and heads the first page of paid charges, beside the charges the
    // fixtures give as paid.
    EXPECT_FALSE(chargeIds(ask("102101", unpaidPage2)).contains("S202612020005"));
    const QStringList paidList =
        chargeIds(ask("102101", {{"psnId", "880001"}, {"payState", "0"}, {"currentPage", "1"}}));
    EXPECT_EQ(paidList.value(0), QStringLiteral("S202612020005"));
    EXPECT_TRUE(paidList.contains("S202612010004")) << "the paid charges of the fixtures stay";
}

// A person's records answer the person who signed in with the token, and a
// token renewed since answers a person who signed in here; a request that
// names nobody or someone else is told to sign in. Other codes need no one.
TEST_F(SandboxTest, APersonsRecordsAnswerOnlyThatPersonSignedIn)
{
    const QString demoCard = QStringLiteral("110101199003071234");
    const QString otherCard = QStringLiteral("110101199505052345");
    const QString signInFirst = QStringLiteral("1:请先登录");
    const QJsonObject demoOrders{{"hosId", "1001"}, {"cardId", demoCard}};

    // Nobody has signed in: not even the person's own card or id is answered.
    const QString early = issueToken();
    EXPECT_EQ(said(askWith(early, "102407", demoOrders)), signInFirst);
    EXPECT_EQ(said(askWith(early, "100902", {{"psnId", "880001"}})), signInFirst);
    // 100104 names no one and is answered anyway.
    EXPECT_EQ(askWith(early, "100104", {}).value("code").toInt(-1), 0) << "no one's records";

    const QString token = issueToken();
    // The demo user signs in on token itself, so token answers that person from here on.
    ASSERT_EQ(said(askWith(token, "100301", {{"user", "13800138000"}, {"password", demoPassword()}})),
              QStringLiteral("0:登录成功"));
    struct Row
    {
        const char *funcode;
        QJsonObject args;
        bool answered;
    };
    // After sign-in, the demo user's own card and psnId are answered. An empty or missing card,
    // another card, another or empty psnId, and a checkup for another person are told to sign in.
    const Row rows[] = {
        {"102407", demoOrders, true},
        {"102407", {{"hosId", "1001"}, {"cardId", ""}}, false},
        {"102407", {{"hosId", "1001"}}, false},
        {"102407", {{"hosId", "1001"}, {"cardId", otherCard}}, false},
        {"100203", {{"psnId", "880001"}}, true},
        {"100203", {{"psnId", "880002"}}, false},
        {"100203", {{"psnId", ""}}, false},
        {"100902", {{"psnId", "880001"}}, true},
        {"102404", {{"psnId", "880002"}, {"cardId", otherCard}, {"packageCode", "P001"}}, false},
    };
    for (const Row &row : rows) {
        const QJsonObject answer = askWith(token, QString::fromLatin1(row.funcode), row.args);
        SCOPED_TRACE(QJsonDocument(row.args).toJson(QJsonDocument::Compact).toStdString());
        if (row.answered)
            EXPECT_EQ(answer.value("code").toInt(-1), 0) << row.funcode << " " << said(answer).toStdString();
        else
            EXPECT_EQ(said(answer), signInFirst) << row.funcode;
    }

    // A token renewed since answers the person who signed in, and no one else.
    const QString renewed = issueToken();
    EXPECT_EQ(askWith(renewed, "102407", demoOrders).value("code").toInt(-1), 0);
    EXPECT_EQ(said(askWith(renewed, "102407", {{"hosId", "1001"}, {"cardId", otherCard}})), signInFirst);
    EXPECT_EQ(said(askWith(renewed, "100203", {{"psnId", "880002"}})), signInFirst);

    // Someone else signing in with the token takes it over.
    const QString password = Security::passwordDigest(QStringLiteral("abc123"));
    ASSERT_EQ(said(ask("10020102", {{"user", "110101200001011238"},
                                    {"idCard", "110101200001011238"},
                                    {"name", "王五"},
                                    {"phone", "13700137000"},
                                    {"password", password},
                                    {"verifyCode", Security::passwordDigest(QStringLiteral("123456"))},
                                    {"userType", "1"},
                                    {"fromProduct", "1"},
                                    {"registerProtocol", "1"},
                                    {"consentCode", "CONSENT-2026"},
                                    {"consentVersion", "1.0"},
                                    {"zctjr", ""},
                                    {"invitationCode", ""}})),
              QStringLiteral("0:注册成功"));
    // A different person signing in on token takes it over: from then on it answers them, and no
    // longer the demo user.
    const QJsonObject other = askWith(token, "100301", {{"user", "13700137000"}, {"password", password}});
    ASSERT_EQ(other.value("code").toInt(-1), 0);
    const QString otherId = other.value("data").toObject().value("psnId").toString();
    EXPECT_EQ(askWith(token, "100203", {{"psnId", otherId}}).value("data").toObject().value("name").toString(),
              QStringLiteral("王五"));
    EXPECT_EQ(said(askWith(token, "100203", {{"psnId", "880001"}})), signInFirst);
    EXPECT_EQ(said(askWith(token, "102407", demoOrders)), signInFirst);
}

// A person's own lists answer the person the request names, as the app
// names them: the demo user hears the demo's rows, another account none of them.
TEST_F(SandboxTest, APersonsOwnListsAnswerThePersonAsked)
{
    struct Person
    {
        const char *user, *password, *psnId, *idCard;
    };
    // Both accounts sign in with these; the other is expected among the accounts the demo starts
    // with.
    const Person demo{"13800138000", "123456", "880001", "110101199003071234"};
    const Person other{"110101199505052345", "abc123", "880002", "110101199505052345"};
    struct Row
    {
        const char *funcode;
        QStringList rowsAt;                              // the list's keys under the answer
        std::function<QJsonObject(const Person &)> args; // as the app asks
    };
    // Builds the args for one 102201 costType, so the three rows differ in nothing else.
    const auto sheets = [](const char *costType) {
        return [costType](const Person &p) {
            return QJsonObject{{"hosId", "1001"},    {"psnId", p.psnId},   {"source", "1"},
                               {"idCard", p.idCard}, {"patName", ""},      {"costType", costType},
                               {"pageSize", "15"},   {"currentPage", "1"}, {"lastDate", ""}};
        };
    };
    const Row rows[] = {
        {"102301",
         {"data", "drugReminderList"},
         [](const Person &p) {
             return QJsonObject{{"hosId", "1001"}, {"psnId", p.psnId}, {"reminderDate", ""}};
         }},
        {"102407",
         {"data", "orderList"},
         [](const Person &p) {
             return QJsonObject{{"hosId", "1001"}, {"cardId", p.idCard}};
         }},
        {"102501",
         {"data", "reportList"},
         [](const Person &p) {
             return QJsonObject{{"hosId", "1001"}, {"cardId", p.idCard}};
         }},
        {"102201", {"data", "result", "monthList"}, sheets("1")},
        {"102201", {"data", "result", "monthList"}, sheets("3")},
        {"102201", {"data", "result", "monthList"}, sheets("2")},
    };
    // Signs a person in on a token of their own, so the two persons' requests never share one.
    const auto signedIn = [this](const Person &p) {
        const QString token = issueToken();
        const QJsonObject answer =
            askWith(token, "100301",
                    {{"user", p.user}, {"password", Security::passwordDigest(QString::fromLatin1(p.password))}});
        EXPECT_EQ(said(answer), QStringLiteral("0:登录成功")) << p.user;
        return token;
    };
    const QString demoToken = signedIn(demo);
    const QString otherToken = signedIn(other);
    const auto listOf = [this](const QString &token, const Row &row, const Person &p) {
        const QJsonObject answer = askWith(token, QString::fromLatin1(row.funcode), row.args(p));
        EXPECT_EQ(answer.value("code").toInt(-1), 0) << p.psnId << " " << said(answer).toStdString();
        // Walks down rowsAt from the whole answer. A missing key leaves an undefined value, whose
        // array is empty.
        QJsonValue at = answer;
        for (const QString &key : row.rowsAt)
            at = at.toObject().value(key);
        return at.toArray();
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QJsonDocument(row.args(demo)).toJson(QJsonDocument::Compact).toStdString());
        const QJsonArray demoRows = listOf(demoToken, row, demo);
        // The demo user must have rows, or the check below would pass with nothing to compare.
        EXPECT_FALSE(demoRows.isEmpty()) << row.funcode << ": the demo user's rows";
        // None of the other account's rows may be one of the demo user's.
        for (const QJsonValue &entry : listOf(otherToken, row, other))
            EXPECT_FALSE(demoRows.contains(entry))
                << row.funcode << ": the demo user's row " << QJsonDocument(entry.toObject()).toJson().toStdString();
    }
}

// Returns the first entry in data.list with that orderId, or an empty object when there is none.
QJsonObject recordIn(const QJsonObject &list, const QString &orderId)
{
    for (const QJsonValue &record : list.value("data").toObject().value("list").toArray())
        if (record.toObject().value("orderId").toString() == orderId)
            return record.toObject();
    return {};
}

// A doctor is a favourite of the person who made them one: a new account
// starts with none, and what a person adds or removes holds for that person.
TEST_F(SandboxTest, FavouriteDoctorsBelongToEachPerson)
{
    // This test reads a doctor as a favourite when 100507 answers isCollect "0".
    const auto isFavourite = [this](const char *psnId, const char *docId) {
        return ask("100507", {{"psnId", psnId}, {"docId", docId}, {"hosId", "1001"}})
                   .value("data")
                   .toObject()
                   .value("isCollect")
                   .toString()
               == QLatin1String("0");
    };
    const auto favourites = [this](const char *psnId) {
        QStringList names;
        for (const QJsonValue &doctor : ask("100602", {{"psnId", psnId}, {"collectType", "2"}})
                                            .value("data")
                                            .toObject()
                                            .value("doctorList")
                                            .toArray())
            names << doctor.toObject().value("docName").toString();
        return names;
    };
    const char *demo = "880001";
    const char *newcomer = "880777";
    EXPECT_TRUE(isFavourite(demo, "D100111"));
    EXPECT_TRUE(favourites(demo).contains("王建国"));
    // An account the fixtures do not know starts with no favourites.
    EXPECT_FALSE(isFavourite(newcomer, "D100111")) << "a new account has no favourites yet";
    EXPECT_TRUE(favourites(newcomer).isEmpty());
    EXPECT_FALSE(isFavourite("", "D100111")) << "nobody signed in";

    // The demo user removes D100111 and the newcomer adds D100112.
    const QJsonObject removal{{"psnId", demo}, {"collectId", "2"}, {"collectType", "2"}, {"collectContent", "D100111"}};
    ASSERT_EQ(ask("100604", removal).value("code").toInt(-1), 0);
    ASSERT_EQ(ask("100601", {{"psnId", newcomer}, {"collectType", "2"}, {"collectContent", "D100112"}})
                  .value("code")
                  .toInt(-1),
              0);
    struct Case
    {
        const char *psnId, *docId;
        bool favourite;
    };
    // Each change holds for its own person only. 880778, untouched, has no favourite.
    const Case cases[] = {{demo, "D100111", false},
                          {demo, "D200111", true},
                          {newcomer, "D100112", true},
                          {newcomer, "D100111", false},
                          {"880778", "D100112", false}};
    for (const Case &c : cases)
        EXPECT_EQ(isFavourite(c.psnId, c.docId), c.favourite) << c.psnId << " " << c.docId;
    EXPECT_FALSE(favourites(demo).contains("王建国"));
    const QJsonArray added = ask("100602", {{"psnId", newcomer}, {"collectType", "2"}})
                                 .value("data")
                                 .toObject()
                                 .value("doctorList")
                                 .toArray();
    ASSERT_EQ(added.size(), 1);
    // Only the docId was sent, yet the added doctor's row carries the doctor's name, hospital and
    // department.
    EXPECT_EQ(added.first().toObject().value("docName").toString(), QStringLiteral("李梅"));
    EXPECT_EQ(added.first().toObject().value("hosName").toString(), QStringLiteral("示范市第一人民医院"));
    EXPECT_EQ(added.first().toObject().value("deptId").toString(), QStringLiteral("10011"));
}

// What the patient did shows everywhere the demo shows it: an evaluation on
// the record, a booking in the list asked without a hospital, a new name on
// the charge and the certificate, a paid charge's code; and the demo's
// searches and doctors answer as the rest of the demo does.
TEST_F(SandboxTest, TheDemoAgreesWithItself)
{
    ASSERT_NO_FATAL_FAILURE(startListening());
    signInDemoUser();
    const QJsonObject me{{"psnId", "880001"}};

    // An evaluated visit.
    const QString visit = QStringLiteral("GH202612050003");
    // The fixture lists the visit as not yet evaluated.
    EXPECT_EQ(recordIn(ask("100901", me), visit).value("ifAlreadyEvaluate").toString(), QStringLiteral("0"));
    ASSERT_EQ(ask("101801", {{"psnId", "880001"},
                             {"hosId", "1001"},
                             {"numId", visit},
                             {"rateVisit", "1"},
                             {"rateInfoList", QJsonArray()},
                             {"otherSuggestions", "很好"},
                             {"satisfyDoc", "黄磊"},
                             {"unsatisfyDoc", ""}})
                  .value("code")
                  .toInt(-1),
              0);
    // After the evaluation, both list funcodes flag the visit.
    for (const char *funcode : {"100901", "100902"})
        EXPECT_EQ(recordIn(ask(funcode, me), visit).value("ifAlreadyEvaluate").toString(), QStringLiteral("1"))
            << funcode;
    const QJsonObject evaluation =
        ask("101802", {{"psnId", "880001"}, {"numId", visit}, {"hosId", "1001"}}).value("data").toObject();
    // The evaluation answers with what was sent.
    EXPECT_EQ(evaluation.value("rateVisit").toString(), QStringLiteral("1"));
    EXPECT_EQ(evaluation.value("satisfyDoc").toString(), QStringLiteral("黄磊"));

    // A booking made now is in the list of its hospital and in the one asked without a hospital.
    const QString booked = ask("100710", {{"psnId", "880001"},
                                          {"hosId", "1001"},
                                          {"hosName", "示范市第一人民医院"},
                                          {"deptName", "心血管内科"},
                                          {"docName", "王建国"},
                                          {"schId", "PD100111-book-1"},
                                          {"resDate", "20261214"},
                                          {"ampm", "1"}})
                               .value("data")
                               .toObject()
                               .value("orderId")
                               .toString();
    // A booking made now must be listed when asked without a hospital and under 1001, but not
    // under 1002.
    ASSERT_FALSE(booked.isEmpty());
    EXPECT_FALSE(recordIn(ask("100902", me), booked).isEmpty());
    EXPECT_FALSE(recordIn(ask("100902", {{"psnId", "880001"}, {"hosId", "1001"}}), booked).isEmpty());
    EXPECT_TRUE(recordIn(ask("100902", {{"psnId", "880001"}, {"hosId", "1002"}}), booked).isEmpty());

    // A new name on the charge and on the visits of the day.
    ASSERT_EQ(
        ask("100204", {{"psnId", "880001"}, {"name", "张三丰"}, {"idCard", "110101199003071234"}, {"userType", "1"}})
            .value("code")
            .toInt(-1),
        0);
    // The changed name reaches a charge, the day's visits and the order record.
    EXPECT_EQ(ask("102102", {{"hosId", "1001"}, {"platOrderId", "S202612100001"}})
                  .value("data")
                  .toObject()
                  .value("patName")
                  .toString(),
              QStringLiteral("张三丰"));
    for (const QJsonValue &today : ask("101301", me).value("data").toObject().value("list").toArray())
        EXPECT_EQ(today.toObject().value("patName").toString(), QStringLiteral("张三丰"));
    EXPECT_EQ(recordIn(ask("100901", me), visit).value("name").toString(), QStringLiteral("张三丰"));

    // A charge paid on the page has its code.
    httplib::Client client("127.0.0.1", server.imagePort());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // Paid on the page, the fixture charge reads payState 0 and gets the code built from its id
    // and amount.
    ASSERT_TRUE(client.Post("/pages/pay/paid", "orderId=D202612110001", "application/x-www-form-urlencoded"));
    const QJsonObject charge =
        ask("102102", {{"hosId", "1002"}, {"platOrderId", "D202612110001"}}).value("data").toObject();
    EXPECT_EQ(charge.value("payState").toString(), QStringLiteral("0"));
    EXPECT_EQ(charge.value("qrValue").toString(), QStringLiteral("MZJF|D202612110001|86.40"));

    // The package search finds every package whose name holds the term.
    const auto packages = [&](const char *term, const char *page) {
        QStringList names;
        for (const QJsonValue &package :
             ask("102413", {{"hosId", "1001"}, {"packageName", term}, {"currentPage", page}, {"pageSize", "15"}})
                 .value("data")
                 .toObject()
                 .value("packageList")
                 .toArray())
            names << package.toObject().value("packageName").toString();
        return names;
    };
    // The search finds every name holding the term and pages the rest: 15 on the first page, 5 on
    // the second.
    EXPECT_EQ(packages("口腔", "1"), QStringList{"口腔健康套餐"});
    EXPECT_EQ(packages("体检", "1"), (QStringList{"健康体检A套餐", "健康体检B套餐"}));
    EXPECT_EQ(packages("套餐", "1").size(), 15);
    EXPECT_EQ(packages("套餐", "2").size(), 5);
    EXPECT_TRUE(packages("不存在", "1").isEmpty());

    // An area doctor has schedules of the doctor's own at the doctor's hospital.
    const QJsonArray schedules = ask("10070201", {{"docId", "A100112"}, {"deptId", "100601"}, {"hosId", "1006"}})
                                     .value("data")
                                     .toObject()
                                     .value("dataList")
                                     .toArray();
    // The area doctor's schedules carry that doctor, hospital 1006, and ids prefixed PA100112-.
    ASSERT_FALSE(schedules.isEmpty());
    for (const QJsonValue &schedule : schedules) {
        EXPECT_EQ(schedule.toObject().value("docName").toString(), QStringLiteral("孙丽"));
        EXPECT_EQ(schedule.toObject().value("hosId").toString(), QStringLiteral("1006"));
        EXPECT_TRUE(schedule.toObject().value("schId").toString().startsWith(QStringLiteral("PA100112-")));
    }
    // 100507 for the same doctor answers the same name.
    EXPECT_EQ(ask("100507", {{"docId", "A100112"}, {"hosId", "1006"}}).value("data").toObject().value("docName"),
              QStringLiteral("孙丽"));
}

// The demo's pay base is the HTTPS listener, which serves the pay pages and
// the map vendor's web services as the plain one does.
TEST_F(SandboxTest, PayPagesAndMapServicesAnswerOverHttps)
{
    ASSERT_NO_FATAL_FAILURE(startListening());
    const QString token = issueToken();
    // 10010701 answers a parameter table. Every KQVIA_PAYFOR_URL row must point at the HTTPS pages
    // base followed by /pay/.
    const QJsonObject table =
        server.answer(QStringLiteral("10010701"),
                      signedRequest(QStringLiteral("10010701"), token, signFor(token, Clock::nowMSecs())));
    QStringList payBases;
    for (const QJsonValue &row : table.value(QStringLiteral("data")).toObject().value(QStringLiteral("list")).toArray())
        if (row.toObject().value(QStringLiteral("paramCode")).toString() == QLatin1String("KQVIA_PAYFOR_URL"))
            payBases << row.toObject().value(QStringLiteral("paramValue")).toString();
    ASSERT_FALSE(payBases.isEmpty());
    for (const QString &base : payBases)
        EXPECT_EQ(base, server.securePagesBase().toString() + QStringLiteral("/pay/"));
    EXPECT_EQ(server.securePagesBase().scheme(), QStringLiteral("https"));

    httplib::SSLClient client("127.0.0.1", server.port());
    client.enable_server_certificate_verification(false);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // A pay page, the amount endpoint and the two map services all answer 200 over HTTPS.
    for (const char *path :
         {"/pages/pay/clinicalPay.do?orderId=P1&joinType=1", "/pages/pay/amount?orderId=GH202612150001",
          "/geoconv/v1/?coords=120.1,30.2&ak=&output=json",
          "/direction/v1/routematrix?output=json&origins=30.2,120.1&destinations=30.3,120.2&ak="}) {
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 200) << path;
    }
    // A payment posted over HTTPS is recorded too.
    const auto paid = client.Post("/pages/pay/paid", "orderId=R2026009", "application/x-www-form-urlencoded");
    ASSERT_TRUE(paid);
    EXPECT_TRUE(server.isPaid(QStringLiteral("R2026009")));
}

} // namespace

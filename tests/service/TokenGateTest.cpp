/*
 * Exercises the token gate in front of service calls. TokenRecord judges expiry from connTime and
 * timeout. The token request 100102 goes out unsigned, while other calls carry the stored token as
 * captcha plus a DES-based sign. Through the ServiceTest fixture's FakeHttpClient, the tests
 * script, hang and release answers, then check which funcodes went out, in what order, and which
 * complete, success and failure callbacks ran. The rule under test is one renewal on its way per
 * HTTP client: calls and token requests arriving meanwhile join it and end or go out by its
 * answer, subject to cancel, abandon and the launch gate.
 */
#include "ServiceTestFixture.h"

#include "core/Security.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/LaunchGate.h"
#include "service/AnswerDecoder.h"
#include "service/BaseHandler.h"
#include "service/HandlerBusiness.h"
#include "service/TokenRecord.h"
#include "service/VantorAPIClient.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <nettle/des.h>

namespace {

// Recovers the sign's plain text so the test can compare its parts. It uses single DES with an
// 8-byte key, applied to each 8-byte block independently, so the cipher length must be a multiple
// of 8.
QByteArray desDecrypt(const QByteArray &cipher, const QByteArray &key)
{
    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const uint8_t *>(key.constData()));
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    des_decrypt(&ctx, size_t(cipher.size()), reinterpret_cast<uint8_t *>(plain.data()),
                reinterpret_cast<const uint8_t *>(cipher.constData()));
    // A 45-byte plain text padded to 48 ends in three bytes of value 3, so chop(3) restores it.
    plain.chop(plain.back()); // PKCS#7
    return plain;
}

// Builds a stored-token object with token "t". Passing QJsonValue::Undefined leaves connTime or
// timeout out, so rows can test missing fields as well as wrong types.
QJsonObject record(const QJsonValue &connTime, const QJsonValue &timeout)
{
    QJsonObject r{{QStringLiteral("token"), QStringLiteral("t")}};
    if (!connTime.isUndefined())
        r.insert(QStringLiteral("connTime"), connTime);
    if (!timeout.isUndefined())
        r.insert(QStringLiteral("timeout"), timeout);
    return r;
}

// A renewal's answer carrying a fresh token.
QJsonObject renewalAnswer(const QString &token)
{
    // connTime is the clock's present milliseconds, so with a 7200 s timeout the renewed token
    // stays valid for the rest of the test.
    return {{QStringLiteral("code"), 0},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("token"), token},
                                                 {QStringLiteral("connTime"), double(Clock::nowMSecs())},
                                                 {QStringLiteral("timeout"), 7200}}}};
}

} // namespace

// The rows show the rule: connTime in milliseconds is truncated toward zero to whole seconds,
// timeout seconds are added, and a now at or past that sum is expired. With connTime 1999 and
// timeout 7, 1999 ms truncates to 1 s and expiry is 8 s, so 7.999 is valid and 8.0 expired. With
// -1500 ms, truncation gives -1 s and expiry 6 s.
TEST(TokenRecordTest, ExpiryTruncatesAndComparesStrictly)
{
    struct Case
    {
        QJsonObject record;
        // In seconds, possibly fractional, unlike connTime.
        double now;
        bool expired;
    } cases[] = {
        {record(1999, 7), 7.999, false},
        {record(1999, 7), 8.0, true},     // the expiry moment itself is expired
        {record(-1500, 7), 5.999, false}, // -1500 ms is -1 s, not -2 s
        {record(-1500, 7), 6.0, true},
        {record(1999, QStringLiteral("7200")), 7200.5, false}, // timeout as text
        {record(QStringLiteral("1999"), 7), 7.5, false},
        {record(QJsonValue::Undefined, 7200), 10.0, false}, // missing connTime reads 0
        {record(1700000000999.0, 0), 1700000000.0, true},
        {record(1700000000999.0, 1), 1700000000.999, false},
        {record(QStringLiteral("abc"), QStringLiteral("x")), 0.0, true},
        {QJsonObject{}, 0.0, true}, // a missing record counts as expired
        // Moments beyond the 64-bit millisecond range are no moments: expired.
        {record(1e300, 7200), 0.0, true},
        {record(-1e300, 7200), 0.0, true},
        {record(1e19, 7200), 0.0, true},
        {record(QStringLiteral("99999999999999999999"), 7200), 0.0, true},
        {record(QStringLiteral("nan"), 7200), 7199.0, false}, // no digits: reads 0
        {record(1999, 1e300), 2e9, false},                    // timeout clamped, not wrapped
        {record(1999, -1e300), 0.0, true},
    };
    // Text fields are read as numbers, and text without digits reads 0. A connTime outside the
    // 64-bit millisecond range is expired, while a huge timeout is clamped: 1999 with 1e300 is
    // still valid at 2e9 s. Each failure prints the record as compact JSON with its moment.
    for (const Case &c : cases)
        EXPECT_EQ(TokenRecord::isExpired(c.record, c.now), c.expired)
            << QJsonDocument(c.record).toJson(QJsonDocument::Compact).constData() << " at " << c.now;
}

// Both calls get the same params. 100102 goes out with those plus funcode only, while 100203 also
// gains captcha and sign. The expected key lists are sorted because QJsonObject returns keys in
// sorted order.
TEST_F(ServiceTest, TokenRequestIsUnsignedAndOthersCarrySignAndCaptcha)
{
    // A valid token means neither call first sends a renewal, so each request seen is the call's
    // own.
    storeValidToken(QStringLiteral("abc123"));
    http.answerData(QStringLiteral("100102"), QJsonObject{});
    http.answerData(QStringLiteral("100203"), QJsonObject{});
    Calls a, b;
    const QJsonObject params{{QStringLiteral("args"), QJsonObject{{QStringLiteral("x"), 1}}},
                             {QStringLiteral("extra"), QStringLiteral("top")}};
    call(QStringLiteral("100102"), params, a);
    call(QStringLiteral("100203"), params, b);
    settle();

    const QJsonObject token = http.last(QStringLiteral("100102")).body;
    // "extra" beside "args" survives unchanged, so top-level params pass through whatever their
    // key.
    EXPECT_EQ(token.keys(), (QStringList{"args", "extra", "funcode"}));
    EXPECT_EQ(token.value(QStringLiteral("funcode")).toString(), QStringLiteral("100102"));

    const QJsonObject signedBody = http.last(QStringLiteral("100203")).body;
    EXPECT_EQ(signedBody.keys(), (QStringList{"args", "captcha", "extra", "funcode", "sign"}));
    EXPECT_EQ(signedBody.value(QStringLiteral("captcha")).toString(), QStringLiteral("abc123"));
    // The funcode is also the last path segment of the request URL.
    EXPECT_EQ(http.last(QStringLiteral("100203")).url.toString(),
              QStringLiteral("https://service.test/hosws/services/f/100203"));

    // sign: Base64 of DES(upper MD5(token + ms) + ms); 45 plain bytes -> 48 cipher bytes -> 64 characters.
    const QString sign = signedBody.value(QStringLiteral("sign")).toString();
    // Base64 of 48 bytes is exactly 64 characters with no "=" padding, since 48 is a multiple of
    // 3. Any other plain length would change both checks.
    EXPECT_EQ(sign.size(), 64);
    EXPECT_FALSE(sign.endsWith(u'='));
    const QByteArray plain = desDecrypt(QByteArray::fromBase64(sign.toLatin1()), "Kq5830Vt");
    // Reading the clock again matches the signed moment only if it reads the same as when the call
    // was signed.
    const QString ms = QString::number(Clock::nowMSecs());
    EXPECT_EQ(QString::fromLatin1(plain), Security::md5to16Hash(QStringLiteral("abc123") + ms).toUpper() + ms);
}

// The token request's args hold a fixed authCode and, as password, the Base64 of
// Security::passwordDigest. Decoding it as Latin-1 must give the digest text back.
TEST_F(ServiceTest, TokenRequestArgumentsAreTheSystemCodeAndPasswordDigest)
{
    const QJsonObject args = HandlerBusiness::tokenRequestParameters().value(QStringLiteral("args")).toObject();
    EXPECT_EQ(args.value(QStringLiteral("authCode")).toString(), QStringLiteral("5830264"));
    const QString password = args.value(QStringLiteral("password")).toString();
    EXPECT_EQ(password.size(), 44);
    EXPECT_EQ(QString::fromLatin1(QByteArray::fromBase64(password.toLatin1())),
              Security::passwordDigest(QStringLiteral("Vt5830264Q")));
}

// With no stored record, the call first sends 100102. The fresh token is stored and used as
// 100203's captcha, and a second call then goes out without renewing.
TEST_F(ServiceTest, ExpiredTokenIsRenewedThenTheCallerIsSignedWithTheNewToken)
{
    // No record at all: renewal first.
    http.answerTokenRequests(Clock::nowMSecs(), 7200, QStringLiteral("fresh"));
    http.answerData(QStringLiteral("100203"), QJsonObject{{QStringLiteral("name"), QStringLiteral("n")}});
    Calls calls;
    call(QStringLiteral("100203"), {{QStringLiteral("args"), QJsonObject{}}}, calls);
    settle();
    EXPECT_EQ(http.funcodes(), (QStringList{"100102", "100203"}));
    // For a call that succeeds, complete runs before success.
    EXPECT_EQ(calls.order, (QStringList{"complete", "success"}));
    EXPECT_EQ(TokenRecord::stored().value(QStringLiteral("token")).toString(), QStringLiteral("fresh"));
    EXPECT_EQ(http.last(QStringLiteral("100203")).body.value(QStringLiteral("captcha")).toString(),
              QStringLiteral("fresh"));

    // Valid now: no renewal.
    http.clearRequests();
    Calls again;
    call(QStringLiteral("100203"), {}, again);
    settle();
    EXPECT_EQ(http.funcodes(), QStringList{QStringLiteral("100203")});
}

// A connTime of 1e300 and a 20-digit string both lie outside the 64-bit millisecond range, so the
// record is expired. One renewal replaces it and the next two calls reuse it. The stored record
// keeps only token, connTime and timeout, dropping padding and psnId.
TEST_F(ServiceTest, AnAbsurdTokenTimeIsRenewedOnceAndOnlyTheGateFieldsAreKept)
{
    for (const QJsonValue &connTime : {QJsonValue(1e300), QJsonValue(QStringLiteral("99999999999999999999"))}) {
        http.clearRequests();
        // Saved under "token", the key TokenRecord::stored is read from in these tests.
        UserDefaultsUtils::saveValue(record(connTime, 7200), QStringLiteral("token"));
        // The renewal answer carries more than the gate reads; a big extra must not be kept.
        http.answer(
            QStringLiteral("100102"),
            QJsonObject{{QStringLiteral("code"), 0},
                        {QStringLiteral("data"), QJsonObject{{QStringLiteral("token"), QStringLiteral("fresh")},
                                                             {QStringLiteral("connTime"), double(Clock::nowMSecs())},
                                                             {QStringLiteral("timeout"), 7200},
                                                             {QStringLiteral("padding"), QString(100000, u'x')},
                                                             {QStringLiteral("psnId"), QStringLiteral("1024")}}}});
        http.answerData(QStringLiteral("100203"), QJsonObject{});
        // Three calls in a row, of which only the first may renew.
        for (int i = 0; i < 3; ++i) {
            Calls calls;
            call(QStringLiteral("100203"), {}, calls);
            settle();
            EXPECT_EQ(calls.order, (QStringList{"complete", "success"}));
        }
        EXPECT_EQ(http.funcodes(), (QStringList{"100102", "100203", "100203", "100203"}))
            << "renewed once, then the fresh record holds";
        const QJsonObject stored = TokenRecord::stored();
        EXPECT_EQ(QStringList(stored.keys()), (QStringList{"connTime", "timeout", "token"}));
        EXPECT_EQ(stored.value(QStringLiteral("token")).toString(), QStringLiteral("fresh"));
    }
}

// The token request is the renewal the expired record needs: it goes out once.
TEST_F(ServiceTest, TokenRequestThroughTheGateWithAnExpiredRecordGoesOutOnce)
{
    // connTime 1000 ms with timeout 1 s expires at 2 s, long past. Because this call is itself
    // 100102, it serves as the renewal and goes out once, with no sign or captcha.
    UserDefaultsUtils::saveValue(record(1000, 1), QStringLiteral("token"));
    http.answerTokenRequests(Clock::nowMSecs(), 7200);
    Calls calls;
    call(QStringLiteral("100102"), HandlerBusiness::tokenRequestParameters(), calls);
    settle();
    ASSERT_EQ(http.funcodes(), QStringList{"100102"});
    // Its answer became the new stored record, connTime being the clock's.
    EXPECT_FALSE(TokenRecord::storedIsExpired());
    for (const auto &request : http.requests()) {
        EXPECT_FALSE(request.body.contains(QStringLiteral("sign")));
        EXPECT_FALSE(request.body.contains(QStringLiteral("captcha")));
    }
    EXPECT_EQ(calls.order, (QStringList{"complete", "success"}));
}

// Three calls wait on one renewal that fails or brings no token; each ends the same way and 100203
// is never sent. The rows show that only the transport code 9999 turns a transport failure into a
// failure callback. They also show a refusal reaches failure only when it carries messageOut: code
// 1 without one ends with complete alone.
TEST_F(ServiceTest, ARenewalThatGivesNoTokenEndsEveryWaitingCall)
{
    using Outcome = ServiceRequest::Outcome;
    // Without an answer a call ends as any call the transport failed; with
    // one that gives no token it ends unsent, told in the renewal's words.
    struct Case
    {
        const char *name;
        HttpResult::Failure failure; // None: answered
        // Passed to http.fail; only the 9999 row expects it to reach the callbacks, as the text
        // "9999".
        int transportCode;
        const char *answer;
        QStringList order;
        // Expected failureCode: the transport code as text, or the answer's numeric code.
        QJsonValue code;
        QString message;
        // Expected on both the callback record and the request's own outcome().
        Outcome outcome;
    } cases[] = {
        {"no network", HttpResult::Failure::Network, 3, "", {"complete"}, {}, {}, Outcome::Transport},
        {"timed out", HttpResult::Failure::Timeout, 0, "", {"complete"}, {}, {}, Outcome::Transport},
        {"transport 9999",
         HttpResult::Failure::Network,
         9999,
         "",
         {"complete", "failure"},
         QStringLiteral("9999"),
         AnswerDecoder::transportFailureMessage(),
         Outcome::Failure},
        {"code 5 with message",
         HttpResult::Failure::None,
         0,
         R"({"code":5,"messageOut":"授权失败"})",
         {"complete", "failure"},
         5,
         QStringLiteral("授权失败"),
         Outcome::Unsent},
        {"code 1 with message",
         HttpResult::Failure::None,
         0,
         R"({"code":1,"messageOut":"系统维护"})",
         {"complete", "failure"},
         1,
         QStringLiteral("系统维护"),
         Outcome::Unsent},
        {"code 1 without message",
         HttpResult::Failure::None,
         0,
         R"({"code":1})",
         {"complete"},
         {},
         {},
         Outcome::Unsent},
        {"answered without a token",
         HttpResult::Failure::None,
         0,
         R"({"code":0,"data":{"timeout":7200}})",
         {"complete"},
         {},
         {},
         Outcome::Unsent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with no stored token and an empty script and request log, so every call
        // needs a renewal and earlier rows leave nothing behind.
        UserDefaultsUtils::removeValueWithKey(QStringLiteral("token"));
        http.clearScript();
        http.clearRequests();
        if (c.failure != HttpResult::Failure::None)
            http.fail(QStringLiteral("100102"), c.transportCode, c.failure);
        else
            http.answer(QStringLiteral("100102"), QJsonDocument::fromJson(c.answer).object());
        // Calls started together wait for the one renewal; each ends through its own callbacks.
        Calls calls[3];
        ServiceRequestPtr requests[3];
        for (int i = 0; i < 3; ++i)
            requests[i] = call(QStringLiteral("100203"), {}, calls[i]);
        settle();
        EXPECT_EQ(http.funcodes(), QStringList{QStringLiteral("100102")})
            << "one renewal, and the requests are not sent";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(calls[i].order, c.order);
            EXPECT_EQ(calls[i].failureCode, c.code);
            EXPECT_EQ(calls[i].message, c.message);
            EXPECT_EQ(calls[i].ended, c.outcome);
            EXPECT_EQ(requests[i]->outcome(), c.outcome);
        }
    }
}

// Three different calls find no token. One 100102 goes out first, then each call in the order
// started, each carrying the fresh captcha.
TEST_F(ServiceTest, CallsThatFindNoTokenWaitForTheOneRenewalThenGoOutWithIt)
{
    http.answerTokenRequests(Clock::nowMSecs(), 7200, QStringLiteral("fresh"));
    const QStringList codes{"100203", "100301", "100402"};
    for (const QString &code : codes)
        http.answerData(code, QJsonObject{{QStringLiteral("name"), code}});
    Calls calls[3];
    for (int i = 0; i < 3; ++i)
        call(codes.at(i), {{QStringLiteral("args"), QJsonObject{}}}, calls[i]);
    settle();
    EXPECT_EQ(http.funcodes(), (QStringList{"100102", "100203", "100301", "100402"}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(codes.at(i).toStdString());
        EXPECT_EQ(calls[i].order, (QStringList{"complete", "success"}));
        // The answer echoed each funcode as "name", proving every call received its own answer
        // rather than another's.
        EXPECT_EQ(calls[i].data.value<QJsonValue>()[QStringLiteral("name")].toString(), codes.at(i));
        EXPECT_EQ(http.last(codes.at(i)).body.value(QStringLiteral("captcha")).toString(), QStringLiteral("fresh"));
    }
}

// Whoever asks for a token while a renewal is on its way (a call that
// found the token expired, or another token request) takes that renewal's
// answer: one 100102 is on its way at a time, whoever started it. The token
// requests end as its answer reads; a call waiting for it goes with the
// token it brought, or ends unsent.
TEST_F(ServiceTest, TokenRequestsJoinTheRenewalOnItsWayAndEndWithItsAnswer)
{
    using Outcome = ServiceRequest::Outcome;
    struct Case
    {
        const char *name;
        bool tokenValid;    // the stored token "OLD" as the calls start
        bool callFirst;     // the call starts the renewal, else the first token request does
        const char *answer; // the renewal's; null: no answer
        // Callbacks both token requests must see.
        QStringList tokenOrder;
        Outcome tokenOutcome;
        QStringList callOrder;
        // Funcodes in the order they went out.
        QStringList sent;
        // Stored token after the row ends: NEW only when the renewal brought one.
        const char *stored;
    };
    const Case cases[] = {
        {"a call's renewal, renewed",
         false,
         true,
         R"({"code":0,"data":{"token":"NEW","timeout":7200}})",
         {"complete", "success"},
         Outcome::Success,
         {"complete", "success"},
         {"100102", "100203"},
         "NEW"},
        {"a token request's renewal, renewed",
         false,
         false,
         R"({"code":0,"data":{"token":"NEW","timeout":7200}})",
         {"complete", "success"},
         Outcome::Success,
         {"complete", "success"},
         {"100102", "100203"},
         "NEW"},
        {"token requests over a valid token",
         true,
         false,
         R"({"code":0,"data":{"token":"NEW","timeout":7200}})",
         {"complete", "success"},
         Outcome::Success,
         {"complete", "success"},
         {"100102", "100203"},
         "NEW"},
        {"refused",
         false,
         true,
         R"({"code":5,"messageOut":"授权失败"})",
         {"complete", "failure"},
         Outcome::Failure,
         {"complete", "failure"},
         {"100102"},
         "OLD"},
        {"answered without a token",
         false,
         false,
         R"({"code":0,"data":{"timeout":7200}})",
         {"complete", "success"},
         Outcome::Success,
         {"complete"},
         {"100102"},
         "OLD"},
        {"no answer", false, true, nullptr, {"complete"}, Outcome::Transport, {"complete"}, {"100102"}, "OLD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        http.clearScript();
        http.clearRequests();
        // An expired OLD record has connTime 0 and timeout 1, so it expired at 1 s.
        if (c.tokenValid)
            storeValidToken(QStringLiteral("OLD"));
        else
            UserDefaultsUtils::saveValue(QJsonObject{{QStringLiteral("token"), QStringLiteral("OLD")},
                                                     {QStringLiteral("connTime"), 0},
                                                     {QStringLiteral("timeout"), 1}},
                                         QStringLiteral("token"));
        // Hanging the renewal makes the call and both token requests pile up before any answer
        // arrives.
        http.hang(QStringLiteral("100102"));
        http.answerData(QStringLiteral("100203"), QJsonObject{});
        // Connection time is the clock's, so a renewed token is valid.
        QJsonObject answer = c.answer ? QJsonDocument::fromJson(c.answer).object() : QJsonObject{};
        // Only answers that carry a token get connTime; the refusal and the tokenless answer pass
        // as written.
        if (answer.value(QStringLiteral("data")).toObject().contains(QStringLiteral("token"))) {
            QJsonObject data = answer.value(QStringLiteral("data")).toObject();
            data.insert(QStringLiteral("connTime"), double(Clock::nowMSecs()));
            answer.insert(QStringLiteral("data"), data);
        }

        Calls tokens[2], waiting;
        ServiceRequestPtr tokenRequests[2];
        if (c.callFirst)
            call(QStringLiteral("100203"), {}, waiting);
        for (int i = 0; i < 2; ++i)
            tokenRequests[i] = call(QStringLiteral("100102"), HandlerBusiness::tokenRequestParameters(), tokens[i]);
        if (!c.callFirst)
            call(QStringLiteral("100203"), {}, waiting);
        // Once the renewal is out, processing pending events gives any second 100102 the chance to
        // be sent before the recount.
        ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(http.count(QStringLiteral("100102")), 1) << "one token request on its way";

        // failEveryHanging gives the no-answer row its Transport outcome.
        if (c.answer)
            http.releaseHanging(answer);
        else
            http.failEveryHanging(0);
        ASSERT_TRUE(waitFor(tokens[1]));
        ASSERT_TRUE(waitFor(waiting));
        settle();
        EXPECT_EQ(http.funcodes(), c.sent);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(tokens[i].order, c.tokenOrder) << i;
            EXPECT_EQ(tokenRequests[i]->outcome(), c.tokenOutcome) << i;
        }
        // When the token requests succeed, their data must equal the renewal's data object as
        // built above, connTime included.
        if (c.tokenOutcome == Outcome::Success) {
            EXPECT_EQ(tokens[0].data.value<QJsonValue>(), answer.value(QStringLiteral("data")))
                << "the renewal's own data";
        }
        EXPECT_EQ(waiting.order, c.callOrder);
        EXPECT_EQ(TokenRecord::stored().value(QStringLiteral("token")).toString(), QString::fromUtf8(c.stored));
        // The captcha is checked only for rows that began with an expired record; there the call
        // must carry the renewal's NEW token.
        if (c.sent.contains(QStringLiteral("100203")) && !c.tokenValid) {
            EXPECT_EQ(http.last(QStringLiteral("100203")).body.value(QStringLiteral("captcha")).toString(),
                      QStringLiteral("NEW"));
        }
    }
}

// Three calls wait on a hanging renewal. One is cancelled, so complete runs at once, and one is
// abandoned, so no callback runs. The renewal must go on for the third, which alone goes out with
// the fresh token.
TEST_F(ServiceTest, AWaitingCallThatEndsLeavesTheRenewalToTheOthers)
{
    const QJsonObject renewal{
        {QStringLiteral("code"), 0},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("token"), QStringLiteral("fresh")},
                                             {QStringLiteral("connTime"), double(Clock::nowMSecs())},
                                             {QStringLiteral("timeout"), 7200}}}};
    http.hang(QStringLiteral("100102"));
    http.answerData(QStringLiteral("100203"), QJsonObject{});
    Calls cancelled, abandoned, kept;
    const ServiceRequestPtr first = call(QStringLiteral("100203"), {}, cancelled);
    const ServiceRequestPtr second = call(QStringLiteral("100203"), {}, abandoned);
    call(QStringLiteral("100203"), {}, kept);
    ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));
    first->cancel();
    second->abandon();
    EXPECT_EQ(cancelled.order, QStringList{QStringLiteral("complete")});
    EXPECT_TRUE(abandoned.order.isEmpty());
    // No HTTP request was cancelled, the hanging renewal included.
    EXPECT_TRUE(http.cancelled().isEmpty()) << "the renewal goes on for the call still waiting";

    http.releaseHanging(renewal);
    ASSERT_TRUE(waitFor(kept));
    settle();
    EXPECT_EQ(kept.order, (QStringList{"complete", "success"}));
    EXPECT_EQ(cancelled.order, QStringList{QStringLiteral("complete")});
    EXPECT_TRUE(abandoned.order.isEmpty());
    EXPECT_EQ(http.funcodes(), (QStringList{"100102", "100203"}));
    EXPECT_EQ(http.last(QStringLiteral("100203")).body.value(QStringLiteral("captcha")).toString(),
              QStringLiteral("fresh"));
}

// When the only waiting call is cancelled, the renewal is cancelled with it. A call started right
// after does not join that ending renewal but sends its own 100102.
TEST_F(ServiceTest, ARenewalNobodyWaitsForEndsAndTheNextCallStartsItsOwn)
{
    http.hang(QStringLiteral("100102"));
    http.answerTokenRequests(Clock::nowMSecs(), 7200, QStringLiteral("fresh"));
    http.answerData(QStringLiteral("100203"), QJsonObject{});
    Calls left, later;
    const ServiceRequestPtr request = call(QStringLiteral("100203"), {}, left);
    ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));
    request->cancel();
    ASSERT_EQ(http.cancelled().size(), 1) << "the renewal is cancelled";
    // Before the cancelled renewal has ended: the next call does not wait for it.
    call(QStringLiteral("100203"), {}, later);
    ASSERT_TRUE(waitFor(later));
    settle();
    EXPECT_EQ(later.order, (QStringList{"complete", "success"}));
    EXPECT_EQ(left.order, QStringList{QStringLiteral("complete")});
    EXPECT_EQ(http.funcodes(), (QStringList{"100102", "100102", "100203"}));
}

// Renewals are kept per HTTP client. A call through a second client starts its own; switching back
// finds the first still on its way; and each client's answer releases only its own waiters.
TEST_F(ServiceTest, EachHttpClientWaitsOnlyForItsOwnRenewal)
{
    FakeHttpClient other;
    for (FakeHttpClient *client : {&http, &other}) {
        client->hang(QStringLiteral("100102"));
        client->answerData(QStringLiteral("100203"), QJsonObject{});
    }
    Calls first, second, third;
    call(QStringLiteral("100203"), {}, first);
    ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));

    VantorAPIClient::sharedClient().setHttpClient(&other);
    call(QStringLiteral("100203"), {}, second);
    ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return other.count(QStringLiteral("100102")) == 1; }))
        << "a new client starts its own renewal";

    // Given back, the first client still has its renewal under way.
    VantorAPIClient::sharedClient().setHttpClient(&http);
    call(QStringLiteral("100203"), {}, third);
    EXPECT_EQ(http.count(QStringLiteral("100102")), 1) << "one renewal at a time on a client";

    // This releases the first and third calls, which both waited on http's renewal.
    http.releaseHanging(renewalAnswer(QStringLiteral("fresh")));
    ASSERT_TRUE(waitFor(third));
    settle();
    EXPECT_EQ(first.order, (QStringList{"complete", "success"}));
    EXPECT_EQ(third.order, (QStringList{"complete", "success"}));
    EXPECT_TRUE(second.order.isEmpty()) << "it waits for the other client's renewal";
    EXPECT_EQ(http.funcodes(), (QStringList{"100102", "100203", "100203"}));

    other.releaseHanging(renewalAnswer(QStringLiteral("other")));
    ASSERT_TRUE(waitFor(second));
    EXPECT_EQ(second.order, (QStringList{"complete", "success"}));
}

// A renewal cancelled from the transport side ends both waiting calls as Cancelled with complete
// only. The next call then starts a new renewal rather than reusing the cancelled one.
TEST_F(ServiceTest, ARenewalCancelledUnderTheCallsEndsEveryOneOfThem)
{
    http.hang(QStringLiteral("100102"));
    Calls calls[2];
    ServiceRequestPtr requests[2];
    for (int i = 0; i < 2; ++i)
        requests[i] = call(QStringLiteral("100203"), {}, calls[i]);
    ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return http.count(QStringLiteral("100102")) == 1; }));
    http.cancelAll();
    settle();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[i].order, QStringList{QStringLiteral("complete")});
        EXPECT_EQ(requests[i]->outcome(), ServiceRequest::Outcome::Cancelled);
    }

    // The next call renews again.
    http.clearScript();
    http.answerTokenRequests(Clock::nowMSecs(), 7200);
    http.answerData(QStringLiteral("100203"), QJsonObject{});
    Calls again;
    call(QStringLiteral("100203"), {}, again);
    ASSERT_TRUE(waitFor(again));
    EXPECT_EQ(again.order, (QStringList{"complete", "success"}));
    EXPECT_EQ(http.funcodes(), (QStringList{"100102", "100102", "100203"}));
}

// A new 300103 ends an earlier one still on its way with complete only, while a 100203 in flight
// runs on. Both a valid token and a renewal are tried, so supersession also holds for calls that
// waited on the renewal.
TEST_F(ServiceTest, FuzzySearchEndsOnlyEarlierFuzzySearches)
{
    for (const bool renewFirst : {false, true}) {
        SCOPED_TRACE(renewFirst ? "after a renewal" : "with a valid token");
        http.clearScript();
        http.clearRequests();
        if (renewFirst) {
            UserDefaultsUtils::removeValueWithKey(QStringLiteral("token"));
            http.answerTokenRequests(Clock::nowMSecs(), 7200);
        } else {
            storeValidToken();
        }
        http.hang(QStringLiteral("100203"));
        http.hang(QStringLiteral("300103"));
        http.answerData(QStringLiteral("300103"), QJsonArray{});
        Calls other, superseded, latest;
        call(QStringLiteral("100203"), {}, other);
        call(QStringLiteral("300103"), {}, superseded);
        // The first search must be sent before the second starts, so the second supersedes a
        // request actually in flight.
        EventLoopWaits::waitUntil([&] { return http.count(QStringLiteral("300103")) == 1; });
        call(QStringLiteral("300103"), {}, latest);
        EventLoopWaits::waitUntil([&] { return latest.done; });
        EXPECT_EQ(superseded.order, QStringList{QStringLiteral("complete")});
        EXPECT_EQ(latest.order, (QStringList{"complete", "success"}));
        EXPECT_TRUE(other.order.isEmpty()) << "a request of another kind runs on";
        EXPECT_EQ(http.count(QStringLiteral("100203")), 1);
        // This delivers 100203's answer and the superseded search's late one.
        http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}});
        EXPECT_EQ(other.order, (QStringList{"complete", "success"}));
        EXPECT_EQ(superseded.order, QStringList{QStringLiteral("complete")}) << "its late answer is dropped";
    }
}

// Renewal data with no token, an empty token or null all leave the call Unsent with complete only;
// 100203 is never sent with an empty captcha.
TEST_F(ServiceTest, ARenewalAnswerWithoutATokenEndsTheCallWithCompleteOnly)
{
    for (const QJsonValue &data :
         {QJsonValue(QJsonObject{}), QJsonValue(QJsonObject{{QStringLiteral("token"), QString()}}),
          QJsonValue(QJsonValue::Null)}) {
        UserDefaultsUtils::removeValueWithKey(QStringLiteral("token"));
        http.clearScript();
        http.clearRequests();
        http.answerData(QStringLiteral("100102"), data);
        http.answerData(QStringLiteral("100203"), QJsonObject{});
        Calls calls;
        const ServiceRequestPtr request = call(QStringLiteral("100203"), {}, calls);
        EventLoopWaits::waitUntil([&] { return calls.done; });
        settle();
        EXPECT_EQ(http.funcodes(), QStringList{QStringLiteral("100102")}) << "nothing goes out with an empty captcha";
        EXPECT_EQ(calls.order, QStringList{QStringLiteral("complete")});
        EXPECT_EQ(request->outcome(), ServiceRequest::Outcome::Unsent);
    }
}

TEST_F(ServiceTest, ACancelledCallRunsOnlyCompleteAndAnAbandonedOneNothing)
{
    struct Case
    {
        const char *name;
        bool renewing;
        bool abandon;
        QStringList order;
        ServiceRequest::Outcome outcome;
    } cases[] = {
        {"cancelled in flight", false, false, {"complete"}, ServiceRequest::Outcome::Cancelled},
        {"cancelled while renewing", true, false, {"complete"}, ServiceRequest::Outcome::Cancelled},
        {"abandoned in flight", false, true, {}, ServiceRequest::Outcome::Abandoned},
        {"abandoned while renewing", true, true, {}, ServiceRequest::Outcome::Abandoned},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        http.clearScript();
        http.clearRequests();
        // When renewing, no token is stored and 100102 hangs, so the call waits at the gate.
        // Otherwise the call is in flight because 100203 hangs.
        if (c.renewing) {
            UserDefaultsUtils::removeValueWithKey(QStringLiteral("token"));
            http.hang(QStringLiteral("100102"));
        } else {
            storeValidToken();
        }
        http.hang(QStringLiteral("100203"));
        Calls calls;
        QStringList other;
        const ServiceRequestPtr request = call(QStringLiteral("100203"), {}, calls);
        // Past the token gate; unscripted, so answered with a refusal.
        BaseHandler::dispatch(
            ServiceRequest::create(
                QStringLiteral("100104"),
                {[&other](const QVariant &, const QString &) { other << QStringLiteral("success"); },
                 [&other](const QJsonValue &, const QString &) { other << QStringLiteral("failure"); },
                 [&other] { other << QStringLiteral("complete"); },
                 {}}),
            {});
        if (c.abandon)
            request->abandon();
        else
            request->cancel();
        // Cancel runs complete synchronously and abandon runs nothing, before any event is
        // processed.
        EXPECT_EQ(calls.order, c.order) << "at once";
        request->cancel(); // ended already: nothing more
        EXPECT_EQ(request->outcome(), c.outcome);
        settle();
        http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}});
        EXPECT_EQ(calls.order, c.order) << "the late answer is dropped";
        // 100203 is sent only in the rows where no renewal was needed.
        EXPECT_EQ(http.funcodes().contains(QStringLiteral("100203")), !c.renewing);
        // In the renewing rows that request is the hanging 100102, since this call was its only
        // waiter.
        EXPECT_EQ(http.cancelled().size(), 1) << "only its own HTTP request is cancelled";
        EXPECT_EQ(other, (QStringList{"complete", "failure"})) << "another call runs on";
        http.clearRequests();
    }
}

// While LaunchGate holds for home's first paint, calls queue unsent, and a cancelled one ends at
// once with complete. After a Paint event the rest go out in the order started, on a later
// event-loop turn.
TEST_F(ServiceTest, CallsStartedWhileTheLaunchGateIsHeldGoOutInOrderWhenItOpens)
{
    storeValidToken();
    http.answerData(QStringLiteral("100203"), QJsonObject{});
    http.answerData(QStringLiteral("100301"), QJsonObject{});
    QObject home;
    LaunchGate::shared().holdUntilFirstPaint(&home);
    Calls first, cancelled, second;
    call(QStringLiteral("100203"), {}, first);
    call(QStringLiteral("100402"), {}, cancelled)->cancel();
    call(QStringLiteral("100301"), {}, second);
    settle();
    EXPECT_TRUE(http.funcodes().isEmpty());
    EXPECT_EQ(cancelled.order, QStringList{QStringLiteral("complete")});

    QEvent paint(QEvent::Paint);
    // sendEvent delivers the paint synchronously, which is why the check right after can still see
    // nothing sent.
    QCoreApplication::sendEvent(&home, &paint);
    EXPECT_TRUE(http.funcodes().isEmpty()); // the frame is out on the next turn
    // second was started last, so once it ends the earlier call has gone out too.
    waitFor(second);
    EXPECT_FALSE(LaunchGate::shared().isHeld());
    EXPECT_EQ(http.funcodes(), (QStringList{"100203", "100301"}));
    EXPECT_EQ(first.order, (QStringList{"complete", "success"}));
    EXPECT_EQ(second.order, (QStringList{"complete", "success"}));
}

#include "ServiceTestFixture.h"

#include "platform/json/ModelRegistry.h"
#include "service/AnswerDecoder.h"
#include "service/VantorAPIClient.h"
#include "support/ReaderAnswers.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// `order` lists the callback names expected, in order. `failureCode` is JSON text read by
// `ReaderAnswers::json`, so "1" expects the number and "\"1\"" the string. The code keeps the JSON
// type it was sent with.
struct AnswerCase
{
    const char *name;
    const char *answer; // the JSON answer of a raw-data code
    // This says whether a failure callback is passed at all. Without one, a failing code reports
    // only `complete`.
    bool withFailure;
    QStringList order;
    const char *failureCode; // JSON text of the expected code, when failure runs
    const char *message;
};

class AnswerCodeTest : public ServiceTest, public ::testing::WithParamInterface<AnswerCase>
{
};

} // namespace

TEST_P(AnswerCodeTest, CallbacksFollowTheAnswerCode)
{
    const AnswerCase &c = GetParam();
    storeValidToken();
    http.answer(QStringLiteral("100203"), QJsonDocument::fromJson(c.answer).object());
    Calls calls;
    // The call's parameters carry an empty object under `args`.
    call(QStringLiteral("100203"), {{QStringLiteral("args"), QJsonObject{}}}, calls, c.withFailure);
    // Settling lets the scripted answer and the queued callbacks run before `calls` is checked.
    settle();
    EXPECT_EQ(calls.order, c.order);
    // Code and message are compared only in cases where the failure callback ran.
    if (c.order.contains(QStringLiteral("failure"))) {
        const QJsonValue expected = ReaderAnswers::json(c.failureCode);
        EXPECT_EQ(calls.failureCode, expected) << "the code is passed on exactly as sent";
        EXPECT_EQ(calls.message, QString::fromUtf8(c.message));
    }
}

// Code 0 or 2, as a number or as text, succeeds, and so does a code that is absent, null or
// non-numeric text like "abc". "5abc" fails, though. Code 1 reaches failure only with a
// `messageOut`, and without one it reports only `complete`. Any other code fails even with no
// message, giving "" as the message. Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Decoder, AnswerCodeTest,
    ::testing::Values(
        AnswerCase{"zero", R"({"code":0,"data":{"a":1}})", true, {"complete", "success"}, "", ""},
        AnswerCase{"zeroText", R"({"code":"0","data":{}})", true, {"complete", "success"}, "", ""},
        AnswerCase{"two", R"({"code":2,"data":{}})", true, {"complete", "success"}, "", ""},
        AnswerCase{"twoText", R"({"code":"2"})", true, {"complete", "success"}, "", ""},
        AnswerCase{"absent", R"({"data":{}})", true, {"complete", "success"}, "", ""},
        AnswerCase{"nonNumeric", R"({"code":"abc"})", true, {"complete", "success"}, "", ""},
        AnswerCase{"nullCode", R"({"code":null})", true, {"complete", "success"}, "", ""},
        AnswerCase{
            "oneWithMessage", R"({"code":1,"messageOut":"密码错误"})", true, {"complete", "failure"}, "1", "密码错误"},
        AnswerCase{
            "oneTextWithMessage", R"({"code":"1","messageOut":"x"})", true, {"complete", "failure"}, "\"1\"", "x"},
        AnswerCase{"oneWithoutMessage", R"({"code":1})", true, {"complete"}, "", ""},
        AnswerCase{"otherWithFailure", R"({"code":5,"messageOut":"busy"})", true, {"complete", "failure"}, "5", "busy"},
        AnswerCase{"otherTextCode", R"({"code":"-3","messageOut":"m"})", true, {"complete", "failure"}, "\"-3\"", "m"},
        AnswerCase{"otherNoMessage", R"({"code":7})", true, {"complete", "failure"}, "7", ""},
        AnswerCase{"otherWithoutFailureCallback", R"({"code":5,"messageOut":"busy"})", false, {"complete"}, "", ""},
        // Odd codes read by the integer rule: never zero, so never success.
        AnswerCase{"hugeNumber", R"({"code":1e19,"messageOut":"m"})", true, {"complete", "failure"}, "1e19", "m"},
        AnswerCase{"hugeNegative", R"({"code":-1e300,"messageOut":"m"})", true, {"complete", "failure"}, "-1e300", "m"},
        AnswerCase{
            "twoToThe32", R"({"code":4294967296,"messageOut":"m"})", true, {"complete", "failure"}, "4294967296", "m"},
        AnswerCase{"overflowingText",
                   R"({"code":"99999999999","messageOut":"m"})",
                   true,
                   {"complete", "failure"},
                   "\"99999999999\"",
                   "m"},
        AnswerCase{"fractionText", R"({"code":"1.5","messageOut":"m"})", true, {"complete", "failure"}, "\"1.5\"", "m"},
        AnswerCase{"leadingDigitsText", R"({"code":"5abc"})", true, {"complete", "failure"}, "\"5abc\"", ""},
        AnswerCase{"blanksAndSign", R"({"code":" +7"})", true, {"complete", "failure"}, "\" +7\"", ""},
        AnswerCase{"trueCode", R"({"code":true,"messageOut":"m"})", true, {"complete", "failure"}, "true", "m"}),
    [](const auto &info) { return std::string(info.param.name); });

// The service's words reach every callback cleaned: without the characters
// that steer or hide text, their line breaks folded, bounded.
TEST_F(ServiceTest, TheServicesWordsReachTheCallbacksCleaned)
{
    storeValidToken();
    const QString words = QStringLiteral("请先\u0007绑定\u202e就诊卡\r\n\n\n\n再挂号\u001b");
    const QString shown = QStringLiteral("请先绑定就诊卡\n再挂号");
    // The 300 leading line breaks are dropped, and the 200000 characters are cut to 199 with an
    // ellipsis added, 200 in all.
    const QString longWords = QString(300, u'\n') + QString(200000, u'字');
    // Code 0 is included too, so the cleaned words reach the success callback as well as the
    // failure one for 1 and 5.
    for (const int code : {0, 1, 5}) {
        for (const auto &[sent, expected] :
             {std::pair{words, shown}, std::pair{longWords, QString(199, u'字') + QChar(0x2026)}}) {
            // Clearing the script keeps the previous loop's answer from being served again.
            http.clearScript();
            http.answer(QStringLiteral("100203"),
                        QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("messageOut"), sent}});
            Calls calls;
            call(QStringLiteral("100203"), {}, calls);
            settle();
            EXPECT_EQ(calls.message, expected) << code;
        }
    }
}

TEST_F(ServiceTest, TransportErrorsReportOnlyCompleteExcept9999)
{
    // Network, timeout, parse and HTTP 500 failures end with `complete` alone. Only a network
    // failure with code 9999 also calls failure, passing the code as the string "9999" and the
    // decoder's fixed transport message rather than anything from the wire.
    storeValidToken();
    struct Case
    {
        HttpResult::Failure failure;
        int code;
        QStringList order;
    } cases[] = {{HttpResult::Failure::Network, 3, {"complete"}},
                 {HttpResult::Failure::Timeout, 5, {"complete"}},
                 {HttpResult::Failure::Parse, 0, {"complete"}},
                 {HttpResult::Failure::HttpStatus, 500, {"complete"}},
                 {HttpResult::Failure::Network, 9999, {"complete", "failure"}}};
    for (const Case &c : cases) {
        http.clearScript();
        http.fail(QStringLiteral("100203"), c.code, c.failure);
        Calls calls;
        call(QStringLiteral("100203"), {}, calls);
        settle();
        EXPECT_EQ(calls.order, c.order) << c.code;
        if (c.code == 9999) {
            EXPECT_EQ(calls.failureCode, QJsonValue(QStringLiteral("9999")));
            EXPECT_EQ(calls.message, AnswerDecoder::transportFailureMessage());
        }
    }
}

TEST_F(ServiceTest, CancellingTheQueueEndsARequestWithCompleteOnly)
{
    storeValidToken();
    // The request is left unanswered. Waiting 10 ms shows that no callback runs before the cancel.
    http.hang(QStringLiteral("100203"));
    Calls calls;
    call(QStringLiteral("100203"), {}, calls);
    QTest::qWait(10);
    EXPECT_TRUE(calls.order.isEmpty());
    // Cancelling every operation ends the hung request with `complete` alone: neither success nor
    // failure runs.
    VantorAPIClient::sharedClient().cancelAllOperations();
    waitFor(calls);
    settle();
    EXPECT_EQ(calls.order, QStringList{QStringLiteral("complete")});
}

// Every code the model table names no model for hands its data over as
// parsed, whether the code is one the app sends or one it never heard of.
TEST_F(ServiceTest, CodesWithoutAModelHandOverDataExactlyAsParsed)
{
    storeValidToken();
    const char *payloads[] = {R"({"code":0,"data":{"k":[1,"2"]}})", R"({"code":0,"data":[1,2,3]})",
                              R"({"code":0,"data":"text"})", R"({"code":0,"data":42})", R"({"code":0,"data":null})"};
    for (const char *code : {"100203", "100224", "987654"}) {
        // This asserts first that none of the three codes, including the unknown 987654, has a
        // model. Otherwise the data would be turned into a model and the comparison would test
        // something else.
        ASSERT_FALSE(VantorAPIClient::sharedClient().modelDic().contains(QLatin1String(code)));
        for (const char *payload : payloads) {
            const QJsonObject answer = QJsonDocument::fromJson(payload).object();
            http.clearScript();
            http.answer(QLatin1String(code), answer);
            Calls calls;
            call(QLatin1String(code), {}, calls);
            settle();
            ASSERT_TRUE(calls.data.canConvert<QJsonValue>()) << code << payload;
            // The data arrives as a `QJsonValue` equal to the answer's `data`, whether it is an
            // object, array, string, number or null.
            EXPECT_EQ(calls.data.value<QJsonValue>(), answer.value(QStringLiteral("data"))) << code << payload;
        }
    }
}

TEST_F(ServiceTest, ACodeWhoseModelIsNotRegisteredGivesSuccessWithoutData)
{
    storeValidToken();
    // 100403 names a class that is not registered here.
    ASSERT_FALSE(ModelRegistry::instance().contains(QStringLiteral("HospitalTitle")));
    http.answerData(QStringLiteral("100403"), QJsonObject{{QStringLiteral("list"), QJsonArray{1}}});
    Calls calls;
    call(QStringLiteral("100403"), {}, calls);
    settle();
    EXPECT_EQ(calls.order, (QStringList{"complete", "success"}));
    // A model is named, but with no registered class the call still succeeds and hands over an
    // invalid `QVariant` instead of the raw JSON.
    EXPECT_FALSE(calls.data.isValid());
}

TEST_F(ServiceTest, CompleteRunsExactlyOnceAndFirst)
{
    storeValidToken();
    http.answerData(QStringLiteral("100203"), QJsonObject{});
    Calls calls;
    call(QStringLiteral("100203"), {}, calls);
    settle();
    // `complete` runs exactly once and before success on a plain successful answer.
    EXPECT_EQ(calls.order.count(QStringLiteral("complete")), 1);
    EXPECT_EQ(calls.order.first(), QStringLiteral("complete"));
}

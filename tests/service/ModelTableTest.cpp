#include "ServiceTestFixture.h"

#include "platform/json/ModelRegistry.h"
#include "service/AnswerDecoder.h"
#include "service/HandlerBusiness.h"
#include "service/ModelTable.h"
#include "service/SearchBusiness.h"
#include "service/VantorAPIClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

// A model registered under a table name for these tests only.
class TestCardList
{
    Q_GADGET
    Q_PROPERTY(QString psnId MEMBER psnId)
    Q_PROPERTY(QString note MEMBER note)
    Q_CLASSINFO("optional", "note")
public:
    QString psnId;
    QString note;
    bool operator==(const TestCardList &) const = default;
};

// Stands in for the area-wide search's model.
class TestSearchResult
{
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString rowcount MEMBER rowcount)
public:
    QString type;
    QString rowcount;
    bool operator==(const TestSearchResult &) const = default;
};

} // namespace

Q_DECLARE_METATYPE(TestCardList)
Q_DECLARE_METATYPE(TestSearchResult)

TEST_F(ServiceTest, ModelEntriesDecodeIntoTheRegisteredClassOrNothing)
{
    storeValidToken();
    ModelRegistry::instance().add<TestCardList>(QStringLiteral("CardList"));

    http.answerData(QStringLiteral("100207"), QJsonObject{{QStringLiteral("psnId"), 77}});
    Calls decoded;
    call(QStringLiteral("100207"), {}, decoded);
    settle();
    ASSERT_TRUE(decoded.data.canConvert<TestCardList>());
    EXPECT_EQ(decoded.data.value<TestCardList>().psnId, QStringLiteral("77"));

    // A missing required property is refused: success without data.
    for (const QJsonValue &bad : {QJsonValue(QJsonObject{{QStringLiteral("note"), QStringLiteral("n")}})}) {
        http.clearScript();
        http.answerData(QStringLiteral("100207"), bad);
        Calls refused;
        call(QStringLiteral("100207"), {}, refused);
        settle();
        EXPECT_EQ(refused.order, (QStringList{"complete", "success"}));
        EXPECT_FALSE(refused.data.isValid());
    }
    // A text, a number or a flag, a list, or an object without a member is no
    // model, nor "no data" (which a caller shows as none): it is handed over as
    // it came, so a caller that asked for the model can tell it cannot read it.
    for (const QJsonValue &scalar : {QJsonValue(QStringLiteral("系统维护中")), QJsonValue(5), QJsonValue(true),
                                     QJsonValue(QJsonArray{1}), QJsonValue(QJsonArray()), QJsonValue(QJsonObject())}) {
        http.clearScript();
        http.answerData(QStringLiteral("100207"), scalar);
        Calls unread;
        call(QStringLiteral("100207"), {}, unread);
        settle();
        EXPECT_EQ(unread.order, (QStringList{"complete", "success"}));
        EXPECT_FALSE(unread.data.canConvert<TestCardList>());
        EXPECT_EQ(unread.data.value<QJsonValue>(), scalar);
    }

    // Removing the class from the build turns its successes into successes without data.
    ModelRegistry::instance().remove(QStringLiteral("CardList"));
    http.clearScript();
    http.answerData(QStringLiteral("100207"), QJsonObject{{QStringLiteral("psnId"), 1}});
    Calls removed;
    call(QStringLiteral("100207"), {}, removed);
    settle();
    EXPECT_EQ(removed.order, (QStringList{"complete", "success"}));
    EXPECT_FALSE(removed.data.isValid());
}

namespace {

// How an answer ended, as comparable text: the outcome, the data, the code and the words.
QString ending(const QString &funcode, const HttpResult &result)
{
    QString data = QStringLiteral("none");
    QString code;
    QString words;
    const ServiceOutcome outcome = AnswerDecoder::decode(
        funcode, result,
        [&](const QVariant &model, const QString &message) {
            words = message;
            if (model.canConvert<TestCardList>())
                data = QStringLiteral("model ") + model.value<TestCardList>().psnId;
            else if (model.metaType() == QMetaType::fromType<QJsonValue>())
                data = QString::fromUtf8(
                    QJsonDocument(QJsonArray{model.value<QJsonValue>()}).toJson(QJsonDocument::Compact));
        },
        [&](const QJsonValue &failed, const QString &message) {
            code = QString::fromUtf8(QJsonDocument(QJsonArray{failed}).toJson(QJsonDocument::Compact));
            words = message;
        },
        {});
    return QStringLiteral("%1 %2 %3 %4").arg(int(outcome)).arg(data, code, words);
}

} // namespace

// A member sent twice is read one way, whether the answer came as bytes or
// as a parsed document: the document's way, the last one.
TEST_F(ServiceTest, AMemberSentTwiceReadsTheSameFromBytesAndFromTheDocument)
{
    ModelRegistry::instance().add<TestCardList>(QStringLiteral("CardList"));
    const struct
    {
        const char *funcode;
        const char *answer;
        const char *read;
    } cases[] = {
        {"100207", R"({"code":0,"data":0,"data":{"psnId":"7"}})", "model 7"},
        {"100207", R"({"code":0,"data":"x","data":{"psnId":"7"}})", "model 7"},
        {"100207", R"({"code":0,"data":{"psnId":"7"},"data":0})", "[0]"},
        {"100207", R"({"code":0,"data":{"psnId":"6"},"data":{"psnId":"7"}})", "model 7"},
        {"100207", R"({"code":0,"data":[1],"data":{"psnId":"7"}})", "model 7"},
        {"100207", R"({"code":0,"data":null,"data":true})", "[true]"},
        {"100203", R"({"code":0,"data":0,"data":{"a":1}})", "[{\"a\":1}]"},
        {"100207", R"({"code":0,"messageOut":"a","messageOut":"b","data":{"psnId":"7"}})", "model 7"},
        {"100207", R"({"code":1,"code":0,"data":{"psnId":"7"}})", "model 7"},
    };
    for (const auto &c : cases) {
        const QByteArray bytes(c.answer);
        HttpResult asBytes;
        asBytes.setBody(bytes);
        HttpResult asDocument;
        asDocument.setJson(QJsonDocument::fromJson(bytes).object());
        const QString read = ending(QLatin1String(c.funcode), asBytes);
        EXPECT_EQ(read, ending(QLatin1String(c.funcode), asDocument)) << c.answer;
        EXPECT_TRUE(read.contains(QLatin1String(c.read))) << c.answer << " read as " << read.toStdString();
    }
    ModelRegistry::instance().remove(QStringLiteral("CardList"));
}

// Code that is not a screen reads the answer's JSON itself: a code the model
// table names still arrives as JSON there.
TEST_F(ServiceTest, VantorServiceWithFuncodeDeliversJsonEvenForACodeTheTableNames)
{
    storeValidToken();
    ModelRegistry::instance().add<TestCardList>(QStringLiteral("CardList"));
    ASSERT_EQ(ModelTable::build().value(QStringLiteral("100207")), QStringLiteral("CardList"));
    const QJsonObject data{{QStringLiteral("psnId"), 77}};
    http.answerData(QStringLiteral("100207"), data);
    QVariant got;
    bool done = false;
    HandlerBusiness::VantorServiceWithFuncode(QStringLiteral("100207"), {},
                                              [&](const QVariant &answer, const QString &) {
                                                  got = answer;
                                                  done = true;
                                              });
    ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return done; }));
    EXPECT_EQ(got.metaType(), QMetaType::fromType<QJsonValue>());
    EXPECT_EQ(got.value<QJsonValue>(), QJsonValue(data));
    ModelRegistry::instance().remove(QStringLiteral("CardList"));
}

TEST_F(ServiceTest, TheAreaSearchDeliversTheSearchResultItAsksFor)
{
    ModelRegistry::instance().add<TestSearchResult>(QStringLiteral("SearchResult"));
    http.answerData(QStringLiteral("300104"),
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("1")}, {QStringLiteral("rowcount"), 3}});
    QVariant got;
    bool done = false;
    SearchBusiness::callSearchWithParameters({}, [&](const QVariant &answer, const QString &) {
        got = answer;
        done = true;
    });
    ASSERT_TRUE(EventLoopWaits::waitUntil([&] { return done; }));
    ASSERT_TRUE(got.canConvert<TestSearchResult>());
    EXPECT_EQ(got.value<TestSearchResult>(), (TestSearchResult{QStringLiteral("1"), QStringLiteral("3")}));
    ModelRegistry::instance().remove(QStringLiteral("SearchResult"));
}

TEST_F(ServiceTest, FuzzyMatchingPassesTheResultOfEachElement)
{
    http.answerData(QStringLiteral("300103"),
                    QJsonArray{QJsonObject{{QStringLiteral("result"), QStringLiteral("a")}},
                               QJsonObject{{QStringLiteral("result"), QStringLiteral("\u202eb\u0007")}}});
    QJsonValue got;
    SearchBusiness::fuzzyMatchingWithParameters(
        {}, [&got](const QVariant &data, const QString &) { got = data.value<QJsonValue>(); });
    settle();
    // Each result as every reader hands a text on: cleaned.
    EXPECT_EQ(got, QJsonValue(QJsonArray{QStringLiteral("a"), QStringLiteral("b")}));
    // The search requests go past the token gate: no renewal even without a token record.
    EXPECT_EQ(http.funcodes(), QStringList{QStringLiteral("300103")});
}

#include "ModelTableTest.moc"

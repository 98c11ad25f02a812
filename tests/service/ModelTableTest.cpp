#include "ServiceTestFixture.h"

#include "platform/json/ModelRegistry.h"
#include "service/HandlerBusiness.h"
#include "service/ModelTable.h"
#include "service/SearchBusiness.h"
#include "service/VantorAPIClient.h"

#include <QJsonArray>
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

    // A missing required property, or a list, is refused: success without data.
    for (const QJsonValue &bad :
         {QJsonValue(QJsonObject{{QStringLiteral("note"), QStringLiteral("n")}}), QJsonValue(QJsonArray{1})}) {
        http.clearScript();
        http.answerData(QStringLiteral("100207"), bad);
        Calls refused;
        call(QStringLiteral("100207"), {}, refused);
        settle();
        EXPECT_EQ(refused.order, (QStringList{"complete", "success"}));
        EXPECT_FALSE(refused.data.isValid());
    }
    // A text, a number or a flag is no model, nor "no data": it is handed over
    // as it came, so a caller that asked for the model can tell it cannot read it.
    for (const QJsonValue &scalar : {QJsonValue(QStringLiteral("系统维护中")), QJsonValue(5), QJsonValue(true)}) {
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
    http.answerData(QStringLiteral("300103"), QJsonArray{QJsonObject{{QStringLiteral("result"), QStringLiteral("a")}},
                                                         QJsonObject{{QStringLiteral("result"), QStringLiteral("b")}}});
    QJsonValue got;
    SearchBusiness::fuzzyMatchingWithParameters(
        {}, [&got](const QVariant &data, const QString &) { got = data.value<QJsonValue>(); });
    settle();
    EXPECT_EQ(got, QJsonValue(QJsonArray{QStringLiteral("a"), QStringLiteral("b")}));
    // The search requests go past the token gate: no renewal even without a token record.
    EXPECT_EQ(http.funcodes(), QStringList{QStringLiteral("300103")});
}

#include "ModelTableTest.moc"

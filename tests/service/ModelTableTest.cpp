#include "ServiceTestFixture.h"

#include "platform/json/ModelRegistry.h"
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

} // namespace

Q_DECLARE_METATYPE(TestCardList)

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

    // A missing required property, or data that is not an object, is refused: success without data.
    for (const QJsonValue &bad : {QJsonValue(QJsonObject{{QStringLiteral("note"), QStringLiteral("n")}}),
                                  QJsonValue(QJsonArray{1}), QJsonValue(QStringLiteral("x"))}) {
        http.clearScript();
        http.answerData(QStringLiteral("100207"), bad);
        Calls refused;
        call(QStringLiteral("100207"), {}, refused);
        settle();
        EXPECT_EQ(refused.order, (QStringList{"complete", "success"}));
        EXPECT_FALSE(refused.data.isValid());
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

/*
 * Checks how health answers decode into MyHealthEntity, HealthOverview, HealthIdentity and
 * HealthTimeline, and what texts those models give. Decoding goes through ModelDecoding after
 * HealthModels::registerAll, and decoded wraps it so that a refused decode becomes nullopt. Most
 * tests list JSON inputs with their expected getter or row texts, and SCOPED_TRACE names the
 * failing input.
 */
#include "health/models/HealthIdentity.h"
#include "health/models/HealthModels.h"
#include "health/models/HealthOverview.h"
#include "health/models/HealthTimeline.h"
#include "health/models/MyHealthEntity.h"
#include "support/ModelDecoding.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

class HealthModelsTest : public ::testing::Test
{
protected:
    void SetUp() override { HealthModels::registerAll(); }
};

// An invalid QVariant means the decoder refused the answer. That lets a test check both the
// getters of a decoded model and whether decoding was refused at all.
std::optional<MyHealthEntity> decoded(const char *json)
{
    const QVariant model = ModelDecoding::decode("MyHealthEntity", ModelDecoding::object(json));
    if (!model.isValid())
        return std::nullopt;
    return ModelDecoding::as<MyHealthEntity>(model);
}

} // namespace

TEST_F(HealthModelsTest, IndicatorTextsGiveNoneForMissingOrEmptyValues)
{
    struct Case
    {
        const char *json;
        const char *height, *validHeight, *weight, *validWeight, *blood, *examNum;
    };
    // Missing and empty values both give "无" for the texts and "0" for examNum. A JSON number
    // weight such as 65 reads as the text "65", and the validated getters add cm or kg only when a
    // value is present.
    const Case cases[] = {
        {R"({})", "无", "无", "无", "无", "无", "0"},
        {R"({"height": "", "weight": "", "bloodType": "", "examNum": ""})", "无", "无", "无", "无", "无", "0"},
        {R"({"height": "170", "weight": 65, "bloodType": "AB", "examNum": "3"})", "170", "170cm", "65", "65kg", "AB",
         "3"},
        {R"({"weight": "65.5"})", "无", "无", "65.5", "65.5kg", "无", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const auto model = decoded(c.json);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->height(), QString::fromUtf8(c.height));
        EXPECT_EQ(model->getValidedHeight(), QString::fromUtf8(c.validHeight));
        EXPECT_EQ(model->weight(), QString::fromUtf8(c.weight));
        EXPECT_EQ(model->getValidedWeight(), QString::fromUtf8(c.validWeight));
        EXPECT_EQ(model->bloodType(), QString::fromUtf8(c.blood));
        // No case sends bloodTypeRH or labNum, so these show their defaults every time.
        EXPECT_EQ(model->bloodTypeRH(), QStringLiteral("无"));
        EXPECT_EQ(model->examNum(), QString::fromUtf8(c.examNum));
        EXPECT_EQ(model->labNum(), QStringLiteral("0"));
    }
    // validString returns an empty input as it is, and a non-empty input unchanged.
    EXPECT_EQ(MyHealthEntity::validString(QString(), 3), QString());
    EXPECT_EQ(MyHealthEntity::validString(QStringLiteral("x"), 3), QStringLiteral("x"));
}

TEST_F(HealthModelsTest, AMissingRequiredElementFieldRefusesTheWholeAnswer)
{
    const struct
    {
        const char *json;
        bool decodes;
    } cases[] = {
        {R"({"height": "170", "allergicHistoryList": [{"id": 1, "anaphylactogenName": "猪肉"}]})", true},
        {R"({"height": "170", "allergicHistoryList": [{"id": 1, "anaphylactogenCode": "2.1"}]})", false},
        {R"({"recentDrugList": [{"id": 1, "drugName": "阿莫西林"}]})", false},
        {R"({"recentDrugList": [{"id": "7", "drugCode": "D1", "drugName": "阿莫西林"}]})", true},
        {R"({"slowHistoryList": [{"slowHistoryName": "糖尿病"}]})", false},
        {R"({"pastHistoryList": [{"id": 2, "pastHistoryName": "阑尾炎"}], "extra": 1})", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(decoded(c.json).has_value(), c.decodes);
    }
}

TEST_F(HealthModelsTest, IsNullTestsWhatWasSentNotTheGetters)
{
    // isNull looks at which keys were sent. Empty lists alone count as null, while a sent labNum
    // of "0" or an empty height does not, even though the getters would give the same texts either
    // way.
    EXPECT_TRUE(decoded(R"({"allergicHistoryList": [], "recentDrugList": []})")->isNull());
    EXPECT_FALSE(decoded(R"({"labNum": "0"})")->isNull());
    EXPECT_FALSE(decoded(R"({"height": ""})")->isNull());
    EXPECT_FALSE(decoded(R"({"recentDrugList": [{"id": 1, "drugCode": "D", "drugName": "N"}]})")->isNull());
}

TEST_F(HealthModelsTest, OverviewSortsListsAndTellsItsRows)
{
    const HealthOverview overview = *HealthOverview::from(ModelDecoding::object(R"({
        "height": "170", "weight": "65", "bloodType": "A",
        "allergicHistoryList": [
            {"id": 1, "anaphylactogenName": "a1"}, {"id": 5, "anaphylactogenName": "a5"},
            {"id": 3, "anaphylactogenName": "a3"}, {"id": "4", "anaphylactogenName": "a4"},
            {"id": 2, "anaphylactogenName": "a2"}],
        "pastHistoryList": [{"id": 2, "pastHistoryName": "p2"}, {"id": 9, "pastHistoryName": "p9"}],
        "slowHistoryList": [{"id": 1, "slowHistoryName": "糖尿病"}, {"id": 2, "slowHistoryName": "高血压"},
                            {"id": 3, "slowHistoryName": "糖尿病"}, {"id": 4}],
        "recentDrugList": [{"id": 3, "drugCode": "c", "drugName": "d3"}, {"id": 1, "drugCode": "c", "drugName": "d1"},
                           {"id": 2, "drugCode": "c", "drugName": "d2"}, {"id": 5, "drugCode": "c", "drugName": "d5"},
                           {"id": 4, "drugCode": "c", "drugName": "d4"}]})"));
    // The fourth chronic entry has no name, so the model is refused. basicInfo then stays empty,
    // while the lists are still read.
    EXPECT_FALSE(overview.model()) << "a chronic entry without its name refuses the model";
    EXPECT_TRUE(overview.basicInfo().isEmpty());
    // Allergies are ordered by id, highest first, with the string id "4" ordered as a number. Row
    // 1 joins the first three names after "过敏源 : ".
    EXPECT_EQ(overview.rowText(HealthOverview::allergyTitle(), 1), QStringLiteral("过敏源 : a5,a4,a3"));
    EXPECT_EQ(overview.rowText(HealthOverview::pastTitle(), 1), QStringLiteral("p9"));
    // Chronic names drop duplicates and keep the order in which they first appear.
    EXPECT_EQ(overview.chronicNames(), QStringList({QStringLiteral("糖尿病"), QStringLiteral("高血压")}));
    // A section's row count is its head row plus its shown rows: chronic 1 + 2 names = 3, drugs 1
    // + 3 of 5 = 4.
    EXPECT_EQ(overview.rowCount(HealthOverview::chronicTitle()), 3);
    EXPECT_EQ(overview.rowCount(HealthOverview::drugTitle()), 4);
    EXPECT_EQ(overview.recentDrugs().size(), 5);
    // Drugs keep the order they were sent in (d3, d1, d2 …), so rows 1 and 3 are d3 and d2.
    EXPECT_EQ(overview.rowText(HealthOverview::drugTitle(), 1), QStringLiteral("d3"));
    EXPECT_EQ(overview.rowText(HealthOverview::drugTitle(), 3), QStringLiteral("d2"));
    EXPECT_EQ(HealthOverview::headText(HealthOverview::drugTitle()), QStringLiteral("近期药物(3个月内)"));
    EXPECT_TRUE(overview.rowHasPicture(HealthOverview::allergyTitle(), 1));
    EXPECT_FALSE(overview.rowHasPicture(HealthOverview::drugTitle(), 1));
}

// With no lists, each section has its head row plus one placeholder row that has no picture, and
// basicInfo fills every absent indicator with "无".
TEST_F(HealthModelsTest, EmptyOverviewShowsOnePlaceholderRowPerList)
{
    const HealthOverview overview = *HealthOverview::from(ModelDecoding::object(R"({"bloodType": "O"})"));
    ASSERT_TRUE(overview.model());
    const QMap<QString, QString> basic = overview.basicInfo();
    EXPECT_EQ(basic.value(QStringLiteral("血型")), QStringLiteral("O"));
    EXPECT_EQ(basic.value(QStringLiteral("RH")), QStringLiteral("无"));
    EXPECT_EQ(basic.value(QStringLiteral("体重")), QStringLiteral("无"));
    EXPECT_EQ(basic.value(QStringLiteral("身高")), QStringLiteral("无"));
    const QList<QPair<QString, QString>> placeholders{
        {HealthOverview::allergyTitle(), QStringLiteral("暂无过敏史记录")},
        {HealthOverview::pastTitle(), QStringLiteral("暂无既往史记录")},
        {HealthOverview::chronicTitle(), QStringLiteral("暂无慢病史记录")},
        {HealthOverview::drugTitle(), QStringLiteral("暂无近期药物记录")},
    };
    for (const auto &[title, text] : placeholders) {
        EXPECT_EQ(overview.rowCount(title), 2);
        EXPECT_EQ(overview.rowText(title, 1), text);
        EXPECT_FALSE(overview.rowHasPicture(title, 1));
    }
}

// Identity numbers of 15 or 18 characters keep their first six characters, hide the next six
// behind six asterisks and keep the rest, while other lengths show unmasked. Sex comes from the
// digit at index 16, or at index 14 for 15 characters: odd is 男, even is 女. Age is the given year
// minus the birth year, with "19" put before a two-digit year. A non-digit at the sex position
// gives no sex or age text.
TEST(HealthIdentityTest, MasksOnlyIdNumbersAndReadsSexAndAge)
{
    const struct
    {
        const char *idCard, *text, *sexAge;
    } cases[] = {
        {"110101198003071234", "身份证号：110101******071234", "男   46岁"}, // odd at 16, 1980
        {"110101198003071224", "身份证号：110101******071224", "女   46岁"},
        {"110101800307122", "身份证号：110101******122", "女   46岁"}, // 15: index 14, "19" + 80
        {"110101800307121", "身份证号：110101******121", "男   46岁"},
        {"12345", "身份证号：12345", ""},
        {"", "身份证号：", ""},
        {"11010119800307123X", "身份证号：110101******07123X", "男   46岁"},
        {"1101011980030712X4", "身份证号：110101******0712X4", ""}, // no sex digit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idCard);
        EXPECT_EQ(HealthIdentity::idCardText(QString::fromUtf8(c.idCard)), QString::fromUtf8(c.text));
        EXPECT_EQ(HealthIdentity::sexAge(QString::fromUtf8(c.idCard), 2026), QString::fromUtf8(c.sexAge));
    }
}

// Visits are grouped by their whole encountDate text, so "20251120 10:00" and "20251120" form two
// days with the same title. The keys sort as text, newest first: the longer key comes before the
// bare date, and the empty key comes last with an empty title. Visits that share a key keep the
// order they were sent in.
TEST(HealthTimelineTest, GroupsVisitsByDateNewestDayFirst)
{
    const HealthTimeline timeline = *HealthTimeline::from(QJsonArray{
        QJsonObject{{"encountDate", "20250301"}, {"actNumber", "A"}},
        QJsonObject{{"encountDate", "20251120"}, {"actNumber", "B"}},
        QJsonObject{{"encountDate", "20250301"}, {"actNumber", "C"}},
        QJsonObject{{"actNumber", "D"}},
        QJsonObject{{"encountDate", "20251120 10:00"}, {"actNumber", "E"}},
    });
    QStringList shown;
    for (const HealthTimeline::Day &day : timeline.days()) {
        QStringList acts;
        for (const TimelineVisit &visit : day.visits)
            acts << visit.actNumber;
        shown << HealthTimeline::dayTitle(day.key) + u':' + acts.join(u',');
    }
    EXPECT_EQ(shown, QStringList({"2025/11/20:E", "2025/11/20:B", "2025/03/01:A,C", ":D"}));
    EXPECT_EQ(timeline.visitCount(), 5);
    // The timeline's place text joins with a bare "-", unlike the visit detail's " - ".
    EXPECT_EQ(HealthTimeline::placeText(TimelineVisit::from(
                  QJsonObject{{"visitOrgName", "医院"}, {"deptName", "内科"}, {"doctorName", "王"}})),
              QStringLiteral("医院-内科-王"));
    // A key that is not a full eight-digit date is shown as it is.
    EXPECT_EQ(HealthTimeline::dayTitle("2025"), QStringLiteral("2025"));
}

/*
 * Checks what HealthOverview::from reads from health answers, whether or not the stricter
 * MyHealthEntity model also decodes. shown turns an overview into one line of four lists and a
 * model flag, so each case compares a single string. Answers come either from the sandbox fixture
 * data for 101520 or from JSON text through ReaderAnswers. A third test asks rowText for rows
 * inside and outside each section.
 */
#include "health/models/HealthModels.h"
#include "health/models/HealthOverview.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

class HealthOverviewTest : public ::testing::Test
{
protected:
    // HealthOverview decodes its model through registered types, so every test registers them
    // first.
    void SetUp() override { HealthModels::registerAll(); }
};

// The four lists and whether the model decoded, in one line.
std::optional<QString> shown(const std::optional<HealthOverview> &overview)
{
    // nullopt means from refused the answer, as opposed to reading empty lists.
    if (!overview)
        return std::nullopt;
    QStringList allergies, past, drugs;
    for (const AllergicEntity &entry : overview->allergies())
        allergies << entry.anaphylactogenName;
    for (const PastEntity &entry : overview->pastHistory())
        past << entry.pastHistoryName;
    for (const DrugEntity &entry : overview->recentDrugs())
        drugs << entry.drugName;
    const auto counted = [](const QStringList &names) {
        return QString::number(names.size()) + u':' + names.join(u',');
    };
    // The chronic part has no count because chronicNames already drops duplicates. The last part
    // tells whether the model decoded.
    return QStringList{counted(allergies), counted(past), overview->chronicNames().join(u','), counted(drugs),
                       overview->model() ? QStringLiteral("model") : QStringLiteral("no model")}
        .join(u'|');
}

} // namespace

TEST_F(HealthOverviewTest, ReadsTheDemosHealthFile)
{
    const std::optional<HealthOverview> demo =
        HealthOverview::from(SandboxFixtureData::data("101520", {{"psnId", "880001"}}));
    // The fixture's four lists, in the order the overview keeps them, followed by "model" because
    // the fixture also decodes as the model.
    EXPECT_EQ(shown(demo), QStringLiteral("2:鱼、虾等水产类食品,青霉素类抗生素|2:左踝扭伤,急性阑尾炎|高血压,糖尿病|"
                                          "4:苯磺酸氨氯地平片,阿司匹林肠溶片,复方丹参滴丸,盐酸二甲双胍片|model"));
    ASSERT_TRUE(demo);
    const QMap<QString, QString> basic = demo->basicInfo();
    EXPECT_EQ(basic.value(QStringLiteral("血型")), QStringLiteral("A"));
    EXPECT_EQ(basic.value(QStringLiteral("身高")), QStringLiteral("172"));
    EXPECT_EQ(demo->allergies().first().anaphylactogenCode, QStringLiteral("2.7"));
    EXPECT_EQ(demo->recentDrugs().first().drugCode, QStringLiteral("Y0101"));
}

TEST_F(HealthOverviewTest, ReadsTheListsWhateverTheModelAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<QString> shown;
    };
    const Case cases[] = {
        {"every list",
         R"({"allergicHistoryList":[{"id":1,"anaphylactogenName":"a1"},{"id":2,"anaphylactogenName":"a2"}],
             "pastHistoryList":[{"id":1,"pastHistoryName":"p1"}],
             "slowHistoryList":[{"id":1,"slowHistoryName":"s"},{"id":2,"slowHistoryName":"s"}],
             "recentDrugList":[{"id":1,"drugCode":"c","drugName":"d1"},{"id":2,"drugCode":"c","drugName":"d2"}]})",
         QStringLiteral("2:a2,a1|1:p1|s|2:d1,d2|model")},
        {"absent fields", "{}", QStringLiteral("0:|0:||0:|model")},
        {"no data", "null", QStringLiteral("0:|0:||0:|model")},
        {"entries the model refuses still show",
         R"({"allergicHistoryList":[{"anaphylactogenName":"a"}],"recentDrugList":[{"id":1,"drugName":"d"}]})",
         QStringLiteral("1:a|0:||1:d|no model")},
        {"numbers for texts",
         R"({"allergicHistoryList":[{"id":1,"anaphylactogenName":13800138000}],
             "pastHistoryList":[{"id":1,"pastHistoryName":7}],"slowHistoryList":[{"id":1,"slowHistoryName":2}],
             "recentDrugList":[{"id":1,"drugCode":1,"drugName":110101199003074519}]})",
         QStringLiteral("1:13800138000|1:7|2|1:110101199003074519|model")},
        {"texts for ids, beyond 32 bits too",
         R"({"allergicHistoryList":[{"id":"9","anaphylactogenName":"a9"},{"id":10,"anaphylactogenName":"a10"},
                                    {"id":"3000000001","anaphylactogenName":"big"},
                                    {"id":3000000000,"anaphylactogenName":"less"}]})",
         QStringLiteral("4:big,less,a10,a9|0:||0:|model")},
        {"kinds that are no text or list",
         R"({"pastHistoryList":[{"id":1,"pastHistoryName":{"a":1}}],"slowHistoryList":[{"slowHistoryName":[1]}],
             "recentDrugList":{"a":1},"allergicHistoryList":"x"})",
         QStringLiteral("0:|1:||0:|no model")},
        {"entries that are no object are left out",
         R"({"pastHistoryList":[1,{"pastHistoryName":"p"}],"recentDrugList":["d"],"allergicHistoryList":[[{"id":1}]],
             "slowHistoryList":["s",{"slowHistoryName":"c"}]})",
         QStringLiteral("0:|1:p|c|0:|no model")},
        {"a list", R"([{"height":"170"}])", std::nullopt},
        {"a text", R"("170")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(HealthOverview::from(ReaderAnswers::json(c.answer))), c.shown);
    }
}

// Every row of every section has a text or none, in range or not: the head
// row and rows past the section have none.
TEST_F(HealthOverviewTest, RowTextsOfEveryRowAskedInAndOutOfRange)
{
    const std::optional<HealthOverview> full = HealthOverview::from(ReaderAnswers::json(
        R"({"allergicHistoryList":[{"id":1,"anaphylactogenName":"a1"},{"id":2,"anaphylactogenName":"a2"}],
            "pastHistoryList":[{"id":1,"pastHistoryName":"p1"}],
            "slowHistoryList":[{"slowHistoryName":"s1"},{"slowHistoryName":"s2"}],
            "recentDrugList":[{"id":1,"drugName":"d1"},{"id":2,"drugName":"d2"},{"id":3,"drugName":"d3"},
                              {"id":4,"drugName":"d4"}]})"));
    // An empty object still gives an overview whose sections hold their placeholders.
    const std::optional<HealthOverview> empty = HealthOverview::from(ReaderAnswers::json("{}"));
    ASSERT_TRUE(full && empty);
    const QString drugs = HealthOverview::drugTitle(), chronic = HealthOverview::chronicTitle(),
                  allergy = HealthOverview::allergyTitle(), past = HealthOverview::pastTitle(),
                  basic = HealthOverview::basicTitle();
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    struct Case
    {
        const HealthOverview *overview;
        QString title;
        int row;
        QString text;
    };
    // Row 0 is each section's head and has no text. Rows below 0 or past the shown rows are empty
    // too, including int's extremes. The basic section and an unknown title give empty texts for
    // every row. The drugs section shows three of its four entries, so row 4 is empty.
    const Case cases[] = {
        {&*full, drugs, 0, ""},
        {&*full, drugs, 1, "d1"},
        {&*full, drugs, 3, "d3"},
        {&*full, drugs, 4, ""}, // the section shows three drugs
        {&*full, drugs, -1, ""},
        {&*full, drugs, kMin, ""},
        {&*full, drugs, kMax, ""},
        {&*full, chronic, 0, ""},
        {&*full, chronic, 2, "s2"},
        {&*full, chronic, 3, ""},
        {&*full, allergy, 0, ""},
        {&*full, allergy, 1, "过敏源 : a2,a1"},
        {&*full, allergy, 2, ""},
        {&*full, past, 1, "p1"},
        {&*full, past, kMax, ""},
        {&*full, basic, 1, ""},
        {&*full, "no such section", 1, ""},
        {&*empty, drugs, 0, ""},
        {&*empty, drugs, 1, "暂无近期药物记录"},
        {&*empty, drugs, 2, ""},
        {&*empty, chronic, 1, "暂无慢病史记录"},
        {&*empty, chronic, kMin, ""},
        {&*empty, allergy, 1, "暂无过敏史记录"},
        {&*empty, past, 1, "暂无既往史记录"},
        {&*empty, past, -1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.overview->rowText(c.title, c.row), c.text)
            << c.title.toStdString() << " row " << c.row << (c.overview == &*empty ? " of an empty file" : "");
}

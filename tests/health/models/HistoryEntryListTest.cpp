/*
 * Tests HistoryEntryList::from on the fixture answers that fill the allergy, past and chronic
 * histories for one person, and on hand-written JSON answers. The shown helper prints every field
 * of an entry in struct order. It writes the id as its JSON text and an absent optional code as
 * "-", so a text id, a number id and a missing one all print differently. An empty code and a
 * missing code also print differently. entries keeps nullopt for a refused answer and flattens the
 * rest, so each case is one comparison.
 */
#include "health/models/HistoryEntryList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Every field of an entry in one line: the id as JSON ("-" when absent), a code that is absent as "-".
QString shown(const HistoryEntry &e)
{
    // id holds the value as sent. Wrapping it in a one-element array lets QJsonDocument write any
    // kind of value, and mid(1).chopped(1) strips the brackets. For example, "7" prints with its
    // quotes and 302 prints bare.
    const QString id =
        e.id.isUndefined()
            ? QStringLiteral("-")
            : QString::fromUtf8(QJsonDocument(QJsonArray{e.id}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    // The two codes are optionals. value_or prints "-" only when a code is absent, so a code that
    // is present but empty still prints as empty text.
    return QStringList{id,
                       e.recordTime,
                       e.diagnosesDate,
                       e.anaphylactogenCode.value_or(QStringLiteral("-")),
                       e.anaphylactogenName,
                       e.diseaseCode.value_or(QStringLiteral("-")),
                       e.diseaseName,
                       e.recordSource,
                       e.symptom,
                       e.treatment,
                       e.description}
        .join(u'|');
}

std::optional<QStringList> entries(const std::optional<HistoryEntryList> &list)
{
    if (!list)
        return std::nullopt;
    QStringList out;
    for (const HistoryEntry &entry : list->entries)
        out << shown(entry);
    return out;
}

} // namespace

TEST(HistoryEntryListTest, ReadsTheDemosThreeHistories)
{
    const QJsonObject demo{{"psnId", "880001"}};
    const std::optional<HistoryEntryList> allergies = HistoryEntryList::from(SandboxFixtureData::data("101501", demo));
    ASSERT_TRUE(allergies);
    ASSERT_EQ(allergies->entries.size(), 2);
    // The second allergy: id 302 is a number, diagnosesDate is empty, and diseaseCode is absent,
    // which prints as "-".
    EXPECT_EQ(shown(allergies->entries.at(1)),
              QStringLiteral("302|2024/08/03||2.7|鱼、虾等水产类食品|-||个人|进食海虾后腹痛、起风团||"));

    const std::optional<HistoryEntryList> past = HistoryEntryList::from(SandboxFixtureData::data("101505", demo));
    ASSERT_TRUE(past);
    ASSERT_EQ(past->entries.size(), 2);
    // The second past entry has no allergen code, which prints as "-", while its disease code is
    // present but empty.
    EXPECT_EQ(shown(past->entries.at(1)), QStringLiteral("402||2021/11/02|-|||左踝扭伤|个人||休息、冰敷两周|"));

    const std::optional<HistoryEntryList> chronic = HistoryEntryList::from(SandboxFixtureData::data("101509", demo));
    ASSERT_TRUE(chronic);
    ASSERT_EQ(chronic->entries.size(), 3);
    EXPECT_EQ(chronic->entries.at(2).diseaseCode, QStringLiteral("1"));
    EXPECT_EQ(chronic->entries.at(2).description, QStringLiteral("二型糖尿病，饮食控制加二甲双胍"));

    // A person without entries still gives a list, which is empty rather than nullopt.
    const std::optional<HistoryEntryList> nobody =
        HistoryEntryList::from(SandboxFixtureData::data("101501", {{"psnId", "880002"}}));
    ASSERT_TRUE(nobody);
    EXPECT_TRUE(nobody->entries.isEmpty());
}

TEST(HistoryEntryListTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<QStringList> entries;
    };
    // Numbers become their decimal text, kept exact even for 18 digits, and a code sent as 2.7
    // prints as "2.7". A code sent as "" or null counts as present and empty, while a text field
    // of another kind reads as empty and its code stays absent. Non-object items are dropped, and
    // only a list or null is accepted.
    const Case cases[] = {
        {"every field",
         R"([{"id":"7","recordTime":"2024/08/03","diagnosesDate":"2021/11/02","anaphylactogenCode":"2.7",
              "anaphylactogenName":"鱼","diseaseCode":"D9","diseaseName":"扭伤","recordSource":"个人",
              "symptom":"痒","treatment":"冰敷","description":"稳定"}])",
         QStringList{R"("7"|2024/08/03|2021/11/02|2.7|鱼|D9|扭伤|个人|痒|冰敷|稳定)"}},
        {"absent fields", "[{}]", QStringList{"-|||-||-|||||"}},
        {"no data", "null", QStringList{}},
        {"numbers for texts, the id kept as sent",
         R"([{"id":302,"recordTime":1635784200000,"diagnosesDate":20211102,"anaphylactogenCode":2.7,
              "diseaseCode":2,"diseaseName":110101199003074519,"recordSource":1}])",
         QStringList{"302|1635784200000|20211102|2.7||2|110101199003074519|1|||"}},
        {"a code sent empty or null is there", R"([{"anaphylactogenCode":"","diseaseCode":null}])",
         QStringList{"-||||||||||"}},
        {"kinds that are no text", R"([{"recordTime":{"a":1},"diseaseName":[1],"symptom":true}])",
         QStringList{"-|||-||-|||||"}},
        {"entries that are no object are left out", R"([1,"x",{}])", QStringList{"-|||-||-|||||"}},
        {"an object", R"({"id":1})", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE names the case that fails.
        EXPECT_EQ(entries(HistoryEntryList::from(ReaderAnswers::json(c.answer))), c.entries);
    }
}

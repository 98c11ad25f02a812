/*
 * Checks that ExpenseSheetPage::from reads a sheet-page answer into months, each with its days and
 * costs, plus the result's last date, a hasResult flag and an optional pager of texts. The first
 * test runs the sandbox fixture answers for three cost types and compares each field with the raw
 * JSON. The second pins the exact result for hand-written answers, separating std::nullopt, a
 * default page and a page that has only its hasResult flag set.
 */
#include "payments/models/ExpenseSheetPage.h"
#include "platform/json/ServiceValue.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Sets only the two paging fields the reader fills and leaves every other Pager field default, so
// it compares equal to a read pager.
Pager pager(const QString &currentPage, const QString &totalPages)
{
    Pager read;
    read.currentPage = currentPage;
    read.totalPages = totalPages;
    return read;
}

TEST(ExpenseSheetPageTest, ReadsThePagesTheDemoSends)
{
    // Builds expectations through ServiceValue::text from the fixture answer rather than from
    // typed-in values.
    auto text = [](const QJsonValue &object, const char *key) { return ServiceValue::text(object[key]); };
    // The demo user's sheets.
    const QJsonObject pages[] = {{{"psnId", "880001"}, {"costType", "1"}, {"currentPage", "1"}, {"lastDate", ""}},
                                 {{"psnId", "880001"}, {"costType", "3"}, {"currentPage", "1"}},
                                 {{"psnId", "880001"}, {"costType", "2"}, {"currentPage", "1"}}};
    for (const QJsonObject &args : pages) {
        SCOPED_TRACE(QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString());
        const QJsonValue demo = SandboxFixtureData::data("102201", args);
        const std::optional<ExpenseSheetPage> page = ExpenseSheetPage::from(demo);
        ASSERT_TRUE(page);
        // hasResult must be set whenever the answer carries a result object.
        EXPECT_TRUE(page->hasResult);
        EXPECT_EQ(page->lastDate, text(demo["result"], "lastDate"));
        // The pager is optional in the model, so its presence is asserted before it is
        // dereferenced below.
        ASSERT_TRUE(page->pager);
        EXPECT_EQ(page->pager->currentPage, text(demo["pager"], "currentPage"));
        EXPECT_EQ(page->pager->totalPages, text(demo["pager"], "totalPages"));
        const QJsonArray months = demo["result"]["monthList"].toArray();
        // Guards against an empty fixture, where the month loop below would check nothing.
        ASSERT_FALSE(months.isEmpty());
        ASSERT_EQ(page->monthList.size(), months.size());
        for (qsizetype i = 0; i < months.size(); ++i) {
            const ExpenseMonth &month = page->monthList.at(i);
            EXPECT_EQ(month.month, text(months.at(i), "month"));
            EXPECT_EQ(month.hosName, text(months.at(i), "hosName"));
            const QJsonArray days = months.at(i)["dayList"].toArray();
            ASSERT_EQ(month.dayList.size(), days.size());
            for (qsizetype j = 0; j < days.size(); ++j) {
                // Each fixture day names its date; an empty one means the key was lost while
                // reading.
                EXPECT_FALSE(month.dayList.at(j).day.isEmpty());
                EXPECT_EQ(month.dayList.at(j), (ExpenseDay{text(days.at(j), "day"), text(days.at(j), "cost")}));
            }
        }
    }
}

TEST(ExpenseSheetPageTest, ReadsTextsOrNumbersAndRefusesWhatIsNoPage)
{
    const ExpenseMonth december{QStringLiteral("2026年12月"),
                                QStringLiteral("甲医院"),
                                {{QStringLiteral("2026-12-02"), QStringLiteral("12.5")}}};
    // Four expected pages: every field as text, numbers turned into text, a result with nothing
    // else, and one from which odd entries were dropped.
    ExpenseSheetPage full;
    full.hasResult = true;
    full.monthList = {december};
    full.lastDate = QStringLiteral("2026-12-02");
    full.pager = pager(QStringLiteral("1"), QStringLiteral("2"));
    ExpenseSheetPage numbers;
    numbers.hasResult = true;
    numbers.monthList = {{QStringLiteral("202612"), QString(), {{QStringLiteral("20261202"), QStringLiteral("12.5")}}}};
    numbers.lastDate = QStringLiteral("20261202");
    numbers.pager = pager(QStringLiteral("2"), QStringLiteral("3"));
    ExpenseSheetPage resultOnly;
    resultOnly.hasResult = true;
    ExpenseSheetPage oddEntries;
    oddEntries.hasResult = true;
    // Of the days, null and [] are dropped, while {"day":"20261202"} keeps its day and has a null
    // cost; the months 1 and "x" are dropped.
    oddEntries.monthList = {{QString(), QString(), {ExpenseDay{QStringLiteral("20261202"), QString()}}}};
    // The pager's fields were an array and an object, so both stay unset, yet the pager itself is
    // present, which differs from resultOnly, where it is absent.
    oddEntries.pager = Pager();
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<ExpenseSheetPage> read;
    };
    // A "null" answer gives a default page with hasResult false, while "{}", a result without
    // monthList and a result that is an array each give std::nullopt.
    const Case cases[] = {
        {"every field",
         R"({"result":{"monthList":[{"month":"2026年12月","hosName":"甲医院",
             "dayList":[{"day":"2026-12-02","cost":"12.5"}]}],"lastDate":"2026-12-02"},
             "pager":{"currentPage":"1","totalPages":"2"}})",
         full},
        {"no result is not known", "{}", std::nullopt},
        {"no data", "null", ExpenseSheetPage{}},
        {"a result without months or date, no paging", R"({"result":{"monthList":[]}})", resultOnly},
        {"a result without its list of months is not known", R"({"result":{}})", std::nullopt},
        {"numbers for texts",
         R"({"result":{"monthList":[{"month":202612,"dayList":[{"day":20261202,"cost":12.5}]}],"lastDate":20261202},
             "pager":{"currentPage":2,"totalPages":3}})",
         numbers},
        {"months and days that are none are left out, paging of no text is unset",
         R"({"result":{"monthList":[1,"x",{"dayList":[null,{"day":"20261202"},[]]}]},"pager":{"currentPage":[1],"totalPages":{}}})",
         oddEntries},
        {"a result of another kind is not known", R"({"result":[{"monthList":[]}],"pager":"1"})", std::nullopt},
        {"a list", R"([{"result":{}}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the whole optional, so a default page and std::nullopt are told apart.
        EXPECT_EQ(ExpenseSheetPage::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

} // namespace

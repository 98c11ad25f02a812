/*
 * Checks that CheckupPackagePage::from reads one page of the package catalogue, which is a
 * packageList with a pager.totalPages count. The first test reads the sandbox first page for
 * 102402 with every filter empty. The table test compares whole results and shows which answers
 * mean a known empty page and which mean no page at all.
 */
#include "reports/models/CheckupPackagePage.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckupPackagePageTest, ReadsTheDemosFirstPage)
{
    // The filter keys are all empty and currentPage is "1", so this is the unfiltered first page.
    const QJsonObject firstPage{{"sex", ""},        {"marriage", ""},    {"pregnant", ""},
                                {"priceRange", ""}, {"packageType", ""}, {"currentPage", "1"}};
    const std::optional<CheckupPackagePage> page =
        CheckupPackagePage::from(SandboxFixtureData::data("102402", firstPage));
    ASSERT_TRUE(page);
    // This is a full first page of fifteen packages, and the pager reports two pages in total.
    ASSERT_EQ(page->packageList.size(), 15);
    EXPECT_EQ(page->totalPages, 2);
    const CheckupPackage &first = page->packageList.first();
    EXPECT_EQ(first.packageCode, "P001");
    EXPECT_EQ(first.packageName, "入职基础套餐");
    EXPECT_EQ(first.price, "88");
    EXPECT_EQ(first.fitPeople, "成人");
    EXPECT_FALSE(first.introduce.isEmpty());
}

TEST(CheckupPackagePageTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    // One row: a label, the raw answer text, and the expected page, or std::nullopt when the
    // answer is refused.
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<CheckupPackagePage> read;
    };
    // Rules traced by the rows: a null answer is a known empty page; a packageList that is missing
    // or is not an array gives none; a non-object package is dropped, and a field of the wrong
    // kind reads as empty text; a totalPages that is text "3" or the number 2 is read, while
    // worded text or a pager that is not an object gives 0.
    const Case cases[] = {
        {"every field",
         R"({"packageList":[{"packageCode":"P1","packageName":"入职","price":"88.5","fitPeople":"成人","introduce":"基础"}],
             "pager":{"totalPages":"3"}})",
         CheckupPackagePage{{{"P1", "入职", "88.5", "成人", "基础"}}, 3}},
        {"absent fields", R"({"packageList":[{}]})", CheckupPackagePage{{{}}, 0}},
        {"no data", "null", CheckupPackagePage{}},
        {"numbers for texts",
         R"({"packageList":[{"packageCode":20161212000000123,"packageName":1,"price":88,"fitPeople":2,"introduce":3}],
             "pager":{"totalPages":2}})",
         CheckupPackagePage{{{"20161212000000123", "1", "88", "2", "3"}}, 2}},
        {"a page count that is no number", R"({"packageList":[],"pager":{"totalPages":"两页"}})",
         CheckupPackagePage{{}, 0}},
        {"a paging that is no block", R"({"packageList":[],"pager":[2]})", CheckupPackagePage{{}, 0}},
        {"a list of another kind is not known", R"({"packageList":{"packageCode":"P1"}})", std::nullopt},
        {"no list is not known", R"({"pager":{"totalPages":2}})", std::nullopt},
        {"packages that are no object are left out", R"({"packageList":["P1",{"price":[1]}]})",
         CheckupPackagePage{{{}}, 0}},
        {"a list", R"([{"packageCode":"P1"}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // ReaderAnswers::json turns the raw text into the value that from reads.
        EXPECT_EQ(CheckupPackagePage::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

} // namespace

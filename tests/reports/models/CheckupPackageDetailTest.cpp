/*
 * Checks that CheckupPackageDetail::from turns a package answer into a detail only when the answer
 * names the package that was asked for and carries a price that reads as a number. The first test
 * reads the sandbox answer for 102403 and checks its fields, its items and its orderKeys, then
 * asks for another code against the same answer. The second test feeds a table of raw JSON texts
 * through ReaderAnswers::json and compares each whole result, where std::nullopt means no detail.
 */
#include "platform/json/AskedRecord.h"
#include "reports/models/CheckupPackageDetail.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckupPackageDetailTest, ReadsTheDemosPackage)
{
    // The AskedRecord carries the code that was asked for, and from compares it with the answer's
    // packageCode. Both the data and the asked code must name P001 for a detail to exist.
    const std::optional<CheckupPackageDetail> detail = CheckupPackageDetail::from(
        SandboxFixtureData::data("102403", {{"packageCode", "P001"}}), AskedRecord{QStringLiteral("P001")});
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->packageCode, "P001");
    EXPECT_EQ(detail->packageName, "入职基础套餐");
    EXPECT_EQ(detail->price, "88");
    EXPECT_FALSE(detail->notice.isEmpty());
    EXPECT_FALSE(detail->afterSaleService.isEmpty());
    // The demo package has five items. Index 1 is the second item, which has num "2".
    ASSERT_EQ(detail->itemList.size(), 5);
    EXPECT_EQ(detail->itemList.at(1).num, "2");
    EXPECT_EQ(detail->itemList.at(1).itemName, "血常规");
    // orderKeys holds only the code, name and price, with each value exactly as it was sent.
    EXPECT_EQ(detail->orderKeys,
              (QJsonObject{{"packageCode", "P001"}, {"packageName", "入职基础套餐"}, {"price", "88"}}));
    // Another package's answer is not the one asked.
    EXPECT_FALSE(CheckupPackageDetail::from(SandboxFixtureData::data("102403", {{"packageCode", "P001"}}),
                                            AskedRecord{QStringLiteral("P002")}));
}

TEST(CheckupPackageDetailTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    // One row of the table: a label for failure traces, the raw answer text, the package code
    // asked for, and the expected whole result, or std::nullopt when no detail should come out.
    struct Case
    {
        const char *name;
        const char *answer;
        const char *asked;
        std::optional<CheckupPackageDetail> read;
    };
    // Rules traced by the rows: an itemList of [{}] reads as one default item; numbers become
    // their text, and 20161212000000123 is larger than 2^53, so it keeps every digit only if it is
    // not read through a double; orderKeys keeps the values as sent (qint64, 7, 88.5, even an
    // object name); an itemList that is an object reads as no items; non-object items are dropped;
    // a price of "0" is accepted, but an absent, null, empty, worded or unit-suffixed price gives
    // none.
    const Case cases[] = {
        {"every field",
         R"({"packageCode":"P1","packageName":"入职","price":"88","fitPeople":"成人","introduce":"基础","notice":"空腹",
             "afterSaleService":"电话","itemList":[{"num":"1","itemName":"血常规","clinical":"贫血"}]})",
         "P1",
         CheckupPackageDetail{"P1",
                              "入职",
                              "88",
                              "成人",
                              "基础",
                              "空腹",
                              "电话",
                              {{"1", "血常规", "贫血"}},
                              {{"packageCode", "P1"}, {"packageName", "入职"}, {"price", "88"}}}},
        {"absent fields but its code and price", R"({"packageCode":"P1","price":"0","itemList":[{}]})", "P1",
         CheckupPackageDetail{"P1", {}, "0", {}, {}, {}, {}, {{}}, {{"packageCode", "P1"}, {"price", "0"}}}},
        // Shown with every digit, sent back as the number it came as.
        {"numbers for texts",
         R"({"packageCode":20161212000000123,"packageName":7,"price":88.5,"notice":1,"itemList":[{"num":1,"clinical":2}]})",
         "20161212000000123",
         CheckupPackageDetail{"20161212000000123",
                              "7",
                              "88.5",
                              {},
                              {},
                              "1",
                              {},
                              {{"1", "", "2"}},
                              {{"packageCode", qint64(20161212000000123)}, {"packageName", 7}, {"price", 88.5}}}},
        {"kinds that are no text or list",
         R"({"packageCode":"P1","packageName":{"a":1},"price":"88","itemList":{"num":"1"}})", "P1",
         CheckupPackageDetail{"P1",
                              {},
                              "88",
                              {},
                              {},
                              {},
                              {},
                              {},
                              {{"packageCode", "P1"}, {"packageName", QJsonObject{{"a", 1}}}, {"price", "88"}}}},
        {"items that are no object are left out",
         R"({"packageCode":"P1","price":"88","itemList":["血常规",{"itemName":"肝功能"}]})", "P1",
         CheckupPackageDetail{
             "P1", {}, "88", {}, {}, {}, {}, {{"", "肝功能", ""}}, {{"packageCode", "P1"}, {"price", "88"}}}},
        // No package, or not the one asked, or without its price: none.
        {"no data", "null", "P1", std::nullopt},
        {"absent fields", R"({"itemList":[{}]})", "P1", std::nullopt},
        {"another package", R"({"packageCode":"P2","price":"88"})", "P1", std::nullopt},
        {"an empty code", R"({"packageCode":"","price":"88"})", "P1", std::nullopt},
        {"no price", R"({"packageCode":"P1"})", "P1", std::nullopt},
        {"a null price", R"({"packageCode":"P1","price":null})", "P1", std::nullopt},
        {"an empty price", R"({"packageCode":"P1","price":""})", "P1", std::nullopt},
        {"a price in words", R"({"packageCode":"P1","price":"免费"})", "P1", std::nullopt},
        {"a price with its unit", R"({"packageCode":"P1","price":"88元"})", "P1", std::nullopt},
        {"a list", R"([{"packageCode":"P1","price":"88"}])", "P1", std::nullopt},
        {"a text", R"("x")", "P1", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row asks for its own code. The codes are ASCII, so fromLatin1 is enough for them.
        EXPECT_EQ(CheckupPackageDetail::from(ReaderAnswers::json(c.answer), AskedRecord{QString::fromLatin1(c.asked)}),
                  c.read);
    }
}

} // namespace

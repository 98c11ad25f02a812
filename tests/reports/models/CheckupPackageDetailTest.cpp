#include "reports/models/CheckupPackageDetail.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckupPackageDetailTest, ReadsTheDemosPackage)
{
    const std::optional<CheckupPackageDetail> detail =
        CheckupPackageDetail::from(SandboxFixtureData::data("102403", {{"packageCode", "P001"}}));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->packageCode, "P001");
    EXPECT_EQ(detail->packageName, "入职基础套餐");
    EXPECT_EQ(detail->price, "88");
    EXPECT_FALSE(detail->notice.isEmpty());
    EXPECT_FALSE(detail->afterSaleService.isEmpty());
    ASSERT_EQ(detail->itemList.size(), 5);
    EXPECT_EQ(detail->itemList.at(1).num, "2");
    EXPECT_EQ(detail->itemList.at(1).itemName, "血常规");
    EXPECT_EQ(detail->orderKeys,
              (QJsonObject{{"packageCode", "P001"}, {"packageName", "入职基础套餐"}, {"price", "88"}}));
}

TEST(CheckupPackageDetailTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<CheckupPackageDetail> read;
    };
    const Case cases[] = {
        {"every field",
         R"({"packageCode":"P1","packageName":"入职","price":"88","fitPeople":"成人","introduce":"基础","notice":"空腹",
             "afterSaleService":"电话","itemList":[{"num":"1","itemName":"血常规","clinical":"贫血"}]})",
         CheckupPackageDetail{"P1",
                              "入职",
                              "88",
                              "成人",
                              "基础",
                              "空腹",
                              "电话",
                              {{"1", "血常规", "贫血"}},
                              {{"packageCode", "P1"}, {"packageName", "入职"}, {"price", "88"}}}},
        {"absent fields", R"({"itemList":[{}]})", CheckupPackageDetail{{}, {}, {}, {}, {}, {}, {}, {{}}, {}}},
        {"no data", "null", CheckupPackageDetail{}},
        // Shown with every digit, sent back as the number it came as.
        {"numbers for texts",
         R"({"packageCode":20161212000000123,"packageName":7,"price":88.5,"notice":1,"itemList":[{"num":1,"clinical":2}]})",
         CheckupPackageDetail{"20161212000000123",
                              "7",
                              "88.5",
                              {},
                              {},
                              "1",
                              {},
                              {{"1", "", "2"}},
                              {{"packageCode", qint64(20161212000000123)}, {"packageName", 7}, {"price", 88.5}}}},
        {"kinds that are no text or list", R"({"packageName":{"a":1},"price":null,"itemList":{"num":"1"}})",
         CheckupPackageDetail{
             {}, {}, {}, {}, {}, {}, {}, {}, {{"packageName", QJsonObject{{"a", 1}}}, {"price", QJsonValue()}}}},
        {"items that are no object are left out", R"({"itemList":["血常规",{"itemName":"肝功能"}]})",
         CheckupPackageDetail{{}, {}, {}, {}, {}, {}, {}, {{"", "肝功能", ""}}, {}}},
        {"a list", R"([{"packageCode":"P1"}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckupPackageDetail::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

} // namespace

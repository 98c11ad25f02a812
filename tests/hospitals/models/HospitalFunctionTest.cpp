/*
 * Checks HospitalFunction::from, which reads a top-level array of tiles. codesOf turns each
 * outcome into the tile codes or the single entry "refused", so one comparison covers both. The
 * demo fixture gives 19 tiles for the region, asked with an empty hosId, and 17 for hospital 1001.
 * Records that are not objects are skipped. An object record without openFlag empties the list
 * instead of refusing it, and an object, text or number in place of the array is refused.
 */
#include "hospitals/models/HospitalFunction.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// The codes of the tiles read, or "refused" for an answer that is not read.
QStringList codesOf(const std::optional<HospitalFunction> &tiles)
{
    // nullopt means the answer was not read, which is kept apart from an empty list of tiles.
    if (!tiles)
        return {QStringLiteral("refused")};
    QStringList codes;
    for (const SingleHospitalFunc &tile : tiles->list)
        codes << tile.functionCode;
    return codes;
}

} // namespace

TEST(HospitalFunctionTest, ReadsTheDemosTilesOfTheRegionAndOfAHospital)
{
    const HospitalFunction region =
        HospitalFunction::from(SandboxFixtureData::data("300106", {{"hosId", ""}, {"mode", "1"}})).value();
    ASSERT_EQ(region.list.size(), 19);
    EXPECT_EQ(region.list.first().functionCode, QStringLiteral("IOSXT001"));
    EXPECT_EQ(region.list.first().functionTitle, QStringLiteral("预约挂号"));
    EXPECT_TRUE(region.list.first().isOpen());
    const HospitalFunction hospital =
        HospitalFunction::from(SandboxFixtureData::data("300106", {{"hosId", "1001"}, {"mode", "1"}})).value();
    EXPECT_EQ(hospital.list.size(), 17);
}

TEST(HospitalFunctionTest, EveryRecordNeedsItsOpenFlagAndAnAnswerThatIsNoListIsRefused)
{
    struct Case
    {
        const char *name;
        const char *answer;
        QStringList codes;
    };
    // Skipping non-object entries comes before the openFlag rule: "IOSXT000", 7 and null drop out
    // without emptying the list.
    const Case cases[] = {
        {"only openFlag is needed",
         R"([{"functionCode":"IOSXT001","openFlag":"0"},{"openFlag":"1"}])",
         {"IOSXT001", ""}},
        {"one record without openFlag empties the list",
         R"([{"functionCode":"IOSXT001","openFlag":"0"},{"functionCode":"IOSXT002"}])",
         {}},
        {"entries that are no object are left out",
         R"(["IOSXT000",{"functionCode":"IOSXT001","openFlag":"0"},7,null])",
         {"IOSXT001"}},
        {"no tiles", "[]", {}},
        {"no data", "null", {}},
        // A maintenance text where the tiles should be is no answer of tiles.
        {"an object", R"({"list":[{"functionCode":"IOSXT001","openFlag":"0"}]})", {"refused"}},
        {"a text", R"("IOSXT001")", {"refused"}},
        {"a number", "7", {"refused"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codesOf(HospitalFunction::from(ReaderAnswers::json(c.answer))), c.codes);
    }
}

TEST(HospitalFunctionTest, NumbersReadAsTheirTexts)
{
    // Numbers read as text: 2 becomes "2", 0 becomes "0" (which still counts as open) and
    // 12345678901234 keeps all its digits.
    const HospitalFunction tiles =
        HospitalFunction::from(
            ReaderAnswers::json(
                R"([{"functionCode":"IOSXT001","functionType":2,"openFlag":0,"orderNo":12345678901234,"url":"https://h.example/"}])"))
            .value();
    ASSERT_EQ(tiles.list.size(), 1);
    const SingleHospitalFunc &tile = tiles.list.first();
    EXPECT_EQ(tile.functionType, QStringLiteral("2"));
    EXPECT_EQ(tile.functionTypeValue(), 2);
    EXPECT_EQ(tile.openFlag, QStringLiteral("0"));
    EXPECT_TRUE(tile.isOpen());
    EXPECT_EQ(tile.orderNo, QStringLiteral("12345678901234"));
    EXPECT_EQ(tile.getIconType(), QStringLiteral("1")); // absent reads "1"
    EXPECT_TRUE(tile.isFiller());                       // no functionName
}

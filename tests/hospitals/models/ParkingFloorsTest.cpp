/*
 * Checks that ParkingFloors::from reads a reader answer into a list of floorName and leftNum
 * texts, first from the sandbox fixture for request 101201 and then from raw JSON. Texts and
 * numbers become strings, and other kinds or absent fields become empty. Entries that are not
 * objects are dropped, null or an empty list give no floors, and a top-level object or text gives
 * no result.
 */
#include "hospitals/models/ParkingFloors.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(ParkingFloorsTest, ReadsTheDemosFloors)
{
    // The same fixture request gives different floors for hosId 1001 and 1002, so the fixture's
    // answer depends on its arguments.
    const std::optional<ParkingFloors> parking =
        ParkingFloors::from(SandboxFixtureData::data("101201", {{"hosId", "1001"}}));
    ASSERT_TRUE(parking);
    EXPECT_EQ(parking->floors, (QList<ParkingFloor>{{"B1", "36"}, {"B2", "0"}}));
    const std::optional<ParkingFloors> other =
        ParkingFloors::from(SandboxFixtureData::data("101201", {{"hosId", "1002"}}));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->floors, (QList<ParkingFloor>{{"B2", "12"}}));
}

TEST(ParkingFloorsTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<ParkingFloors> read;
    };
    const Case cases[] = {
        {"every field", R"([{"floorName":"B1","leftNum":"36"}])", ParkingFloors{{{"B1", "36"}}}},
        {"absent fields", "[{}]", ParkingFloors{{ParkingFloor{}}}},
        {"no floors", "[]", ParkingFloors{}},
        {"no data", "null", ParkingFloors{}},
        {"numbers for texts", R"([{"floorName":-1,"leftNum":0},{"floorName":2,"leftNum":120}])",
         ParkingFloors{{{"-1", "0"}, {"2", "120"}}}},
        {"kinds that are no text", R"([{"floorName":{"a":1},"leftNum":[3]}])", ParkingFloors{{ParkingFloor{}}}},
        {"entries that are no object are left out", R"(["B1",7,{"floorName":"B2"}])", ParkingFloors{{{"B2", ""}}}},
        {"an object", R"({"floorName":"B1"})", std::nullopt},
        {"a text", R"("B1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParkingFloors::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

/*
 * Checks HospitalFloors::from against the demo fixture's floors for hospital 1001 and against
 * hand-written answers. Each floor's four fields read as text, numbers become their written digits
 * and other kinds are left empty. An answer that is no object, or whose floorList is absent or not
 * an array, is refused, while null data reads as an empty list of floors.
 */
#include "hospitals/models/HospitalFloors.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(HospitalFloorsTest, ReadsTheDemosFloors)
{
    const std::optional<HospitalFloors> floors =
        HospitalFloors::from(SandboxFixtureData::data("100502", {{"hosId", "1001"}}));
    ASSERT_TRUE(floors);
    ASSERT_EQ(floors->floorList.size(), 6);
    const HospitalFloor &plan = floors->floorList.first();
    EXPECT_EQ(plan.floorNum, QStringLiteral("0"));
    EXPECT_TRUE(plan.floorUrl.endsWith(QStringLiteral("/floorplan-1001.svg")));
    EXPECT_EQ(floors->floorList.at(1).floorNum, QStringLiteral("1F"));
    EXPECT_EQ(floors->floorList.at(1).floorInfo, QStringLiteral("门诊大厅 挂号收费 药房"));
    EXPECT_EQ(floors->floorList.at(1).layerInfo.count(QStringLiteral("@@")), 2);
}

TEST(HospitalFloorsTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    const HospitalFloor every{QStringLiteral("https://h.example/p.png"), QStringLiteral("1F"), QStringLiteral("门诊"),
                              QStringLiteral("挂号@@药房")};
    // Numbers keep their full written form: 12345678901234 reads as "12345678901234" with no
    // exponent, 2.5 as "2.5" and 0 as "0".
    const HospitalFloor numbers{QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("12345678901234"),
                                QStringLiteral("2.5")};
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<HospitalFloors> read;
    };
    // An absent floorList refuses the answer, but null data reads as no floors. Entries that are
    // not objects drop out without refusing the others.
    const Case cases[] = {
        {"every field",
         R"({"floorList":[{"floorUrl":"https://h.example/p.png","floorNum":"1F","floorInfo":"门诊",
             "layerInfo":"挂号@@药房"}]})",
         HospitalFloors{{every}}},
        {"absent fields", R"({"floorList":[{}]})", HospitalFloors{{HospitalFloor{}}}},
        {"no list is not known", "{}", std::nullopt},
        {"no data", "null", HospitalFloors{}},
        {"numbers for texts",
         R"({"floorList":[{"floorUrl":7,"floorNum":0,"floorInfo":12345678901234,"layerInfo":2.5}]})",
         HospitalFloors{{numbers}}},
        {"kinds that are no text", R"({"floorList":[{"floorUrl":{},"floorNum":[0],"floorInfo":true}]})",
         HospitalFloors{{HospitalFloor{}}}},
        {"entries that are no object are left out", R"({"floorList":["1F",3,null,{"floorNum":"2F"}]})",
         HospitalFloors{{HospitalFloor{"", "2F", "", ""}}}},
        {"a list that is no list is not known", R"({"floorList":{"floorNum":"1F"}})", std::nullopt},
        {"a list", R"([{"floorList":[]}])", std::nullopt},
        {"a number", "5", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HospitalFloors::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

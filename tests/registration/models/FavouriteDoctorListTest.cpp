/*
 * Checks FavouriteDoctorList::from, which reads the doctorList array into FavouriteDoctor records.
 * It follows the same rules as the other list models. Absent or non-text fields become empty, and
 * numbers become text. Non-object entries are dropped. Null gives an empty list, and a missing or
 * non-object answer gives no value.
 */
#include "registration/models/FavouriteDoctorList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(FavouriteDoctorListTest, ReadsTheDemosFavourites)
{
    const std::optional<FavouriteDoctorList> list =
        FavouriteDoctorList::from(SandboxFixtureData::data("100602", {{"psnId", "880001"}}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->doctorList.size(), 3);
    // FavouriteDoctor is brace-initialised in field order: docId, docName, docTitle, goodat,
    // docPhoto, hosId, hosName, deptId. The photo path is expected with its {{images}} marker left
    // in place.
    EXPECT_EQ(list->doctorList.at(1), (FavouriteDoctor{"D200111", "邓文", "主任医师", "胸痹、心悸的中医调理",
                                                       "{{images}}/doctor-man.svg", "1002", "示范市中医院", "20011"}));
    EXPECT_EQ(list->doctorList.at(2).goodat, QString(""));
}

TEST(FavouriteDoctorListTest, ReadsEntriesWhateverTheirKinds)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<FavouriteDoctorList> read;
    };
    // In "entries that are no object", only the middle object survives, and every field it lacks
    // is empty.
    const Case cases[] = {
        {"every field",
         R"({"doctorList":[{"docId":"D1","docName":"王建国","docTitle":"主任医师","goodat":"冠心病","docPhoto":"p",
             "hosId":"1001","hosName":"一院","deptId":"10011"}]})",
         FavouriteDoctorList{{{"D1", "王建国", "主任医师", "冠心病", "p", "1001", "一院", "10011"}}}},
        {"absent fields", R"({"doctorList":[{}]})", FavouriteDoctorList{{FavouriteDoctor{}}}},
        {"no list is not known", R"({})", std::nullopt},
        {"no data", "null", FavouriteDoctorList{}},
        {"numbers for texts", R"({"doctorList":[{"docId":100200300400500,"hosId":1001,"deptId":10011,"docName":7}]})",
         FavouriteDoctorList{{{"100200300400500", "7", "", "", "", "1001", "", "10011"}}}},
        {"kinds that are no text", R"({"doctorList":[{"docName":true,"hosId":[],"goodat":{}}]})",
         FavouriteDoctorList{{FavouriteDoctor{}}}},
        {"entries that are no object are left out", R"({"doctorList":["x",{"docId":"D1"},7]})",
         FavouriteDoctorList{{{"D1", "", "", "", "", "", "", ""}}}},
        {"a list", R"([{"docId":"D1"}])", std::nullopt},
        {"a text", R"("D1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FavouriteDoctorList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

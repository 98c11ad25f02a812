/*
 * Checks SandboxAreaDoctors::apply, a static call that takes a funcode, a fixture answer and a
 * doctor record and returns the answer as that doctor would have it. For four schedule funcodes,
 * every schedule in data.dataList is stamped with the doctor's fields and given an id of its own.
 * For 100507, the doctor's fields are laid over the hospital object in data. A refused answer and
 * any other funcode come back unchanged. An empty doctor empties the schedules but leaves the
 * 100507 answer as it was.
 */
#include "sandbox-service/SandboxAreaDoctors.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The doctor passed as apply's third argument. Its docTitle reappears on each schedule under
// docTitleName; the other checked fields keep their own keys.
const QJsonObject kDoctor{{"docId", "A100112"},
                          {"docName", "孙丽"},
                          {"docTitle", "副主任医师"},
                          {"docSex", "女"},
                          {"docPhoto", "http://pictures/doctor-woman.svg"},
                          {"goodat", "哮喘"},
                          {"deptId", "100601"},
                          {"deptName", "呼吸内科"},
                          {"hosId", "1006"},
                          {"hosName", "示范市康复医院"}};

QJsonObject schedulesAnswer()
{
    // A fresh code-0 answer on each call, holding two schedules. Because each call builds an equal
    // value, the pass-through checks can compare apply's result with a second call.
    return {{"code", 0},
            {"data", QJsonObject{{"dataList", QJsonArray{QJsonObject{{"schId", "book-1"}, {"ampm", "1"}},
                                                         QJsonObject{{"schId", "book-3"}, {"ampm", "2"}}}}}}};
}

} // namespace

TEST(SandboxAreaDoctorsTest, AnAreaDoctorsSchedulesAreTheDoctorsOwn)
{
    // All four schedule funcodes are expected to rewrite alike. The funcode is streamed into each
    // failure message to tell them apart.
    for (const char *funcode : {"10070201", "10070401", "10070601", "10071701"}) {
        const QJsonArray schedules = SandboxAreaDoctors::apply(funcode, schedulesAnswer(), kDoctor)
                                         .value("data")
                                         .toObject()
                                         .value("dataList")
                                         .toArray();
        // ASSERT rather than EXPECT: the loop below reads the schedules, and a wrong count would
        // make those checks meaningless.
        ASSERT_EQ(schedules.size(), 2) << funcode;
        QStringList ids;
        for (const QJsonValue &value : schedules) {
            const QJsonObject schedule = value.toObject();
            ids << schedule.value("schId").toString();
            EXPECT_EQ(schedule.value("docId").toString(), QStringLiteral("A100112"));
            EXPECT_EQ(schedule.value("docName").toString(), QStringLiteral("孙丽"));
            // The doctor's docTitle is renamed here, unlike the other fields, which keep the key
            // they have on the doctor.
            EXPECT_EQ(schedule.value("docTitleName").toString(), QStringLiteral("副主任医师"));
            EXPECT_EQ(schedule.value("deptId").toString(), QStringLiteral("100601"));
            EXPECT_EQ(schedule.value("deptName").toString(), QStringLiteral("呼吸内科"));
            EXPECT_EQ(schedule.value("hosId").toString(), QStringLiteral("1006"));
            EXPECT_EQ(schedule.value("docSex").toString(), QStringLiteral("女"));
        }
        // An id is "P", the docId, a dash and the fixture's schId, in fixture order. For example,
        // book-1 for doctor A100112 becomes PA100112-book-1.
        EXPECT_EQ(ids, (QStringList{"PA100112-book-1", "PA100112-book-3"})) << funcode;

        // An empty doctor record leaves no schedules at all, rather than the fixture's two
        // unstamped.
        EXPECT_TRUE(SandboxAreaDoctors::apply(funcode, schedulesAnswer(), {})
                        .value("data")
                        .toObject()
                        .value("dataList")
                        .toArray()
                        .isEmpty())
            << funcode << ": a doctor the list does not know has none";
    }
    const QJsonObject refused{{"code", 1}, {"messageOut", "无排班"}};
    // A code-1 answer passes through whole, even under a schedule funcode.
    EXPECT_EQ(SandboxAreaDoctors::apply("10070201", refused, kDoctor), refused);
    // A funcode outside the four is returned exactly as given.
    EXPECT_EQ(SandboxAreaDoctors::apply("100708", schedulesAnswer(), kDoctor), schedulesAnswer());
}

TEST(SandboxAreaDoctorsTest, AnAreaDoctorsInformationIsTheDoctorsAtTheHospital)
{
    const QJsonObject hospital{
        {"code", 0}, {"data", QJsonObject{{"hosId", "1006"}, {"hosName", "示范市康复医院"}, {"isCollect", "1"}}}};
    // For 100507, the hospital answer's own isCollect survives next to the doctor's fields laid
    // over it.
    const QJsonObject info = SandboxAreaDoctors::apply("100507", hospital, kDoctor).value("data").toObject();
    EXPECT_EQ(info.value("docName").toString(), QStringLiteral("孙丽"));
    EXPECT_EQ(info.value("docTitle").toString(), QStringLiteral("副主任医师"));
    EXPECT_EQ(info.value("docSex").toString(), QStringLiteral("女"));
    EXPECT_EQ(info.value("hosName").toString(), QStringLiteral("示范市康复医院"));
    EXPECT_EQ(info.value("isCollect").toString(), QStringLiteral("1"));
    // With no doctor, the hospital answer is returned as it came, unlike the schedule case, which
    // empties its list.
    EXPECT_EQ(SandboxAreaDoctors::apply("100507", hospital, {}), hospital);
}

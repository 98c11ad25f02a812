/*
 * Tests RegistrationRecordRules on records decoded from JSON by JsonModelMapper, so absent keys,
 * nulls and odd strings reach the rules the way an answer would deliver them. Parameterised tables
 * check the status name and stamp against register type, HOS_PAYOR and PAY_MODE, and the list and
 * detail visit-time texts against IF_SHOW_GH_NUMBER. Plain tests show which parameter table each
 * status call reads and pin the fallbacks of the remaining getters. Each test holds a
 * TestEnvironment for its whole run.
 */
#include "platform/json/JsonModelMapper.h"
#include "registration/models/RegistrationRecordRules.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// If parsing or mapping fails, the EXPECTs record a non-fatal failure and the test continues with
// a default SingleRegistration, so one bad row does not stop a table.
SingleRegistration record(const char *json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    EXPECT_TRUE(doc.isObject()) << json;
    const auto decoded = JsonModelMapper::fromJson<SingleRegistration>(doc.object());
    EXPECT_TRUE(decoded.has_value()) << json;
    return decoded.value_or(SingleRegistration{});
}

// Builds a table with just the two payment parameters; any other parameter reads as absent.
HospitalParameters payment(const char *payor, const char *payMode)
{
    return HospitalParameters({{QStringLiteral("HOS_PAYOR"), QString::fromUtf8(payor)},
                               {QStringLiteral("PAY_MODE"), QString::fromUtf8(payMode)}});
}

// status becomes orderStatus and registerType is sent as given. payor and payMode feed payment().
// name is the expected orderStatusName, and orderType and picture are the expected statusStamp
// fields.
struct StatusCase
{
    const char *status; // nullptr: key absent
    const char *registerType;
    const char *payor;
    const char *payMode;
    const char *name;
    int orderType;
    const char *picture;
};

class RecordStatus : public ::testing::TestWithParam<StatusCase>
{
protected:
    TestEnvironment env;
};

} // namespace

TEST_P(RecordStatus, NameAndStampFollowCodeTypeAndHospital)
{
    const StatusCase &c = GetParam();
    // The object is serialised back to text so that record() parses it like any answer.
    // orderStatus is added only for a non-null status, so the key is truly absent in those rows.
    QJsonObject json{{QStringLiteral("registerType"), QString::fromUtf8(c.registerType)}};
    if (c.status)
        json.insert(QStringLiteral("orderStatus"), QString::fromUtf8(c.status));
    const SingleRegistration r = record(QJsonDocument(json).toJson().constData());
    // Name and stamp are both given the same payment table here; the hospitals test below gives
    // them different ones.
    EXPECT_EQ(RegistrationRecordRules::orderStatusName(r, payment(c.payor, c.payMode)), QString::fromUtf8(c.name));
    const auto stamp = RegistrationRecordRules::statusStamp(r, payment(c.payor, c.payMode));
    EXPECT_EQ(stamp.orderType, c.orderType);
    EXPECT_EQ(stamp.picture, QString::fromUtf8(c.picture));
}

// Status 51 names and stamps 已预约 under HOS_PAYOR 2 or type 4, and 已挂号 otherwise. Status 50 names
// 已挂号 but stamps 已预约 under HOS_PAYOR 2 or type 4. Status 40 names 已退号 but stamps 已取消 under
// PAY_MODE 2. The status must be a whole integer once surrounding spaces are trimmed, so " 70 "
// reads 70 while " 70x", "A70", "abc" and "0.5" fall to unknown. An absent or empty status, and an
// unmapped code such as -1 or 99, fall to unknown as well.
INSTANTIATE_TEST_SUITE_P(Table, RecordStatus,
                         ::testing::Values(StatusCase{"0", "1", "1", "1", "已挂号", 3, "stat-已挂号"},
                                           StatusCase{"51", "4", "1", "1", "已预约", 3, "stat-已预约"},
                                           StatusCase{"51", "1", "1", "1", "已挂号", 3, "stat-已挂号"},
                                           StatusCase{"51", "1", "2", "1", "已预约", 3, "stat-已预约"},
                                           StatusCase{"50", "1", "2", "1", "已挂号", 3, "stat-已预约"},
                                           StatusCase{"50", "4", "1", "1", "已挂号", 3, "stat-已预约"},
                                           StatusCase{"10", "1", "1", "1", "未付费", 1, "stat-未付费"},
                                           StatusCase{"60", "4", "2", "2", "未付费", 1, "stat-未付费"},
                                           StatusCase{"20", "1", "1", "1", "失败", 7, "stat-失败"},
                                           StatusCase{"21", "1", "1", "1", "已取消", 8, "stat-已取消"},
                                           StatusCase{"45", "1", "1", "1", "已取消", 8, "stat-已取消"},
                                           StatusCase{"30", "1", "1", "1", "已退号", 2, "stat-已退号"},
                                           StatusCase{"32", "4", "1", "1", "已取消", 2, "stat-已取消"},
                                           StatusCase{"43", "1", "2", "1", "已取消", 2, "stat-已取消"},
                                           StatusCase{"41", "1", "1", "2", "已取消", 2, "stat-已取消"},
                                           StatusCase{"40", "1", "1", "2", "已退号", 2, "stat-已取消"},
                                           StatusCase{"40", "1", "1", "1", "已退号", 2, "stat-已退号"},
                                           StatusCase{"70", "1", "1", "1", "已就诊", 4, "stat-已就诊"},
                                           StatusCase{"80", "1", "1", "1", "已过号", 6, "stat-已过号"},
                                           StatusCase{"81", "1", "1", "1", "已过号", 6, "stat-已过号"},
                                           StatusCase{"90", "1", "1", "1", "停诊", 5, "stat-停诊"},
                                           StatusCase{"99", "1", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{"-1", "1", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{" 70 ", "1", "1", "1", "已就诊", 4, "stat-已就诊"},
                                           // No state is none, never 0's 已挂号 or 已预约.
                                           StatusCase{" 70x", "1", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{"A70", "1", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{"abc", "1", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{"0.5", "1", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{nullptr, "1", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{nullptr, "4", "1", "1", "未知", 0, "stat-未知"},
                                           StatusCase{"", "1", "", "", "未知", 0, "stat-未知"}));

// Each call reads only the table it is given, never one chosen by the record's hosId. The same
// status 51 record names 已预约 under hospital12's HOS_PAYOR 2, and its stamp changes with the table
// passed.
TEST(RecordStatusHospitals, NameReadsTheChosenHospitalAndStampTheNamedOne)
{
    TestEnvironment env;
    // Chosen hospital 12 pays at the hospital; the record's list names hospital 15.
    const HospitalParameters hospital12 = payment("2", "1"), hospital15 = payment("1", "1");
    const SingleRegistration r = record(R"({"orderStatus": "51", "registerType": "1", "hosId": "15"})");
    EXPECT_EQ(RegistrationRecordRules::orderStatusName(r, hospital12), QStringLiteral("已预约"));
    EXPECT_EQ(RegistrationRecordRules::statusStamp(r, hospital15).picture, QStringLiteral("stat-已挂号"));
    EXPECT_EQ(RegistrationRecordRules::statusStamp(r, hospital12).picture, QStringLiteral("stat-已预约"));
}

namespace {

// listText is the expected appointmentTime result and detailText the expected appointmentDateTime
// result.
struct TimeCase
{
    const char *json;
    const char *showNumber; // IF_SHOW_GH_NUMBER of the record's hospital
    const char *listText;
    const char *detailText;
};

class RecordVisitTime : public ::testing::TestWithParam<TimeCase>
{
protected:
    TestEnvironment env;
};

} // namespace

TEST_P(RecordVisitTime, ListAndDetailTexts)
{
    const TimeCase &c = GetParam();
    // Every row supplies showNumber, so the parameter is always present here, either 1 or 0.
    const HospitalParameters hospital({{QStringLiteral("IF_SHOW_GH_NUMBER"), QString::fromUtf8(c.showNumber)}});
    const SingleRegistration r = record(c.json);
    EXPECT_EQ(RegistrationRecordRules::appointmentTime(r, hospital), QString::fromUtf8(c.listText));
    // appointmentDateTime takes no parameters, so the detail text keeps the time even in the row
    // where IF_SHOW_GH_NUMBER is 0.
    EXPECT_EQ(RegistrationRecordRules::appointmentDateTime(r), QString::fromUtf8(c.detailText));
}

// 2026-12-15 is a Tuesday.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordVisitTime,
    ::testing::Values(
        TimeCase{R"({"appointmentDate": "20261215", "ampm": "2"})", "1", "2026/12/15  下午", "2026/12/15  周二  下午"},
        TimeCase{R"({"appointmentDate": "20261215", "ampm": "2", "appointmentTime": "14:00-14:30"})", "1",
                 "2026/12/15  下午 14:00-14:30", "2026/12/15  下午  14:00-14:30"},
        TimeCase{R"({"appointmentDate": "20261215", "ampm": "2", "appointmentTime": "14:00-14:30"})", "0",
                 "2026/12/15  下午", "2026/12/15  下午  14:00-14:30"},
        TimeCase{R"({"appointmentDate": "20261215", "ampm": "2", "appointmentTime": ""})", "1", "2026/12/15  下午",
                 "2026/12/15  周二  下午"},
        TimeCase{R"({"appointmentDate": "20261213", "ampm": "1"})", "1", "2026/12/13  上午", "2026/12/13  周日  上午"},
        TimeCase{R"({"appointmentDate": "20261219", "ampm": "5"})", "1", "2026/12/19  昼夜", "2026/12/19  周六  昼夜"},
        TimeCase{R"({"appointmentDate": "20261214", "ampm": "7"})", "1", "2026/12/14  未知", "2026/12/14  周一  未知"},
        TimeCase{R"({"appointmentDate": "20261214"})", "1", "2026/12/14  未知", "2026/12/14  周一  未知"},
        // Not an eight-digit date: no date part and no weekday.
        TimeCase{R"({"appointmentDate": "2026-12-14", "ampm": "3"})", "1", "  白天", "    白天"},
        TimeCase{R"({"ampm": "4"})", "1", "  晚上", "    晚上"}));

// Covers registerTypeName, categoryName and the getters that replace absent or null fields with
// fixed texts.
TEST(RecordTexts, TypeCategoryAndFallbackGetters)
{
    TestEnvironment env;
    struct TypeCase
    {
        const char *type;
        const char *name;
    };
    // Only types 1 to 4 have a name; 5, empty and x give empty text.
    for (const TypeCase &c : {TypeCase{"1", "预约挂号"}, TypeCase{"2", "当日挂号"}, TypeCase{"3", "实时挂号"},
                              TypeCase{"4", "预约"}, TypeCase{"5", ""}, TypeCase{"", ""}, TypeCase{"x", ""}}) {
        QJsonObject json{{QStringLiteral("registerType"), QString::fromUtf8(c.type)}};
        const SingleRegistration r = record(QJsonDocument(json).toJson().constData());
        EXPECT_EQ(RegistrationRecordRules::registerTypeName(r), QString::fromUtf8(c.name)) << c.type;
    }

    // Without categorName, categor 1 gives 普通门诊 and anything else, absence included, gives 专家门诊.
    EXPECT_EQ(RegistrationRecordRules::categoryName(record("{}")), QStringLiteral("专家门诊"));
    EXPECT_EQ(RegistrationRecordRules::categoryName(record(R"({"categor": "1"})")), QStringLiteral("普通门诊"));
    EXPECT_EQ(RegistrationRecordRules::categoryName(record(R"({"categor": "2"})")), QStringLiteral("专家门诊"));
    // A present categorName wins over categor even when it is empty, so the result is empty text
    // rather than categor's label.
    EXPECT_EQ(RegistrationRecordRules::categoryName(record(R"({"categor": "1", "categorName": ""})")), QString());
    EXPECT_EQ(RegistrationRecordRules::categoryName(record(R"({"categor": "1", "categorName": "特需门诊"})")),
              QStringLiteral("特需门诊"));

    // A null phone decodes like an absent one; every other field of this record is absent.
    const SingleRegistration bare = record(R"({"phone": null})");
    EXPECT_EQ(RegistrationRecordRules::phone(bare), QStringLiteral(""));
    // The text getters return empty but non-null strings, while ifEvaluate and ifAlreadyEvaluate
    // default to 1.
    EXPECT_FALSE(RegistrationRecordRules::phone(bare).isNull());
    EXPECT_EQ(RegistrationRecordRules::appointmentNumber(bare), QStringLiteral(""));
    EXPECT_FALSE(RegistrationRecordRules::numNo(bare).isNull());
    EXPECT_EQ(RegistrationRecordRules::ifEvaluate(bare), QStringLiteral("1"));
    EXPECT_EQ(RegistrationRecordRules::ifAlreadyEvaluate(bare), QStringLiteral("1"));
    EXPECT_EQ(RegistrationRecordRules::clinicNotice(bare), QStringLiteral(""));
    // name falls back to its second argument when the record has no name, and the record's own
    // name wins when it has one.
    EXPECT_EQ(RegistrationRecordRules::name(bare, QString()), QStringLiteral(""));
    EXPECT_FALSE(RegistrationRecordRules::name(bare, QString()).isNull());
    EXPECT_EQ(RegistrationRecordRules::name(bare, QStringLiteral("张三")), QStringLiteral("张三"));
    EXPECT_EQ(RegistrationRecordRules::name(record(R"({"name": "李四"})"), QStringLiteral("张三")),
              QStringLiteral("李四"));

    // hisResult is empty here, so clinicNotice comes from the clinicNotice field.
    const SingleRegistration full = record(R"({"phone": "13800000000", "ifEvaluate": "0", "ifAlreadyEvaluate": "0",
        "hisResult": "", "clinicNotice": "请提前到达", "appointmentNumber": "12", "numNo": "A3"})");
    EXPECT_EQ(RegistrationRecordRules::phone(full), QStringLiteral("13800000000"));
    EXPECT_EQ(RegistrationRecordRules::ifEvaluate(full), QStringLiteral("0"));
    EXPECT_EQ(RegistrationRecordRules::ifAlreadyEvaluate(full), QStringLiteral("0"));
    EXPECT_EQ(RegistrationRecordRules::clinicNotice(full), QStringLiteral("请提前到达"));
    // A non-empty hisResult takes the place of clinicNotice.
    EXPECT_EQ(RegistrationRecordRules::clinicNotice(record(R"({"hisResult": "HIS", "clinicNotice": "N"})")),
              QStringLiteral("HIS"));
    EXPECT_EQ(RegistrationRecordRules::appointmentNumber(full), QStringLiteral("12"));
    EXPECT_EQ(RegistrationRecordRules::numNo(full), QStringLiteral("A3"));
}

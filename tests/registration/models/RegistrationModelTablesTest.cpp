#include "registration/models/RegistrationModels.h"
#include "support/ModelDecoding.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace ModelDecoding;

namespace {

struct TextModelCase
{
    const char *className;
    QStringList keys;   // the service's keys, every one an optional text
};

void PrintTo(const TextModelCase &c, std::ostream *os) { *os << c.className; }

const TextModelCase kTextModels[] = {
    {"DoctorWithHospital",
     {"deptId", "deptName", "docId", "docName", "docPhoto", "docTitle", "docTitleName", "goodAt", "hosId",
      "hosLevel", "hosLevelName", "hosName", "hosPhoto"}},
    {"Attribute", {"code", "flag", "name"}},
    {"Order", {"attributeName", "displayName"}},
    {"SingleSch",
     {"schId", "schDate", "ampm", "schState", "schStateName", "categor", "categorName", "deptId", "deptName",
      "docId", "docName", "docSex", "docTitle", "docTitleName", "docPhoto", "goodat", "hosId", "hosDocId", "fee",
      "regFee", "numCount", "numRemain"}},
    {"SingleRegistration",
     {"ampm", "appointmentChannel", "appointmentDate", "appointmentNumber", "appointmentTime", "categor",
      "categorName", "channel", "createTime", "deptName", "numNo", "phone", "docName", "fee", "hisResult",
      "hosDeptId", "deptId", "hosDocId", "docId", "hosId", "hosCode", "hosName", "hosOrderId", "idCard",
      "medicalCard", "medicalCardType", "name", "notifyState", "operator", "orderId", "ifEvaluate",
      "ifAlreadyEvaluate", "orderStatus", "psnId", "registerType", "schId", "syscode", "sysCode",
      "takePassword", "judgeDate", "clinicNotice", "qrCode", "qrValue", "serverTime"}},
    {"SingleLineNumber",
     {"visitDate", "ampm", "docTime", "curNo", "no", "deptName", "docName", "hosName", "updateTime", "hosId",
      "beforenNum"}},
    {"DocInfoModel",
     {"bookCount", "customCode", "deptId", "favoCount", "goodat", "hosId", "intro", "modifyTime", "pyCode",
      "source", "weibo", "weixin", "docId", "docName", "docSex", "docJob", "docTitle", "docTitleName", "goodAt",
      "docEdu", "docGood", "docWeibo", "docWeixin", "clinicTime", "docIntro", "hosName", "isExperts",
      "isCollect", "rateDoc", "docPhoto", "hosLevel", "hosLevelName", "hosPhoto", "hosDocId"}},
    {"DoctorModel",
     {"docId", "docName", "docTitle", "docJob", "docSex", "docEdu", "docPhoto", "intro", "goodat", "clinicTime",
      "deptId", "deptName", "hosId", "hosName", "hosDocId", "source", "weixin", "weibo"}},
    {"SingleRegist",
     {"hosCode", "hosId", "hosName", "visitId", "deptName", "docName", "visitDate", "reportFlag", "ampm",
      "hosGisLng", "hosGisLat", "qrCode", "qrValue", "queueNum", "patName", "sex", "age", "categorName", "fee"}},
};

class RegistrationTextModels : public ::testing::TestWithParam<TextModelCase>
{
protected:
    void SetUp() override { RegistrationModels::registerAll(); }
};

// Each key lands in its own property (same name, or the renamed one), and
// the model has no property the service does not send.
TEST_P(RegistrationTextModels, EveryServiceKeyFillsItsOwnProperty)
{
    const QJsonObject data = distinctTexts(GetParam().keys);
    const QVariant model = decode(GetParam().className, data);
    ASSERT_TRUE(model.isValid());
    EXPECT_EQ(setFields(model), data);
    EXPECT_EQ(propertyCount(model), GetParam().keys.size());
}

TEST_P(RegistrationTextModels, EmptyObjectDecodesWithEveryFieldUnset)
{
    const QVariant model = decode(GetParam().className, QJsonObject());
    ASSERT_TRUE(model.isValid());
    EXPECT_TRUE(setFields(model).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, RegistrationTextModels, ::testing::ValuesIn(kTextModels),
                         [](const auto &info) { return std::string(info.param.className); });

struct RefusedCase
{
    const char *name;
    const char *className;
    const char *data;
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

const RefusedCase kRefused[] = {
    {"SchedulesWithoutDataList", "SchJsonModel", R"({"list": [{"schId": "1"}]})"},
    {"SchedulesWithNullDataList", "SchJsonModel", R"({"dataList": null})"},
    {"SchedulesWithDataListObject", "SchJsonModel", R"({"dataList": {"schId": "1"}})"},
    {"RecordsWithoutList", "RegistrationModel", R"({"total": 3})"},
    {"RecordsWithTextEntry", "RegistrationModel", R"({"list": [{"orderId": "9"}, "9"]})"},
    {"QueueWithoutList", "LineNumberModel", R"({})"},
    {"QueueWithNullList", "LineNumberModel", R"({"list": null})"},
    {"CheckInWithoutList", "ConsulationRegistModel", R"({"dataList": []})"},
};

class RegistrationRefused : public ::testing::TestWithParam<RefusedCase>
{
protected:
    void SetUp() override { RegistrationModels::registerAll(); }
};

TEST_P(RegistrationRefused, AnswerWithoutUsableRequiredListGivesNoModel)
{
    EXPECT_FALSE(decode(GetParam().className, object(GetParam().data)).isValid());
}

INSTANTIATE_TEST_SUITE_P(Answers, RegistrationRefused, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

struct EmptyListCase
{
    const char *className;
    const char *key;
};

void PrintTo(const EmptyListCase &c, std::ostream *os) { *os << c.className; }

class RegistrationEmptyLists : public ::testing::TestWithParam<EmptyListCase>
{
protected:
    void SetUp() override { RegistrationModels::registerAll(); }
};

// An empty list is a list: the screens show their empty state from a model.
TEST_P(RegistrationEmptyLists, EmptyRequiredListDecodes)
{
    QJsonObject data;
    data.insert(QString::fromLatin1(GetParam().key), QJsonArray());
    EXPECT_TRUE(decode(GetParam().className, data).isValid());
}

INSTANTIATE_TEST_SUITE_P(Answers, RegistrationEmptyLists,
                         ::testing::Values(EmptyListCase{"SchJsonModel", "dataList"},
                                           EmptyListCase{"RegistrationModel", "list"},
                                           EmptyListCase{"LineNumberModel", "list"},
                                           EmptyListCase{"ConsulationRegistModel", "list"}),
                         [](const auto &info) { return std::string(info.param.className); });

} // namespace

/*
 * Checks decoding of the registration models by type name. SetUp runs
 * RegistrationModels::registerAll before each test. decode then builds the named model from a JSON
 * object, and as<T> unwraps the QVariant. Numbers and texts alike arrive as QString fields, in
 * answer order. A key absent from the answer, or sent as null, leaves its field null, while an
 * empty text stays set. Keys differing only in case go to separate fields, and the key operator
 * reads into operator_.
 */
#include "registration/models/ConsulationRegistModel.h"
#include "registration/models/DocInfoModel.h"
#include "registration/models/LineNumberModel.h"
#include "registration/models/RegistrationModel.h"
#include "registration/models/RegistrationModels.h"
#include "registration/models/SchJsonModel.h"
#include "registration/models/SearchResult.h"
#include "support/ModelDecoding.h"

#include <gtest/gtest.h>

using namespace ModelDecoding;

namespace {

class RegistrationDecoding : public ::testing::Test
{
protected:
    // Every test here decodes by type name, so the registration must run first in each one.
    void SetUp() override { RegistrationModels::registerAll(); }
};

TEST_F(RegistrationDecoding, SearchResultCarriesDoctorsAttributeGroupsAndOrdering)
{
    // rowcount arrives as the number 2 and is expected as the text "2". The second doctor has no
    // hosName, which stays null.
    const QVariant model = decode("SearchResult", object(R"({
        "type": "doc", "rowcount": 2,
        "list": [
            {"docId": "3301", "docName": "王建国", "docTitleName": "主任医师", "goodAt": "冠心病",
             "hosId": "12", "hosName": "市第一人民医院", "hosLevelName": "三级甲等", "deptName": "心内科"},
            {"docId": "3302", "docName": "李梅", "hosId": "15"}
        ],
        "searchList": [
            {"attributeName": "hosLevel", "attributeType": "1", "displayName": "医院等级",
             "attributeList": [{"code": "", "flag": "1", "name": "全部"}, {"code": "3A", "flag": "0", "name": "三甲"}]}
        ],
        "orderList": [{"attributeName": "bookCount", "displayName": "预约量"}]
    })"));
    ASSERT_TRUE(model.isValid());
    const auto result = as<SearchResult>(model);
    EXPECT_EQ(result.type, "doc");
    EXPECT_EQ(result.rowcount, "2");
    ASSERT_EQ(result.list.size(), 2);
    EXPECT_EQ(result.list[0].docName, "王建国");
    EXPECT_EQ(result.list[0].goodAt, "冠心病");
    EXPECT_EQ(result.list[1].docId, "3302");
    EXPECT_TRUE(result.list[1].hosName.isNull());
    ASSERT_EQ(result.searchList.size(), 1);
    EXPECT_EQ(result.searchList[0].displayName, "医院等级");
    ASSERT_EQ(result.searchList[0].attributeList.size(), 2);
    EXPECT_EQ(result.searchList[0].attributeList[0].code, "");
    EXPECT_EQ(result.searchList[0].attributeList[1].name, "三甲");
    ASSERT_EQ(result.orderList.size(), 1);
    EXPECT_EQ(result.orderList[0].displayName, "预约量");
}

TEST_F(RegistrationDecoding, SearchResultWithoutAnyFieldIsStillAModel)
{
    // An empty object still gives a valid model, with empty lists and null texts.
    const QVariant model = decode("SearchResult", QJsonObject());
    ASSERT_TRUE(model.isValid());
    const auto result = as<SearchResult>(model);
    EXPECT_TRUE(result.list.isEmpty());
    EXPECT_TRUE(result.type.isNull());
    EXPECT_TRUE(result.rowcount.isNull());
}

TEST_F(RegistrationDecoding, SchedulesKeepAnswerOrderAndNumbersBecomeText)
{
    // ampm, schState and numRemain arrive as numbers in the first schedule and as text in the
    // second, and both read as text. The two differently formatted dates are kept as sent.
    const QVariant model = decode("SchJsonModel", object(R"({"dataList": [
        {"schId": "88001", "schDate": "2016/05/12", "ampm": 1, "schState": 0, "schStateName": "预约",
         "categor": "1", "deptName": "儿科", "docId": "501", "docName": "张华", "fee": "5.00", "regFee": "1.50",
         "numCount": 30, "numRemain": 12},
        {"schId": "88002", "schDate": "20160512", "ampm": "2", "schState": "1", "schStateName": "约满"}
    ]})"));
    ASSERT_TRUE(model.isValid());
    const auto schedules = as<SchJsonModel>(model).dataList;
    ASSERT_EQ(schedules.size(), 2);
    EXPECT_EQ(schedules[0].schId, "88001");
    EXPECT_EQ(schedules[0].schDate, "2016/05/12");
    EXPECT_EQ(schedules[0].ampm, "1");
    EXPECT_EQ(schedules[0].schState, "0");
    EXPECT_EQ(schedules[0].fee, "5.00");
    EXPECT_EQ(schedules[0].regFee, "1.50");
    EXPECT_EQ(schedules[0].numRemain, "12");
    EXPECT_EQ(schedules[1].schId, "88002");
    EXPECT_EQ(schedules[1].schStateName, "约满");
    EXPECT_TRUE(schedules[1].docName.isNull());
    EXPECT_TRUE(schedules[1].categor.isNull());
}

TEST_F(RegistrationDecoding, RegistrationRecordsKeepRenamedAndLookAlikeKeysApart)
{
    // orderStatus 51 is a number, while "10" in the second record is text. syscode and sysCode
    // fill separate fields. phone is null, and the evaluation and serverTime fields are absent, so
    // all of them stay null.
    const QVariant model = decode("RegistrationModel", object(R"({"list": [
        {"orderId": "201605120001", "hosId": "12", "hosName": "市第一人民医院", "deptName": "心内科",
         "docName": "王建国", "appointmentDate": "20160512", "ampm": "2", "orderStatus": 51, "registerType": "4",
         "fee": "12.00", "operator": "APP", "syscode": "5830264", "sysCode": "S2", "phone": null,
         "createTime": "2016/05/11 09:30:00", "takePassword": "7781"},
        {"orderId": "201605120002", "orderStatus": "10"}
    ]})"));
    ASSERT_TRUE(model.isValid());
    const auto records = as<RegistrationModel>(model).list;
    ASSERT_EQ(records.size(), 2);
    const SingleRegistration &first = records[0];
    EXPECT_EQ(first.orderId, "201605120001");
    EXPECT_EQ(first.orderStatus, "51");
    EXPECT_EQ(first.operator_, "APP");
    EXPECT_EQ(first.syscode, "5830264");
    EXPECT_EQ(first.sysCode, "S2");
    EXPECT_EQ(first.createTime, "2016/05/11 09:30:00");
    EXPECT_TRUE(first.phone.isNull());
    EXPECT_TRUE(first.ifEvaluate.isNull());
    EXPECT_TRUE(first.ifAlreadyEvaluate.isNull());
    EXPECT_TRUE(first.serverTime.isNull());
    EXPECT_EQ(records[1].orderStatus, "10");
    EXPECT_TRUE(records[1].hosId.isNull());
}

// A text the service sends empty is set: an empty categorName stays empty
// instead of falling back to the clinic category, unlike an absent one.
TEST_F(RegistrationDecoding, EmptyTextIsSetAndAbsentTextIsNot)
{
    const QVariant model = decode("SingleRegistration", object(R"({"categorName": "", "categor": "1"})"));
    ASSERT_TRUE(model.isValid());
    const auto record = as<SingleRegistration>(model);
    EXPECT_FALSE(record.categorName.isNull());
    EXPECT_TRUE(record.categorName.isEmpty());
    EXPECT_TRUE(record.appointmentTime.isNull());
}

// The order detail decodes its single record (100903) without the list model.
TEST_F(RegistrationDecoding, SingleRecordWithServerClockDecodesOnItsOwn)
{
    const QVariant model = decode("SingleRegistration", object(R"({
        "orderId": "201605120001", "orderStatus": "10", "serverTime": "2016/05/11 09:41:07", "qrValue": "QR-0001"
    })"));
    ASSERT_TRUE(model.isValid());
    const auto record = as<SingleRegistration>(model);
    EXPECT_EQ(record.serverTime, "2016/05/11 09:41:07");
    EXPECT_EQ(record.qrValue, "QR-0001");
}

TEST_F(RegistrationDecoding, QueueEntriesKeepTheServiceSpelling)
{
    // curNo and beforenNum arrive as numbers and read as text. beforenNum keeps the service's
    // spelling as its field name.
    const QVariant model = decode("LineNumberModel", object(R"({"list": [
        {"visitDate": "20160512", "ampm": "1", "docTime": "08:30-09:00", "curNo": 15, "no": "23",
         "deptName": "儿科", "docName": "张华", "hosName": "市第一人民医院", "updateTime": "2016-05-12 09:02",
         "hosId": "12", "beforenNum": 7},
        {"no": "4"}
    ]})"));
    ASSERT_TRUE(model.isValid());
    const auto entries = as<LineNumberModel>(model).list;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].curNo, "15");
    EXPECT_EQ(entries[0].no, "23");
    EXPECT_EQ(entries[0].docTime, "08:30-09:00");
    EXPECT_EQ(entries[0].beforenNum, "7");
    EXPECT_EQ(entries[1].no, "4");
    EXPECT_TRUE(entries[1].curNo.isNull());
    EXPECT_TRUE(entries[1].updateTime.isNull());
}

TEST_F(RegistrationDecoding, DoctorInformationKeepsBothSpecialityKeys)
{
    // isExperts and isCollect arrive as numbers and read as "1" and "0". docTitle fills docTitle,
    // while the separate docTitleName stays null.
    const QVariant model = decode("DocInfoModel", object(R"({
        "docId": "501", "docName": "张华", "docSex": "不详", "docTitle": "副主任医师", "hosName": "市第一人民医院",
        "goodat": "小儿呼吸", "goodAt": "哮喘", "isExperts": 1, "isCollect": 0, "docPhoto": "https://img/501.jpg",
        "deptId": "1001"
    })"));
    ASSERT_TRUE(model.isValid());
    const auto doctor = as<DocInfoModel>(model);
    EXPECT_EQ(doctor.docName, "张华");
    EXPECT_EQ(doctor.docSex, "不详");
    EXPECT_EQ(doctor.goodat, "小儿呼吸");
    EXPECT_EQ(doctor.goodAt, "哮喘");
    EXPECT_EQ(doctor.isExperts, "1");
    EXPECT_EQ(doctor.isCollect, "0");
    EXPECT_EQ(doctor.deptId, "1001");
    EXPECT_TRUE(doctor.docTitleName.isNull());
    EXPECT_TRUE(doctor.hosDocId.isNull());
}

TEST_F(RegistrationDecoding, CheckInVisitsKeepCoordinatesAsText)
{
    // hosGisLng arrives as a number and is expected as exactly "120.153576". hosGisLat arrives as
    // text. age 34 reads as "34". The second visit has no coordinates, so they stay null.
    const QVariant model = decode("ConsulationRegistModel", object(R"({"list": [
        {"hosId": "12", "hosName": "市第一人民医院", "visitId": "V7781", "deptName": "心内科", "docName": "王建国",
         "visitDate": "20160512", "reportFlag": "1", "ampm": 1, "hosGisLng": 120.153576, "hosGisLat": "30.287459",
         "qrValue": "QR-7781", "queueNum": "12", "patName": "陈晨", "sex": "女", "age": 34, "fee": "12.00"},
        {"hosId": "15", "visitId": "V7790", "reportFlag": "0"}
    ]})"));
    ASSERT_TRUE(model.isValid());
    const auto visits = as<ConsulationRegistModel>(model).list;
    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visits[0].hosGisLng, "120.153576");
    EXPECT_EQ(visits[0].hosGisLat, "30.287459");
    EXPECT_EQ(visits[0].ampm, "1");
    EXPECT_EQ(visits[0].age, "34");
    EXPECT_EQ(visits[0].qrValue, "QR-7781");
    EXPECT_EQ(visits[1].reportFlag, "0");
    EXPECT_TRUE(visits[1].hosGisLng.isNull());
    EXPECT_TRUE(visits[1].categorName.isNull());
}

} // namespace

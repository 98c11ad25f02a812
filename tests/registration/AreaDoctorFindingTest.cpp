/*
 * Checks the rules behind the area doctor list with no screen or harness. They cover the hospital
 * request arguments, the districts with their all-hospitals entry, and the page count read from a
 * page answer. They also cover the mapping between term codes and grid items and the doctor
 * information built from a list doctor. A last test checks the introduction row height of the
 * detail cell. Each rule is called directly with literal input and compared with its expected
 * value.
 */
#include "registration/models/AreaDoctorFinding.h"
#include "registration/ZubDetailTableViewCell.h"
#include "registration/models/AreaDoctorPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Two title terms, so the grid has 不限 at item 0 and these terms at items 1 and 2.
QList<TermList::Term> titleTerms()
{
    return {{"231", "主任医师"}, {"232", "副主任医师"}};
}

} // namespace

TEST(AreaDoctorFindingTest, HospitalsAreAskedWithSixDecimalsOrWithoutAPosition)
{
    // With a position, the coordinates are written with six decimals, 120.5 as 120.500000. Without
    // one, both are empty and the coordinates passed in are not used.
    EXPECT_EQ(AreaDoctorFinding::hospitalsArgs(QStringLiteral("1002"), true, 30.25, 120.5),
              (QJsonObject{{"gbDeptId", "1002"}, {"gisLng", "120.500000"}, {"gisLat", "30.250000"}}));
    EXPECT_EQ(AreaDoctorFinding::hospitalsArgs(QStringLiteral("1002"), false, 0, 0),
              (QJsonObject{{"gbDeptId", "1002"}, {"gisLng", ""}, {"gisLat", ""}}));
}

TEST(AreaDoctorFindingTest, OnlyTheFirstDistrictStartsWithAllHospitals)
{
    const QJsonObject answer{
        {"districtList",
         QJsonArray{QJsonObject{{"districtName", "上城区"}, {"hosList", QJsonArray{QJsonObject{{"hosId", "1001"}}}}},
                    QJsonObject{{"districtName", "西湖区"}, {"hosList", QJsonArray{QJsonObject{{"hosId", "1002"}}}}}}}};
    // The all-hospitals entry, 全部医院 with a null hosId, goes before the first district's hospitals
    // only. That makes two hospitals there and leaves one in the second district.
    const QList<DistrictList::District> districts = AreaDoctorFinding::districts(*DistrictList::from(answer));
    ASSERT_EQ(districts.size(), 2);
    const QList<AreaHospital> first = districts.at(0).hosList;
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0), AreaDoctorFinding::allHospitalsEntry());
    EXPECT_EQ(first.at(0).hosName, QStringLiteral("全部医院"));
    EXPECT_EQ(first.at(0).hosId, QString());
    EXPECT_EQ(districts.at(1).hosList.size(), 1);
    // An empty district list and a value with no data both give no districts.
    EXPECT_TRUE(
        AreaDoctorFinding::districts(*DistrictList::from(QJsonObject{{"districtList", QJsonArray()}})).isEmpty());
    EXPECT_TRUE(AreaDoctorFinding::districts(*DistrictList::from(QJsonValue())).isEmpty()) << "no data";
}

TEST(AreaDoctorFindingTest, PageCountOfZeroOrNoneIsOnePage)
{
    struct Case
    {
        QJsonObject answer;
        int pages;
    };
    // Traced: 0, "0", a missing pager and "-2" all give 1, while "3" and 4 are taken as they are.
    // 1e300 is capped at the largest int, -2147483649.0, below the smallest int, gives 1, and 2.9
    // is cut to 2.
    const Case cases[] = {
        {QJsonObject{{"pager", QJsonObject{{"totalPages", 0}}}}, 1},
        {QJsonObject{{"pager", QJsonObject{{"totalPages", "0"}}}}, 1},
        {QJsonObject{}, 1},
        {QJsonObject{{"pager", QJsonObject{{"totalPages", "3"}}}}, 3},
        {QJsonObject{{"pager", QJsonObject{{"totalPages", 4}}}}, 4},
        {QJsonObject{{"pager", QJsonObject{{"totalPages", "-2"}}}}, 1},
        {QJsonObject{{"pager", QJsonObject{{"totalPages", 1e300}}}}, std::numeric_limits<int>::max()},
        {QJsonObject{{"pager", QJsonObject{{"totalPages", -2147483649.0}}}}, 1},
        {QJsonObject{{"pager", QJsonObject{{"totalPages", 2.9}}}}, 2},
    };
    // Each case is copied so an empty docList can be added, which leaves the pager as the only
    // difference between answers.
    for (Case c : cases) {
        c.answer.insert(QStringLiteral("docList"), QJsonArray());
        const std::optional<AreaDoctorPage> page = AreaDoctorPage::from(c.answer);
        ASSERT_TRUE(page) << QJsonDocument(c.answer).toJson().constData();
        EXPECT_EQ(page->totalPages, c.pages) << QJsonDocument(c.answer).toJson().constData();
    }
}

TEST(AreaDoctorFindingTest, GridItemsAndTheirFilterValues)
{
    // 不限 always leads the grid, even when there are no terms.
    EXPECT_EQ(AreaDoctorFinding::gridItems(titleTerms()), (QStringList{"不限", "主任医师", "副主任医师"}));
    EXPECT_EQ(AreaDoctorFinding::gridItems({}), QStringList{"不限"});
    struct Case
    {
        QString code;
        int item;
    };
    // An empty code and the unknown code 999 both give item 0. 999 is left out of the reverse
    // check, since item 0 maps back to the empty code.
    for (const Case &c : {Case{"", 0}, Case{"231", 1}, Case{"232", 2}, Case{"999", 0}}) {
        EXPECT_EQ(AreaDoctorFinding::gridItem(titleTerms(), c.code), c.item) << c.code.toStdString();
        if (c.code != QStringLiteral("999")) {
            EXPECT_EQ(AreaDoctorFinding::gridCode(titleTerms(), c.item), c.code);
        }
    }
    // An item past the terms gives a null code.
    EXPECT_EQ(AreaDoctorFinding::gridCode(titleTerms(), 7), QString());
}

TEST(AreaDoctorFindingTest, DoctorInformationCarriesTheSharedFieldsAndTheAreaMark)
{
    DoctorModel doctor;
    doctor.docId = QStringLiteral("D7");
    doctor.docName = QStringLiteral("王建国");
    doctor.docTitle = QStringLiteral("主任医师");
    doctor.hosId = QStringLiteral("1001");
    doctor.hosName = QStringLiteral("示范市第一人民医院");
    doctor.deptName = QStringLiteral("心内科"); // not a field of the doctor information
    doctor.goodat = QStringLiteral("冠心病");

    // The shared fields are copied. deptName has no place in the information, so deptId stays
    // null.
    const DocInfoModel info = AreaDoctorFinding::docInfo(doctor);
    EXPECT_EQ(info.docId, QStringLiteral("D7"));
    EXPECT_EQ(info.docName, QStringLiteral("王建国"));
    EXPECT_EQ(info.docTitle, QStringLiteral("主任医师"));
    EXPECT_EQ(info.hosId, QStringLiteral("1001"));
    EXPECT_EQ(info.hosName, QStringLiteral("示范市第一人民医院"));
    EXPECT_EQ(info.goodat, QStringLiteral("冠心病"));
    EXPECT_TRUE(info.deptId.isNull());

    // Only AreaDepartment marks the information screen with fromAreaDocIntro 1; Triage gives 0.
    // The doctor passed on equals docInfo's result.
    const AreaDoctorFinding::DoctorInfoScreen area =
        AreaDoctorFinding::doctorInfoScreen(doctor, AreaDoctorList::FromTag::AreaDepartment);
    EXPECT_EQ(area.fromAreaDocIntro, 1);
    EXPECT_EQ(area.doctor, info);
    EXPECT_EQ(AreaDoctorFinding::doctorInfoScreen(doctor, AreaDoctorList::FromTag::Triage).fromAreaDocIntro, 0);
}

TEST(ZubDetailTableViewCellTest, AnIntroductionGrowsTheRowOnlyPastItsOwnHeight)
{
    const QString shortText = QStringLiteral("简介");
    QString longText;
    for (int i = 0; i < 12; ++i)
        longText += QStringLiteral("医院始建于一九五零年，");
    // A short introduction keeps the row's own 58. A long one at width 375 grows past it, and the
    // same text at width 200 grows further because it wraps onto more lines.
    EXPECT_EQ(ZubDetailTableViewCell::introductionHeight(shortText, 375), 58);
    const int grown = ZubDetailTableViewCell::introductionHeight(longText, 375);
    EXPECT_GT(grown, 58);
    EXPECT_GT(ZubDetailTableViewCell::introductionHeight(longText, 200), grown) << "narrower rows wrap more";
}

/*
 * Checks how DistrictList, TermList and AreaDoctorPage turn service answers into optional models.
 * The first test reads the sandbox fixture data. The others run tables of JSON texts through
 * ReaderAnswers::json and compare the whole result. They show rules the three readers share: a
 * missing list gives no result, a null answer gives an empty model, numbers are read as texts,
 * values of other kinds become empty, and entries that are not objects are dropped. An answer that
 * is an array or a plain value is refused.
 */
#include "registration/models/AreaDoctorPage.h"
#include "registration/models/DistrictList.h"
#include "registration/models/TermList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Sets only the three fields these tables vary; every other field keeps its default.
AreaHospital areaHospital(const char *hosId, const char *hosName, const char *distance)
{
    AreaHospital hospital;
    hospital.hosId = QString::fromUtf8(hosId);
    hospital.hosName = QString::fromUtf8(hosName);
    hospital.distance = QString::fromUtf8(distance);
    return hospital;
}

// Sets only id and name; hosId and the other fields keep their defaults unless a case changes
// them.
DoctorModel areaDoctor(const char *docId, const char *docName)
{
    DoctorModel doctor;
    doctor.docId = QString::fromUtf8(docId);
    doctor.docName = QString::fromUtf8(docName);
    return doctor;
}

} // namespace

TEST(AreaFindingAnswersTest, ReadTheDemosHospitalsTermsAndDoctors)
{
    // Reads the fixture answer for this request; its first district and first hospital pin down
    // the demo data.
    const std::optional<DistrictList> districts = DistrictList::from(SandboxFixtureData::data("300107"));
    ASSERT_TRUE(districts);
    ASSERT_EQ(districts->districtList.size(), 3);
    EXPECT_EQ(districts->districtList.at(0).districtName, QStringLiteral("上城区"));
    const AreaHospital first = districts->districtList.at(0).hosList.at(0);
    // The brace order follows the fields as the every-field case shows: id, name, level name,
    // level code, photo, distance, ifClick.
    EXPECT_EQ(first, (AreaHospital{"1001", "示范市第一人民医院", "三级甲等", "3A", "", "1.2km", "0"}));

    // The same request keyed by a different code returns a different term set: three titles here
    // and four levels below.
    const std::optional<TermList> titles = TermList::from(SandboxFixtureData::data("100130", {{"code", "DOC_TITLE"}}));
    ASSERT_TRUE(titles);
    EXPECT_EQ(titles->terms.size(), 3);
    EXPECT_EQ(titles->terms.at(0), (TermList::Term{"231", "主任医师"}));
    const std::optional<TermList> levels = TermList::from(SandboxFixtureData::data("100130", {{"code", "HOS_LEVEL"}}));
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->terms.size(), 4);

    // docs: begin area-doctor-page-demo
    const std::optional<AreaDoctorPage> found = AreaDoctorPage::from(
        SandboxFixtureData::data("100511", {{"gbDeptId", "1001"}, {"page", "1"}, {"docName", "伟"}}));
    // The partial name 伟 matches one doctor on a single page.
    ASSERT_TRUE(found);
    ASSERT_EQ(found->docList.size(), 1);
    EXPECT_EQ(found->docList.at(0).docName, QStringLiteral("罗伟"));
    EXPECT_EQ(found->totalPages, 1);
    // docs: end area-doctor-page-demo
}

TEST(AreaFindingAnswersTest, DistrictsWhateverTheirKinds)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<DistrictList> read;
    };
    // Expected result of the numbers-for-texts case: the JSON numbers 1001, 7, 1.5 and 3 come back
    // as the texts "1001", "7", "1.5" and "3".
    AreaHospital numbers = areaHospital("1001", "7", "1.5");
    numbers.hosLevelCode = QStringLiteral("3");
    // {} and null differ: {} has no districtList and is refused, while null reads as an empty
    // list. A district with no hosList gets an empty hospital list.
    const Case cases[] = {
        {"every field",
         R"({"districtList":[{"districtName":"上城区","hosList":[{"hosId":"1001","hosName":"一院","hosLevelName":"三级甲等",
             "hosLevelCode":"3A","hosPhoto":"p","distance":"1.2km","ifClick":"0"}]}]})",
         DistrictList{{{"上城区", {AreaHospital{"1001", "一院", "三级甲等", "3A", "p", "1.2km", "0"}}}}}},
        {"absent fields", R"({"districtList":[{},{"hosList":[{}]}]})",
         DistrictList{{{"", {}}, {"", {AreaHospital{}}}}}},
        {"no list is not known", R"({})", std::nullopt},
        {"no data", "null", DistrictList{}},
        {"numbers for texts",
         R"({"districtList":[{"districtName":330102,"hosList":[{"hosId":1001,"hosName":7,"distance":1.5,"hosLevelCode":3}]}]})",
         DistrictList{{{"330102", {numbers}}}}},
        {"kinds that are no text",
         R"({"districtList":[{"districtName":{},"hosList":[{"hosName":[],"distance":false}]}]})",
         DistrictList{{{"", {AreaHospital{}}}}}},
        {"entries that are no object are left out",
         R"({"districtList":["上城区",{"districtName":"西湖区","hosList":[1,{"hosId":"1002"}]}]})",
         DistrictList{{{"西湖区", {areaHospital("1002", "", "")}}}}},
        {"a list", R"([{"districtName":"上城区"}])", std::nullopt},
        {"a text", R"("上城区")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DistrictList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

TEST(AreaFindingAnswersTest, TermsWhateverTheirKinds)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<TermList> read;
    };
    // Same table shape as the districts: a term missing code or meaning gets empty texts, and the
    // number 231 as the whole answer is refused.
    const Case cases[] = {
        {"every field", R"({"terms":[{"code":"231","meaning":"主任医师"}]})", TermList{{{"231", "主任医师"}}}},
        {"absent fields", R"({"terms":[{}]})", TermList{{{"", ""}}}},
        {"no list is not known", R"({})", std::nullopt},
        {"no data", "null", TermList{}},
        {"numbers for texts", R"({"terms":[{"code":231,"meaning":1}]})", TermList{{{"231", "1"}}}},
        {"kinds that are no text", R"({"terms":[{"code":true,"meaning":[]}]})", TermList{{{"", ""}}}},
        {"entries that are no object are left out", R"({"terms":["231",{"code":"232"}]})", TermList{{{"232", ""}}}},
        {"a list", R"([{"code":"231"}])", std::nullopt},
        {"a number", "231", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TermList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

TEST(AreaFindingAnswersTest, DoctorPagesWhateverTheirKinds)
{
    // The 15-digit docId is sent as a JSON number in the table below and must come back as text
    // with every digit kept.
    DoctorModel numbers = areaDoctor("100511000123456", "7");
    numbers.hosId = QStringLiteral("1006");
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<AreaDoctorPage> read;
    };
    // A missing docList refuses the page even when a pager is present. totalPages falls back to 1
    // when the pager is absent or not an object, or when the count does not read as a number. A
    // leading number in text is taken, so " 4 pages" gives 4, while "many" gives 1.
    const Case cases[] = {
        {"doctors and pages", R"({"docList":[{"docId":"A1","docName":"孙丽"}],"pager":{"totalPages":"3"}})",
         AreaDoctorPage{{areaDoctor("A1", "孙丽")}, 3}},
        {"absent fields", R"({"docList":[{}]})", AreaDoctorPage{{DoctorModel()}, 1}},
        {"no data", "null", AreaDoctorPage{}},
        {"numbers for texts",
         R"({"docList":[{"docId":100511000123456,"docName":7,"hosId":1006}],"pager":{"totalPages":2}})",
         AreaDoctorPage{{numbers}, 2}},
        {"texts for numbers", R"({"docList":[],"pager":{"totalPages":" 4 pages"}})", AreaDoctorPage{{}, 4}},
        {"a count that is no number is one page", R"({"docList":[],"pager":{"totalPages":"many"}})",
         AreaDoctorPage{{}, 1}},
        {"a pager that is no object is one page", R"({"docList":[],"pager":[5]})", AreaDoctorPage{{}, 1}},
        {"no list is not known", R"({"pager":{"totalPages":4}})", std::nullopt},
        {"entries that are no object are left out", R"({"docList":["A1",{"docId":"A2"}]})",
         AreaDoctorPage{{areaDoctor("A2", "")}, 1}},
        {"a list", R"([{"docId":"A1"}])", std::nullopt},
        {"a text", R"("A1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AreaDoctorPage::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

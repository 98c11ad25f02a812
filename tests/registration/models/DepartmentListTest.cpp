/*
 * Checks that DepartmentList::from turns a JSON answer into groups of departments, and that
 * DepartmentList::search filters departments by name. The first test reads sandbox fixture
 * answers. The other tests feed hand-written answers through ReaderAnswers::json and compare whole
 * decoded values, which needs equality on DepartmentList and Department. The table cases set the
 * decoding rules: an absent field becomes an empty text, a number becomes its text, and other
 * kinds become empty. Non-object entries are dropped. An answer without a dataList array has no
 * value, while a JSON null gives an empty list.
 */
#include "registration/models/DepartmentList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Takes UTF-8 literals so the table rows can spell Chinese names directly. The departments keep
// the order given, and equality compares them in that order.
DepartmentList::Group group(const char *name, QList<Department> departments)
{
    return DepartmentList::Group{QString::fromUtf8(name), departments};
}

Department department(const char *id, const char *name)
{
    return Department{QString::fromUtf8(id), QString::fromUtf8(name)};
}

} // namespace

TEST(DepartmentListTest, ReadsTheDemosHospitalAndRegionDepartments)
{
    // Asked with a hosId, the fixture is expected to give three groups, and allDepartments is
    // expected to count eight departments across them.
    const std::optional<DepartmentList> hospital =
        DepartmentList::from(SandboxFixtureData::data("100505", {{"hosId", "1001"}}));
    ASSERT_TRUE(hospital);
    ASSERT_EQ(hospital->dataList.size(), 3);
    EXPECT_EQ(hospital->dataList.at(0).deptName, QStringLiteral("内科"));
    EXPECT_EQ(hospital->dataList.at(0).deptlist.first(), department("10011", "心血管内科"));
    EXPECT_EQ(hospital->allDepartments().size(), 8);

    // Asked without parameters, this fixture has four groups but is still expected to give eight
    // departments in all.
    const std::optional<DepartmentList> region = DepartmentList::from(SandboxFixtureData::data("100510"));
    ASSERT_TRUE(region);
    EXPECT_EQ(region->dataList.size(), 4);
    EXPECT_EQ(region->allDepartments().size(), 8);
}

TEST(DepartmentListTest, ReadsGroupsAndDepartmentsWhateverTheirKinds)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<DepartmentList> read;
    };
    // Two cases differ only slightly: "{}" has no dataList and gives no value, while "null" is no
    // data and gives an empty DepartmentList. The twelve-digit number is expected back digit for
    // digit as the deptId text.
    const Case cases[] = {
        {"every field",
         R"({"dataList":[{"deptName":"内科","deptlist":[{"deptId":"11","deptName":"呼吸内科"}]},{"deptName":"外科","deptlist":[]}]})",
         DepartmentList{{group("内科", {department("11", "呼吸内科")}), group("外科", {})}}},
        {"absent fields", R"({"dataList":[{},{"deptlist":[{}]}]})",
         DepartmentList{{group("", {}), group("", {Department{}})}}},
        {"no list is not known", R"({})", std::nullopt},
        {"no data", "null", DepartmentList{}},
        {"numbers for texts", R"({"dataList":[{"deptName":5,"deptlist":[{"deptId":100110001234,"deptName":7}]}]})",
         DepartmentList{{group("5", {department("100110001234", "7")})}}},
        {"entries that are no object are left out",
         R"({"dataList":["内科",{"deptName":"外科","deptlist":[3,{"deptId":"21","deptName":"骨科"}]}]})",
         DepartmentList{{group("外科", {department("21", "骨科")})}}},
        {"a list of the wrong kind is not known", R"({"dataList":{"deptName":"内科"}})", std::nullopt},
        {"kinds that are no text", R"({"dataList":[{"deptName":true,"deptlist":[{"deptId":[1],"deptName":{}}]}]})",
         DepartmentList{{group("", {Department{}})}}},
        {"a list", R"([{"deptName":"内科"}])", std::nullopt},
        {"a text", R"("内科")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing optionals keeps "not known" (nullopt) apart from "known but empty".
        EXPECT_EQ(DepartmentList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

TEST(DepartmentListTest, SearchFindsNamesHoldingTheTextIgnoringCase)
{
    // For search, "ent" and "ENT" both match "ENT 耳鼻喉科" and "ent clinic" (ids 1 and 4), so case is
    // ignored. The empty text matches every department.
    const QList<Department> all{department("1", "ENT 耳鼻喉科"), department("2", "心血管内科"),
                                department("3", "呼吸内科"), department("4", "ent clinic")};
    struct Case
    {
        const char *text;
        QList<QString> ids;
    };
    const Case cases[] = {
        {"内科", {"2", "3"}}, {"ent", {"1", "4"}}, {"ENT", {"1", "4"}}, {"眼科", {}}, {"", {"1", "2", "3", "4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QList<QString> ids;
        // Results are collected as ids in the order search returns them, so the expected lists
        // also check that the input order is kept.
        for (const Department &found : DepartmentList::search(all, QString::fromUtf8(c.text)))
            ids.append(found.deptId);
        EXPECT_EQ(ids, c.ids);
    }
}

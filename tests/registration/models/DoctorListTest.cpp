/*
 * Checks DoctorList::from, which decodes category groups that each hold schemeList rows of
 * DoctorListRow. It also checks the row helpers that derive the button look, label texts and the
 * doctor-screen data. DoctorList::funcode maps registration types 1 to 4 to the code used to ask
 * the sandbox fixtures, and gives an empty text outside that range. The table cases hold the usual
 * decoding rules: absent or non-text fields become empty, numbers become text, and non-object
 * entries are dropped. A null answer gives an empty list, and an answer without dataList has no
 * value.
 */
#include "registration/models/DoctorList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Fills only the fields the button and equality checks need. Every other field stays default, so
// whole-row comparisons still hold.
DoctorListRow doctorRow(const char *docId, const char *docName, const char *schState)
{
    DoctorListRow row;
    row.docId = QString::fromUtf8(docId);
    row.docName = QString::fromUtf8(docName);
    row.schState = QString::fromUtf8(schState);
    return row;
}

} // namespace

TEST(DoctorListTest, ReadsTheDemosDoctorsForEveryRegistrationType)
{
    // Each type 1 to 4 is turned into a fixture code by funcode. toLatin1().constData() gives the
    // plain char text that SandboxFixtureData::data is called with.
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        const std::optional<DoctorList> list = DoctorList::from(SandboxFixtureData::data(
            DoctorList::funcode(type).toLatin1().constData(), {{"hosId", "1001"}, {"deptId", "10011"}}));
        ASSERT_TRUE(list);
        ASSERT_FALSE(list->dataList.isEmpty());
        const DoctorListRow &first = list->dataList.first().schemeList.first();
        EXPECT_EQ(first.docName, QStringLiteral("王建国"));
        EXPECT_EQ(first.docTitleName, QStringLiteral("主任医师"));
        // datesText puts the 可预约： prefix before the schedule dates, whatever the registration
        // type.
        EXPECT_TRUE(first.datesText().startsWith(QStringLiteral("可预约：")));
    }
    // Across its groups, in order, this fixture's five rows are expected to alternate between
    // available and full.
    const std::optional<DoctorList> list =
        DoctorList::from(SandboxFixtureData::data("100701", {{"hosId", "1001"}, {"deptId", "10011"}}));
    ASSERT_TRUE(list);
    QList<DoctorListRow::ButtonLook> looks;
    for (const DoctorList::Group &group : list->dataList)
        for (const DoctorListRow &row : group.schemeList)
            looks.append(row.buttonLook());
    using Look = DoctorListRow::ButtonLook;
    EXPECT_EQ(looks, (QList<Look>{Look::Normal, Look::Full, Look::Normal, Look::Full, Look::Normal}));
}

TEST(DoctorListTest, ReadsGroupsAndRowsWhateverTheirKinds)
{
    DoctorListRow every = doctorRow("D1", "王建国", "0");
    every.docTitleName = QStringLiteral("主任医师");
    every.goodat = QStringLiteral("冠心病");
    every.docPhoto = QStringLiteral("https://h/1.png");
    every.schDate = QStringLiteral("12-14");
    every.schStateName = QStringLiteral("预约");
    every.schId = QStringLiteral("S1");
    every.categor = QStringLiteral("2");
    // The eighteen-digit docId is expected back digit for digit, though a double cannot hold it
    // exactly.
    DoctorListRow numbers = doctorRow("123456789012345678", "5", "1");
    numbers.schId = QStringLiteral("10070100012345");
    numbers.categor = QStringLiteral("1");
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<DoctorList> read;
    };
    // In "absent fields", a group without schemeList still appears, with no rows.
    const Case cases[] = {
        {"every field",
         R"({"dataList":[{"categorName":"专家门诊","schemeList":[{"docId":"D1","docName":"王建国","docTitleName":"主任医师",
             "goodat":"冠心病","docPhoto":"https://h/1.png","schDate":"12-14","schStateName":"预约","schState":"0",
             "schId":"S1","categor":"2"}]}]})",
         DoctorList{{{"专家门诊", {every}}}}},
        {"absent fields", R"({"dataList":[{"schemeList":[{}]},{}]})", DoctorList{{{"", {DoctorListRow{}}}, {"", {}}}}},
        {"no data", "null", DoctorList{}},
        {"no list is not known", R"({"code":0})", std::nullopt},
        {"numbers for texts",
         R"({"dataList":[{"categorName":1,"schemeList":[{"docId":123456789012345678,"docName":5,"schState":1,
             "schId":10070100012345,"categor":1}]}]})",
         DoctorList{{{"1", {numbers}}}}},
        {"kinds that are no text", R"({"dataList":[{"categorName":[],"schemeList":[{"docName":{},"schState":true}]}]})",
         DoctorList{{{"", {DoctorListRow{}}}}}},
        {"entries that are no object are left out",
         R"({"dataList":[7,{"categorName":"普通门诊","schemeList":["x",{"docId":"D3","docName":"张伟","schState":"3"}]}]})",
         DoctorList{{{"普通门诊", {doctorRow("D3", "张伟", "3")}}}}},
        {"a list", R"([{"categorName":"x"}])", std::nullopt},
        {"a number", "100701", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DoctorList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

TEST(DoctorListTest, RowTextsButtonsAndTheDoctorScreen)
{
    using Look = DoctorListRow::ButtonLook;
    struct Case
    {
        const char *schState;
        Look look;
    };
    // States 0 to 3 map to Normal, Full, Waiting and Hidden. " 3" with a leading space is still
    // Hidden. Empty, unknown or non-digit states fall back to Normal.
    for (const Case &c :
         {Case{"0", Look::Normal}, Case{"1", Look::Full}, Case{"2", Look::Waiting}, Case{"3", Look::Hidden},
          Case{" 3", Look::Hidden}, Case{"", Look::Normal}, Case{"9", Look::Normal}, Case{"x", Look::Normal}})
        EXPECT_EQ(doctorRow("D1", "王建国", c.schState).buttonLook(), c.look) << c.schState;

    DoctorListRow row = doctorRow("D1", "王建国", "0");
    // When goodat is empty, goodAtText shows 暂无 after the prefix.
    EXPECT_EQ(row.goodAtText(), QStringLiteral("擅长：暂无"));
    row.goodat = QStringLiteral("冠心病");
    EXPECT_EQ(row.goodAtText(), QStringLiteral("擅长：冠心病"));
    row.schDate = QStringLiteral("12-14,12-16");
    EXPECT_EQ(row.datesText(), QStringLiteral("可预约：12-14,12-16"));

    row.schId = QStringLiteral("SD1");
    row.categor = QStringLiteral("2");
    // Fields in order: docId, categor, the number passed to doctorScreen, docName, and no schId.
    // Only a displayByGroup of "1" adds the row's schId. "2", "0" and "" leave it out.
    const DoctorListRow::DoctorScreen plain{"D1", "2", 3, "王建国", std::nullopt};
    DoctorListRow::DoctorScreen byGroup = plain;
    byGroup.schId = QStringLiteral("SD1");
    EXPECT_EQ(row.doctorScreen(3, QStringLiteral("1")), byGroup);
    for (const char *displayByGroup : {"2", "0", ""})
        EXPECT_EQ(row.doctorScreen(3, QString::fromUtf8(displayByGroup)), plain) << displayByGroup;

    // funcode gives an empty text just outside 1 to 4. showsDates is expected true for type 1 and
    // false for type 2.
    EXPECT_EQ(DoctorList::funcode(0), QString());
    EXPECT_EQ(DoctorList::funcode(5), QString());
    EXPECT_FALSE(DoctorList::showsDates(2));
    EXPECT_TRUE(DoctorList::showsDates(1));
}

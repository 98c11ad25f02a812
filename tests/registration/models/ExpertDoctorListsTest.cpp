/*
 * Checks two decoders that read doctor entries into DocInfoModel values: ExpertDoctorList::from
 * reads the docList key, and ExpertSearchResult::from reads the list key. The second test puts
 * each entries array under both keys and expects the same rows from each. So both decoders follow
 * one set of rules for absent fields, numbers, other kinds and non-object entries. Null gives an
 * empty model, and a missing or non-array list gives no value.
 */
#include "registration/models/ExpertDoctorList.h"
#include "registration/models/ExpertSearchResult.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Sets only the three fields the table uses, so DocInfoModel equality compares everything else at
// its default.
DocInfoModel expert(const char *docId, const char *docName, const char *docTitle)
{
    DocInfoModel doctor;
    doctor.docId = QString::fromUtf8(docId);
    doctor.docName = QString::fromUtf8(docName);
    doctor.docTitle = QString::fromUtf8(docTitle);
    return doctor;
}

} // namespace

TEST(ExpertDoctorListsTest, ReadTheDemosExpertsAndSearchResults)
{
    const std::optional<ExpertDoctorList> experts =
        ExpertDoctorList::from(SandboxFixtureData::data("100503", {{"deptId", "10011"}, {"hosId", "1001"}}));
    ASSERT_TRUE(experts);
    ASSERT_EQ(experts->docList.size(), 3);
    EXPECT_EQ(experts->docList.at(0).docName, QStringLiteral("王建国"));
    EXPECT_EQ(experts->docList.at(0).docTitle, QStringLiteral("主任医师"));
    EXPECT_EQ(experts->docList.at(0).deptId, QStringLiteral("10011"));
    // The third expert in the fixture is expected to have an empty speciality text.
    EXPECT_EQ(experts->docList.at(2).goodat, QString(""));

    const std::optional<ExpertSearchResult> found =
        ExpertSearchResult::from(SandboxFixtureData::data("100508", {{"searchStr", "伟"}}));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->list.size(), 1);
    EXPECT_EQ(found->list.at(0).docName, QStringLiteral("张伟"));
    EXPECT_EQ(found->list.at(0).docTitleName, QStringLiteral("主治医师"));
}

TEST(ExpertDoctorListsTest, ReadEntriesWhateverTheirKinds)
{
    // The numeric hosId 1001 is expected as the text "1001". The fifteen-digit docId is expected
    // in full.
    DocInfoModel numbers = expert("123456789012345", "7", "");
    numbers.docTitle = QString();
    numbers.hosId = QStringLiteral("1001");
    struct Case
    {
        const char *name;
        const char *entries; // the list's entries, under docList (100503) and list (100508)
        QList<DocInfoModel> read;
    };
    const Case cases[] = {
        {"every field shown",
         R"([{"docId":"D1","docName":"王建国","docTitle":"主任医师"}])",
         {expert("D1", "王建国", "主任医师")}},
        {"absent fields", R"([{}])", {DocInfoModel()}},
        {"numbers for texts", R"([{"docId":123456789012345,"docName":7,"hosId":1001}])", {numbers}},
        {"kinds that are no text", R"([{"docName":[],"docTitle":{}}])", {DocInfoModel()}},
        {"entries that are no object are left out",
         R"(["x",7,{"docId":"D1","docName":"王建国","docTitle":"主任医师"},null])",
         {expert("D1", "王建国", "主任医师")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Joining the QByteArray with the wrapper literals builds the whole answer text, so one
        // entries array serves both keys.
        const QByteArray entries(c.entries);
        const std::optional<ExpertDoctorList> experts =
            ExpertDoctorList::from(ReaderAnswers::json(("{\"docList\":" + entries + "}").constData()));
        ASSERT_TRUE(experts);
        EXPECT_EQ(experts->docList, c.read);
        const std::optional<ExpertSearchResult> found =
            ExpertSearchResult::from(ReaderAnswers::json(("{\"list\":" + entries + "}").constData()));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->list, c.read);
    }
    // No data is none; an answer without its list is not known.
    EXPECT_EQ(ExpertDoctorList::from(ReaderAnswers::json("null")), ExpertDoctorList{});
    EXPECT_EQ(ExpertSearchResult::from(ReaderAnswers::json("null")), ExpertSearchResult{});
    // Each answer is refused by both decoders. The second answer holds both keys as objects, so
    // each decoder finds its own list, but not as an array.
    for (const char *refused :
         {"{}", R"({"docList":{"docId":"D1"},"list":{"docId":"D1"}})", R"([{"docId":"D1"}])", R"("D1")"}) {
        EXPECT_FALSE(ExpertDoctorList::from(ReaderAnswers::json(refused))) << refused;
        EXPECT_FALSE(ExpertSearchResult::from(ReaderAnswers::json(refused))) << refused;
    }
}
